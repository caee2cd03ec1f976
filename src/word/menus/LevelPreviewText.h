#pragma once
// A text label that lays its letters out on a circle: the first letter at
// the top, the others counter-clockwise at equal angles, each upright at its
// own size — a miniature of the level's letter wheel.

#include "engine/ui/Text.h"

namespace Lexiweave {

class LevelPreviewText : public Engine::Text {
public:
    std::string_view TypeName() const override { return "Lexiweave.LevelPreviewText"; }
    LX_CLONEABLE(LevelPreviewText)

    float Radius() const { return radius_; }
    void SetRadius(float radius) {
        radius_ = radius;
        SetVerticesDirty();
    }

protected:
    void PopulateMesh(Engine::VertexHelper& vh) override;

private:
    float radius_ = 60;
};

}  // namespace Lexiweave
