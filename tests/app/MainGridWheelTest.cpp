// The letter wheel and the level-complete popup through the real scene.

#include <gtest/gtest.h>

#include <algorithm>

#include "MainGridPlaying.h"
#include "platform/PopupService.h"

using namespace Engine;

namespace Lexiweave::App {
namespace {

struct MainGridWheel : MainGridPlaying {
    // A second finger (a touch) taps the object at `path` while the first stays where it is.
    void TapWithSecondFinger(const std::string& path) {
        Vec2 screen = InputReplay::ReferenceToScreen(ReferencePoint(path), world.ScreenSize());
        for (auto kind : {PointerEvent::Kind::Down, PointerEvent::Kind::Up}) {
            PointerEvent touch;
            touch.kind = kind;
            touch.pointerId = 1;
            touch.isTouch = true;
            touch.position = screen;
            world.GetInput().PushPointer(touch);
            Frames(1);
        }
    }
    // Whether every letter of the wheel sits on its own slot of the circle.
    ::testing::AssertionResult EveryLetterOnASlot() {
        auto* wheel = world.FindObjectOfType<LetterWheel>();
        std::vector<Vec2> slots = wheel->GetLetterPositions(int(wheel->LetterUIs().size()));
        std::vector<bool> taken(slots.size(), false);
        for (const auto& letter : wheel->LetterUIs()) {
            Vec2 at = letter->RectT().AnchoredPosition();
            auto slot = std::find_if(slots.begin(), slots.end(), [&](Vec2 s) { return Vec2::Distance(s, at) < 0.5f; });
            if (slot == slots.end())
                return ::testing::AssertionFailure() << letter->letterText->GetText() << " is off every slot, at ("
                                                     << at.x << ", " << at.y << ")";
            size_t i = size_t(slot - slots.begin());
            if (taken[i]) return ::testing::AssertionFailure() << "two letters share slot " << i;
            taken[i] = true;
        }
        return ::testing::AssertionSuccess();
    }
};

TEST_F(MainGridWheel, ALevelStartedWhileAFingerIsOnTheWheelHasEveryLetterOnItsSlot) {
    // The player is at the last level before the wheel first grows by a letter.
    std::vector<std::string> files = CatalogueLevelFiles();
    size_t grows = 1;
    while (grows < files.size() && Platform::Utf8::Length(ReadLevel(files[grows]).Letters()) ==
                                       Platform::Utf8::Length(ReadLevel(files[grows - 1]).Letters()))
        ++grows;
    ASSERT_LT(grows, files.size());
    SaveCompletedLevels(grows - 1);
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    PlayNextFromHome();
    SpellRemainingWords();
    // The last word is in; before the popup opens the finger goes down on the wheel again and stays.
    auto* wheel = world.FindObjectOfType<LetterWheel>();
    Vec2 letter = ToReference(wheel->LetterUIs()[0]->Owner().Transform().WorldPosition());
    Play("0 down " + std::to_string(letter.x) + " " + std::to_string(letter.y) + "\n");
    ASSERT_EQ(wheel->CurrentState(), LetterWheel::State::Selecting);
    Wait(1.5f);
    ASSERT_TRUE(Platform::PopupService::Instance()->IsAnyPopupShowing());

    TapWithSecondFinger("PopupCanvas/Popups/LevelCompletePopup/NextLevelButton");
    Wait(0.6f);
    ASSERT_EQ(GameController::Instance()->CurrentActiveLevel()->levelData->GameLevelNumber, int(grows) + 1);
    EXPECT_TRUE(EveryLetterOnASlot());
    EXPECT_TRUE(wheel->SelectedLetterUIs().empty());

    // The first finger lifts: no word from the old level, and the wheel shuffles again.
    Play("0 up " + std::to_string(letter.x) + " " + std::to_string(letter.y) + "\n");
    EXPECT_EQ(wheel->CurrentState(), LetterWheel::State::Idle);
    Tap("Canvas/Screens/game/ShuffleButton");
    EXPECT_TRUE(wheel->IsAnimatingLetters());
}

// The level-complete popup counts the extra words found in the level: one word in the singular.
struct ExtraWordsCase {
    std::vector<std::string> extraWords;
    std::string caption;
};
struct MainGridExtraWords : MainGridPlaying, ::testing::WithParamInterface<ExtraWordsCase> {};

TEST_P(MainGridExtraWords, ThePopupNamesTheExtraWordsInTheRightNumber) {
    SceneOptions options;
    options.advertsAvailable = false;
    SaveCompletedLevels(1);  // the first level's letters, T, P, O, spell no word beside its board's
    Open(options);
    PlayNextFromHome();
    ASSERT_TRUE(WaitForDictionary());
    for (const std::string& word : GetParam().extraWords) {  // the second level's letters are C, A, T
        Play(Spell(word));
        Wait(0.3f);
    }
    ASSERT_EQ(GameController::Instance()->CurrentActiveLevel()->levelSaveData->extraWords,
              int(GetParam().extraWords.size()));
    SpellRemainingWords();
    Wait(1.0f);
    ASSERT_TRUE(Platform::PopupService::Instance()->IsAnyPopupShowing());
    EXPECT_EQ(Get<Text>("PopupCanvas/Popups/LevelCompletePopup/ExtraWords/Text")->GetText(), GetParam().caption);
}

INSTANTIATE_TEST_SUITE_P(OneAndMore, MainGridExtraWords,
                         ::testing::Values(ExtraWordsCase{{"CA"}, "+ 1 CUVÂNT EXTRA"},
                                           ExtraWordsCase{{"CA", "AC"}, "+ 2 CUVINTE EXTRA"}),
                         [](const auto& info) { return std::to_string(info.param.extraWords.size()) + "Extra"; });

}  // namespace
}  // namespace Lexiweave::App
