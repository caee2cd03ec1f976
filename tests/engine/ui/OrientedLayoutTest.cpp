#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/OrientedLayout.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/SceneBuilder.h"
#include "engine/ui/SceneFile.h"
#include "engine/ui/UIRuntime.h"
#include "support/LogCapture.h"

using namespace Engine;

namespace {

// A node's rectangle from its parent's top-left corner, y down, and whether it shows.
struct Looks {
    float left, top, width, height;
    bool active;
    bool operator==(const Looks&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Looks& l) {
    return out << "{" << l.left << ", " << l.top << ", " << l.width << ", " << l.height << (l.active ? "" : ", hidden")
               << "}";
}

Looks LooksOf(const SceneObject& o) {
    const Rect parent = o.Parent()->Transform().GetRect();
    const Rect own = o.Transform().GetRect();
    const Vec2 p = o.Transform().LocalPosition();
    return {p.x + own.x - parent.x, parent.YMax() - (p.y + own.YMax()), own.width, own.height, o.ActiveSelf()};
}

// Every node under `root` by its path.
void Collect(const SceneObject& node, const std::string& path, std::map<std::string, Looks>& out) {
    for (int i = 0; i < node.ChildCount(); ++i) {
        const SceneObject& child = node.Child(i);
        const std::string at = path + "/" + child.Name();
        out[at] = LooksOf(child);
        Collect(child, at, out);
    }
}

// Cards stacked in portrait and side by side in landscape, a banner only
// upright, a side panel only sideways, and a grid that widens.
constexpr const char* kScene = R"({"name": "Canvas", "kind": "canvas", "children": [
    {"name": "Cards", "anchors": "top-wide", "margins": {"top": 200, "left": 40, "right": 40}, "size": [0, 820],
     "layout": {"type": "column", "spacing": 20},
     "landscape": {"anchors": "fill", "margins": {"top": 150, "bottom": 100, "left": 60, "right": 60},
                   "layout": {"type": "row"}},
     "children": [{"name": "A"}, {"name": "B"}]},
    {"name": "Banner", "size": [600, 200], "at": [0, -700], "landscape": {"active": false}},
    {"name": "Side", "active": false, "anchors": "right-tall", "size": [400, 0], "landscape": {"active": true}},
    {"name": "Grid", "size": [900, 400], "at": [0, -300],
     "layout": {"type": "grid", "cell": [200, 200], "columns": 2},
     "landscape": {"at": [300, 0], "layout": {"columns": 4}},
     "children": [{"name": "G1"}, {"name": "G2"}, {"name": "G3"}, {"name": "G4"}]}]})";

class OrientedLayoutTest : public ::testing::Test {
protected:
    World world;
    UIRuntime ui{world};

    SceneObject& Build(const char* text) {
        std::optional<SceneNode> node = SceneFile::Parse(text, "test.json");
        EXPECT_TRUE(node);
        return SceneBuilder().Build(node.value_or(SceneNode{}));
    }
    std::map<std::string, Looks> Turn(const SceneObject& root, Vec2 screen) {
        world.SetScreenSize(screen);
        world.Step(0.016f);
        std::map<std::string, Looks> all;
        Collect(root, root.Name(), all);
        return all;
    }
};

}  // namespace

