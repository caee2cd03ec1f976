// One language per quiz, through the app's real scenes: the round's own
// texts, the hub, the adverts over the quiz, and a question list that could
// not be downloaded or read, in Romanian, English and Spanish.

#include <chrono>
#include <thread>

#include "QuizPlayFixture.h"
#include "platform/AdvertsService.h"
#include "platform/RatePromptPopup.h"
#include "platform/SimulatedAdverts.h"
#include "quiz/QuizLanguage.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/Slider.h"
#include "support/HttpTestServer.h"
#include "support/LogCapture.h"

using namespace QuizPlay;
using Lexiweave::App::QuizLevelName;

namespace {

// One row of expected texts for each language. The score and high score captions are prefixes
// ending in a space, since the points follow them; the other texts are compared whole.
struct Texts {
    const char* lang;
    const char* levelTitle;
    const char* score;
    const char* highScore;
    const char* notFound;
    const char* unreadable;
};
// The language code is also the device language given to Launch and, in the download test, the
// name of the file asked for, as "/ro.xml".
const Texts kTexts[] = {
    {"ro", "Nivelul 1", "SCOR ", "RECORD ", "Lista de întrebări nu a fost găsită (404).",
     "Lista de întrebări nu a putut fi citită."},
    {"en", "Level 1", "SCORE ", "HIGH SCORE ", "The question list can't be found (404).",
     "The question list could not be read."},
    {"es", "Nivel 1", "PUNTOS ", "RÉCORD ", "No se encuentra la lista de preguntas (404).",
     "No se pudo leer la lista de preguntas."},
};

// Searching backwards from position 0 can match only at the very start: "SCOR 120" begins with
// "SCOR ", while "RECORD 120" does not, and the rest of the text is never searched.
bool StartsWith(const std::string& text, const std::string& prefix) { return text.rfind(prefix, 0) == 0; }

// A readable list with a single question, so the round played from it can be recognised by that
// question's text.
const char* kGoodFile = R"(<?xml version="1.0"?>
<quiz>
  <record><Question>Two plus two?</Question><Bonus>10</Bonus><Time>20</Time>
    <Answers><Answer correct="true">4</Answer><Answer correct="false">5</Answer></Answers></record>
</quiz>)";

}  // namespace

// Each language plays the level twice, once won and once lost, because each end panel has labels
// of its own. Launch builds a new world, so the lost round starts afresh.
TEST_F(QuizApp, TheRoundsOwnTextsAreInTheDevicesLanguage) {
    for (const Texts& t : kTexts) {
        SCOPED_TRACE(t.lang);
        Launch(t.lang, QuizLevelName(1));
        EXPECT_EQ(TextOf("LevelTitle"), t.levelTitle);
        PlayPerfectRound();
        ASSERT_TRUE(Controller()->roundEnd.victoryCanvas->ActiveSelf());
        EXPECT_TRUE(StartsWith(TextOf("Victory/TextScore"), t.score)) << TextOf("Victory/TextScore");
        EXPECT_TRUE(StartsWith(TextOf("Victory/TextHighScore"), t.highScore)) << TextOf("Victory/TextHighScore");

        Launch(t.lang, QuizLevelName(1));
        LoseRound();
        ASSERT_TRUE(Controller()->roundEnd.gameOverCanvas->ActiveSelf());
        // No answer was right, so the score is known and the whole caption is compared, as "SCOR
        // 0". The best score comes from the round won before, so only its caption is checked.
        EXPECT_EQ(TextOf("GameOver/TextScore"), std::string(t.score) + "0");
        EXPECT_TRUE(StartsWith(TextOf("GameOver/TextHighScore"), t.highScore)) << TextOf("GameOver/TextHighScore");
    }
}

TEST_F(QuizApp, TheHubFollowsTheDevicesLanguage) {
    struct Case {
        const char* lang;
        const char* tagline;
        const char* music;
        const char* sounds;
    };
    for (const Case& c : {Case{"ro", "Două jocuri, o singură aplicație", "MUZICĂ", "SUNETE"},
                          Case{"en", "Two games, one app", "MUSIC", "SOUNDS"},
                          Case{"es", "Dos juegos, una sola aplicación", "MÚSICA", "SONIDOS"}}) {
        SCOPED_TRACE(c.lang);
        Launch(c.lang, Lexiweave::App::kHubScene);
        // The hub's labels stand under "Canvas", not under a quiz root, so the fixture's TextOf,
        // which puts Root() before the path, would not find them.
        auto text = [this](const char* path) { return world->Find(path)->GetComponent<Engine::Text>()->GetText(); };
        EXPECT_EQ(text("Canvas/Tagline"), c.tagline);
        EXPECT_EQ(text("Canvas/Music/Caption"), c.music);
        EXPECT_EQ(text("Canvas/Sounds/Caption"), c.sounds);
    }
}

