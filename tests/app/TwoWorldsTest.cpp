// Two worlds alive at once (two tests, or the game before and after the page
// reloads) each reach their own services and never the other's.

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "app/Scenes.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIRuntime.h"
#include "platform/AdvertsService.h"
#include "platform/LevelMap.h"
#include "platform/PopupService.h"
#include "platform/SaveRegistry.h"
#include "platform/ScreenService.h"
#include "platform/SoundService.h"
#include "support/TempDir.h"
#include "word/field/CoinController.h"
#include "word/game/GameController.h"
#include "word/menus/UIController.h"

namespace Lexiweave::App {
namespace {

// A label for failure messages and a function that looks the service up. The look-up is repeated
// at each call, because its answer depends on the world it is asked in. Addresses are returned as
// const void* so that unrelated types fit in one list and can be compared.
struct Kind {
    const char* name;
    const void* (*answer)();
};
// The position in this table is the index into every list Answers() returns, so kKinds[i] names
// the service behind answer i. Settings and audio device come back as references, so their
// addresses are taken; the others are pointers and may be null.
const Kind kKinds[] = {
    {"screens", [] { return static_cast<const void*>(Platform::ScreenService::Instance()); }},
    {"popups", [] { return static_cast<const void*>(Platform::PopupService::Instance()); }},
    {"sound", [] { return static_cast<const void*>(Platform::SoundService::Instance()); }},
    {"save registry", [] { return static_cast<const void*>(Platform::SaveRegistry::Instance()); }},
    {"adverts", [] { return static_cast<const void*>(Platform::AdvertsService::Instance()); }},
    {"level map", [] { return static_cast<const void*>(Platform::LevelMap::Instance()); }},
    {"settings", [] { return static_cast<const void*>(&Engine::SettingsStore::Instance()); }},
    {"audio device", [] { return static_cast<const void*>(&Engine::AudioDevice::Current()); }},
    {"game controller", [] { return static_cast<const void*>(GameController::Instance()); }},
    {"menus", [] { return static_cast<const void*>(UIController::Instance()); }},
    {"coin counter", [] { return static_cast<const void*>(CoinController::Instance()); }},
};

// Called outside a frame, this is expected to give the services of the newest world still alive:
// the second's while it exists, the first's again afterwards.
std::vector<const void*> Answers() {
    std::vector<const void*> answers;
    for (const Kind& kind : kKinds) answers.push_back(kind.answer());
    return answers;
}

// What the services answer inside its world's frames.
class Probe : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Probe"; }
    // Replaced at each Update, so it holds the answers of the last frame its world ran.
    std::vector<const void*> seen;

protected:
    void Update() override { seen = Answers(); }
};

// The word game's scene in a world of its own.
struct Game {
    // Declared before ui, which is built on it; members are destroyed in reverse order, so the
    // world outlives the runtime.
    Engine::World world;
    Engine::UIRuntime ui{world};
    Probe* probe = nullptr;

    Game() {
        RegisterScenes(world, {});
        world.Scenes().LoadImmediate("Main_Grid");
        probe = &Engine::SceneObject::Create("Probe", &world.ActiveSceneRoot()).AddComponent<Probe>();
        // Runs the probe's Update once, so that `seen` is filled before the test indexes into it.
        world.Step(1 / 60.f);
    }
    // The body runs before the members are destroyed, so the scene's objects go while the world
    // and its UI runtime still stand. The roots are first gathered into a separate list, which
    // destroying them does not disturb.
    ~Game() {
        world.SendPause(true);
        std::vector<Engine::SceneObject*> roots;
        world.GetRootObjects(roots);
        for (Engine::SceneObject* root : roots) world.DestroyImmediate(*root);
    }
};

TEST(TwoWorlds, EachReachesItsOwnServicesAndNoneOfTheOthers) {
    TestSupport::TempDir data;
    Engine::DataFolder::SetRoot(data.Path());
    // Held by pointer so that the test can end this world at a chosen moment, before the data
    // folder's root is reset.
    auto first = std::make_unique<Game>();
    const std::vector<const void*> firstAnswers = Answers();
    for (size_t i = 0; i < firstAnswers.size(); ++i) EXPECT_NE(firstAnswers[i], nullptr) << kKinds[i].name;
    {
        Game second;
        const std::vector<const void*> secondAnswers = Answers();
        // Steps the older world while the newer one exists. Its probe looks everything up again
        // during this frame, and must get the first world's services although a look-up outside a
        // frame now gives the second's.
        first->world.Step(1 / 60.f);
        for (size_t i = 0; i < secondAnswers.size(); ++i) {
            SCOPED_TRACE(kKinds[i].name);
            EXPECT_NE(secondAnswers[i], nullptr);
            EXPECT_NE(secondAnswers[i], firstAnswers[i]);
            EXPECT_EQ(second.probe->seen[i], secondAnswers[i]);
            EXPECT_EQ(first->probe->seen[i], firstAnswers[i]) << "the first world's frame sees its own";
        }
    }
    // The second world gone, the first still has all of its own.
    const std::vector<const void*> after = Answers();
    for (size_t i = 0; i < after.size(); ++i) EXPECT_EQ(after[i], firstAnswers[i]) << kKinds[i].name;
    // The game goes while the root still points at the temporary folder, since its destructor
    // sends a pause and tears down the scene.
    first.reset();
    Engine::DataFolder::SetRoot({});
}

}  // namespace
}  // namespace Lexiweave::App
