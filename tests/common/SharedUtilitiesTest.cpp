/*
 * Checks the helpers both games can share: a pool that hands out and takes back scene objects, a
 * component that scales a list to its parent, conversion between rectangles, canvas look-up,
 * single-instance components and JSON text. Each test builds a small world of its own, and objects
 * created without a parent land in it, so the world has to be declared before them. The pool tests
 * compare addresses to tell a reused member from a new one, and the pool's member count to see
 * when it grew.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/ObjectPool.h"
#include "common/ScaleToFit.h"
#include "common/SingletonComponent.h"
#include "common/Utilities.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "support/LogCapture.h"

using namespace Engine;
using namespace Lexiweave;

TEST(ObjectPool, ReusesMembersInCreationOrderAndGrowsOneAtATime) {
    World world;
    SceneObject& container = SceneObject::Create("pool_container");
    SceneObject& tmpl = SceneObject::Create("coin");
    tmpl.SetActive(false);
    // Starts with one member, so the first GetObject below reuses it and the second has to make
    // another. Members rest switched off and are switched on when handed out.
    ObjectPool pool(tmpl, 1, container);
    ASSERT_EQ(pool.InstantiatedObjects().size(), 1u);
    SceneObject* first = pool.InstantiatedObjects()[0].Get();
    EXPECT_FALSE(first->ActiveSelf());

    SceneObject& a = pool.GetObject();
    SceneObject& b = pool.GetObject();
    EXPECT_EQ(&a, first);
    EXPECT_NE(&b, first);
    EXPECT_EQ(pool.InstantiatedObjects().size(), 2u);
    EXPECT_TRUE(a.ActiveSelf() && b.ActiveSelf());

    // A member may be moved under another parent while in use. Returning everything must bring it
    // back under the container, not just switch it off.
    SceneObject& elsewhere = SceneObject::Create("board");
    b.SetParent(&elsewhere, false);
    pool.ReturnAllObjectsToPool();
    EXPECT_EQ(b.Parent(), &container);
    EXPECT_FALSE(b.ActiveSelf());
    EXPECT_EQ(&pool.GetObject(elsewhere), first);  // first-created comes back first
    EXPECT_EQ(first->Parent(), &elsewhere);
}

// One member returned (twice, as a finished animation and a cleared board
// may both do) goes out again once, before the pool grows; a member
// destroyed while free is passed over.
TEST(ObjectPool, AReturnedMemberGoesOutOnceBeforeThePoolGrows) {
    World world;
    SceneObject& container = SceneObject::Create("pool_container");
    SceneObject& board = SceneObject::Create("board");
    SceneObject& tmpl = SceneObject::Create("coin");
    // Starts empty, so a, b and c are each made on demand and the count shows every later growth.
    ObjectPool pool(tmpl, 0, container);
    SceneObject& a = pool.GetObject(board);
    SceneObject& b = pool.GetObject(board);
    SceneObject& c = pool.GetObject(board);
    pool.ReturnObjectToPool(b);
    pool.ReturnObjectToPool(b);
    EXPECT_EQ(b.Parent(), &container);
    EXPECT_FALSE(b.ActiveSelf());
    // The double return must not list b as free twice: the first request gets b, and the next one
    // a new fourth member, not b again.
    EXPECT_EQ(&pool.GetObject(board), &b);
    SceneObject& d = pool.GetObject(board);
    EXPECT_TRUE(&d != &a && &d != &b && &d != &c);
    EXPECT_EQ(pool.InstantiatedObjects().size(), 4u);

    // Returned and then destroyed, so the pool's free member no longer exists. The next request
    // has to make a fifth, and the count of 5 shows that the destroyed member's entry is still
    // counted.
    pool.ReturnObjectToPool(a);
    world.DestroyImmediate(a);
    SceneObject& e = pool.GetObject(board);
    EXPECT_EQ(pool.InstantiatedObjects().size(), 5u);
    EXPECT_TRUE(e.ActiveSelf());
}

// A list refilled under the same parent keeps the entries it showed, in
// order and switched on; the ones it no longer needs rest off under the pool.
TEST(ObjectPool, FillKeepsTheEntriesItShowedInPlace) {
    World world;
    SceneObject& container = SceneObject::Create("pool_container");
    SceneObject& list = SceneObject::Create("list");
    SceneObject& tmpl = SceneObject::Create("entry");
    ObjectPool pool(tmpl, 0, container);
    std::vector<SceneObject*> shown;
    // Refills the list and records the members in the order the callback receives them. Indexes
    // must run from 0 without gaps, and afterwards the list's children must be exactly those
    // members in that order.
    auto fill = [&](size_t count) {
        shown.clear();
        pool.Fill(list, count, [&](SceneObject& member, size_t index) {
            EXPECT_EQ(index, shown.size());
            EXPECT_TRUE(member.ActiveSelf());
            shown.push_back(&member);
        });
        for (size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(&list.Child(int(i)), shown[i]);
        EXPECT_EQ(list.ChildCount(), int(count));
    };
    // From three entries to two, the first two stay and the third goes back to the container,
    // switched off. From two to four, that third member takes its old place again and one new
    // member is made, four in all.
    fill(3);
    const std::vector<SceneObject*> first = shown;
    fill(2);
    EXPECT_EQ(shown, std::vector<SceneObject*>(first.begin(), first.begin() + 2));
    EXPECT_EQ(first[2]->Parent(), &container);
    EXPECT_FALSE(first[2]->ActiveSelf());
    fill(4);
    EXPECT_EQ(std::vector<SceneObject*>(shown.begin(), shown.begin() + 3), first);
    EXPECT_EQ(pool.InstantiatedObjects().size(), 4u);
    // This leaves a gap in the middle of what the last fill showed. The next fill must still give
    // two entries in order, drawn from the four existing members.
    pool.ReturnObjectToPool(*shown[1]);  // a member handled by hand: the next fill starts afresh
    fill(2);
    EXPECT_EQ(pool.InstantiatedObjects().size(), 4u);
}

TEST(ObjectPool, FactoryMembersAreFreshTreesUnderThePool) {
    World world;
    SceneObject& container = SceneObject::Create("pool");
    int made = 0;
    // Instead of copying a template, the pool calls this function with the parent to build under,
    // once per member: twice at construction for the initial size of 2.
    ObjectPool pool(
        [&](SceneObject& parent) -> SceneObject& {
            ++made;
            SceneObject& o = SceneObject::Create("cell", &parent);
            SceneObject::Create("letter", &o);
            return o;
        },
        2, container);
    EXPECT_EQ(made, 2);
    SceneObject& m = pool.GetObject();
    EXPECT_NE(m.Find("letter"), nullptr);
    // Taken without naming a parent, a member stays under the pool's container.
    EXPECT_EQ(m.Parent(), &container);
}

TEST(ScaleToFit, ShrinksToTheParentAndNeverEnlarges) {
    World world;
    SceneObject& parent = SceneObject::Create("parent");
    parent.Transform().SetSizeDelta({500, 800});
    SceneObject& child = SceneObject::Create("list", &parent);
    child.AddComponent<ScaleToFit>();
    child.Transform().SetSizeDelta({1000, 400});
    // The width allows 500/1000 = 0.5 and the height 800/400 = 2; the smaller one applies to both
    // axes, so the list keeps its proportions. Depth stays at 1. No frame is stepped: the scale
    // follows the change of size at once.
    EXPECT_EQ(child.Transform().LocalScale(), (Vec3{0.5f, 0.5f, 1}));
    // Here the ratios are 500/300 and 800/300, both above 1, so the scale is held at 1. It also
    // has to recover from the 0.5 set before.
    child.Transform().SetSizeDelta({300, 300});
    EXPECT_EQ(child.Transform().LocalScale(), (Vec3{1, 1, 1}));
}

// The result is the position, in the second rectangle's own scaled space, that lies over the first
// one's pivot. The two have different parents and scales, so the conversion has to pass through
// the canvas: (-280, 390) there becomes (-190, 295) in b.
TEST(Utilities, SwitchToRectTransformGivesThePointUnderThePivot) {
    World world;
    SceneObject& canvas = SceneObject::Create("canvas");
    canvas.AddComponent<Canvas>();
    SceneObject& a = SceneObject::Create("a", &canvas);
    a.Transform().SetCentered({200, 100}, {-300, 400});
    SceneObject& badge = SceneObject::Create("badge", &a);
    badge.Transform().SetCentered({50, 50}, {20, -10});
    SceneObject& b = SceneObject::Create("b", &canvas);
    b.Transform().SetCentered({100, 100}, {100, -200});
    b.Transform().SetLocalScale({2, 2, 1});
    Vec2 p = Utilities::SwitchToRectTransform(badge.Transform(), b.Transform());
    // badge sits at (-280, 390) in the canvas; b's centre is at (100, -200) with scale 2.
    EXPECT_NEAR(p.x, (-280 - 100) / 2.0f, 1e-3);
    EXPECT_NEAR(p.y, (390 + 200) / 2.0f, 1e-3);
}

TEST(Utilities, GetCanvasWalksUpAndSwapValueSwaps) {
    World world;
    SceneObject& root = SceneObject::Create("root");
    Canvas& canvas = root.AddComponent<Canvas>();
    // The canvas sits two levels above the leaf, so looking at the direct parent alone would miss
    // it.
    SceneObject& leaf = SceneObject::Create("leaf", &SceneObject::Create("mid", &root));
    EXPECT_EQ(Utilities::GetCanvas(&leaf), &canvas);
    EXPECT_EQ(Utilities::GetCanvas(nullptr), nullptr);
    EXPECT_EQ(Utilities::GetCanvas(&SceneObject::Create("loose")), nullptr);
    int x = 1, y = 2;
    Utilities::SwapValue(x, y);
    // Packs both values into one check: after the swap x is 2 and y is 1, which gives 21, where
    // unswapped values would give 12.
    EXPECT_EQ(x * 10 + y, 21);
}

namespace Lexiweave {
// Passes itself as the template argument, so the instance is kept per type.
class Solo : public SingletonComponent<Solo> {
public:
    std::string_view TypeName() const override { return "Lexiweave.Solo"; }
};
}  // namespace Lexiweave

// A second instance is warned about but neither replaces the first nor is removed. That is what
// lets Instance() fall back to it once the first is destroyed; with both gone, Exists() must be
// false. A frame is stepped after each Destroy before the question is asked.
TEST(SingletonComponent, OneInstancePerTypeAfterTwoCreations) {
    TestSupport::LogCapture log;
    World world;
    Solo& first = SceneObject::Create("first").AddComponent<Solo>();
    Solo& second = SceneObject::Create("second").AddComponent<Solo>();
    EXPECT_EQ(Solo::Instance(), &first);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[SingletonComponent] Instance already set for type Lexiweave.Solo"));
    world.Destroy(first.Owner());
    world.Step(0.1f);
    EXPECT_EQ(Solo::Instance(), &second);  // found again by look-up
    world.Destroy(second.Owner());
    world.Step(0.1f);
    EXPECT_FALSE(Solo::Exists());
}

TEST(Utilities, ConvertToJsonStringWritesTheExactCompactText) {
    Platform::Record data = Platform::Record::Dictionary();
    data.Add("a", 1);
    // Add returns a reference to the stored list, so what is pushed through b ends up inside data.
    Platform::Record& b = data.Add("b", Platform::Record::List());
    b.Push(true);
    b.Push("x");
    EXPECT_EQ(Utilities::ConvertToJsonString(data, false), R"({"a":1,"b":[true,"x"]})");
    // With the flag set, each quote gets a backslash, so the text can be placed inside another
    // JSON string.
    EXPECT_EQ(Utilities::ConvertToJsonString(data, true), R"({\"a\":1,\"b\":[true,\"x\"]})");
    Platform::Record quoted = Platform::Record::Dictionary();
    quoted.Add("id", "say \"hi\"");
    // Quotes within a value are escaped even without the flag, as the text would not be valid JSON
    // otherwise.
    EXPECT_EQ(Utilities::ConvertToJsonString(quoted, false), R"({"id":"say \"hi\""})");
}
