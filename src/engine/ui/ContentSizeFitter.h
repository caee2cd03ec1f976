#pragma once
// Sizes its own object to the layout size of its content (a layout group on
// the same object, a text, an image) along each axis it is asked to fit,
// keeping the current anchors. Runs before a group on the same object, so
// the group then lays out its children in the fitted rectangle.

#include "engine/ui/LayoutController.h"

namespace Engine {

class ContentSizeFitter : public LayoutController {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    std::string_view TypeName() const override { return "ContentSizeFitter"; }
    LX_CLONEABLE(ContentSizeFitter)

    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetHorizontalFit(FitMode value) { SetLayoutSetting(horizontalFit, value); }
    void SetVerticalFit(FitMode value) { SetLayoutSetting(verticalFit, value); }

    void SetLayout(int axis) override;
    int OrderOnObject() const override { return 0; }
};

}  // namespace Engine