// The same nodes take the landscape's places, visibility and layout when the
// screen turns, and a turn back gives every rectangle back as it was.
TEST_F(OrientedLayoutTest, TurningPlacesTheSameNodesAndTurningBackRestoresThem) {
    world.SetScreenSize({1080, 1920});
    SceneObject& root = Build(kScene);
    SceneObject* const a = root.Find("Cards/A");
    const auto portrait = Turn(root, {1080, 1920});
    EXPECT_EQ(portrait.at("Canvas/Cards/A"), (Looks{0, 0, 1000, 400, true}));
    EXPECT_EQ(portrait.at("Canvas/Cards/B"), (Looks{0, 420, 1000, 400, true}));
    EXPECT_EQ(portrait.at("Canvas/Grid/G3"), (Looks{0, 200, 200, 200, true}));

    const auto landscape = Turn(root, {1920, 1080});
    EXPECT_EQ(root.Find("Cards/A"), a);
    EXPECT_EQ(landscape.at("Canvas/Cards"), (Looks{60, 150, 1800, 830, true}));
    EXPECT_EQ(landscape.at("Canvas/Cards/A"), (Looks{0, 0, 890, 830, true}));
    EXPECT_EQ(landscape.at("Canvas/Cards/B"), (Looks{910, 0, 890, 830, true}));
    EXPECT_FALSE(landscape.at("Canvas/Banner").active);
    EXPECT_EQ(landscape.at("Canvas/Side"), (Looks{1520, 0, 400, 1080, true}));
    EXPECT_EQ(landscape.at("Canvas/Grid"), (Looks{810, 340, 900, 400, true}));
    EXPECT_EQ(landscape.at("Canvas/Grid/G3"), (Looks{400, 0, 200, 200, true}));

    // A resize that keeps the orientation leaves what the screen moved alone.
    root.Find("Banner")->Transform().SetAnchoredPosition({0, 0});
    Turn(root, {1200, 1000});
    EXPECT_EQ(root.Find("Banner")->Transform().AnchoredPosition(), (Vec2{0, 0}));

    const auto back = Turn(root, {1080, 1920});
    EXPECT_EQ(back, portrait);
}

// A screen built while the phone is sideways starts in its landscape, and one
// hidden while the phone turned takes the new orientation when shown.
TEST_F(OrientedLayoutTest, AScreenMadeOrShownAfterATurnTakesTheCurrentOrientation) {
    world.SetScreenSize({1920, 1080});
    SceneObject& made = Build(kScene);
    EXPECT_EQ(Turn(made, {1920, 1080}).at("Canvas/Cards/B"), (Looks{910, 0, 890, 830, true}));

    made.SetActive(false);
    Turn(made, {1080, 1920});
    made.SetActive(true);
    const auto shown = Turn(made, {1080, 1920});
    EXPECT_EQ(shown.at("Canvas/Cards/B"), (Looks{0, 420, 1000, 400, true}));
    EXPECT_TRUE(shown.at("Canvas/Banner").active);
    EXPECT_FALSE(shown.at("Canvas/Side").active);
}

// A screen built in code says where its objects go sideways; an object under
// a safe area stays inside the insets in both orientations.
TEST_F(OrientedLayoutTest, CodeBuiltScreensTurnAndKeepTheirSafeArea) {
    world.SetScreenSize({1080, 1920});
    world.SetSafeAreaInsets({0, 60, 0, 0});  // a status bar along the top
    SceneObject& root = SceneObject::Create("Screen");
    root.AddComponent<Canvas>();
    SceneObject& bar = SceneObject::Create("Bar", &root);
    bar.Transform().SetPlacement({0, 1}, {1, 1}, {0.5f, 1}, {}, {0, 160});
    bar.AddComponent<SafeArea>();
    world.Step(0.016f);
    EXPECT_EQ(LooksOf(bar), (Looks{0, 60, 1080, 160, true}));

    OrientedLayout::On(root).Place(bar, Orientation::Landscape,
                                   Placement::Anchored({0, 0}, {0, 1}, {}, {200, 0}));
    EXPECT_EQ(LooksOf(bar), (Looks{0, 60, 1080, 160, true}));  // upright still

    world.SetSafeAreaInsets({60, 0, 0, 0});  // the bar is on the left held sideways
    Turn(root, {1920, 1080});
    EXPECT_EQ(LooksOf(bar), (Looks{60, 0, 200, 1080, true}));

    world.SetSafeAreaInsets({0, 60, 0, 0});
    Turn(root, {1080, 1920});
    EXPECT_EQ(LooksOf(bar), (Looks{0, 60, 1080, 160, true}));
}
