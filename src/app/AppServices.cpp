#include "app/AppServices.h"

#include "app/HubScene.h"
#include "app/QuizScenes.h"
#include "app/SaveProblemNotice.h"

#include "engine/core/World.h"
#if defined(__EMSCRIPTEN__)
#include "engine/backend/web/WebStorage.h"
#endif
#include "engine/io/SettingsStore.h"
#include "platform/Comfort.h"
#include "platform/RatePromptPopup.h"
#include "platform/SoundManager.h"
#include "platform/StoreSavePoints.h"

namespace Lexiweave::App {

namespace {

// Writes the settings store's changes when the app goes to the background or closes,
// so a value some screen set without saving is not lost with the process.
class SettingsSaver : public Engine::Component {
public:
    std::string_view TypeName() const override { return "SettingsSaver"; }

protected:
    void OnPause(bool paused) override {
        if (paused) Engine::SettingsStore::Instance().SaveChanges();
    }
};

}  // namespace

void EnsureAppServices(Engine::World& world) {
    if (!Platform::SoundService::Instance()) {
        Engine::SceneObject& sound = Engine::SceneObject::Create("SoundManager");
        sound.AddComponent<Platform::SoundManager>();
        sound.AddComponent<SettingsSaver>();
        sound.AddComponent<Platform::StoreSavePoints>();
        world.DontDestroyOnLoad(sound);
        Engine::SceneObject& notice = Engine::SceneObject::Create("SaveProblemNotice");
        notice.AddComponent<SaveProblemNotice>();
        world.DontDestroyOnLoad(notice);
    }
    // Both games ask for a rating after a win, through the one prompt kept across scenes.
    if (!Platform::RatePrompt::Instance()) {
        Engine::SceneObject& prompt = Engine::SceneObject::Create("RatePrompt");
        prompt.AddComponent<Platform::RatePromptPopup>();
        world.DontDestroyOnLoad(prompt);
    }
    // Each scene reads the text size as the settings hold it (a restart within the world included).
    Platform::Comfort::ApplyTextSize();
}

void ReloadRestoredProgress(Engine::World& world) {
    Engine::SettingsStore::ResetInstance();
    if (auto* sound = world.FindObjectOfType<Platform::SoundManager>()) sound->ReadSwitches();
    Platform::Comfort::ApplyTextSize();
    ReloadQuizLevelMap(world);
#if defined(__EMSCRIPTEN__)
    // The page starts again on the restored files, once they are in IndexedDB.
    Engine::WebStorage::ReloadPageOnceSaved();
#else
    world.Scenes().Load(kWordScene);
#endif
}

}  // namespace Lexiweave::App
