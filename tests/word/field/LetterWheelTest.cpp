/*
 * Feeds pointer positions to a LetterWheel and checks which letters are selected, how the line
 * runs and which words are raised. Tests call Setup first, then read each letter's place back,
 * because its index does not tell which slot it takes. Most of them call PointerDown, Drag and
 * PointerUp directly; one sends real input events through the world. Shuffles play out over frames
 * of 0.05 s, so a test has to step the world before it looks at the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "support/AllocationCounter.h"
#include "word/field/LetterWheel.h"
#include "word/support/RecordingSound.h"

using namespace Engine;
using namespace Lexiweave;

namespace {
const Color Pack{0.9f, 0.5f, 0.1f, 1};

// The wheel calls this for its letters, and the clone test uses it directly. The indicator and the
// text are children of the letter, and the indicator starts hidden because selecting the letter is
// what shows it.
SceneObject& MakeLetter(SceneObject& parent) {
    SceneObject& o = SceneObject::Create("letter", &parent);
    o.Transform().SetCentered({80, 80});
    LetterUI& letter = o.AddComponent<LetterUI>();
    SceneObject& indicator = SceneObject::Create("indicator", &o);
    letter.selectedIndicator = &indicator.AddComponent<Image>();
    indicator.SetActive(false);
    letter.letterText = &SceneObject::Create("text", &o).AddComponent<Text>();
    return o;
}

// The world is declared before the UI runtime bound to it and before the objects. The two lists
// record what the wheel raises, in order: words on release, updates whenever the selection grows.
struct LetterWheelTest : ::testing::Test {
    World world;
    UIRuntime ui{world};
    TestSupport::RecordingSound sound;
    SceneObject& canvas = SceneObject::Create("canvas");
    SceneObject& wheelObject = SceneObject::Create("letter_wheel", &canvas);
    UILine& line = SceneObject::Create("line", &wheelObject).AddComponent<UILine>();
    LetterWheel& wheel = wheelObject.AddComponent<LetterWheel>();
    std::vector<std::string> words, updates;

    LetterWheelTest() {
        canvas.AddComponent<Canvas>();
        wheelObject.Transform().SetCentered({200, 200}, {0, -500});
        // The line sits at the wheel's centre with no size of its own, so its points can be
        // compared directly with the letters' positions.
        line.Owner().Transform().SetCentered({0, 0});
        wheel.uiLine = &line;
        wheel.letterTemplate = MakeLetter;
        // The distance is in the wheel's own units. Neighbours on a wheel of four are about 141
        // apart, so a reach of 30 covers one letter at a time.
        wheel.selectThreshold = 30;
        // An entry gives a number of letters, the scale of a letter and the width of the wheel.
        // The slots lie on a circle of half that width.
        wheel.scaleInfos = {{3, 1.2f, 200}, {4, 1.0f, 200}, {5, 0.9f, 240}};
        wheel.Initialize();
        wheel.OnWordSelected.AddListener([this](const std::string& w) { words.push_back(w); });
        wheel.OnSelectedLettersUpdated.AddListener([this](const std::string& w) { updates.push_back(w); });
        // A fixed seed makes the letters take the same slots on each run.
        Random::Seed(7);
    }
    // Tests work in the wheel's local units, while the pointer calls expect screen positions.
    Vec2 Screen(Vec2 local) const { return LocalPointToScreenPoint(wheelObject.Transform(), local, nullptr); }
    LetterUI& Letter(int i) const { return *wheel.LetterUIs()[size_t(i)].Get(); }
    Vec2 At(int i) const { return Letter(i).RectT().AnchoredPosition(); }
    std::string Text(int i) const { return Letter(i).letterText->GetText(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) world.Step(0.05f);
    }
};

// The tolerance of 0.05 leaves room for expected values rounded to one decimal, such as 86.6 for
// 86.6025.
void ExpectSlots(const std::vector<Vec2>& got, const std::vector<Vec2>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_NEAR(got[i].x, want[i].x, 0.05) << "slot " << i;
        EXPECT_NEAR(got[i].y, want[i].y, 0.05) << "slot " << i;
    }
}
}  // namespace

TEST_F(LetterWheelTest, SlotsStartAtTheTopAndGoCounterClockwise) {
    // A width of 200 gives a radius of 100. Four letters are a quarter turn apart, so the second
    // slot is on the left at (-100, 0); with three, a turn of 120 degrees leads to (-86.6, -50).
    ExpectSlots(wheel.GetLetterPositions(4), {{0, 100}, {-100, 0}, {0, -100}, {100, 0}});
    ExpectSlots(wheel.GetLetterPositions(3), {{0, 100}, {-86.6f, -50}, {86.6f, -50}});
    ExpectSlots(wheel.GetLetterPositions(1), {{0, 100}});
}

TEST_F(LetterWheelTest, SetupPlacesEachCharacterOnItsOwnSlot) {
    wheel.Setup("ȘARĂ", Pack);  // four letters, two of them two bytes long
    ASSERT_EQ(wheel.LetterUIs().size(), 4u);
    EXPECT_EQ(Text(0) + Text(1) + Text(2) + Text(3), "ȘARĂ");
    EXPECT_EQ(Text(0), "Ș");
    std::vector<Vec2> slots = wheel.GetLetterPositions(4);
    for (int i = 0; i < 4; ++i) {
        int onSlot = 0;
        // Each match adds 1, so a total of one means that the slot is neither empty nor shared.
        for (int j = 0; j < 4; ++j) onSlot += Vec2::Distance(At(j), slots[size_t(i)]) < 0.01f;
        EXPECT_EQ(onSlot, 1) << "slot " << i;
        EXPECT_EQ(Letter(i).letterText->GetColor(), Color::Black());
        EXPECT_EQ(Letter(i).RectT().LocalScale().x, 1.0f);
        EXPECT_EQ(Letter(i).selectedIndicator->GetColor(), Pack);
    }
    EXPECT_EQ(line.GetColor(), Pack);
}

TEST_F(LetterWheelTest, SizeTableFallsBackToItsLastEntry) {
    struct Case {
        std::string letters;
        float scale, size;
    } cases[] = {{"ABC", 1.2f, 200}, {"ABCDE", 0.9f, 240}, {"ABCDEFG", 0.9f, 240}};
    // Three and five letters have entries of their own. Seven have none and take the last one, so
    // the wheel is 240 wide and its letters lie 120 from the centre.
    for (const Case& c : cases) {
        wheel.Setup(c.letters, Pack);
        EXPECT_FLOAT_EQ(Letter(0).RectT().LocalScale().x, c.scale) << c.letters;
        EXPECT_FLOAT_EQ(wheelObject.Transform().Width(), c.size) << c.letters;
        EXPECT_NEAR(Vec2::Distance(At(0), {0, 0}), c.size / 2, 1e-3) << c.letters;
    }
    wheel.scaleInfos.clear();
    wheel.Setup("AB", Pack);
    EXPECT_FLOAT_EQ(Letter(0).RectT().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(wheelObject.Transform().Width(), 240);  // left as it was
}

TEST_F(LetterWheelTest, DragSelectsEachLetterOnceWithoutBackTracking) {
    wheel.Setup("ABCD", Pack);
    wheel.PointerDown(Screen(At(0)));
    // The midpoint is at least 70 from both letters, so nothing is added on the way.
    wheel.Drag(Screen((At(0) + At(1)) * 0.5f));
    wheel.Drag(Screen(At(1)));
    wheel.Drag(Screen(At(0)));  // back over the first: it stays selected, nothing is added
    ASSERT_EQ(wheel.SelectedLetterUIs().size(), 2u);
    EXPECT_EQ(Letter(0).letterText->GetColor(), Color::White());
    EXPECT_TRUE(Letter(1).selectedIndicator->Owner().ActiveSelf());
    EXPECT_FALSE(Letter(2).selectedIndicator->Owner().ActiveSelf());
    // Updates are raised only when a letter is added, so going back over the first one leaves two
    // entries.
    EXPECT_EQ(updates, (std::vector<std::string>{Text(0), Text(0) + Text(1)}));
    EXPECT_EQ(sound.Count("letter-selected"), 2);
    ASSERT_EQ(line.LinePoints().size(), 3u);  // the two letters, then the finger back over the first
    EXPECT_EQ(line.LinePoints()[1], At(1));
    EXPECT_LT(Vec2::Distance(line.LinePoints()[2], At(0)), 1e-3f);

    // Release raises the word once and then clears the selection, the line and the highlights,
    // ready for the next word.
    wheel.PointerUp(Screen(At(0)));
    EXPECT_EQ(words, (std::vector<std::string>{Text(0) + Text(1)}));
    EXPECT_TRUE(wheel.SelectedLetterUIs().empty());
    EXPECT_TRUE(line.LinePoints().empty());
    EXPECT_EQ(Letter(0).letterText->GetColor(), Color::Black());
    EXPECT_FALSE(Letter(1).selectedIndicator->Owner().ActiveSelf());
    EXPECT_EQ(wheel.CurrentState(), LetterWheel::State::Idle);
}

TEST_F(LetterWheelTest, PressAndReleaseOnEmptySpaceRaisesNothing) {
    wheel.Setup("ABCD", Pack);
    // The centre is 100 from each letter and so out of reach. Without a selected letter, the
    // release has no word to raise.
    wheel.PointerDown(Screen({0, 0}));
    wheel.Drag(Screen({5, 5}));
    wheel.PointerUp(Screen({5, 5}));
    EXPECT_TRUE(words.empty());
    EXPECT_TRUE(updates.empty());
    EXPECT_TRUE(line.LinePoints().empty());
}

TEST_F(LetterWheelTest, LineReachesTheFingerOnlyPastTheThreshold) {
    wheel.Setup("ABCD", Pack);
    Vec2 a = At(0);
    // Moving towards the centre keeps the finger clear of the other letters: even 60 units in, the
    // nearest of them is more than 100 away.
    Vec2 inward = (Vec2{0, 0} - a).Normalized();
    wheel.PointerDown(Screen(a));
    wheel.Drag(Screen(a + inward * 29));
    // At 29 units the finger is still within reach of the selected letter, so the line has no
    // second point.
    EXPECT_EQ(line.LinePoints(), (std::vector<Vec2>{a}));
    Vec2 finger = a + inward * 31;
    wheel.Drag(Screen(finger));
    ASSERT_EQ(line.LinePoints().size(), 2u);
    EXPECT_NEAR(line.LinePoints()[1].x, finger.x, 1e-3);
    EXPECT_NEAR(line.LinePoints()[1].y, finger.y, 1e-3);

    wheel.lineFollowsFinger = false;
    wheel.Drag(Screen(a + inward * 60));
    EXPECT_EQ(line.LinePoints().size(), 2u);  // not re-sent without the finger option
}

TEST_F(LetterWheelTest, TwoLettersInReachAreAddedInIndexOrder) {
    wheel.selectThreshold = 80;
    wheel.Setup("ABCD", Pack);
    // This holds only while the fixed seed puts the two letters on neighbouring slots. On opposite
    // slots the midpoint would be the centre, 100 from both and beyond the reach of 80.
    Vec2 between = (At(0) + At(1)) * 0.5f;  // 70.7 from both
    wheel.PointerDown(Screen(between));
    // A single press adds both letters, but each addition raises its own update.
    EXPECT_EQ(updates, (std::vector<std::string>{Text(0), Text(0) + Text(1)}));
}

TEST_F(LetterWheelTest, ShuffleAlwaysMovesTheFirstLetter) {
    for (int seed = 1; seed <= 40; ++seed) {
        Random::Seed(uint64_t(seed));
        // Two letters have only one other arrangement, so they must swap; five leave many to
        // choose from.
        wheel.Setup(seed % 2 ? "AB" : "ABCDE", Pack);
        Vec2 before = At(0);
        wheel.Scramble();
        // Eight frames make 0.4 s, enough for the letters to arrive.
        Frames(8);
        EXPECT_GT(Vec2::Distance(At(0), before), 1) << "seed " << seed;
        EXPECT_FALSE(wheel.IsAnimatingLetters());
    }
    wheel.Setup("A", Pack);
    wheel.Scramble();
    Frames(8);
    EXPECT_NEAR(At(0).x, 0, 1e-4);
    // One letter has no entry in the size table, so the last one applies and the top slot is at
    // 240 / 2 = 120.
    EXPECT_NEAR(At(0).y, 120, 1e-4);  // a single letter stays at the top
}

TEST_F(LetterWheelTest, ShuffleIsRefusedWhileAFingerIsDownOrLettersMove) {
    wheel.Setup("ABCD", Pack);
    std::vector<Vec2> before{At(0), At(1), At(2), At(3)};
    // The press hits no letter, but a finger held on empty space is enough to block the shuffle.
    wheel.PointerDown(Screen({0, 0}));
    wheel.Scramble();
    Frames(8);
    EXPECT_EQ((std::vector<Vec2>{At(0), At(1), At(2), At(3)}), before);
    wheel.PointerUp(Screen({0, 0}));

    wheel.Scramble();
    Frames(3);
    EXPECT_TRUE(wheel.IsAnimatingLetters());
    wheel.Scramble();  // refused: the first shuffle is still moving
    // Counted from the first shuffle this makes 0.4 s. Had the second one been accepted, the
    // letters would still be moving.
    Frames(5);
    EXPECT_FALSE(wheel.IsAnimatingLetters());
    std::vector<Vec2> placed{At(0), At(1), At(2), At(3)};
    EXPECT_NE(placed, before);
    // These extra frames would reveal a refused shuffle that had merely been put off.
    Frames(8);
    EXPECT_EQ((std::vector<Vec2>{At(0), At(1), At(2), At(3)}), placed);

    // Pointer moves during a shuffle select nothing.
    wheel.Scramble();
    wheel.PointerDown(Screen(At(1)));
    EXPECT_TRUE(wheel.SelectedLetterUIs().empty());
    // The press itself is still registered during the shuffle, although no letter can be picked.
    EXPECT_EQ(wheel.CurrentState(), LetterWheel::State::Selecting);
}

TEST_F(LetterWheelTest, NewLevelDuringAShuffleIsPlacedAtOnce) {
    wheel.Setup("ABCD", Pack);
    wheel.Scramble();
    Frames(2);
    wheel.Setup("XYZ", Pack);
    EXPECT_FALSE(wheel.IsAnimatingLetters());
    // Any movement left over from the old shuffle would have pushed the new letters off their
    // slots by now.
    Frames(8);
    std::vector<Vec2> slots = wheel.GetLetterPositions(3);
    for (int i = 0; i < 3; ++i) {
        float nearest = 1e9f;
        // Which slot a letter gets is not fixed, so its distance to the nearest one is measured.
        for (Vec2 s : slots) nearest = std::min(nearest, Vec2::Distance(At(i), s));
        EXPECT_LT(nearest, 0.01f) << "letter " << i;
    }
}

TEST_F(LetterWheelTest, DragAllocatesNothingOnceUnderWay) {
    wheel.Setup("ABCDE", Pack);
    wheel.PointerDown(Screen(At(0)));
    wheel.Drag(Screen(At(1)));
    wheel.Drag(Screen(At(2)));
    Vec2 centre{0, 0};
    // The steps before the counter starts let the selection, the line and its mesh reach their
    // working size, so that growth is not counted.
    for (int i = 0; i < 3; ++i) {
        wheel.Drag(Screen(centre + Vec2{float(i), 0}));
        world.Step(1 / 60.0f);
    }
    TestSupport::AllocationCounter counter;
    for (int i = 0; i < 60; ++i) {
        // The finger stays within 20 units of the centre, well away from the letters. The line's
        // end moves, but no letter is added that could need more memory.
        wheel.Drag(Screen(centre + Vec2{float(i % 7) * 3, float(i % 5) * 2}));
        world.Step(1 / 60.0f);
    }
    EXPECT_EQ(counter.Count(), 0);
}

TEST_F(LetterWheelTest, RealPointerEventsSpellAWord) {
    wheelObject.AddComponent<Image>().SetShape(Image::Shape::Circle);  // what the press lands on
    wheel.Setup("DOR", Pack);
    Input& input = world.GetInput();
    auto push = [&](PointerEvent::Kind kind, Vec2 local) {
        input.PushPointer({kind, 1, Screen(local), true});
        // One frame per event lets the world handle it before the next is queued.
        world.Step(1 / 60.0f);
    };
    // The word starts at the third letter, so the result must follow the path of the finger and
    // not the order of the letters.
    push(PointerEvent::Kind::Down, At(2));
    push(PointerEvent::Kind::Move, (At(2) + At(0)) * 0.5f);
    push(PointerEvent::Kind::Move, At(0));
    push(PointerEvent::Kind::Move, At(1));
    push(PointerEvent::Kind::Up, At(1));
    EXPECT_EQ(words, (std::vector<std::string>{Text(2) + Text(0) + Text(1)}));
}

TEST(LetterUIClone, ACloneRefersOnlyToItsOwnParts) {
    World world;
    SceneObject& holder = SceneObject::Create("holder");
    // The source letter stays alive under the same holder, so a pointer still aimed at its parts
    // would work unnoticed. That is why the parents are checked, not just that the pointers are
    // set.
    SceneObject& copy = MakeLetter(holder).Clone(&holder);
    auto* letter = copy.GetComponent<LetterUI>();
    ASSERT_NE(letter, nullptr);
    EXPECT_TRUE(letter->letterText->Owner().IsChildOf(copy));
    EXPECT_TRUE(letter->selectedIndicator->Owner().IsChildOf(copy));
}
