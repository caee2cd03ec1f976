// Vibrations at a found word and a completed level in the word game, and at a
// wrong quiz answer (QuizScenesTest), through the game's motor interface;
// none once the VIBRAȚII switch is off, which holds across runs.

#include <gtest/gtest.h>

#include "MainGridPlaying.h"
#include "platform/PopupService.h"
#include "support/VibrationRecorder.h"

namespace Lexiweave::App {
namespace {

using Platform::Buzz;
using Platform::Vibration;

struct VibrationPlay : MainGridPlaying {
    TestSupport::VibrationRecorder motor;
    // Plays level 1 from the home screen: its first word, then the rest.
    std::vector<int> AfterFirstWord, AfterLevel;
    void OpenWithoutAdverts() {
        SceneOptions options;
        options.advertsAvailable = false;  // no interstitial in the way of the first level
        Open(options);
    }
    void PlayLevelOne() {
        PlayNextFromHome();
        const ActiveLevel& level = *GameController::Instance()->CurrentActiveLevel();
        Play(Spell(level.levelData->Words().front().Word()));
        Wait(0.3f);
        AfterFirstWord = motor.asked;
        SpellRemainingWords();
        Wait(1);
        AfterLevel = motor.asked;
        ASSERT_TRUE(Platform::PopupService::Instance()->IsAnyPopupShowing()) << "the level is complete";
    }
};

TEST_F(VibrationPlay, AFoundWordBuzzesShortlyAndTheLevelsLastWordLonger) {
    OpenWithoutAdverts();
    PlayLevelOne();
    ASSERT_EQ(AfterFirstWord, std::vector<int>{Vibration::Milliseconds(Buzz::WordFound)});
    ASSERT_GE(AfterLevel.size(), 2u);
    // The last word's buzz comes first, so the level's longer one is what the phone plays out.
    EXPECT_EQ(AfterLevel.back(), Vibration::Milliseconds(Buzz::LevelComplete));
    EXPECT_EQ(std::count(AfterLevel.begin(), AfterLevel.end(), Vibration::Milliseconds(Buzz::LevelComplete)), 1);
}

TEST_F(VibrationPlay, TheSettingsSwitchStopsThemAndIsRememberedAcrossRuns) {
    OpenWithoutAdverts();
    Tap("Canvas/Screens/home/SettingsButton");
    Wait(0.4f);
    Tap("PopupCanvas/Popups/SettingsPopup/Vibration/Track");
    EXPECT_FALSE(Vibration::IsOn());
    Tap("PopupCanvas/Popups/SettingsPopup/CloseButton");
    Wait(0.4f);
    PlayLevelOne();
    EXPECT_TRUE(AfterLevel.empty());
    // The next run reads the switch from the settings file.
    Engine::SettingsStore::ResetInstance();
    EXPECT_FALSE(Vibration::IsOn());
    EXPECT_NE(data.Read("settings.json").find("\"VibrationOn\":{\"i\":0}"), std::string::npos);
}

}  // namespace
}  // namespace Lexiweave::App
