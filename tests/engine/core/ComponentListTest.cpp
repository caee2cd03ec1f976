#include <gtest/gtest.h>

#include <memory>

#include "engine/core/ComponentList.h"
#include "engine/core/World.h"

using namespace Engine;

namespace {
// Listed in its world while enabled, as layout controllers, selectables and
// animation clips are.
class Listed : public Component {
public:
    LX_CLONEABLE(Listed)
    std::string_view TypeName() const override { return "Listed"; }

protected:
    void OnEnable() override { entry_.Join(*this, Owner().GetWorld()); }
    void OnDisable() override { entry_.Leave(); }

private:
    ComponentListEntry<Listed> entry_;
};
}  // namespace

// Each world lists only its own components; switching off, destroying and
// cloning keep the list true, and a world that goes takes its list with it.
TEST(ComponentList, EachWorldListsItsOwnEnabledComponents) {
    World first;
    SceneObject& a = SceneObject::Create("a");
    Listed& inFirst = a.AddComponent<Listed>();
    auto second = std::make_unique<World>();
    SceneObject& b = SceneObject::Create("b");
    Listed& inSecond = b.AddComponent<Listed>();

    EXPECT_EQ(first.ComponentList<Listed>(), std::vector<Listed*>{&inFirst});
    EXPECT_EQ(second->ComponentList<Listed>(), std::vector<Listed*>{&inSecond});

    SceneObject& copy = b.Clone(nullptr);
    ASSERT_EQ(second->ComponentList<Listed>().size(), 2u);
    EXPECT_EQ(second->ComponentList<Listed>()[1], copy.GetComponent<Listed>());

    b.SetActive(false);
    EXPECT_EQ(second->ComponentList<Listed>(), std::vector<Listed*>{copy.GetComponent<Listed>()});
    b.SetActive(true);
    second->DestroyImmediate(copy);
    EXPECT_EQ(second->ComponentList<Listed>(), std::vector<Listed*>{&inSecond});

    second.reset();
    EXPECT_EQ(first.ComponentList<Listed>(), std::vector<Listed*>{&inFirst});
}
