/*
 * Plays quiz rounds to their end in a level built in code and checks what they leave behind:
 * stars, level completion, high score, advert requests, result panels, scene changes and the bytes
 * of the stored files. Most tests build the level, put in their own questions and step until an
 * answer is accepted. They then set the count of correct answers and the scores, and end the round
 * by taking the last life or using up the list. Two further fixtures add a local web server for
 * question files and helpers for the stored files. Where a value must have reached the disk, the
 * settings store is dropped first so that a new one has to read it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "platform/StoreSavePoints.h"
#include "quiz/QuizScene.h"
#include "support/HttpTestServer.h"
#include "support/LogCapture.h"

using namespace QuizTest;

namespace {

class EndOfRoundTest : public QuizScene {
protected:
    // Every seat down to its last life, then the current seat times out.
    void LoseTheLastLife() {
        for (Player& p : controller->players) p.lives = 1;
        // Clearing the time left turns the next frame into a timeout, so no test has to step
        // through the ten seconds of a question.
        controller->timeLeft = 0;
        world.Step(frame);
        StepSeconds(1.5f);  // the end routine waits a second before its panel
    }
};

}  // namespace

TEST_F(EndOfRoundTest, StarsFollowTheCorrectAnswersOfTheRound) {
    struct Case {
        int counter;
        bool star1, star2, star3, completed, victory;
    };
    // The steps lie at 8, 9 and 10 correct answers: 7 earns nothing, 8 completes the level with
    // one star, and 10 makes the round a victory although its last life is gone.
    const Case cases[] = {
        {7, false, false, false, false, false},
        {8, true, false, false, true, false},
        {9, true, true, false, true, false},
        {10, true, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.counter);
        Platform::LevelMapProgress::CloseIn(world);
        // Stars persist in this file, so without removing it the case with 8 would leave its star
        // to the next one. It is removed while no level map is open on it.
        std::filesystem::remove(dir / Platform::LevelMapProgress::FileName);
        levelMap = &Platform::LevelMapProgress::OpenIn(world, std::vector<std::string>{"Level1", "Level2", "Level3"});
        Build();
        *controller->questions = MakeQuestions({10, 10, 10});
        ASSERT_TRUE(StepUntilAsking());
        // Set only now, since the controller starts with the first stepped frame and the round has
        // to be running.
        RoundStateForTests::SetCounter(*controller, c.counter);
        LoseTheLastLife();
        EXPECT_TRUE(controller->IsGameOver());
        EXPECT_EQ(levelMap->GetLevelBool("Level1", "star_1"), c.star1);
        EXPECT_EQ(levelMap->GetLevelBool("Level1", "star_2"), c.star2);
        EXPECT_EQ(levelMap->GetLevelBool("Level1", "star_3"), c.star3);
        EXPECT_EQ(levelMap->IsLevelCompleted("Level1"), c.completed);
        EXPECT_EQ(controller->roundEnd.victoryCanvas->ActiveSelf(), c.victory);
        EXPECT_EQ(controller->roundEnd.gameOverCanvas->ActiveSelf(), !c.victory);
    }
}

// Leaving while the end of the round waits for its panel (the back key goes
// to the menu then) keeps everything the round earned: the stars, the
// level's completion and the high score are written as the round ends.
TEST_F(EndOfRoundTest, LeavingDuringTheEndOfTheRoundKeepsItsStarsAndHighScore) {
    enum class Ending { LastLifeLost, ListUsedUp };
    struct Case {
        const char* name;
        int counter;
        Ending ending;
    };
    const Case cases[] = {
        {"game over with 8", 8, Ending::LastLifeLost},
        {"game over with 9", 9, Ending::LastLifeLost},
        {"victory on the last life", 10, Ending::LastLifeLost},
        {"victory when the list is used up", 10, Ending::ListUsedUp},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Platform::LevelMapProgress::CloseIn(world);
        std::filesystem::remove(dir / Platform::LevelMapProgress::FileName);
        // The high score outlives a case as well. Without clearing it, the 25 of the first case
        // would still be stored in the second, and the final check would pass even if nothing had
        // been written.
        Engine::SettingsStore::Instance().DeleteAll();
        Engine::SettingsStore::Instance().Save();
        levelMap = &Platform::LevelMapProgress::OpenIn(world, std::vector<std::string>{"Level1", "Level2", "Level3"});
        Build();
        *controller->questions = MakeQuestions({0, 0});  // answering adds nothing to the score set below
        ASSERT_TRUE(StepUntilAsking());
        // When the list is used up, two correct answers are still to come, so the counter starts
        // at 10 - 2 = 8 and reaches 10 with the last question.
        RoundStateForTests::SetCounter(*controller, c.counter - (c.ending == Ending::ListUsedUp ? 2 : 0));
        controller->players[0].score = controller->players[0].scoreCount = 25;
        if (c.ending == Ending::LastLifeLost) {
            controller->players[0].lives = 1;
            controller->timeLeft = 0;
            // One frame only, not LoseTheLastLife, which would step on past the wait this test has
            // to interrupt.
            world.Step(frame);
        } else {
            for (int i = 0; i < 2; ++i) {
                ASSERT_TRUE(StepUntilAsking());
                controller->ChooseAnswer(AnswerIndex(true));
            }
            // Stops at the first frame in which the game is over, while the panel is still to
            // come. The limit of 100 frames is ten seconds of world time, so a round that never
            // ends fails below instead of hanging.
            for (int i = 0; i < 100 && !controller->IsGameOver(); ++i) world.Step(frame);
        }
        ASSERT_TRUE(controller->IsGameOver());
        // Makes sure the scene is left during the wait: with a panel already up, the test would
        // prove nothing about leaving early.
        ASSERT_FALSE(controller->roundEnd.gameOverCanvas->ActiveSelf() || controller->roundEnd.victoryCanvas->ActiveSelf());

        world.Scenes().LoadImmediate("CS_StartMenu");
        // Two seconds outlast the one-second wait, so a step of the end routine that still ran
        // after the scene change would show in the checks below.
        StepSeconds(2);

        EXPECT_TRUE(levelMap->GetLevelBool("Level1", "star_1"));
        // The lowest count in the table is 8, so the first star and the completion hold for each
        // case, and the other two stars depend on the count.
        EXPECT_EQ(levelMap->GetLevelBool("Level1", "star_2"), c.counter >= 9);
        EXPECT_EQ(levelMap->GetLevelBool("Level1", "star_3"), c.counter >= 10);
        EXPECT_TRUE(levelMap->IsLevelCompleted("Level1"));
        // All of it on disk, as the next run finds it.
        Platform::LevelMapProgress::CloseIn(world);
        levelMap = &Platform::LevelMapProgress::OpenIn(world, std::vector<std::string>{"Level1", "Level2", "Level3"});
        EXPECT_TRUE(levelMap->IsLevelCompleted("Level1"));
        // A new instance knows only what the file holds, so the 25 can't come from memory.
        Engine::SettingsStore::ResetInstance();
        EXPECT_EQ(Engine::SettingsStore::Instance().GetFloat("HighScore"), 25);
    }
}

TEST_F(EndOfRoundTest, EverySecondRoundEndRequestsAnInterstitial) {
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    // "count" switches between 1 and 0. The first round end stores 1 and asks for nothing, the
    // second puts it back to 0 and asks for an advert, so four rounds make two requests. The
    // adverts are a running total, while "count" is the value after that round.
    const int expectedCount[] = {1, 0, 1, 0};
    const int expectedAdverts[] = {0, 1, 1, 2};
    for (int round = 0; round < 4; ++round) {
        SCOPED_TRACE(round);
        // Loads the level anew, so each round has a new controller and the count has to come from
        // the settings store.
        Build();
        *controller->questions = MakeQuestions({10, 10});
        ASSERT_TRUE(StepUntilAsking());
        LoseTheLastLife();
        EXPECT_EQ(store.GetInt("count", -1), expectedCount[round]);
        EXPECT_EQ(adverts.interstitials, expectedAdverts[round]);
    }
    // Each write of "count" reached the file at once.
    Engine::SettingsStore::ResetInstance();
    EXPECT_EQ(Engine::SettingsStore::Instance().GetInt("count", -1), 0);
}

TEST_F(EndOfRoundTest, TheHighScoreIsReplacedOnlyByAGreaterScore) {
    struct Case {
        bool stored;
        float storedScore, score;
        const char* shown;
        bool keyAfter;
        float after;
    };
    const Case cases[] = {
        {false, 0, 0, "HIGH SCORE 0", false, 0},    // an equal score writes nothing
        {true, 10, 10, "HIGH SCORE 10", true, 10},
        {true, 10, 15, "HIGH SCORE 15", true, 15},
        {true, 10, 4, "HIGH SCORE 10", true, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.score);
        Engine::SettingsStore& store = Engine::SettingsStore::Instance();
        store.DeleteAll();
        // Stored before the level is built, so the old high score is in place when the controller
        // starts.
        if (c.stored) store.SetFloat("HighScore", c.storedScore);
        Build();
        *controller->questions = MakeQuestions({10, 10});
        ASSERT_TRUE(StepUntilAsking());
        // Both numbers get the same value, so the label shows the score whichever of them the end
        // of the round reads.
        controller->players[0].score = controller->players[0].scoreCount = c.score;
        LoseTheLastLife();
        EXPECT_EQ(LabelText(controller->roundEnd.gameOverCanvas.Get(), "TextScore"), "SCORE " + std::to_string(int(c.score)));
        EXPECT_EQ(LabelText(controller->roundEnd.gameOverCanvas.Get(), "TextHighScore"), c.shown);
        // The key is checked apart from its value, because GetFloat gives 0 for a missing key too.
        // In the first case 0 does not beat the default of 0, and the key has to stay absent.
        EXPECT_EQ(store.HasKey("HighScore"), c.keyAfter);
        EXPECT_EQ(store.GetFloat("HighScore"), c.after);
    }
}

TEST_F(EndOfRoundTest, AVictoryListsTheSeatsAndWritesTheDrawText) {
    Build({.seats = 3});
    // Changed before the first frame, so the controller starts with three players.
    controller->numberOfPlayers = 3;
    *controller->questions = MakeQuestions({10, 10, 10});
    ASSERT_TRUE(StepUntilAsking());
    controller->players[0].name = "A";
    controller->players[1].name = "B";
    controller->players[2].name = "C";
    // A and C tie at 7 with B between them at 3, so a table left in seat order would fail.
    const float scores[] = {7, 3, 7};
    for (int i = 0; i < 3; ++i) controller->players[size_t(i)].score = controller->players[size_t(i)].scoreCount = scores[i];
    // Ten correct answers turn the lost last life into a victory; with fewer, the game over panel
    // would come up and the result text would not be shown.
    RoundStateForTests::SetCounter(*controller, 10);
    LoseTheLastLife();

    ASSERT_TRUE(controller->roundEnd.victoryCanvas->ActiveSelf());
    EXPECT_EQ(LabelText(controller->roundEnd.victoryCanvas.Get(), "TextResult"), "It's a draw between A and C, each with 7 points!");
    SceneObject* table = controller->roundEnd.victoryCanvas->Find("ScoreTexts/Players");
    // Rows go by falling score and keep the seat order within a tie: A, then C, then B. The row's
    // own text is the name, and its "Score" child holds the points.
    EXPECT_EQ(table->Child(0).GetComponent<Engine::Text>()->GetText(), "A");
    EXPECT_EQ(table->Child(0).GetComponent<Engine::Text>()->GetColor(), controller->players[0].color);
    EXPECT_EQ(table->Child(1).GetComponent<Engine::Text>()->GetText(), "C");
    EXPECT_EQ(LabelText(&table->Child(1), "Score"), "7");
    EXPECT_EQ(table->Child(2).GetComponent<Engine::Text>()->GetText(), "B");
    EXPECT_EQ(LabelText(&table->Child(2), "Score"), "3");
    // The mark belongs to the top score and not to the first row, so both tied seats carry it and
    // B does not.
    EXPECT_TRUE(table->Child(0).Find("WinnerIcon")->ActiveSelf());
    EXPECT_TRUE(table->Child(1).Find("WinnerIcon")->ActiveSelf());
    EXPECT_FALSE(table->Child(2).Find("WinnerIcon")->ActiveSelf());
}

TEST_F(EndOfRoundTest, ResultsTableWinnerAndDrawWithoutPoints) {
    struct Case {
        float a, b;
        const char* result;
        bool mark0, mark1;
    };
    // A draw at 0 to 0 is still announced as a draw, but nobody is marked: the winner's icon needs
    // a top score above zero.
    const Case cases[] = {
        {9, 4, "A wins with 9 points!", true, false},
        {7, 7, "It's a draw between A and B, each with 7 points!", true, true},
        {0, 0, "It's a draw between A and B, each with 0 points!", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        Build({.seats = 2});
        *controller->questions = MakeQuestions({10, 10, 10});
        ASSERT_TRUE(StepUntilAsking());
        controller->players[0].name = "A";
        controller->players[1].name = "B";
        controller->players[0].score = controller->players[0].scoreCount = c.a;
        controller->players[1].score = controller->players[1].scoreCount = c.b;
        RoundStateForTests::SetCounter(*controller, 10);
        LoseTheLastLife();
        // Fetched after the round has ended, from the controller of this case; the panel of the
        // previous case belonged to the scene that Build replaced.
        SceneObject* victory = controller->roundEnd.victoryCanvas.Get();
        EXPECT_EQ(LabelText(victory, "TextResult"), c.result);
        SceneObject* table = victory->Find("ScoreTexts/Players");
        EXPECT_EQ(table->Child(0).Find("WinnerIcon")->ActiveSelf(), c.mark0);
        EXPECT_EQ(table->Child(1).Find("WinnerIcon")->ActiveSelf(), c.mark1);
    }
}

// The tie names the tied seats in seat order, commas between them and one
// conjunction before the last; the points agree with their number.
TEST_F(EndOfRoundTest, ATieListsTheTiedSeatsInOrderWithOneConjunction) {
    struct Case {
        std::vector<float> scores;  // seats A, B, C, D
        const char* result;
    };
    // Two names are joined by "and" alone, and from three on commas come before it. {2, 6, 6}
    // leaves A out, since only seats with the top score are named. A score of 1 takes "point" in
    // the singular, for a winner as for a tie, and 2.5 keeps its fraction while 5 is written
    // without one.
    const Case cases[] = {
        {{5, 5}, "It's a draw between A and B, each with 5 points!"},
        {{1, 1}, "It's a draw between A and B, each with 1 point!"},
        {{4, 4, 4}, "It's a draw between A, B and C, each with 4 points!"},
        {{2, 6, 6}, "It's a draw between B and C, each with 6 points!"},
        {{3, 3, 3, 3}, "It's a draw between A, B, C and D, each with 3 points!"},
        {{9, 1, 9, 9}, "It's a draw between A, C and D, each with 9 points!"},
        {{1, 0}, "A wins with 1 point!"},
        {{2.5f, 1}, "A wins with 2.5 points!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        const int seats = int(c.scores.size());
        Build({.seats = seats});
        controller->numberOfPlayers = seats;
        *controller->questions = MakeQuestions({10, 10, 10});
        ASSERT_TRUE(StepUntilAsking());
        for (int i = 0; i < seats; ++i) {
            Player& p = controller->players[size_t(i)];
            // The letter follows from the seat index, 'A' + 2 giving C, so the names in the text
            // show which seats were picked and in which order.
            p.name = std::string(1, char('A' + i));
            p.score = p.scoreCount = c.scores[size_t(i)];
        }
        RoundStateForTests::SetCounter(*controller, 10);
        LoseTheLastLife();
        EXPECT_EQ(LabelText(controller->roundEnd.victoryCanvas.Get(), "TextResult"), c.result);
    }
}

// Answering the whole list is a victory even with only five correct answers, while stars and
// completion need at least 8. So lastlevel moves on to 2, the level after Level1, although Level1
// itself stays without a star and uncompleted.
TEST_F(EndOfRoundTest, AVictoryAdvancesLastLevelAndAFewAnswersEarnNoStar) {
    Build();
    *controller->questions = MakeQuestions({10, 10, 10, 10, 10});
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(StepUntilAsking());
        controller->ChooseAnswer(AnswerIndex(true));
    }
    // Three seconds take in both the close of the last question and the wait before the panel.
    StepSeconds(3);
    EXPECT_TRUE(controller->roundEnd.victoryCanvas->ActiveSelf());
    EXPECT_FALSE(levelMap->GetLevelBool("Level1", "star_1"));
    EXPECT_FALSE(levelMap->IsLevelCompleted("Level1"));
    EXPECT_EQ(controller->LastLevel(), 2);
    // Forces the 2 to be read from the file and not from the running store.
    Engine::SettingsStore::ResetInstance();
    EXPECT_EQ(Engine::SettingsStore::Instance().GetInt("lastlevel"), 2);
}

TEST_F(EndOfRoundTest, LoadNextLevelGoesToTheNextBuildIndexOrBackToTheMenu) {
    // An empty scene at build index 2, there only as the place Level1 leads to. It builds no
    // controller, so the fixture's pointer isn't renewed when it loads.
    world.Scenes().Register("Level2", 2, [](Engine::World&) {});
    struct Case {
        const char* scene;
        int index;
        std::string expected;
    };
    // The build index decides and not the name: index 1 leads to 2, registered above. Nothing
    // follows the scenes at 100 and 3, and both end in the menu.
    const Case cases[] = {
        {"Level1", 1, "Level2"},
        {"Hub", 100, "CS_StartMenu"},
        {"LastLevel", 3, "CS_StartMenu"},  // no scene at 4: the engine falls back to 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        Build({}, c.scene, c.index);
        world.Step(frame);
        TestSupport::LogCapture log;
        controller->LoadNextLevel();
        // Gives the scene change a frame to happen before the active scene is read.
        world.Step(frame);
        EXPECT_EQ(world.Scenes().ActiveName(), c.expected);
    }
}

TEST_F(EndOfRoundTest, RestartAndMainMenuChangeScene) {
    Build();
    world.Step(frame);
    controller->MainMenu();
    world.Step(frame);
    EXPECT_EQ(world.Scenes().ActiveName(), "CS_StartMenu");
    Build();
    world.Step(frame);
    // A copy of the pointer, because building the level again overwrites the fixture's own with
    // the new controller.
    BRFGameController* before = controller;
    before->Restart();
    world.Step(frame);
    EXPECT_EQ(world.Scenes().ActiveName(), "Level1");
    EXPECT_NE(controller, nullptr);
}

// ---------------------------------------------------------------- the question file from the web

namespace {

// The records mark the right answer in two ways, by correct="true" and by c="TRUE", so the file
// holds both attribute names and both letter cases. The file is well formed, and its two questions
// differ in number and text from the list made in code.
const char* kGoodFile = R"(<?xml version="1.0"?>
<quiz>
  <record><Question>Two plus two?</Question><Bonus>10</Bonus><Time>20</Time>
    <Answers><Answer correct="true">4</Answer><Answer correct="false">5</Answer></Answers></record>
  <record><Question>Capital of Romania?</Question><Bonus>20</Bonus><Time>20</Time>
    <Answers><Answer c="TRUE">Bucharest</Answer><Answer c="false">Cluj</Answer></Answers></record>
</quiz>)";

class WebQuestionsTest : public EndOfRoundTest {
protected:
    // Shorter than the usual 0.1 s, so that the timeout test can stop close to the limit on either
    // side.
    WebQuestionsTest() { frame = 0.02f; }
    // Frames slow enough for the loopback server to answer within them.
    void StepFor(int frames) {
        for (int i = 0; i < frames; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            world.Step(frame);
        }
    }
    // StepUntilAsking with a short sleep in each frame, because a server's answer takes real time
    // and not world time. It stops as soon as a question is open with its timer running, and gives
    // false after the given number of frames.
    bool StepUntilAskingSlowly(int frames) {
        for (int i = 0; i < frames && !(controller->AskingQuestion() && controller->TimerRunning()); ++i) StepFor(1);
        return controller->AskingQuestion() && controller->TimerRunning();
    }
    TestSupport::HttpTestServer server;
};

}  // namespace

TEST_F(WebQuestionsTest, AGoodFileIsAskedAndCachedForTheNextScene) {
    server.Route("/quiz.xml", TestSupport::HttpTestServer::Answer(200, "OK", kGoodFile));
    Build();
    controller->source.xmlWebAddress = server.Url("/quiz.xml");
    *controller->questions = MakeQuestions({50});
    ASSERT_TRUE(StepUntilAskingSlowly(100));
    ASSERT_EQ(controller->questions->size(), 2u);
    // The bonuses in the file are 10 and 20, so with the lower bonus first this question leads
    // whatever the shuffle does.
    EXPECT_EQ(controller->CurrentQuestion()->question, "Two plus two?");
    // Compares the pointers and not the contents: the controller plays from the very list that is
    // cached.
    EXPECT_EQ(BRFGameController::questionsFromWeb, controller->questions);
    EXPECT_FALSE(controller->source.xmlLoadErrorCanvas->ActiveSelf());
    EXPECT_EQ(server.RequestCount(), 1);

    // A second scene, even with another address, takes the cached list.
    world.Scenes().Register("Level2", 2, [this](Engine::World&) { BuildLevel(); });
    // BuildLevel points controller at the new scene's controller, so the lines after this one
    // speak to the second level.
    world.Scenes().LoadImmediate("Level2");
    // No route exists for this address, so a request for it would fail. The request count staying
    // at 1 shows that none was made.
    controller->source.xmlWebAddress = server.Url("/elsewhere.xml");
    ASSERT_TRUE(StepUntilAskingSlowly(100));
    EXPECT_EQ(controller->questions, BRFGameController::questionsFromWeb);
    EXPECT_EQ(server.RequestCount(), 1);
}

TEST_F(WebQuestionsTest, AMissingFileShowsTheErrorPanelAndAsksNothing) {
    TestSupport::LogCapture log;
    Build();
    controller->source.xmlWebAddress = server.Url("/missing.xml");
    // The server has no route for the file and answers 404; the frames leave time for that answer
    // and for a round that should not start.
    StepFor(100);
    EXPECT_FALSE(controller->AskingQuestion());
    // -1 means that no question was ever begun, which is more than none being open now.
    EXPECT_EQ(controller->CurrentQuestionIndex(), -1);
    ASSERT_TRUE(controller->source.xmlLoadErrorCanvas->ActiveSelf());
    // The level authors this label as "Error: ", and the reason comes after it.
    EXPECT_EQ(LabelText(controller->source.xmlLoadErrorCanvas.Get()), "Error: The question list can't be found (404).");
    // A failed load has to leave the shared list empty, since a later scene takes a filled one
    // without asking the web.
    EXPECT_TRUE(BRFGameController::questionsFromWeb->empty());
    EXPECT_TRUE(log.Contains("404"));
}

TEST_F(WebQuestionsTest, ASlowServerTimesOutAfterXmlLoadTimeout) {
    server.Route("/slow.xml", TestSupport::HttpTestServer::Slow(30, kGoodFile));
    Build();
    controller->source.xmlWebAddress = server.Url("/slow.xml");
    // At 0.02 s a frame this is 145 frames, or 2.9 s of world time, and ten more frames bring it
    // to 3.1 s. The limit lies between the two and is counted in stepped time, however fast the
    // frames really run.
    StepFor(int(2.9f / frame));
    EXPECT_FALSE(controller->source.xmlLoadErrorCanvas->ActiveSelf());
    StepFor(int(0.2f / frame));
    ASSERT_TRUE(controller->source.xmlLoadErrorCanvas->ActiveSelf());
    EXPECT_EQ(LabelText(controller->source.xmlLoadErrorCanvas.Get()), "Error: The question list took too long to arrive.");
    // The round must not start after the error has been shown, so some more frames are given to
    // it.
    StepFor(20);
    EXPECT_FALSE(controller->AskingQuestion());
}

// ---------------------------------------------------------------- what the rounds leave on disk

namespace {

class RoundFilesTest : public EndOfRoundTest {
protected:
    // Opened as binary so that the text is compared as stored, without changed line ends. A
    // missing file gives an empty string.
    std::string FileText(const char* name) const {
        std::ifstream in(dir / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Starts over with no settings and no level map.
    void Forget() {
        Platform::LevelMapProgress::CloseIn(world);
        std::filesystem::remove(dir / Platform::LevelMapProgress::FileName);
        std::filesystem::remove(dir / Engine::SettingsStore::FileName);
        // The store keeps the settings in memory, so removing the file alone would not forget
        // them.
        Engine::SettingsStore::ResetInstance();
        levelMap = &Platform::LevelMapProgress::OpenIn(world, std::vector<std::string>{"Level1", "Level2", "Level3"});
    }
    // One round in `level`: `correct` answers, the seat's score, then the end.
    void PlayRound(const std::string& level, int buildIndex, int correct, float score, bool listUsedUp) {
        Build({}, level, buildIndex);
        *controller->questions = MakeQuestions(listUsedUp ? std::vector<float>{0} : std::vector<float>{0, 0, 0});
        ASSERT_TRUE(StepUntilAsking());
        // With the list used up, one correct answer is still to come, so the counter starts one
        // lower: for 5 correct it is set to 4 and the answer below makes it 5.
        RoundStateForTests::SetCounter(*controller, correct - (listUsedUp ? 1 : 0));
        controller->players[0].score = controller->players[0].scoreCount = score;
        // Taken after the level has loaded and started, so writes from that time are not counted
        // against the end of the round.
        const uint64_t before = savePoints ? savePoints->WritesHandedOver() : 0;
        if (listUsedUp) {
            controller->ChooseAnswer(AnswerIndex(true));
            for (int i = 0; i < 100 && !controller->IsGameOver(); ++i) world.Step(frame);
        } else {
            controller->players[0].lives = 1;
            controller->timeLeft = 0;
            world.Step(frame);
        }
        ASSERT_TRUE(controller->IsGameOver());
        // The frame in which the round ended wrote each file once at most, on the writers' threads.
        if (savePoints) {
            // Two files are involved, the settings and the level map, so one write each makes 2.
            EXPECT_LE(savePoints->WritesHandedOver() - before, 2u);
        }
        // Four seconds lead past the result panel, so what the later steps of the end store is in
        // the files too. With save points the last write may still be on its way, hence the wait
        // after it.
        StepSeconds(4);
        if (savePoints) savePoints->WaitUntilIdle();
    }
    // Null while changes are written in place. Later it points at a component owned by its scene
    // object, which is kept across scene loads.
    Platform::StoreSavePoints* savePoints = nullptr;
};

}  // namespace

// The settings (the quiz's statistics among them) and the level map hold exactly these bytes after these rounds.
TEST_F(RoundFilesTest, TheRoundsLeaveTheseBytes) {
    // Both strings are the whole content of a file, so key order and number format count as well:
    // 25 has to be stored as 25.0.
    struct Case {
        const char* level;
        int buildIndex, correct;
        float score;
        bool listUsedUp;
        const char* settings;
        const char* levelMap;
    };
    // The rounds build on each other and their order matters. "rounds" runs from 1 to 4 and
    // "count" goes 1, 0, 1, 0. The high score stays at 40.5 after the lower 10 and 12, while each
    // level keeps its own. Only the two victories move lastlevel, to 2 and to 3. Level2 is won
    // with 5 correct answers, too few for a star, and so has no entry in the level map.
    const Case cases[] = {
        {"Level1", 1, 9, 25, false, R"({"HighScore":{"f":25.0},"HighScore_Level1":{"f":25.0},)"
         R"("QuizStatistics":{"s":"{\"rounds\":1,\"answers\":0,\"correct_answers\":0}"},"count":{"i":1},"lastlevel":{"i":1}})",
         R"({"Level1":{"completed":true,"bools":{"star_1":true,"star_2":true},"texts":{}}})"},
        {"Level1", 1, 10, 40.5f, false, R"({"HighScore":{"f":40.5},"HighScore_Level1":{"f":40.5},)"
         R"("QuizStatistics":{"s":"{\"rounds\":2,\"answers\":0,\"correct_answers\":0}"},"count":{"i":0},"lastlevel":{"i":2}})",
         R"({"Level1":{"completed":true,"bools":{"star_1":true,"star_2":true,"star_3":true},"texts":{}}})"},
        {"Level2", 2, 5, 10, true, R"({"HighScore":{"f":40.5},"HighScore_Level1":{"f":40.5},"HighScore_Level2":{"f":10.0},)"
         R"("QuizStatistics":{"s":"{\"rounds\":3,\"answers\":1,\"correct_answers\":1}"},"count":{"i":1},"lastlevel":{"i":3}})",
         R"({"Level1":{"completed":true,"bools":{"star_1":true,"star_2":true,"star_3":true},"texts":{}}})"},
        {"Level3", 3, 8, 12, false, R"({"HighScore":{"f":40.5},"HighScore_Level1":{"f":40.5},"HighScore_Level2":{"f":10.0},"HighScore_Level3":{"f":12.0},)"
         R"("QuizStatistics":{"s":"{\"rounds\":4,\"answers\":1,\"correct_answers\":1}"},"count":{"i":0},"lastlevel":{"i":3}})",
         R"({"Level1":{"completed":true,"bools":{"star_1":true,"star_2":true,"star_3":true},"texts":{}},"Level3":{"completed":true,"bools":{"star_1":true},"texts":{}}})"},
    };
    // Written in place, as each change comes, and at the end of the frame through the save points.
    for (bool atSavePoints : {false, true}) {
        SCOPED_TRACE(atSavePoints ? "at save points" : "in place");
        // Both ways of writing have to leave the same bytes, so the second pass starts from
        // nothing, as the first did.
        Forget();
        Build();
        if (atSavePoints) {
            SceneObject& services = SceneObject::Create("SavePoints");
            savePoints = &services.AddComponent<Platform::StoreSavePoints>();
            // Each round loads a scene, and the save points have to outlive those loads to serve
            // all four.
            world.DontDestroyOnLoad(services);
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.level) + " with " + std::to_string(c.correct));
            PlayRound(c.level, c.buildIndex, c.correct, c.score, c.listUsedUp);
            // Spelled out, the file names are checked too: under another name the text would come
            // back empty.
            EXPECT_EQ(FileText("settings.json"), c.settings);
            EXPECT_EQ(FileText("levelmap.json"), c.levelMap);
        }
    }
}
