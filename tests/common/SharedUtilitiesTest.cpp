/*
 * Checks the small helpers shared across the game: the object pool, fitting a child to its parent,
 * the one-per-type component, and the conversions in Utilities. Each test builds a few objects by
 * hand in a World of its own, which has to exist before the first SceneObject::Create. Only the
 * singleton test steps its world; the others expect results straight after the call.
 */
#include <gtest/gtest.h>

#include "common/ObjectPool.h"
#include "common/ScaleToFit.h"
#include "common/SingletonComponent.h"
#include "common/Utilities.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "support/LogCapture.h"

using namespace Engine;
using namespace Lexiweave;

// The pool starts with one inactive member, so the first GetObject hands that one out and the
// second has to create another, making two.
TEST(ObjectPool, ReusesMembersInCreationOrderAndGrowsOneAtATime) {
    World world;
    SceneObject& container = SceneObject::Create("pool_container");
    SceneObject& tmpl = SceneObject::Create("coin");
    tmpl.SetActive(false);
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

    SceneObject& elsewhere = SceneObject::Create("board");
    // A member moved elsewhere still belongs to the pool: returning everything must bring it back
    // under the container and switch it off.
    b.SetParent(&elsewhere, false);
    pool.ReturnAllObjectsToPool();
    EXPECT_EQ(b.Parent(), &container);
    EXPECT_FALSE(b.ActiveSelf());
    EXPECT_EQ(&pool.GetObject(elsewhere), first);  // first-created comes back first
    EXPECT_EQ(first->Parent(), &elsewhere);
}

// Here members come from a function instead of a template. It runs once for each of the two
// initial members, and taking one out needs no further call.
TEST(ObjectPool, FactoryMembersAreFreshTreesUnderThePool) {
    World world;
    SceneObject& container = SceneObject::Create("pool");
    int made = 0;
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
    EXPECT_EQ(m.Parent(), &container);
}

// The smaller of the two ratios wins and applies to both axes: 500 / 1000 = 0.5 against 800 / 400
// = 2 gives 0.5. At 300 × 300 both ratios are above 1, so the scale stops at 1. No step lies
// between, so the scale has to follow the size change at once.
TEST(ScaleToFit, ShrinksToTheParentAndNeverEnlarges) {
    World world;
    SceneObject& parent = SceneObject::Create("parent");
    parent.Transform().SetSizeDelta({500, 800});
    SceneObject& child = SceneObject::Create("list", &parent);
    child.AddComponent<ScaleToFit>();
    child.Transform().SetSizeDelta({1000, 400});
    EXPECT_EQ(child.Transform().LocalScale(), (Vec3{0.5f, 0.5f, 1}));
    child.Transform().SetSizeDelta({300, 300});
    EXPECT_EQ(child.Transform().LocalScale(), (Vec3{1, 1, 1}));
}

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
    // The expected result is (-190, 295): the offset from b's centre in the canvas, divided by b's
    // scale of 2.
    Vec2 p = Utilities::SwitchToRectTransform(badge.Transform(), b.Transform());
    // badge sits at (-280, 390) in the canvas; b's centre is at (100, -200) with scale 2.
    EXPECT_NEAR(p.x, (-280 - 100) / 2.0f, 1e-3);
    EXPECT_NEAR(p.y, (390 + 200) / 2.0f, 1e-3);
}

TEST(Utilities, GetCanvasWalksUpAndSwapValueSwaps) {
    World world;
    SceneObject& root = SceneObject::Create("root");
    Canvas& canvas = root.AddComponent<Canvas>();
    SceneObject& leaf = SceneObject::Create("leaf", &SceneObject::Create("mid", &root));
    EXPECT_EQ(Utilities::GetCanvas(&leaf), &canvas);
    EXPECT_EQ(Utilities::GetCanvas(nullptr), nullptr);
    // An object with no canvas above it gives null, just as a null object does.
    EXPECT_EQ(Utilities::GetCanvas(&SceneObject::Create("loose")), nullptr);
    int x = 1, y = 2;
    Utilities::SwapValue(x, y);
    // Puts both values into one number: after the swap x is 2 and y is 1, which makes 21.
    EXPECT_EQ(x * 10 + y, 21);
}

namespace Lexiweave {
// The type name matters here, since the warning about a second instance quotes it.
class Solo : public SingletonComponent<Solo> {
public:
    std::string_view TypeName() const override { return "Lexiweave.Solo"; }
};
}  // namespace Lexiweave

// A second instance is only warned about; the first stays the registered one. Once the first is
// destroyed, and the step has carried that out, Instance must find the survivor instead of
// returning a stale pointer.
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

// The flag escapes the quotes of the finished text so that it can sit inside another JSON string.
// Quotes within a value are escaped even without it, and keys keep the order in which they were
// added.
TEST(Utilities, ConvertToJsonStringWritesTheExactCompactText) {
    Platform::Record data = Platform::Record::Dictionary();
    data.Add("a", 1);
    // Add returns a reference to the stored list, so the two pushes below change data itself.
    Platform::Record& b = data.Add("b", Platform::Record::List());
    b.Push(true);
    b.Push("x");
    EXPECT_EQ(Utilities::ConvertToJsonString(data, false), R"({"a":1,"b":[true,"x"]})");
    EXPECT_EQ(Utilities::ConvertToJsonString(data, true), R"({\"a\":1,\"b\":[true,\"x\"]})");
    Platform::Record quoted = Platform::Record::Dictionary();
    quoted.Add("id", "say \"hi\"");
    EXPECT_EQ(Utilities::ConvertToJsonString(quoted, false), R"({"id":"say \"hi\""})");
}
