// The quiz played through the app's real scenes with presses and keys, as a
// player meets it: what is kept after the app closes, one sound setting, the
// panels over a round, and what a time-out and a wrong answer show.

#include <cmath>

#include "QuizPlayFixture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/EventSystem.h"
#include "platform/AdvertsService.h"
#include "platform/PopupService.h"
#include "platform/SimulatedAdverts.h"
#include "platform/SoundService.h"

using namespace QuizPlay;
using Lexiweave::App::QuizLevelName;

namespace {

// Alpha is left out of the comparison. The tolerance of 0.03 is about 7 steps of 255 in a channel:
// for a red of 46, anything from 39 to 53 counts as near.
bool Near(Engine::Color a, Engine::Color b, float tolerance = 0.03f) {
    return std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance;
}

// The green of a right answer, with its bytes brought to the 0 to 1 range: 0x2E is 46, or about
// 0.18.
const Engine::Color kCorrectColour{0x2E / 255.0f, 0x9E / 255.0f, 0x62 / 255.0f, 1};

}  // namespace

TEST_F(QuizApp, TheBestScoreAndTheSoundChoiceOutliveTheApp) {
    Launch("en", QuizLevelName(1));
    EXPECT_GT(PlayPerfectRound(), 0);
    ASSERT_TRUE(Controller()->roundEnd.victoryCanvas->ActiveSelf());
    const float best = Controller()->HighScore();
    ASSERT_GT(best, 0);
    Press("TopButtons/SoundToggle");
    // Killed without the pause: what changed was written when it changed.
    Quit(false);
    Engine::SettingsStore store;  // the file, as the next run reads it
    EXPECT_EQ(store.GetFloat("HighScore", -1), best);
    EXPECT_EQ(store.GetFloat("SoundVolume", -1), 0.0f);

    // Whatever else is held in the store reaches the file when the app pauses or quits.
    Launch("en", QuizLevelName(1));
    Engine::SettingsStore::Instance().SetInt("unsaved", 7);
    Quit(true);
    EXPECT_EQ(Engine::SettingsStore().GetInt("unsaved", 0), 7);
}

TEST_F(QuizApp, TheHubsSoundSwitchesGovernTheQuiz) {
    Launch("en", Lexiweave::App::kHubScene);
    Step();
    Press(world->Find("Canvas/Sounds/Track"));
    ASSERT_FALSE(Platform::SoundService::Instance()->IsSoundEffectsOn());

    world->Scenes().LoadImmediate(QuizLevelName(1));
    Step();
    auto* toggleFace = Find("TopButtons/SoundToggle")->GetComponent<Engine::Image>();
    EXPECT_FLOAT_EQ(toggleFace->GetColor().a, 0.5f) << "the quiz's toggle shows the effects as off";
    Engine::AudioDevice::Current().ClearHistory();
    Press("StartCanvas/Start");
    ASSERT_TRUE(WaitForQuestion());
    Press(AnswerButton(true));
    StepSeconds(1);
    for (const auto& played : Engine::AudioDevice::Current().History()) {
        if (!played.music) {
            EXPECT_EQ(played.volume, 0.0f) << played.clip << " played with the effects off";
        }
    }

    // The quiz's toggle switches the same setting back on.
    Press("TopButtons/SoundToggle");
    EXPECT_TRUE(Platform::SoundService::Instance()->IsSoundEffectsOn());
    EXPECT_FLOAT_EQ(toggleFace->GetColor().a, 1.0f);
    Engine::AudioDevice::Current().ClearHistory();
    ASSERT_TRUE(WaitForQuestion());
    Press(AnswerButton(true));
    bool heard = false;
    for (const auto& played : Engine::AudioDevice::Current().History()) heard = heard || (!played.music && played.volume > 0);
    EXPECT_TRUE(heard);
}

