#pragma once
// Shrinks its rectangle uniformly to fit inside its parent's rectangle,
// never enlarging it, whenever its size changes.

#include "common/UIComponent.h"

namespace Lexiweave {

class ScaleToFit : public UIComponent {
public:
    std::string_view TypeName() const override { return "Lexiweave.ScaleToFit"; }
    LX_CLONEABLE(ScaleToFit)
    void Fit();

protected:
    void OnRectTransformDimensionsChange() override { Fit(); }
    void OnEnable() override { Fit(); }
};

}  // namespace Lexiweave
