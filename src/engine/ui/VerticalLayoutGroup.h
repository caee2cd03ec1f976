#pragma once
// Children stacked from the top, in hierarchy order.

#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace Engine {

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
    std::string_view TypeName() const override { return "VerticalLayoutGroup"; }
    LX_CLONEABLE(VerticalLayoutGroup)
};

}  // namespace Engine