TEST_F(QuizApp, AdvertsSpeakTheQuizsLanguageAndKeepClearOfTheEdges) {
    struct Case {
        const char* lang;
        const char* chosen;  // the quiz's language picked on its menu; none, the device's
        const char* title;
    };
    // The last three cases pick a language other than the device's: an English device with a
    // Spanish quiz must show "Anuncio", not "Advert". Nothing in the loop takes a choice back, so
    // the cases without one come first.
    for (const Case& c : {Case{"ro", "", "Reclamă"}, Case{"en", "", "Advert"}, Case{"es", "", "Anuncio"},
                          Case{"en", "es", "Anuncio"}, Case{"ro", "en", "Advert"}, Case{"es", "ro", "Reclamă"}}) {
        SCOPED_TRACE(std::string(c.lang) + " device, quiz in " + c.chosen);
        Launch(c.lang, Lexiweave::App::kHubScene);
        if (*c.chosen) Brainfair::ChooseQuizLanguage(c.chosen);
        // The level opens in the world already running, after the choice. The fixture's language
        // is still the device's, so what follows is looked up through the world and not through
        // Root().
        world->Scenes().LoadImmediate(QuizLevelName(1));
        Step();
        auto* adverts = world->FindObjectOfType<Platform::SimulatedAdverts>();
        adverts->frequencyRules = false;  // shown whatever the player's progress
        ASSERT_TRUE(adverts->ShowInterstitialAd({Platform::InterstitialPlacement::Kind::QuizRoundEnd}));
        Step();
        Engine::SceneObject* overlay = world->Find("Adverts")->Find("advert_overlay");
        ASSERT_NE(overlay, nullptr);
        EXPECT_EQ(overlay->Find("caption")->GetComponent<Engine::Text>()->GetText(), c.title);
        for (const char* label : {"caption", "countdown"}) {
            Engine::RectTransform& rect = overlay->Find(label)->Transform();
            // The box's left and right edges are carried into world space, so position and scale
            // both count. They must lie between 60 and 1020: a box 900 wide centred at 540 spans
            // 90 to 990 and passes, one 1000 wide spans 40 to 1040 and fails.
            const Engine::Rect local = rect.GetRect();
            const Engine::Vec2 left = rect.LocalToWorld().Apply({local.x, 0});
            const Engine::Vec2 right = rect.LocalToWorld().Apply({local.x + local.width, 0});
            EXPECT_GE(left.x, 60) << label;
            EXPECT_LE(right.x, 1080 - 60) << label;
            // The edges measured above are the box's, not the text's; without wrapping a long line
            // could still run past them.
            EXPECT_TRUE(overlay->Find(label)->GetComponent<Engine::Text>()->Wrap()) << label << " stays in its box";
        }
    }
}

namespace {

// A level whose questions come from a loopback server.
class DownloadedQuiz : public QuizApp {
protected:
    // The address reaches the level through the scene options, so a path that should answer with a
    // list needs its route before the download is asked for.
    void Open(const char* lang, const std::string& path) {
        Lexiweave::App::SceneOptions options;
        options.questionsUrl = server.Url(path);
        Launch(lang, QuizLevelName(1), options);
    }
    // Real time passes too, so the server's answer can arrive.
    void WaitUntil(const std::function<bool()>& done) {
        // Gives up after 300 rounds, at least 1.5 seconds of sleep and 10 seconds of game time,
        // without failing by itself; callers check the result afterwards.
        for (int i = 0; i < 300 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
            Step();
        }
    }
    // The panel is part of the scene even while hidden, but a lookup from the world passes over it
    // until it is active, so finding it means that it shows.
    bool ErrorShows() const { return Find("XmlError") != nullptr; }
    TestSupport::HttpTestServer server;
};

}  // namespace

TEST_F(DownloadedQuiz, AMissingListIsASentenceInTheRoundsLanguageAndRetryDownloadsAgain) {
    for (const Texts& t : kTexts) {
        SCOPED_TRACE(t.lang);
        // The list is static and outlives the world that Launch replaces, so it is emptied for
        // each language to begin with nothing downloaded.
        Brainfair::BRFGameController::questionsFromWeb = std::make_shared<Brainfair::QuestionList>();
        // Each language asks for its own path: the route added below stays on the server, and a
        // shared path would answer the next language with the list instead of a 404.
        const std::string path = std::string("/") + t.lang + ".xml";
        TestSupport::LogCapture log;
        Open(t.lang, path);
        WaitUntil([this] { return ErrorShows(); });
        ASSERT_TRUE(ErrorShows());
        EXPECT_EQ(TextOf("XmlError/Text"), t.notFound);
        EXPECT_TRUE(log.Contains("HTTP/1.1 404")) << "the technical text is logged";

        // The server counts across all the languages, so the retry is measured from here: one
        // press must add exactly one request. The route is set before the press, so that request
        // finds the list.
        const int asked = server.RequestCount();
        server.Route(path, TestSupport::HttpTestServer::Answer(200, "OK", kGoodFile));
        Press("XmlError/Retry");
        WaitUntil([this] { return !Controller()->questions->empty(); });
        EXPECT_EQ(server.RequestCount(), asked + 1);
        EXPECT_FALSE(ErrorShows());
        Press("StartCanvas/Start");
        ASSERT_TRUE(WaitForQuestion());
        EXPECT_EQ(Controller()->CurrentQuestion()->question, "Two plus two?");
    }
}

