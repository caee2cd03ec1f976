#include "app/HubScene.h"

#include "app/AppServices.h"
#include "app/BackKey.h"
#include "app/FitCaption.h"
#include "app/MainGridScene.h"
#include "app/SceneKit.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/SceneLookup.h"
#include "engine/ui/Toggle.h"
#include "platform/Captions.h"
#include "platform/PopupManager.h"
#include "platform/SoundService.h"
#include "platform/Vibration.h"
#include "quiz/QuizLanguage.h"

namespace Lexiweave::App {

using namespace Engine;
using namespace SceneKit;

namespace {

void OpensScene(const SceneObject& canvas, std::string_view node, const std::string& scene, World& world) {
    if (auto* entry = SceneLookup::Get<Button>(canvas, node))
        entry->onClick.AddListener([&world, scene] { world.Scenes().Load(scene); });
}

void ConnectSwitches(const SceneObject& canvas) {
    Platform::SoundService* sound = Platform::SoundService::Instance();
    if (auto* music = SceneLookup::Get<Toggle>(canvas, "Music/Track")) {
        music->SetIsOnWithoutNotify(!sound || sound->IsMusicOn());
        music->onValueChanged.AddListener([](bool on) {
            if (auto* s = Platform::SoundService::Instance()) s->SetSoundTypeOn(Platform::SoundType::Music, on);
        });
    }
    if (auto* effects = SceneLookup::Get<Toggle>(canvas, "Sounds/Track")) {
        effects->SetIsOnWithoutNotify(!sound || sound->IsSoundEffectsOn());
        effects->onValueChanged.AddListener([](bool on) {
            if (auto* s = Platform::SoundService::Instance()) s->SetSoundTypeOn(Platform::SoundType::SoundEffect, on);
        });
    }
    if (auto* vibration = SceneLookup::Get<Toggle>(canvas, "Vibration/Track")) {
        vibration->SetIsOnWithoutNotify(Platform::Vibration::IsOn());
        vibration->onValueChanged.AddListener([](bool on) { Platform::Vibration::SetOn(on); });
    }
}

// The back key leaves the app, once the player confirms it in a popup that
// dims the hub as every popup does. A page cannot close itself, so the
// browser's hub has no such choice.
void ConnectLeaving(SceneObject& canvas, World& world) {
    SceneObject* layer = SceneLookup::Node(canvas, "Popups");
    SceneObject* confirm = layer ? SceneLookup::Node(*layer, "LeaveConfirm") : nullptr;
    if (!confirm) return;
    Platform::PopupManager& popups = layer->AddComponent<Platform::PopupManager>();
    Platform::Popup& popup = confirm->AddComponent<Platform::Popup>();
    popup.popupId = kLeavePopup;
    popups.AddPopup(popup);
    if (auto* leave = SceneLookup::Get<Button>(*confirm, "Leave"))
        leave->onClick.AddListener([&world] { world.RequestQuit(); });
    if (auto* stay = SceneLookup::Get<Button>(*confirm, "Stay"))
        stay->onClick.AddListener([handle = Handle<Platform::Popup>(&popup)] {
            if (Platform::Popup* p = handle.Get(); p && p->IsShowing()) p->Hide(false);
        });
    // An open popup takes the back key itself, as cancelled.
    canvas.AddComponent<BackKey>().onBack = [handle = Handle<Platform::PopupManager>(&popups)] {
        if (Platform::PopupManager* p = handle.Get()) p->Show(kLeavePopup);
    };
}

}  // namespace

void BuildHub(World& world) {
    EnsureAppServices(world);
    // The word game's card is the likeliest tap: its files are read while the hub is built and shows.
    ReadMainGridAhead();
    SceneBuilder builder = Builder();
    // The hub speaks the language the player picked for the app's texts (on the quiz's menu), by default the
    // device's: the question before leaving included.
    builder.SetCaptions([language = Brainfair::QuizLanguage()](std::string_view key) {
        return Platform::Captions::TextIn(language, key);
    });
    if (world.Scenes().HasScene(kQuizStartScene)) builder.Hold("quiz");
    if (Device::CanQuit()) builder.Hold("canQuit");
    SceneObject& canvas = builder.BuildFile("scenes/hub.json");

    OpensScene(canvas, "WordGame", kWordScene, world);
    if (builder.Holds("quiz")) OpensScene(canvas, "Quiz", kQuizStartScene, world);
    // The first arrow key selects the word game's entry; Enter or Space then opens the one selected.
    if (EventSystem* selection = EventSystem::Current()) selection->firstSelectedGameObject = canvas.Find("WordGame");
    ConnectSwitches(canvas);
    if (builder.Holds("canQuit")) ConnectLeaving(canvas, world);
    FitCaptions(canvas);
}

}  // namespace Lexiweave::App
