/*
 * Follows a scene from JSON text to nodes to objects on a canvas. Parsing refuses text that is no
 * JSON object, but inside a good file it logs a bad value and leaves only that out. The builder
 * then turns nodes into scene objects, and the world takes a step before rectangles are measured.
 * Tests that load files point the shared content root at a temporary folder and clear it again.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SceneBuilder.h"
#include "engine/ui/SceneFile.h"
#include "engine/ui/SceneLookup.h"
#include "engine/ui/UIRuntime.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Engine;

namespace {

// A child's rectangle measured from its parent's top-left corner, y down.
struct Placed {
    float left, top, width, height;
    // The comparison is exact, so expected rectangles need numbers that the float arithmetic
    // reaches without rounding.
    bool operator==(const Placed&) const = default;
};

// GoogleTest finds this through the argument's namespace and prints readable numbers when a
// comparison fails.
std::ostream& operator<<(std::ostream& out, const Placed& p) {
    return out << "{" << p.left << ", " << p.top << ", " << p.width << ", " << p.height << "}";
}

// The child must have a parent, as its rectangle is the origin for the result.
Placed PlacedInParent(const SceneObject& child) {
    const RectTransform& t = child.Transform();
    Rect parent = child.Parent()->Transform().GetRect();
    Rect own = t.GetRect();
    Vec2 p = t.LocalPosition();
    // Rectangles are relative to their own pivot with y up, so the top is the distance down from
    // the parent's upper edge. With centred pivots, a 200 × 100 child in the middle of 1080 × 1920
    // has left 0 - 100 + 540 = 440 and top 960 - (0 + 50) = 910.
    return {p.x + own.x - parent.x, parent.YMax() - (p.y + own.YMax()), own.width, own.height};
}

// A refused text fails the test but does not stop it; the caller goes on with a default node.
SceneNode Parsed(const std::string& text) {
    std::optional<SceneNode> node = SceneFile::Parse(text, "test.json");
    EXPECT_TRUE(node.has_value()) << text;
    return node.value_or(SceneNode{});
}

}  // namespace

TEST(SceneFile, TextsThatAreNotSceneFilesAreRefusedWithTheFileNamed) {
    // The list and the bare string are valid JSON, so being well formed is not enough: the top
    // level must be an object.
    for (const char* text : {"", "{", "[1, 2]", "\"canvas\"", "{\"name\": \"A\",}", "{\"children\": [}"}) {
        TestSupport::LogCapture log;
        EXPECT_FALSE(SceneFile::Parse(text, "scenes/odd.json").has_value()) << text;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "scenes/odd.json: not a scene file")) << text;
    }
}

// A bad value is logged with where it stands and left out; the node keeps
// everything else it says.
TEST(SceneFile, ABadValueIsLeftOutAndTheRestKept) {
    struct Case {
        const char* member;
        const char* logged;
    };
    // 1e9 and 1e30 are numbers but are refused like values of the wrong type. Anchors are given as
    // minimum x, y and then maximum x, y, so [1, 0, 0, 1] fails on x, where 1 is past 0. In the
    // log, keys are joined by dots, and a child follows a slash, by its index if it has no name.
    const Case cases[] = {
        {"\"fontSize\": \"big\"", "A.fontSize is not a whole number"},
        {"\"fontSize\": 1e9", "A.fontSize is not a whole number"},
        {"\"size\": [10]", "A.size is not a pair"},
        {"\"size\": [1e30, 5]", "A.size is not a pair"},
        {"\"color\": \"#12345\"", "A.color is not a colour"},
        {"\"color\": [1, 2, 0]", "A.color is not a colour"},
        {"\"anchors\": \"middle\"", "A.anchors is not an anchor preset"},
        {"\"anchors\": [1, 0, 0, 1]", "A.anchors has a minimum past its maximum"},
        {"\"margins\": {\"inside\": 4}", "A.margins has the unknown side"},
        {"\"shape\": \"star\"", "A.shape is not a shape"},
        {"\"align\": \"centre\"", "A.align is not an alignment"},
        {"\"layout\": {\"type\": \"circle\"}", "A.layout.type is not row, column or grid"},
        {"\"layout\": {\"columns\": 0}", "A.layout.columns is not a whole number"},
        {"\"element\": {\"preferred\": 3}", "A.element.preferred is not a pair"},
        {"\"colour\": \"#FFFFFF\"", "A.colour is not a key this format knows"},
        {"\"children\": {}", "A.children is not a list"},
        {"\"children\": [3]", "A/[0] is not an object"},
        {"\"landscape\": 3", "A.landscape is not an object"},
        {"\"landscape\": {\"caption\": \"x\"}", "A.landscape.caption is not a key landscape changes"},
        {"\"landscape\": {\"layout\": {\"type\": \"ring\"}}", "A.landscape.layout.type is not row, column or grid"},
    };
    for (const Case& c : cases) {
        TestSupport::LogCapture log;
        // The bad member comes last, after three good ones, so each text tests a single fault.
        SceneNode node = Parsed(std::string("{\"name\": \"A\", \"kind\": \"label\", \"text\": \"hi\", ") + c.member + "}");
        EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("test.json: ") + c.logged)) << c.member;
        EXPECT_EQ(node.kind, "label") << c.member;
        EXPECT_EQ(node.text, "hi") << c.member;
        // Zero and 100 × 100 are the defaults, which shows that the bad value was dropped and not
        // partly applied.
        EXPECT_EQ(node.fontSize, 0) << c.member;
        EXPECT_EQ(node.size, (Vec2{100, 100})) << c.member;
        EXPECT_FALSE(node.color || node.anchorMin || node.shape || node.align) << c.member;
        EXPECT_TRUE(node.children.empty()) << c.member;
    }
}

TEST(SceneFile, NamesAreNeededAndCannotHoldASlash) {
    TestSupport::LogCapture log;
    // A missing name falls back to the node's kind. A slash becomes an underscore because Find
    // uses slashes to separate the names in a path. The log still shows the name as written, so it
    // can be found in the file.
    SceneNode node = Parsed(R"({"kind": "canvas", "children": [{"name": "a/b"}, {"kind": "label"}]})");
    EXPECT_EQ(node.name, "canvas");
    ASSERT_EQ(node.children.size(), 2u);
    EXPECT_EQ(node.children[0].name, "a_b");
    EXPECT_EQ(node.children[1].name, "label");
    EXPECT_TRUE(log.Contains("root.name is missing"));
    EXPECT_TRUE(log.Contains("root/a/b.name holds a '/'"));
}

TEST(SceneFile, NestingPastTheLimitIsCutOffThere) {
    std::string text;
    // With the leaf the text has kMaxDepth + 6 levels, which is past the limit wherever the limit
    // is set.
    const int depth = SceneFile::kMaxDepth + 5;
    for (int i = 0; i < depth; ++i) text += "{\"name\": \"n\", \"children\": [";
    text += "{\"name\": \"leaf\"}";
    for (int i = 0; i < depth; ++i) text += "]}";
    TestSupport::LogCapture log;
    SceneNode node = Parsed(text);
    // Counting starts at 1 for the root, which lies at depth 0; levels down to depth kMaxDepth are
    // kept, hence the extra one below.
    int levels = 1;
    for (const SceneNode* n = &node; !n->children.empty(); n = &n->children[0]) ++levels;
    EXPECT_EQ(levels, SceneFile::kMaxDepth + 1);
    EXPECT_TRUE(log.Contains("is nested too deep"));
}

TEST(SceneFile, AMissingFileIsLoggedAndGivesAnEmptyScreen) {
    TestSupport::TempDir content;
    ContentFolder::SetRoot(content.Path());
    World world;
    UIRuntime ui{world};
    TestSupport::LogCapture log;
    // The second argument names the root when the file gives none, so the caller still gets a
    // canvas it can use.
    SceneObject& root = SceneBuilder().BuildFile("scenes/none.json", "Menu");
    ContentFolder::SetRoot({});
    EXPECT_EQ(root.Name(), "Menu");
    EXPECT_NE(root.GetComponent<Canvas>(), nullptr);
    EXPECT_EQ(root.ChildCount(), 0);
    EXPECT_TRUE(log.Contains("scenes/none.json"));
    EXPECT_TRUE(log.Contains("scene: scenes/none.json gives an empty screen"));
    // Looking up a node that is not there gives null and a log line naming both the scene and the
    // node.
    EXPECT_EQ(SceneLookup::Node(root, "Play"), nullptr);
    EXPECT_TRUE(log.Contains("scene Menu has no node \"Play\""));
}

// A screen built again reuses the nodes read, until the content folder is set again.
TEST(SceneFile, AFileIsReadOnceUntilTheContentFolderIsSetAgain) {
    TestSupport::TempDir content;
    std::filesystem::create_directories(content.Path() / "scenes");
    // The stream is a temporary, so it is closed and the text written out before the next load.
    auto write = [&](const char* text) { std::ofstream(content.Path() / "scenes" / "a.json") << text; };
    write(R"({"name": "First"})");
    ContentFolder::SetRoot(content.Path());
    std::shared_ptr<const SceneNode> first = SceneFile::Load("scenes/a.json");
    write(R"({"name": "Second"})");
    std::shared_ptr<const SceneNode> again = SceneFile::Load("scenes/a.json");
    // The path is the same as before, so it is the call itself and not a new folder that drops the
    // nodes kept.
    ContentFolder::SetRoot(content.Path());
    std::shared_ptr<const SceneNode> afterSet = SceneFile::Load("scenes/a.json");
    // Cleared before the assertion below, which would leave the test on failure with the root
    // still set.
    ContentFolder::SetRoot({});
    ASSERT_TRUE(first && again && afterSet);
    // Compares pointers: the second load must share the very same nodes, not parse an equal set.
    EXPECT_EQ(first, again);
    EXPECT_EQ(afterSet->name, "Second");
}

namespace {
class SceneBuild : public ::testing::Test {
protected:
    // Must stay declared before the runtime, which is constructed from it and destroyed first.
    World world;
    UIRuntime ui{world};
    SceneBuilder builder;

    // The step after building lets the canvas take its size and the layout groups place their
    // children; rectangles read before it may not be final.
    SceneObject& Build(const std::string& text) {
        SceneObject& root = builder.Build(Parsed(text));
        world.Step(0.016f);
        return root;
    }
};
}  // namespace

// Anchors and margins keep a node to its parent's edges: a node anchored to
// a point keeps its size (its edge at an edge, its centre at a point inside),
// one stretched between anchors takes the margins as insets. The canvas is
// 1080 × 1920.
TEST_F(SceneBuild, AnchorsAndMarginsPlaceTheNodeAgainstItsParentsEdges) {
    struct Case {
        const char* placement;
        Placed expected;
    };
    // Since `at` counts y upwards, [10, 20] moves the centred box from 440, 910 to 450, 890. A
    // bottom-left margin of 40 gives a top of 1920 - 40 - 100 = 1780, and a right margin of 5
    // gives a left of 1080 - 5 - 200 = 875. Between anchors the size is ignored: [1, 1] still
    // fills the lower left quarter, 540 × 960. In the last case the centre is 480 + 100 = 580
    // above the bottom, so the top is 1920 - 580 - 50 = 1290.
    const Case cases[] = {
        {R"("size": [200, 100])", {440, 910, 200, 100}},
        {R"("size": [200, 100], "at": [10, 20])", {450, 890, 200, 100}},
        {R"("anchors": "top", "margins": {"top": 30}, "size": [200, 100])", {440, 30, 200, 100}},
        {R"("anchors": "bottom-left", "margins": 40, "size": [200, 100])", {40, 1780, 200, 100}},
        {R"("anchors": "top-right", "margins": {"right": 5, "top": 6}, "size": [200, 100])", {875, 6, 200, 100}},
        {R"("anchors": "fill")", {0, 0, 1080, 1920}},
        {R"("anchors": "fill", "margins": {"left": 10, "right": 20, "top": 30, "bottom": 40})", {10, 30, 1050, 1850}},
        {R"("anchors": "top-wide", "margins": {"left": 50, "right": 50, "top": 100}, "size": [0, 160])",
         {50, 100, 980, 160}},
        {R"("anchors": [0, 0, 0.5, 0.5], "size": [1, 1])", {0, 960, 540, 960}},
        // Anchored to a point inside the parent, the node's centre sits `at` from it.
        {R"("anchors": [0.5, 0.25, 0.5, 0.25], "at": [0, 100], "size": [200, 100])", {440, 1290, 200, 100}},
    };
    for (const Case& c : cases) {
        SceneObject& root = Build(std::string(R"({"name": "Canvas", "kind": "canvas", "children": [{"name": "A", )") +
                                  c.placement + "}]}");
        EXPECT_EQ(PlacedInParent(*root.Find("A")), c.expected) << c.placement;
        // Removes this case's canvas before the next one is built.
        world.DestroyImmediate(root);
    }
}

TEST_F(SceneBuild, ChildrenOfAColumnAreStackedByTheGroup) {
    SceneObject& root = Build(R"({"name": "Canvas", "kind": "canvas", "children": [
        {"name": "List", "size": [400, 600], "layout": {"type": "column", "spacing": 10, "padding": 20,
                                                     "controlSize": [true, true], "expand": [true, false]},
         "children": [{"name": "A", "element": {"preferred": [0, 100]}},
                      {"name": "B", "element": {"preferred": [0, 50]}}]}]})");
    // The width is 400 less 20 of padding on each side, although the preferred width is 0, because
    // the column expands sideways. B starts at 20 + 100 + 10 = 130. Height is not expanded, so
    // both keep their preferred height and the rest of the list stays empty.
    EXPECT_EQ(PlacedInParent(*root.Find("List/A")), (Placed{20, 20, 360, 100}));
    EXPECT_EQ(PlacedInParent(*root.Find("List/B")), (Placed{20, 130, 360, 50}));
}

TEST_F(SceneBuild, FlagsKindsCaptionsAndInactiveNodes) {
    // Flags, captions and kinds are set before building, as the builder consults them while it
    // makes the nodes.
    builder.Hold("shown");
    builder.SetCaptions([](std::string_view key) { return "<" + std::string(key) + ">"; });
    std::vector<std::string> made;
    // The return type is spelled out because a lambda would otherwise deduce a value and not a
    // reference to the object made.
    builder.SetKind("tag", [&made](const SceneNode& node, SceneObject* parent, const std::string& text) -> SceneObject& {
        made.push_back(node.name + "=" + text);
        return SceneObject::Create(node.name, parent);
    });
    TestSupport::LogCapture log;
    SceneObject& root = Build(R"({"name": "Canvas", "kind": "canvas", "children": [
        {"name": "Shown", "kind": "tag", "when": "shown", "caption": "menu.play"},
        {"name": "Hidden", "kind": "tag", "when": "other", "children": [{"name": "Inner", "kind": "tag"}]},
        {"name": "Literal", "kind": "tag", "text": "LEXI"},
        {"name": "Odd", "kind": "gizmo", "children": [{"name": "Kept", "kind": "tag"}]},
        {"name": "Off", "active": false, "children": [{"name": "Under", "kind": "tag"}]}]})");
    // The order shows parents built before children, in file order. Inner is absent because a node
    // whose flag is not held takes its whole subtree with it. A caption arrives looked up, a text
    // as written, and a node with neither gives an empty string.
    EXPECT_EQ(made, (std::vector<std::string>{"Shown=<menu.play>", "Literal=LEXI", "Kept=", "Under="}));
    EXPECT_EQ(root.Find("Hidden"), nullptr);
    EXPECT_NE(root.Find("Odd/Kept"), nullptr);
    EXPECT_TRUE(log.Contains("node \"Odd\" is of the unknown kind \"gizmo\"; built as a box"));
    EXPECT_FALSE(root.Find("Off")->ActiveSelf());
    // Being inactive applies to the node itself: its children are still built and keep their own
    // flag.
    EXPECT_TRUE(root.Find("Off/Under")->ActiveSelf());
}

// A "part" node places a child its parent's kind made itself, and builds its children into it.
TEST_F(SceneBuild, APartPlacesWhatTheKindMadeItself) {
    // This kind makes its own Inner at 10 × 10, which must exist before the node's children are
    // built so that the part can find it.
    builder.SetKind("framed", [](const SceneNode& node, SceneObject* parent, const std::string&) -> SceneObject& {
        SceneObject& o = SceneObject::Create(node.name, parent);
        o.Transform().SetCentered(node.size, node.at);
        SceneObject::Create("Inner", &o).Transform().SetCentered({10, 10});
        return o;
    });
    TestSupport::LogCapture log;
    SceneObject& root = Build(R"({"name": "Canvas", "kind": "canvas", "children": [
        {"name": "F", "kind": "framed", "size": [200, 100], "children": [
            {"name": "Inner", "kind": "part", "size": [50, 40], "at": [20, 0], "children": [{"name": "Deep"}]},
            {"name": "Missing", "kind": "part"}]}]})");
    SceneObject& f = *root.Find("F");
    // Still one child: the part took over the existing Inner, and the part that was not found made
    // nothing.
    EXPECT_EQ(f.ChildCount(), 1);
    // The file's placement replaces the kind's 10 × 10: left is 100 + 20 - 25 = 95 and top is 50 -
    // 20 = 30.
    EXPECT_EQ(PlacedInParent(*f.Find("Inner")), (Placed{95, 30, 50, 40}));
    EXPECT_NE(f.Find("Inner/Deep"), nullptr);
    EXPECT_TRUE(log.Contains("scene: \"F\" makes no part \"Missing\""));
}