// Both files arrive with status 200, so the error comes from the content: one is cut off inside a
// record, the other is well formed but has no question. Both must give the same sentence.
TEST_F(DownloadedQuiz, AListThatCannotBeReadOrHoldsNoQuestionShowsTheErrorPanel) {
    server.Route("/broken.xml", TestSupport::HttpTestServer::Answer(200, "OK", "<quiz><record>"));
    server.Route("/empty.xml", TestSupport::HttpTestServer::Answer(200, "OK", "<quiz></quiz>"));
    for (const Texts& t : kTexts) {
        for (const char* path : {"/broken.xml", "/empty.xml"}) {
            SCOPED_TRACE(std::string(t.lang) + path);
            Brainfair::BRFGameController::questionsFromWeb = std::make_shared<Brainfair::QuestionList>();
            Open(t.lang, path);
            WaitUntil([this] { return ErrorShows(); });
            ASSERT_TRUE(ErrorShows());
            EXPECT_EQ(TextOf("XmlError/Text"), t.unreadable);
            // Nothing is asked behind it.
            Press("XmlError/Menu");
            EXPECT_EQ(world->Scenes().ActiveName(), Lexiweave::App::kQuizStartScene);
        }
    }
}

TEST_F(QuizApp, TwoPlayersTiedReadTheDrawInTheirLanguage) {
    struct Case {
        const char* lang;
        const char* draw;  // the seats' names and the points follow
    };
    for (const Case& c : {Case{"ro", "Egalitate între Jucător 1 și Jucător 2, fiecare cu "},
                          Case{"en", "It's a draw between Player 1 and Player 2, each with "},
                          Case{"es", "Empate entre Jugador 1 y Jugador 2, con "}}) {
        SCOPED_TRACE(c.lang);
        Launch(c.lang, QuizLevelName(1));
        // Two seats taking turns share every tier alike when neither misses.
        Find("StartCanvas/NumberOfPlayers")->GetComponent<Engine::Slider>()->SetValue(2);
        // This presses START itself, so the number of players has to be set before it.
        PlayPerfectRound();
        ASSERT_TRUE(Controller()->roundEnd.victoryCanvas->ActiveSelf());
        EXPECT_TRUE(StartsWith(TextOf("Victory/TextResult"), c.draw)) << TextOf("Victory/TextResult");
    }
}

// The language picked on the quiz menu holds over the device's: it stays
// after the app is closed, and the round speaks it in its captions and asks
// that language's questions.
TEST_F(QuizApp, TheMenusLanguageChoiceOutlivesTheAppAndSpeaksThroughTheRound) {
    struct Case {
        const char* code;
        const char* levelTitle;
        const char* start;
    };
    // The rate prompt was answered before, so it keeps out of the menu's way.
    Engine::SettingsStore before;
    // Written through a store of its own and saved to the file, because Launch resets the shared
    // instance before the app starts.
    before.SetInt(Platform::RatePromptPopup::AnsweredKey, 1);
    before.Save();
    Launch("en", Lexiweave::App::kQuizStartScene);
    ASSERT_NE(world->Find("EnglishQuiz"), nullptr) << "without a choice the device's language plays";
    // Each language differs from the one showing before it, so every press has to change the menu.
    // English comes last, to show that a choice can also return to the device's language.
    for (const Case& c : {Case{"ro", "Nivelul 1", "ÎNCEPE"}, Case{"es", "Nivel 1", "EMPEZAR"}, Case{"en", "Level 1", "START"}}) {
        SCOPED_TRACE(c.code);
        Press(std::string("Languages/") + c.code);
        Step(2);
        // Changed only after the press: the button is looked up under the root of the language the
        // menu showed until then.
        language = c.code;
        ASSERT_NE(world->Find(Root()), nullptr) << "the menu turns to the language chosen";

        Quit();
        Launch("en", QuizLevelName(1));  // the device still speaks English
        // Launch set this to the device's language, but the scene is built in the chosen one, and
        // Root() must name that scene's root.
        language = c.code;
        ASSERT_NE(world->Find(Root()), nullptr);
        EXPECT_EQ(TextOf("LevelTitle"), c.levelTitle);
        EXPECT_EQ(TextOf("StartCanvas/Start/Text"), c.start);
        Press("StartCanvas/Start");
        ASSERT_TRUE(WaitForQuestion());
        const std::optional<std::string> file =
            Engine::TextAsset(std::string("quiz/") + c.code + "/level1.xml").Read(4u << 20);
        ASSERT_TRUE(file);
        // Searching the whole file makes the check independent of which question comes first. A
        // missing label fails too, as TextOf then returns a placeholder that the file does not
        // hold.
        EXPECT_NE(file->find(TextOf("Question/Text")), std::string::npos) << TextOf("Question/Text");
        EXPECT_NE(file->find(TextOf("Answer0/Text")), std::string::npos) << TextOf("Answer0/Text");

        // The next pass presses its language button on this menu, which opens in the language
        // chosen last.
        Launch("en", Lexiweave::App::kQuizStartScene);
        language = c.code;
    }
}
