#include <gtest/gtest.h>

#include "engine/core/World.h"

using namespace Engine;

namespace {
// Refers to one object inside its own tree and one outside it.
class Linker : public Component {
public:
    LX_CLONEABLE(Linker)
    std::string_view TypeName() const override { return "Linker"; }
    Handle<SceneObject> inside;
    Handle<SceneObject> outside;
    int awakes = 0;
    void RemapReferences(const CloneMap& map) override {
        RemapHandle(inside, map);
        RemapHandle(outside, map);
    }

protected:
    void Awake() override { ++awakes; }
};
}  // namespace

TEST(Clone, InternalReferencesPointIntoTheCloneAndNeverBackIntoTheTemplate) {
    World world;
    SceneObject& elsewhere = SceneObject::Create("elsewhere");
    SceneObject& tmpl = SceneObject::Create("letter");
    tmpl.SetActive(false);  // a template rests switched off
    SceneObject& label = SceneObject::Create("label", &tmpl);
    label.Transform().SetAnchoredPosition({3, 4});
    Linker& link = tmpl.AddComponent<Linker>();
    link.inside = &label;
    link.outside = &elsewhere;

    SceneObject& host = SceneObject::Create("host");
    SceneObject& copy = tmpl.Clone(&host);
    Linker* copiedLink = copy.GetComponent<Linker>();
    ASSERT_NE(copiedLink, nullptr);
    EXPECT_EQ(copy.Parent(), &host);
    EXPECT_FALSE(copy.ActiveSelf());
    EXPECT_EQ(copiedLink->inside.Get(), copy.Find("label"));
    EXPECT_NE(copiedLink->inside.Get(), &label);
    EXPECT_EQ(copiedLink->outside.Get(), &elsewhere);
    EXPECT_EQ(copy.Find("label")->Transform().AnchoredPosition(), (Vec2{3, 4}));

    EXPECT_EQ(copiedLink->awakes, 0);  // woken only once active
    copy.SetActive(true);
    EXPECT_EQ(copiedLink->awakes, 1);
    world.Destroy(tmpl);
    world.Step(0.1f);
    EXPECT_TRUE(copiedLink->inside);  // the copy does not depend on the template
}

TEST(Clone, ACopyPlacedUnderItsOwnOriginalCopiesOnlyWhatWasThere) {
    // A second picture layer cloned over the first, as a cross-fade does.
    World world;
    SceneObject& picture = SceneObject::Create("picture");
    SceneObject::Create("shine", &picture);
    SceneObject& copy = picture.Clone(&picture, true);
    EXPECT_EQ(copy.Parent(), &picture);
    ASSERT_EQ(picture.ChildCount(), 2);
    EXPECT_EQ(&picture.Child(1), &copy);
    ASSERT_EQ(copy.ChildCount(), 1);
    EXPECT_EQ(copy.Child(0).Name(), "shine");
}
