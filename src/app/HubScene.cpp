#include "app/HubScene.h"

#include "app/AppServices.h"
#include "app/BackKey.h"
#include "app/FitCaption.h"
#include "app/SceneKit.h"
#include "engine/core/World.h"
#include "engine/io/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Toggle.h"
#include "platform/SoundService.h"
#include "platform/Vibration.h"

namespace Lexiweave::App {

using namespace Engine;
using namespace SceneKit;

namespace {

// The hub's captions in the device's language (Romanian, Spanish, otherwise English).
struct HubTexts {
    const char* tagline;
    const char* wordTitle;
    const char* wordSubtitle;
    const char* quizSubtitle;
    const char* music;
    const char* sounds;
    const char* vibration;
    const char* leaveQuestion;
    const char* leave;
    const char* stay;
};

const HubTexts& TextsForDevice() {
    static const HubTexts ro{"Două jocuri, o singură aplicație", "CUVINTE", "Leagă literele și umple careul",
                             "Întrebări în română, engleză și spaniolă", "MUZICĂ", "SUNETE",
                             "VIBRAȚII", "Ieși din joc?", "Ieși", "Rămân"};
    static const HubTexts en{"Two games, one app", "WORDS", "Link the letters and fill the grid, in Romanian",
                             "Questions in Romanian, English and Spanish", "MUSIC", "SOUNDS",
                             "VIBRATION", "Leave the game?", "Leave", "Stay"};
    static const HubTexts es{"Dos juegos, una sola aplicación", "PALABRAS", "Une las letras y llena el crucigrama, en rumano",
                             "Preguntas en rumano, inglés y español", "MÚSICA", "SONIDOS",
                             "VIBRACIÓN", "¿Salir del juego?", "Salir", "Quedarme"};
    const int code = Device::LanguageCode();
    return code == Device::Romanian ? ro : code == Device::Spanish ? es : en;
}

// A large card that opens one game.
void GameEntry(SceneObject& canvas, const std::string& name, Vec2 position, Color color, const std::string& title,
               const std::string& subtitle, const std::string& scene, World& world) {
    Button& button = TextButton(name, canvas, "", {900, 400}, position, color, [&world, scene] { world.Scenes().Load(scene); });
    SceneObject& card = button.Owner();
    if (auto* face = card.GetComponent<Image>()) face->SetCornerRadius(60);
    Label("Title", card, title, 104, {800, 140}, {0, 60}, Color::White(), TextAnchor::MiddleCenter, true);
    Label("Subtitle", card, subtitle, 40, {820, 120}, {0, -80}, Color{1, 1, 1, 0.9f}).SetWrap(true);
    // A soft shine along the top edge, drawn over the face.
    Shape("Shine", card, {820, 10}, {0, 170}, Color{1, 1, 1, 0.25f}, Image::Shape::RoundedRectangle, 5).SetRaycastTarget(false);
}

}  // namespace

void BuildHub(World& world) {
    EnsureAppServices(world);
    SceneObject& canvas = CanvasRoot("Canvas");
    Image& background = Fill("Background", canvas).AddComponent<Image>();
    background.SetSprite(ImageResources::Load("word/backgrounds/main.png"));
    background.SetRaycastTarget(false);
    Shape("Veil", canvas, {1080, 1920}, {}, Color{0.05f, 0.07f, 0.12f, 0.35f}).SetRaycastTarget(false);

    Label("Title", canvas, "LEXIWEAVE", 120, {1000, 160}, {0, 700}, Color::White(), TextAnchor::MiddleCenter, true);
    const HubTexts& texts = TextsForDevice();
    Label("Tagline", canvas, texts.tagline, 44, {1000, 80}, {0, 590}, Color{1, 1, 1, 0.85f});

    GameEntry(canvas, "WordGame", {0, 250}, Hex("#2E9E62"), texts.wordTitle, texts.wordSubtitle, kWordScene, world);
    // The first arrow key selects the word game's entry; Enter or Space then opens the one selected.
    if (EventSystem* selection = EventSystem::Current()) selection->firstSelectedGameObject = canvas.Find("WordGame");
    if (world.Scenes().HasScene(kQuizStartScene))
        GameEntry(canvas, "Quiz", {0, -220}, Hex("#2F6FD0"), "QUIZ", texts.quizSubtitle,
                  kQuizStartScene, world);

    Shape("SwitchPanel", canvas, {760, 400}, {0, -680}, Color{0, 0, 0, 0.3f}, Image::Shape::RoundedRectangle, 40)
        .SetRaycastTarget(false);
    Platform::SoundService* sound = Platform::SoundService::Instance();
    Toggle& music = Switch("Music", canvas, texts.music, {0, -560}, Hex("#2E9E62"));
    Toggle& effects = Switch("Sounds", canvas, texts.sounds, {0, -680}, Hex("#2E9E62"));
    Toggle& vibration = Switch("Vibration", canvas, texts.vibration, {0, -800}, Hex("#2E9E62"));
    vibration.SetIsOnWithoutNotify(Platform::Vibration::IsOn());
    vibration.onValueChanged.AddListener([](bool on) { Platform::Vibration::SetOn(on); });
    music.SetIsOnWithoutNotify(!sound || sound->IsMusicOn());
    effects.SetIsOnWithoutNotify(!sound || sound->IsSoundEffectsOn());
    music.onValueChanged.AddListener([](bool on) {
        if (auto* s = Platform::SoundService::Instance()) s->SetSoundTypeOn(Platform::SoundType::Music, on);
    });
    effects.onValueChanged.AddListener([](bool on) {
        if (auto* s = Platform::SoundService::Instance()) s->SetSoundTypeOn(Platform::SoundType::SoundEffect, on);
    });

    // The back key leaves the app, once the player confirms it. A page
    // cannot close itself, so the browser's hub has no such choice.
    if (Device::CanQuit()) {
        SceneObject& confirm = Fill("LeaveConfirm", canvas);
        confirm.AddComponent<Graphic>().SetColor({0.02f, 0.03f, 0.08f, 1});  // opaque; takes the touches behind it
        Shape("Card", confirm, {860, 520}, {}, Hex("#1D2B4F"), Image::Shape::RoundedRectangle, 48).SetRaycastTarget(false);
        Label("Question", confirm, texts.leaveQuestion, 64, {780, 120}, {0, 130}, Color::White(), TextAnchor::MiddleCenter,
              true);
        TextButton("Leave", confirm, texts.leave, {340, 130}, {-190, -80}, Hex("#C0392B"), [&world] { world.RequestQuit(); });
        TextButton("Stay", confirm, texts.stay, {340, 130}, {190, -80}, Hex("#2E9E62"),
                   [&confirm] { confirm.SetActive(false); });
        confirm.SetActive(false);
        canvas.AddComponent<BackKey>().onBack = [&confirm] { confirm.SetActive(!confirm.ActiveSelf()); };
    }
    FitCaptions(canvas);
}

}  // namespace Lexiweave::App
