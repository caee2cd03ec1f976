/*
 * Plays quiz rounds against a small built scene and checks what the player would see: labels,
 * panels, lives, scores, sounds and turns. A test builds the scene, fills the controller's
 * question list before the first step, steps the world until a question is open, answers it and
 * reads the state back. RoundTest calls the controller directly, while WholeRoundTest sends
 * pointer events to the answer buttons. The question list is reached through a pointer that two
 * controllers can share. The time scale, settings and audio history are global, so a test that
 * changes the time scale must put it back.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "quiz/QuizScene.h"
#include "support/LogCapture.h"

using namespace QuizTest;

namespace {

class RoundTest : public QuizScene {};

}  // namespace

TEST_F(RoundTest, StartUpTitlesTheLevelHidesThePanelsAndClearsTheDisplays) {
    Build();
    *controller->questions = MakeQuestions({10, 10, 10});
    // One step is enough for the start-up work, so the list has to be filled before it. The checks
    // up to the stored level describe the state before a question is open.
    world.Step(frame);
    EXPECT_EQ(controller->roundEnd.leveltitle->GetText(), "Level 1");
    EXPECT_FALSE(controller->roundEnd.gameOverCanvas->ActiveSelf());
    EXPECT_FALSE(controller->roundEnd.victoryCanvas->ActiveSelf());
    EXPECT_FALSE(controller->display.largerImageCanvas->ActiveSelf());
    EXPECT_FALSE(controller->source.xmlLoadErrorCanvas->ActiveSelf());
    EXPECT_TRUE(controller->seatRow.startCanvas->ActiveSelf());
    EXPECT_FALSE(world.GetInput().MultiTouchEnabled());
    EXPECT_EQ(controller->seatRow.numhearts->GetText(), "3");
    EXPECT_EQ(Engine::SettingsStore::Instance().GetInt("lastlevel"), 1);

    // The assertion ends the test if no question opens, because the lines below read the current
    // question through a pointer.
    ASSERT_TRUE(StepUntilAsking());
    EXPECT_EQ(controller->CurrentQuestionIndex(), 0);
    EXPECT_EQ(LabelText(controller->display.bonusObject.Get()), "10");
    EXPECT_EQ(LabelText(controller->display.questionObject.Get()), controller->CurrentQuestion()->question);
    // Labels are compared with the current question's own answer order, so the check holds
    // whichever way the answers were shuffled.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(LabelText(controller->display.answerObjects[size_t(i)].Get()), controller->CurrentQuestion()->answers[size_t(i)].answer);
}

TEST_F(RoundTest, AWrongAnswerHalvesTheBonusAndKeepsTheQuestionOpenTheSecondCostsALife) {
    Build();
    *controller->questions = MakeQuestions({10, 10, 10, 10});
    ASSERT_TRUE(StepUntilAsking());
    const int first = controller->CurrentQuestionIndex();

    // The helper is asked again for each wrong answer because a button that was pressed wrongly
    // stops being interactable; reusing the first index would not count as a second mistake.
    controller->ChooseAnswer(PressableWrongIndex());
    // The first mistake halves the bonus, 10 to 5, and takes no life.
    EXPECT_EQ(controller->Bonus(), 5);
    EXPECT_EQ(LabelText(controller->display.bonusObject.Get()), "5");
    EXPECT_TRUE(controller->AskingQuestion());
    EXPECT_EQ(controller->players[0].lives, 3);

    controller->ChooseAnswer(PressableWrongIndex());
    // The second mistake on the same question brings the bonus to 0, closes the question and takes
    // one life, 3 to 2.
    EXPECT_EQ(controller->Bonus(), 0);
    EXPECT_FALSE(controller->AskingQuestion());
    EXPECT_EQ(controller->players[0].lives, 2);
    EXPECT_EQ(controller->seatRow.numhearts->GetText(), "2");

    ASSERT_TRUE(StepUntilAsking());
    EXPECT_EQ(controller->CurrentQuestionIndex(), first + 1);

    // A correct answer on the second try earns half the bonus.
    controller->ChooseAnswer(PressableWrongIndex());
    // The new question starts at its full 10, the wrong try makes it 5, and the right answer then
    // adds that 5 to scoreCount.
    controller->ChooseAnswer(AnswerIndex(true));
    EXPECT_EQ(controller->players[0].scoreCount, 5);
    // scoreCount changes with the answer, but score and its label catch up over the following
    // frames, hence the second of stepping.
    StepSeconds(1);
    EXPECT_EQ(controller->players[0].score, 5);
    EXPECT_EQ(controller->players[0].scoreText->GetText(), "5");
}

TEST_F(RoundTest, TwoSeatsInTurnsShareTheQuestionAndTheHalvedBonus) {
    Build({.seats = 2});
    *controller->questions = MakeQuestions({10, 10, 10});
    ASSERT_TRUE(StepUntilAsking());
    EXPECT_EQ(controller->numberOfPlayers, 2);
    EXPECT_EQ(controller->CurrentPlayer(), 0);

    // With two seats a first mistake hands the same question to the other seat. The halved bonus
    // goes along with it, so seat 1 plays for 5.
    controller->ChooseAnswer(PressableWrongIndex());
    EXPECT_EQ(controller->CurrentPlayer(), 1);
    EXPECT_EQ(controller->Bonus(), 5);
    EXPECT_TRUE(controller->AskingQuestion());

    // This is seat 1's first mistake but the question's second, so seat 1 pays the life and seat 0
    // keeps its 3. The turn then goes back to seat 0.
    controller->ChooseAnswer(PressableWrongIndex());
    EXPECT_EQ(controller->players[0].lives, 3);
    EXPECT_EQ(controller->players[1].lives, 2);
    EXPECT_EQ(controller->CurrentPlayer(), 0);

    ASSERT_TRUE(StepUntilAsking());
    // The turn already moved when the question was lost, and the reveal must not move it a second
    // time.
    EXPECT_EQ(controller->CurrentPlayer(), 0);
    controller->ChooseAnswer(AnswerIndex(true));
    // The halving belonged to the previous question; this one pays its full 10.
    EXPECT_EQ(controller->players[0].scoreCount, 10);
    ASSERT_TRUE(StepUntilAsking());
    // A correct answer passes the turn once the reveal is over.
    EXPECT_EQ(controller->CurrentPlayer(), 1);
}

TEST_F(RoundTest, ATimeOutCostsALifeAndPassesTheTurnBeforeTheReveal) {
    Build({.seats = 2});
    *controller->questions = MakeQuestions({10, 10, 10}, 2);
    ASSERT_TRUE(StepUntilAsking());
    auto* circle = world.Find("TimerIcon")->Find("Circle")->GetComponent<Engine::Image>();
    // One frame takes 0.1 off the 2 seconds, which leaves 1.9 and a fill of 1.9 / 2 = 0.95. The
    // label still reads "2", so it does not cut the fraction off.
    world.Step(frame);
    EXPECT_NEAR(circle->FillAmount(), (2 - 0.1f) / 2, 1e-4f);
    EXPECT_EQ(LabelText(world.Find("TimerIcon")), "2");

    // With 1.9 seconds left, two more seconds run past the limit. Seat 0 was on turn and pays the
    // life without having given an answer.
    StepSeconds(2);
    EXPECT_EQ(controller->players[0].lives, 2);
    EXPECT_EQ(controller->players[1].lives, 3);
    // The turn has moved while the question is closed and the next is not yet open. The same check
    // after StepUntilAsking shows that it moves just once.
    EXPECT_EQ(controller->CurrentPlayer(), 1);
    EXPECT_FALSE(controller->AskingQuestion());
    EXPECT_EQ(LabelText(world.Find("TimerIcon")), "");
    ASSERT_TRUE(StepUntilAsking());
    EXPECT_EQ(controller->CurrentPlayer(), 1);
}

TEST_F(RoundTest, WithoutATimerIconAQuestionNeverTimesOut) {
    Build({.timer = false});
    *controller->questions = MakeQuestions({10, 10}, 1);
    ASSERT_TRUE(StepUntilAsking());
    StepSeconds(3);
    // The time still runs down to zero or below without the icon; what does not happen is the
    // time-out, so the question stays open and no life is lost.
    EXPECT_LE(controller->timeLeft, 0);
    EXPECT_TRUE(controller->AskingQuestion());
    EXPECT_EQ(controller->players[0].lives, 3);
}

TEST_F(RoundTest, AQuestionWithNoTimeTimesOutOnTheNextFrame) {
    Build();
    *controller->questions = MakeQuestions({10, 10}, 0);
    // Even with 0 seconds the question does open, so there is a frame in which it can be seen as
    // asked. The step after that closes it and takes a life, 3 to 2.
    ASSERT_TRUE(StepUntilAsking());
    world.Step(frame);
    EXPECT_FALSE(controller->AskingQuestion());
    EXPECT_EQ(controller->players[0].lives, 2);
}

TEST_F(RoundTest, TwoCorrectAnswersInATierSkipTheRestOfIt) {
    Build();
    // Set before the first step, because the tier size is worked out at start-up from the number
    // of players.
    controller->numberOfPlayers = 1;  // a tier of 2
    *controller->questions = MakeQuestions({10, 10, 10, 20, 20});
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(StepUntilAsking());
        EXPECT_EQ(controller->Bonus(), 10);
        controller->ChooseAnswer(AnswerIndex(true));
    }
    ASSERT_TRUE(StepUntilAsking());
    // Indices 0 and 1 were answered correctly and fill the tier of 2, so the third question worth
    // 10, at index 2, is passed over and index 3, worth 20, comes next.
    EXPECT_EQ(controller->CurrentQuestionIndex(), 3);
    EXPECT_EQ(controller->Bonus(), 20);
    // The count of questions in the tier starts again from 0 when the next tier begins.
    EXPECT_EQ(controller->QuestionCount(), 0);
}

TEST_F(RoundTest, TheShownScoreCountsUpToAWholeNumber) {
    Build();
    *controller->questions = MakeQuestions({10});
    ASSERT_TRUE(StepUntilAsking());
    // Writing scoreCount directly gives a fraction that whole bonuses would not. The shown score
    // ends on 13, the next whole number above 12.5, and does not stop at 12.
    controller->players[0].scoreCount = 12.5f;
    StepSeconds(2);
    EXPECT_EQ(controller->players[0].score, 13);
    EXPECT_EQ(controller->players[0].scoreText->GetText(), "13");
}

TEST_F(RoundTest, FourSeatsAskedWithOneAuthoredPlaysAloneWithTheTierOfFour) {
    Build({.seats = 1});
    *controller->questions = MakeQuestions({10, 10});
    world.Step(frame);
    // The number of players is cut down to the one seat the scene has.
    EXPECT_EQ(controller->numberOfPlayers, 1);
    // The tier size follows the four players asked for, at two questions each: 4 * 2 = 8. It is
    // not worked out again from the single seat, and the start panel also keeps showing "4".
    EXPECT_EQ(controller->questionsPerGroup, 8);
    EXPECT_EQ(LabelText(controller->seatRow.startCanvas.Get(), "NumberOfPlayers/HandleSlideArea/Handle/Text"), "4");
}

TEST_F(RoundTest, SeatsOutOfPlayAreHiddenWithScoreMinusOne) {
    Build({.seats = 3});
    // Three seats exist and two are played, so the row's child at index 2 is the one to be hidden.
    controller->numberOfPlayers = 2;
    world.Step(frame);
    SceneObject* row = world.Find("PlayersObject");
    EXPECT_TRUE(row->Child(1).ActiveSelf());
    EXPECT_FALSE(row->Child(2).ActiveSelf());
    // A score of -1 sets a seat that is out of play apart from one that plays and has scored 0.
    EXPECT_EQ(controller->players[2].score, -1);
    EXPECT_EQ(controller->players[0].nameText->GetText(), "Player 1");
    EXPECT_EQ(controller->players[1].nameText->GetColor(), controller->players[1].color);
}

TEST_F(RoundTest, NoSeatsIsAnErrorAndNothingBreaks) {
    // The capture is created before Build so that it also catches messages logged while the scene
    // is built and started.
    TestSupport::LogCapture log;
    Build({.seats = 0});
    *controller->questions = MakeQuestions({10});
    StepSeconds(1);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "without setting up at least one player"));
    // No expectation follows the call: with no player to charge or reward, the test passes if the
    // answer is handled without a crash.
    if (controller->TimerRunning()) controller->ChooseAnswer(0);
}

TEST_F(RoundTest, AnswersAreIgnoredOutsideTheQuestionAndForHiddenButtons) {
    Build();
    auto list = MakeQuestions({10, 10});
    list[0].answers.resize(2);  // two answers: buttons 2 and 3 are hidden
    *controller->questions = list;
    world.Step(frame);
    controller->ChooseAnswer(0);  // before the first question
    EXPECT_EQ(controller->Counter(), 0);
    ASSERT_TRUE(StepUntilAsking());
    // The two questions have equal bonuses, so either may come first. The checks on hidden buttons
    // apply when the one with two answers did.
    const int twoAnswers = controller->CurrentQuestion()->answers.size() == 2 ? 1 : 0;
    if (twoAnswers) {
        EXPECT_FALSE(controller->display.answerObjects[2]->ActiveSelf());
        // Button 3 is hidden and the question has no fourth answer. The press must neither close
        // the question nor count as a mistake.
        controller->ChooseAnswer(3);
        EXPECT_TRUE(controller->AskingQuestion());
        EXPECT_EQ(controller->MistakeCount(), 0);
    }
    controller->ChooseAnswer(AnswerIndex(true));
    controller->ChooseAnswer(AnswerIndex(true));  // during the reveal
    // The second press arrives when the question is already closed, so one question is counted and
    // not two.
    EXPECT_EQ(controller->Counter(), 1);
}

// A question file may give a question more answers than the scene has
// buttons: whatever the shuffle, its right answer is on one of them.
TEST_F(RoundTest, MoreAnswersThanButtonsStillShowTheRightAnswer) {
    // The outcome depends on the shuffle, so many seeds are tried. The trace names the seed, which
    // lets a failing order be repeated.
    for (uint64_t seed = 1; seed <= 1000; ++seed) {
        SCOPED_TRACE(seed);
        Build();
        auto list = MakeQuestions({10});
        list[0].answers.push_back({"wrong D", false});
        list[0].answers.push_back({"wrong E", false});
        *controller->questions = list;
        // Seeding comes after Build and before the first step, so the draws that order the round
        // and its answers start from a known state.
        Engine::Random::Seed(seed);
        ASSERT_TRUE(StepUntilAsking());
        // Counting, where a search would stop at the first match, also catches the right answer
        // appearing on two buttons. Hidden buttons are left out because the player cannot press
        // them.
        int shown = 0;
        for (const auto& button : controller->display.answerObjects)
            if (button->ActiveSelf() && LabelText(button.Get()) == "right") ++shown;
        ASSERT_EQ(shown, 1);
    }
}

TEST_F(RoundTest, ATimeScaleOfZeroFreezesTheRound) {
    Build();
    *controller->questions = MakeQuestions({10, 10}, 2);
    ASSERT_TRUE(StepUntilAsking());
    const float before = controller->timeLeft;
    Engine::Time::SetTimeScale(0);
    StepSeconds(5);
    EXPECT_EQ(controller->timeLeft, before);
    EXPECT_TRUE(controller->AskingQuestion());
    // The time scale is global and would freeze later tests. The checks after setting it to 0 are
    // expectations, not assertions, so this line is reached even when one fails.
    Engine::Time::SetTimeScale(1);
}

TEST_F(RoundTest, UsingUpTheListIsAVictoryAtOnce) {
    Build();
    *controller->questions = MakeQuestions({10});
    ASSERT_TRUE(StepUntilAsking());
    controller->ChooseAnswer(AnswerIndex(true));
    // The list holds one question, so its right answer uses the list up. Three seconds cover the
    // reveal and the change to the victory panel.
    StepSeconds(3);
    EXPECT_TRUE(controller->IsGameOver());
    EXPECT_TRUE(controller->roundEnd.victoryCanvas->ActiveSelf());
    EXPECT_FALSE(controller->display.questionObject->ActiveSelf());
}

namespace {

// Plays through the event system, as a player does: a mouse press and release
// on the answer button.
class WholeRoundTest : public QuizScene {
protected:
    // Takes a button index and aims at that button's world position. The assertion stops a
    // negative index before the cast to size_t turns it into a huge one; it leaves this helper,
    // not the calling test.
    void Press(int answerIndex) {
        ASSERT_GE(answerIndex, 0);
        const Engine::Vec2 at = controller->display.answerObjects[size_t(answerIndex)]->Transform().WorldPosition();
        world.GetInput().PushPointer({Engine::PointerEvent::Kind::Down, 0, at, false});
        // Press and release each get a frame of their own, and both use the same position so that
        // they land on one button.
        world.Step(frame);
        world.GetInput().PushPointer({Engine::PointerEvent::Kind::Up, 0, at, false});
        world.Step(frame);
    }
    // Returns clip names in the order the device recorded them. The history is shared by the whole
    // process, so it is meaningful from the last ClearHistory onwards.
    std::vector<std::string> Played() const {
        std::vector<std::string> names;
        for (const auto& p : Engine::AudioDevice::Current().History()) names.push_back(p.clip);
        return names;
    }
    // Call it after Build, since it writes into the controller. The clips are a few silent
    // samples, as the tests look at their names and order; clearing the history makes Played start
    // from here.
    void AddSounds() {
        auto clip = [](const char* name) { return Engine::AudioClip::FromSamples(name, {0, 0, 0, 0}, 44100); };
        controller->sounds.soundQuestion = clip("question");
        controller->sounds.soundCorrect = clip("correct");
        controller->sounds.soundWrong = clip("wrong");
        controller->roundEnd.soundGameOver = clip("gameover");
        controller->roundEnd.soundVictory = clip("victory");
        Engine::AudioDevice::Current().ClearHistory();
    }
};

}  // namespace

TEST_F(WholeRoundTest, PressingTheRightAnswersWinsTheRound) {
    Build();
    controller->numberOfPlayers = 1;
    *controller->questions = MakeQuestions({10, 10, 20});
    AddSounds();
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(StepUntilAsking());
        // The tier of 2 is filled by the two questions worth 10, then the one worth 20 ends the
        // list: 10 + 10 + 20 = 40 points on the victory panel.
        Press(AnswerIndex(true));
    }
    StepSeconds(3);
    EXPECT_EQ(controller->Counter(), 3);
    ASSERT_TRUE(controller->roundEnd.victoryCanvas->ActiveSelf());
    EXPECT_FALSE(controller->roundEnd.gameOverCanvas->ActiveSelf());
    SceneObject* victory = controller->roundEnd.victoryCanvas.Get();
    EXPECT_EQ(LabelText(victory, "TextResult"), "Level complete: 40 points");
    EXPECT_EQ(LabelText(victory, "TextScore"), "SCORE 40");
    EXPECT_EQ(LabelText(victory, "TextHighScore"), "HIGH SCORE 40");
    EXPECT_EQ(Played(), (std::vector<std::string>{"question", "correct", "question", "correct", "question", "correct",
                                                  "victory"}));
}

TEST_F(WholeRoundTest, PressingWrongAnswersLosesTheRound) {
    Build();
    controller->numberOfPlayers = 1;
    *controller->questions = MakeQuestions({10, 10, 10, 10});
    AddSounds();
    // Each pass spends two mistakes, which cost one life, so lives go 3, 2, 1, 0. Four questions
    // are listed for three passes, so the round ends for lack of lives and not because the list
    // ran out.
    for (int life = 3; life > 0; --life) {
        ASSERT_TRUE(StepUntilAsking());
        Press(PressableWrongIndex());
        Press(PressableWrongIndex());
        EXPECT_EQ(controller->players[0].lives, float(life - 1));
    }
    StepSeconds(2);
    EXPECT_TRUE(controller->IsGameOver());
    ASSERT_TRUE(controller->roundEnd.gameOverCanvas->ActiveSelf());
    EXPECT_FALSE(controller->roundEnd.victoryCanvas->ActiveSelf());
    EXPECT_EQ(LabelText(controller->roundEnd.gameOverCanvas.Get(), "TextScore"), "SCORE 0");
    EXPECT_EQ(Played().back(), "gameover");
    // Nothing more is asked once the round is over.
    StepSeconds(5);
    EXPECT_FALSE(controller->AskingQuestion());
}

TEST_F(RoundTest, ClipsPlayOnTheirElementsAndTheQuestionWaitsHalfItsDefaultClip) {
    Build();
    // The curve holds the scale at 1 from start to end, so a clip has a length and a play state
    // without changing how its element looks.
    auto clip = [](const char* name, float length) {
        auto c = std::make_shared<Engine::AnimationClip>(name, length);
        c->SetCurve(Engine::AnimationClip::Property::LocalScaleX, {{0, 1}, {length, 1}});
        return c;
    };
    controller->display.animationShow = clip("show", 0.3f);
    controller->display.animationHide = clip("hide", 0.3f);
    controller->display.animationCorrect = clip("correct", 0.3f);
    controller->display.animationWrong = clip("wrong", 0.3f);
    controller->display.animationQuestion = clip("question", 1);
    // This clip lasts 1 second, so the answers and the timer are held back for half a second.
    controller->display.questionObject->GetComponent<Engine::Animation>()->clip = clip("question-default", 1);
    auto* bonusAnimation = controller->display.bonusObject->GetComponent<Engine::Animation>();
    bonusAnimation->clip = clip("bonus", 0.5f);
    *controller->questions = MakeQuestions({10, 10, 10});

    world.Step(frame);
    world.Step(frame);  // the fixed step of the start-up has passed: the question clip plays
    EXPECT_TRUE(controller->display.questionObject->GetComponent<Engine::Animation>()->IsPlaying("question"));
    EXPECT_FALSE(controller->TimerRunning());
    // 0.4 seconds is still inside the half-second wait; the 0.2 added below makes 0.6 and passes
    // it.
    StepSeconds(0.4f);
    EXPECT_FALSE(controller->TimerRunning());
    StepSeconds(0.2f);
    EXPECT_TRUE(controller->TimerRunning());
    // The bonus clip runs backwards when the question opens and forwards once it is answered, so a
    // single clip serves both.
    EXPECT_EQ(bonusAnimation->GetState("bonus")->speed, -1);
    auto animationOf = [&](int i) { return controller->display.answerObjects[size_t(i)]->GetComponent<Engine::Animation>(); };
    EXPECT_TRUE(animationOf(0)->IsPlaying("show"));

    const int wrong = PressableWrongIndex();
    controller->ChooseAnswer(wrong);
    EXPECT_TRUE(animationOf(wrong)->IsPlaying("wrong"));
    EXPECT_FALSE(controller->display.answerObjects[size_t(wrong)]->GetComponent<Engine::Button>()->Interactable());

    const int right = AnswerIndex(true);
    controller->ChooseAnswer(right);
    EXPECT_TRUE(animationOf(right)->IsPlaying("correct"));
    EXPECT_EQ(bonusAnimation->GetState("bonus")->speed, 1);
    EXPECT_EQ(ui.Events().CurrentSelectedGameObject(), controller->display.answerObjects[size_t(right)].Get());
    StepSeconds(0.4f);
    EXPECT_TRUE(animationOf(wrong)->IsPlaying("hide"));  // queued after "wrong"
    // The right button stays up longer: 1.6 seconds after the answer its 0.3-second "hide" clip is
    // still running, so it began after about 1.3 seconds.
    StepSeconds(1.2f);
    EXPECT_TRUE(animationOf(right)->IsPlaying("hide"));
}

TEST_F(RoundTest, AnotherQuizsListIsSharedNotCopied) {
    Build();
    SceneObject& other = SceneObject::Create("OtherQuiz");
    other.SetActive(false);  // only its list is used
    auto& source = other.AddComponent<BRFGameController>();
    *source.questions = MakeQuestions({30, 10, 20});
    controller->GetQuestionsFromOtherQuiz = &source;
    ASSERT_TRUE(StepUntilAsking());
    // Compares the pointers, not the questions: both controllers must hold the same list object.
    EXPECT_EQ(controller->questions, source.questions);
    // Ordering the round reordered the other quiz's list too.
    EXPECT_EQ((*source.questions)[0].bonus, 10);
    // Sorting by bonus turned 30, 10, 20 into 10, 20, 30, seen here through the other controller.
    EXPECT_EQ((*source.questions)[2].bonus, 30);
}

TEST_F(RoundTest, ArrowKeysSwitchToKeyboardPlayAndThePointerSwitchesBack) {
    Build();
    *controller->questions = MakeQuestions({10, 10, 10});
    ASSERT_TRUE(StepUntilAsking());
    // Key down and key up are sent in separate frames, like a real key press.
    world.GetInput().PushKey({Engine::Key::Down, true});
    world.Step(frame);
    world.GetInput().PushKey({Engine::Key::Down, false});
    world.Step(frame);
    EXPECT_TRUE(controller->KeyboardControls());
    controller->ChooseAnswer(AnswerIndex(true));
    ASSERT_TRUE(StepUntilAsking());
    // The next question starts with the first answer selected, for the keys.
    EXPECT_EQ(ui.Events().CurrentSelectedGameObject(), controller->display.answerObjects[0].Get());

    // Any play by keys is given up as soon as the mouse moves, here by 3 units, with no click
    // needed.
    world.GetInput().PushMouseDelta({3, 0});
    world.Step(frame);
    EXPECT_FALSE(controller->KeyboardControls());
}

TEST_F(RoundTest, TheLargerPictureShowsTheQuestionsPicture) {
    Build();
    auto list = MakeQuestions({10});
    list[0].image = "Images/flag_romania.png";
    *controller->questions = list;
    ASSERT_TRUE(StepUntilAsking());
    SceneObject* question = controller->display.questionObject.Get();
    EXPECT_TRUE(question->Find("Image")->ActiveSelf());
    EXPECT_FALSE(question->Find("Video")->ActiveSelf());
    // The question itself acts as a button while it has a picture, which is how the larger view is
    // opened.
    EXPECT_TRUE(question->GetComponent<Engine::Button>()->Interactable());
    EXPECT_TRUE(question->Find("Image")->GetComponent<Engine::Image>()->GetSprite());

    controller->ShowLargerImage();
    SceneObject* larger = controller->display.largerImageCanvas.Get();
    EXPECT_TRUE(larger->ActiveSelf());
    EXPECT_TRUE(larger->Find("Image")->GetComponent<Engine::Image>()->GetSprite());
    // Answering closes it and the question's picture button.
    controller->ChooseAnswer(AnswerIndex(true));
    EXPECT_FALSE(larger->ActiveSelf());
    EXPECT_FALSE(question->GetComponent<Engine::Button>()->Interactable());
}