TEST_F(QuizApp, PauseIsNotOfferedOnceTheRoundHasEnded) {
    Launch("en", QuizLevelName(1));
    LoseRound();
    ASSERT_TRUE(Controller()->roundEnd.gameOverCanvas->ActiveSelf());
    Engine::SceneObject* pause = Find("TopButtons/Pause");
    EXPECT_TRUE(pause == nullptr || !pause->ActiveInHierarchy());
    Key(Engine::Key::Pause);
    Key(Engine::Key::Back);
    EXPECT_EQ(Find("PausePanel"), nullptr) << "no pause panel over Game over";
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

TEST_F(QuizApp, PanelsAndAdvertsHideTheQuestionBehindThem) {
    Launch("en", QuizLevelName(1));
    // The panels are looked up from the root object, which also returns inactive children. The
    // fixture's Find goes through the world and gives null for a panel that is closed, as most of
    // these are at launch.
    Engine::SceneObject* root = world->Find(Root());
    for (const char* panel : {"GameOver", "Victory", "PausePanel", "XmlError", "StartCanvas", "LargerImage"}) {
        Engine::SceneObject* o = root->Find(panel);
        ASSERT_NE(o, nullptr) << panel;
        auto* face = o->GetComponent<Engine::Graphic>();
        ASSERT_NE(face, nullptr) << panel;
        // An alpha of 1 is fully opaque; with anything less the question would shine through the
        // panel.
        EXPECT_GE(face->GetColor().a, 1.0f) << panel << " lets the question show through";
    }
    // The advert's shade is found through its parent for the same reason: no advert is showing
    // yet.
    Engine::SceneObject* shade = world->Find("Adverts")->Find("advert_overlay/shade");
    ASSERT_NE(shade, nullptr);
    EXPECT_GE(shade->GetComponent<Engine::Graphic>()->GetColor().a, 1.0f);
}

TEST_F(QuizApp, ATimeOutSaysSoAndShowsTheRightAnswerInItsColour) {
    struct Case {
        const char* lang;
        const char* caption;
    };
    for (const Case& c : {Case{"ro", "Timpul a expirat!"}, Case{"en", "Time's up!"}, Case{"es", "¡Se acabó el tiempo!"}}) {
        SCOPED_TRACE(c.lang);
        Launch(c.lang, QuizLevelName(1));
        Press("StartCanvas/Start");
        ASSERT_TRUE(WaitForQuestion());
        Engine::SceneObject* timeUp = Find("TimeUp");
        EXPECT_TRUE(timeUp == nullptr) << "no caption while the clock runs";
        Brainfair::BRFGameController* controller = Controller();
        while (controller->TimerRunning()) Step();
        StepSeconds(0.5f);
        ASSERT_NE(Find("TimeUp"), nullptr);
        EXPECT_EQ(TextOf("TimeUp"), c.caption);
        const auto& answers = controller->CurrentQuestion()->answers;
        for (size_t i = 0; i < answers.size() && i < controller->display.answerObjects.size(); ++i) {
            Engine::Color face = controller->display.answerObjects[i]->GetComponent<Engine::Image>()->GetColor();
            EXPECT_EQ(Near(face, kCorrectColour), answers[i].isCorrect) << "answer " << i;
        }
        // The caption goes with the question.
        ASSERT_TRUE(WaitForQuestion());
        EXPECT_EQ(Find("TimeUp"), nullptr);
    }
}

TEST_F(QuizApp, AWrongAnswerIsMarkedOnItsButton) {
    Launch("en", QuizLevelName(1));
    Press("StartCanvas/Start");
    ASSERT_TRUE(WaitForQuestion());
    Engine::SceneObject* wrong = AnswerButton(false);
    Press(wrong);
    Engine::SceneObject* mark = wrong->Find("Mark");
    ASSERT_NE(mark, nullptr) << "a mark besides the colour";
    EXPECT_TRUE(mark->ActiveInHierarchy());
    EXPECT_FALSE(mark->GetComponent<Engine::Text>()->GetText().empty());
    for (auto& other : Controller()->display.answerObjects) {
        if (other.Get() != wrong) {
            EXPECT_FALSE(other->Find("Mark") && other->Find("Mark")->ActiveInHierarchy());
        }
    }

    // The next question starts unmarked.
    Press(AnswerButton(false));
    ASSERT_TRUE(WaitForQuestion());
    for (auto& button : Controller()->display.answerObjects)
        EXPECT_FALSE(button->Find("Mark") && button->Find("Mark")->ActiveInHierarchy());
}

TEST_F(QuizApp, TheBackKeyAndPDriveTheQuizAndTheHub) {
    Launch("en", QuizLevelName(1));
    Key(Engine::Key::Back);
    EXPECT_EQ(world->Scenes().ActiveName(), Lexiweave::App::kQuizStartScene) << "back leaves a level not yet started";
    EXPECT_EQ(Engine::Time::TimeScale(), 1);

    Launch("en", QuizLevelName(1));
    Press("StartCanvas/Start");
    ASSERT_TRUE(WaitForQuestion());
    Key(Engine::Key::Back);
    EXPECT_NE(Find("PausePanel"), nullptr) << "back pauses a question";
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    Key(Engine::Key::Back);
    EXPECT_EQ(Find("PausePanel"), nullptr) << "back resumes from the pause panel";
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
    Key(Engine::Key::Pause);
    EXPECT_NE(Find("PausePanel"), nullptr) << "P pauses";
    Press("PausePanel/Resume");
    EXPECT_EQ(Engine::Time::TimeScale(), 1);

    Launch("en", Lexiweave::App::kQuizStartScene);
    Key(Engine::Key::Back);
    EXPECT_EQ(world->Scenes().ActiveName(), Lexiweave::App::kHubScene) << "back leaves the quiz's menu for the hub";

    Step();
    Key(Engine::Key::Back);
    auto asking = [&] { return Platform::PopupService::Instance() && Platform::PopupService::Instance()->IsAnyPopupShowing(); };
    ASSERT_TRUE(asking()) << "the hub asks before leaving";
    EXPECT_FALSE(world->QuitRequested());
    Key(Engine::Key::Back);
    EXPECT_FALSE(asking()) << "and back again stays";
    Key(Engine::Key::Back);
    Press(world->Find("Canvas/Popups/LeaveConfirm/Stay"));
    EXPECT_FALSE(world->QuitRequested());
    Key(Engine::Key::Back);
    Press(world->Find("Canvas/Popups/LeaveConfirm/Leave"));
    EXPECT_TRUE(world->QuitRequested());
}

TEST_F(QuizApp, AnAdvertTakesTheKeysWhileItShows) {
    Launch("en", QuizLevelName(1));
    PlayPerfectRound();
    ASSERT_TRUE(Controller()->roundEnd.victoryCanvas->ActiveSelf());  // "next level" is selected for the keys
    auto* adverts = world->FindObjectOfType<Platform::SimulatedAdverts>();
    adverts->frequencyRules = false;  // shown whatever the player's progress
    ASSERT_TRUE(adverts->ShowInterstitialAd({Platform::InterstitialPlacement::Kind::QuizRoundEnd}));
    Step();
    Key(Engine::Key::Submit);
    Step();
    EXPECT_EQ(world->Scenes().ActiveName(), QuizLevelName(1)) << "Enter went to the button under the advert";

    // The scene goes while the advert shows: the next screens get the keys back.
    world->Scenes().LoadImmediate(Lexiweave::App::kQuizStartScene);
    Step();
    EXPECT_TRUE(Engine::EventSystem::Current()->sendNavigationEvents);
}

// The sound toggle shows "off" plainly: a slash across the note, on the menu and in a round alike,
// following the one effects switch whichever screen changed it.
TEST_F(QuizApp, TheSoundToggleShowsOffWithASlash) {
    auto slashShown = [this](const std::string& path) {
        Engine::SceneObject* toggle = world->Find(path);
        Engine::SceneObject* slash = toggle ? toggle->Find("Off") : nullptr;
        return slash && slash->ActiveInHierarchy();
    };
    Launch("en", QuizLevelName(1));
    Press("StartCanvas/Start");
    ASSERT_TRUE(WaitForQuestion());
    const std::string inRound = std::string(Root()) + "/TopButtons/SoundToggle";
    EXPECT_FALSE(slashShown(inRound)) << "sound on: no slash";
    Press("TopButtons/SoundToggle");
    ASSERT_FALSE(Platform::SoundService::Instance()->IsSoundEffectsOn());
    EXPECT_TRUE(slashShown(inRound)) << "sound off: the slash shows";

    Launch("en", Lexiweave::App::kQuizStartScene);
    Engine::SceneObject* menuToggle = world->Find("SoundToggle");
    ASSERT_NE(menuToggle, nullptr);
    Engine::SceneObject* slash = menuToggle->Find("Off");
    ASSERT_NE(slash, nullptr);
    EXPECT_TRUE(slash->ActiveInHierarchy()) << "the menu follows the setting made in the round";
    Press(menuToggle);
    EXPECT_TRUE(Platform::SoundService::Instance()->IsSoundEffectsOn());
    EXPECT_FALSE(slash->ActiveInHierarchy());
}

// The toggle switches the sound effects and leaves the music playing, so it
// shows a speaker: a note would promise the music.
TEST_F(QuizApp, TheSoundToggleShowsASpeakerAndSwitchesOnlyTheEffects) {
    struct Case {
        const char* scene;
        std::string toggle;
    };
    for (const Case& c : {Case{Lexiweave::App::kQuizStartScene, "SoundToggle"}, Case{"Level1", "TopButtons/SoundToggle"}}) {
        SCOPED_TRACE(c.scene);
        Launch("en", c.scene);
        if (Find("StartCanvas")) Press("StartCanvas/Start");
        ASSERT_NE(Find(c.toggle), nullptr);
        EXPECT_NE(TextOf(c.toggle + "/Text"), "♪");
        EXPECT_NE(Find(c.toggle + "/Text/Body"), nullptr) << "the speaker's body beside its cone";
        Platform::SoundService* sound = Platform::SoundService::Instance();
        const bool effects = sound->IsSoundEffectsOn();
        Press(c.toggle);
        EXPECT_NE(sound->IsSoundEffectsOn(), effects);
        EXPECT_TRUE(sound->IsMusicOn());
    }
}

// P pauses a question and, on the pause panel, resumes it, as the back key does.
TEST_F(QuizApp, PTogglesThePause) {
    Launch("en", QuizLevelName(1));
    Press("StartCanvas/Start");
    ASSERT_TRUE(WaitForQuestion());
    Key(Engine::Key::Pause);
    ASSERT_NE(Find("PausePanel"), nullptr);
    EXPECT_EQ(Engine::Time::TimeScale(), 0);
    // The same key must now do the opposite, and it has to be read although the time scale is 0.
    Key(Engine::Key::Pause);
    EXPECT_EQ(Find("PausePanel"), nullptr) << "P resumes from the pause panel";
    EXPECT_EQ(Engine::Time::TimeScale(), 1);
}

// With four seats every seat stays inside the canvas whoever's turn it is.
TEST_F(QuizApp, FourSeatsFitInsideTheCanvas) {
    // A tall screen, a wide one and a still narrower tall one: width over height is about 0.56,
    // 1.5 and 0.44, so the canvas is scaled differently each time.
    for (Engine::Vec2 screen : {Engine::Vec2{540, 960}, Engine::Vec2{1200, 800}, Engine::Vec2{400, 900}}) {
        Launch("es", QuizLevelName(1));
        world->SetScreenSize(screen);
        // Set before START, so that the round begins with four seats; the step lets them be laid
        // out at the new screen size.
        Controller()->SetNumberOfPlayers(4);
        Step();
        Press("StartCanvas/Start");
        const Engine::RectTransform& canvas = world->Find(Root())->Transform();
        // Widths are in canvas units and positions in world units, so the scale joins them. The
        // edges are taken from the centre: a canvas 1080 wide at scale 0.5 centred on 270 spans 0
        // to 540.
        const float scale = canvas.LossyScale().x;
        const float canvasLeft = canvas.WorldPosition().x - canvas.Width() * scale / 2;
        const float canvasRight = canvas.WorldPosition().x + canvas.Width() * scale / 2;
        // One right answer for each turn, so the four passes take the turn round all four seats.
        for (int turn = 0; turn < 4; ++turn) {
            ASSERT_TRUE(WaitForQuestion());
            // Leaves time for the row to settle after the turn has changed, before the seats are
            // measured.
            StepSeconds(1);
            for (int i = 0; i < 4; ++i) {
                // Each seat is measured with its own scale, so one drawn larger than the others is
                // judged at the size it is seen.
                const Engine::RectTransform& seat = Find("PlayersObject/Seat" + std::to_string(i))->Transform();
                const float half = seat.Width() * seat.LossyScale().x / 2;
                EXPECT_GE(seat.WorldPosition().x - half, canvasLeft) << "seat " << i << " on turn " << turn << " at " << screen.x;
                EXPECT_LE(seat.WorldPosition().x + half, canvasRight) << "seat " << i << " on turn " << turn << " at " << screen.x;
            }
            Press(AnswerButton(true));
        }
    }
}

// Hiding or leaving the app (the system's pause, as minimising the window or
// hiding the page sends) pauses a question at once: time away is not charged
// to it. Coming back leaves it paused until the player resumes.
TEST_F(QuizApp, HidingTheAppPausesTheQuestionUntilThePlayerResumes) {
    Launch("en", QuizLevelName(1));
    Press("StartCanvas/Start");
    ASSERT_TRUE(WaitForQuestion());
    StepSeconds(2);
    const std::string timer = TextOf("TimerIcon/Text");
    ASSERT_NE(timer, "");
    const std::string hearts = TextOf("Hearts");
    const float left = Controller()->timeLeft;

    world->SendPause(true);
    ASSERT_NE(Find("PausePanel"), nullptr) << "the pause panel shows at once";
    StepSeconds(40);
    world->SendPause(false);
    StepSeconds(1);

    EXPECT_NE(Find("PausePanel"), nullptr) << "coming back leaves the round paused";
    EXPECT_EQ(TextOf("TimerIcon/Text"), timer);
    EXPECT_EQ(Controller()->timeLeft, left);
    EXPECT_EQ(TextOf("Hearts"), hearts);
    EXPECT_EQ(Controller()->players[0].lives, 3);
    EXPECT_TRUE(Controller()->AskingQuestion());

    Press("PausePanel/Resume");
    StepSeconds(1);
    EXPECT_LT(Controller()->timeLeft, left) << "resumed, the question's time runs again";
}

// A touch player can leave every quiz screen with a button of its own: the
// menu for the hub, a level's start panel and its pause panel for the menu,
// and none of them leaves the next screen frozen.
TEST_F(QuizApp, EveryQuizScreenHasABackButton) {
    struct Case {
        const char* lang;
        const char* scene;
        bool intoRound;  // start the round and pause it first
        const char* button;
        const char* caption;
        const char* leadsTo;
    };
    using Lexiweave::App::kHubScene;
    using Lexiweave::App::kQuizStartScene;
    const std::string level = QuizLevelName(1);
    const Case cases[] = {
        {"en", kQuizStartScene, false, "Back", "Back", kHubScene},
        {"ro", level.c_str(), false, "StartCanvas/Back", "Înapoi", kQuizStartScene},
        {"es", level.c_str(), false, "StartCanvas/Back", "Volver", kQuizStartScene},
        {"en", level.c_str(), true, "PausePanel/Menu", "Menu", kQuizStartScene},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lang) + " " + c.button);
        Launch(c.lang, c.scene);
        if (c.intoRound) {
            Press("StartCanvas/Start");
            ASSERT_TRUE(WaitForQuestion());
            Press("TopButtons/Pause");
        }
        ASSERT_NE(Find(c.button), nullptr);
        EXPECT_EQ(TextOf(std::string(c.button) + "/Text"), c.caption);
        Press(c.button);
        StepSeconds(1);
        EXPECT_EQ(world->Scenes().ActiveName(), c.leadsTo);
        EXPECT_EQ(Engine::Time::TimeScale(), 1);
    }
}
