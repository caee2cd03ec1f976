/*
 * Provokes misuse of the world, component, handle and child accessors and expects the process to
 * die with a matching log line. Each case runs in a child process, so the test itself goes on.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/World.h"

using namespace Engine;

// In debug builds an unchecked dereference stops at the faulty call with one
// log line naming it, instead of reading freed or null memory.
#ifndef NDEBUG
TEST(VerifyDeathTest, UncheckedDereferencesAbortWithALogLine) {
    // This style runs the test binary afresh for each death test instead of carrying on from a
    // bare fork, so threads of the parent cannot disturb the child.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    struct Case {
        const char* what;
        std::function<void()> run;
        // Matched as a regular expression, which is why literal parentheses are escaped.
        const char* logged;
    };
    const Case cases[] = {
        {"no world", [] { (void)World::Current(); }, "World::Current\\(\\) with no world alive"},
        {"no owner", [] { (void)Component().Owner(); }, "Component::Owner\\(\\) of a component on no object"},
        {"destroyed handle",
         [] {
             // Declared outside the inner block so that the handle outlives both the object and
             // its world.
             Handle<SceneObject> gone;
             {
                 World world;
                 SceneObject& object = SceneObject::Create("gone");
                 gone = &object;
                 world.DestroyImmediate(object);
             }
             (void)gone->Name();
         },
         "dereferenced a handle whose object is none or destroyed"},
        {"child out of range",
         [] {
             World world;
             (void)SceneObject::Create("parent").Child(0);
         },
         "SceneObject::Child index out of range"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_DEATH(c.run(), std::string("LX_VERIFY failed: ") + c.logged);
    }
}
#endif
