// Interstitials in the word game as a player meets them: none over a new
// player's first two levels, none as an unfinished level opens again, none
// within a minute of the previous one; the controller's countdown falls on
// regardless. The adverts speak Romanian whatever the device's language, and
// every rewarded offer carries a video mark.

#include <gtest/gtest.h>

#include "MainGridPlaying.h"
#include "engine/io/Device.h"
#include "engine/ui/Text.h"
#include "platform/PopupService.h"
#include "platform/SimulatedAdverts.h"
#include "word/menus/RewardAdButton.h"

using namespace Engine;

namespace Lexiweave::App {
namespace {

struct MainGridAdverts : MainGridPlaying {
    ~MainGridAdverts() override { Device::SetLanguageOverride(""); }

    Platform::SimulatedAdverts* Adverts() { return world.FindObjectOfType<Platform::SimulatedAdverts>(); }
    bool InterstitialShowing() { return Adverts() && Adverts()->IsOverlayShowing(); }
    std::string OverlayText(const char* label) {
        SceneObject* o = world.Find("AdvertCanvas/Adverts/advert_overlay/" + std::string(label));
        return o ? o->GetComponent<Text>()->GetText() : "<no " + std::string(label) + ">";
    }
    void CloseAdvert() {
        Wait(2.5f);
        Play("0 down 540 960\n1 up 540 960\n");
        ASSERT_FALSE(InterstitialShowing());
    }
    int Countdown() { return GameController::Instance()->NumLevelsTillAdShows(); }
    int LevelNumber() { return GameController::Instance()->CurrentActiveLevel()->levelData->GameLevelNumber; }
    // Before Open: a player past the first levels' grace (two levels completed, counted by the adverts).
    void PastTheGrace() { data.Write("settings.json", R"({"AdvertGraceWordLevels":{"i":2}})"); }
    // Finishes the level on screen and presses the popup's next-level button.
    void FinishAndPlayNext() {
        SpellRemainingWords();
        Wait(1.5f);
        Tap("PopupCanvas/Popups/LevelCompletePopup/NextLevelButton");
        Wait(0.6f);
    }
    // Before Open: a catalogue of `count` levels of one word each, quick to finish.
    void UseOneWordLevels(int count) {
        std::vector<std::string> files;
        std::vector<std::pair<std::string, std::string>> levels;
        for (int i = 1; i <= count; ++i) {
            const std::string id = "am" + std::to_string(i);
            files.push_back("word/custom/" + id + ".json");
            levels.emplace_back(id, R"({"id":")" + id + R"(","type":0,"letters":"AM","rowCount":1,"colCount":2,)"
                                    R"("words":[{"word":"AM","vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[]}]})");
        }
        UseCatalogue(files, levels);
    }
};

TEST_F(MainGridAdverts, ANewPlayersFirstTwoLevelsOpenWithoutAnInterstitialAndTheThirdMayShowOne) {
    Open();
    PlayNextFromHome();
    ASSERT_EQ(LevelNumber(), 1);
    EXPECT_FALSE(InterstitialShowing()) << "an advert covers level 1 before the first move";
    EXPECT_EQ(Countdown(), -1) << "the countdown falls as designed";

    FinishAndPlayNext();
    ASSERT_EQ(LevelNumber(), 2);
    EXPECT_FALSE(InterstitialShowing());
    EXPECT_EQ(Countdown(), -2);

    FinishAndPlayNext();
    ASSERT_EQ(LevelNumber(), 3);
    EXPECT_TRUE(InterstitialShowing()) << "two levels completed: the grace is over";
    EXPECT_EQ(Countdown(), 2);
}

// Level 3 was begun in an earlier run and left unfinished; the countdown is due.
TEST_F(MainGridAdverts, ReopeningAnUnfinishedLevelShowsNone) {
    PastTheGrace();
    const std::vector<std::string> files = CatalogueLevelFiles();
    ASSERT_GE(files.size(), 3u);
    std::string levels;
    for (size_t i = 0; i < 3; ++i)
        levels += std::string(i ? "," : "") + "{\"id\":\"" + ReadLevel(files[i]).Id() + "\",\"data\":{\"completed\":" +
                  (i < 2 ? "true" : "false") + "}}";
    data.Write("save.json", "{\"save\":{\"levels\":[" + levels +
                                "],\"coins\":500,\"game_points\":0,\"num_levels_till_ad_shown\":0}}");
    Open();
    PlayNextFromHome();
    ASSERT_EQ(LevelNumber(), 3);
    EXPECT_FALSE(InterstitialShowing()) << "the level the player left opens again behind an advert";
    EXPECT_EQ(Countdown(), -1);

    // Out to the home screen and back in: the same level, still none.
    Tap("Canvas/TopBar/BackButton/Button");
    Wait(0.6f);
    PlayNextFromHome();
    ASSERT_EQ(LevelNumber(), 3);
    EXPECT_FALSE(InterstitialShowing());
    EXPECT_EQ(Countdown(), -2);
}

TEST_F(MainGridAdverts, AMinutePassesBetweenInterstitials) {
    PastTheGrace();
    UseOneWordLevels(6);
    Open();
    PlayNextFromHome();
    ASSERT_TRUE(InterstitialShowing());
    const double shownAt = world.Time().unscaledTime;
    CloseAdvert();
    FinishAndPlayNext();
    FinishAndPlayNext();
    EXPECT_EQ(Countdown(), 0);
    FinishAndPlayNext();  // the fourth level start asks again
    ASSERT_EQ(LevelNumber(), 4);
    ASSERT_LT(world.Time().unscaledTime - shownAt, 60) << "the levels took too long to show the spacing";
    EXPECT_FALSE(InterstitialShowing()) << "a second advert within the minute";
    EXPECT_EQ(Countdown(), -1);

    Wait(float(60 - (world.Time().unscaledTime - shownAt)) + 1);
    FinishAndPlayNext();
    ASSERT_EQ(LevelNumber(), 5);
    EXPECT_TRUE(InterstitialShowing()) << "the minute is over";
    EXPECT_EQ(Countdown(), 2);
}

TEST_F(MainGridAdverts, AdvertsSpeakRomanianOnAnEnglishDevice) {
    Device::SetLanguageOverride("en");
    PastTheGrace();
    Open();
    PlayNextFromHome();
    ASSERT_TRUE(InterstitialShowing());
    EXPECT_EQ(OverlayText("caption"), "Reclamă");
    EXPECT_EQ(OverlayText("countdown"), "Poți închide în 2");
    CloseAdvert();

    Wait(2.0f);  // the rewarded advert loads
    Tap("Canvas/Screens/game/RewardAdButton");
    ASSERT_TRUE(InterstitialShowing());
    EXPECT_EQ(OverlayText("caption"), "Reclamă cu recompensă");
    EXPECT_EQ(OverlayText("countdown"), "Recompensa în 5");
    Wait(5.5f);
    EXPECT_EQ(OverlayText("countdown"), "Recompensă primită! Apasă pentru a închide");
}

// The game screen's GRATIS button and the not-enough-coins popup's "+25 GRATIS" offer.
TEST_F(MainGridAdverts, EveryRewardedOfferShowsAVideoMark) {
    SaveCompletedLevels(0, 5);
    Open();
    PlayNextFromHome();
    Wait(2.0f);  // the rewarded advert loads
    Tap("Canvas/Screens/game/HintButton");
    Wait(0.3f);
    ASSERT_EQ(Platform::PopupService::Instance()->TopPopup()->popupId, "not_enough_coins");
    for (const char* offer : {"Canvas/Screens/game/RewardAdButton", "PopupCanvas/Popups/NotEnoughCoinsPopup/AdvertButton"}) {
        SCOPED_TRACE(offer);
        SceneObject* button = world.Find(offer);
        ASSERT_NE(button, nullptr);
        ASSERT_NE(button->GetComponent<RewardAdButton>(), nullptr);
        SceneObject* mark = button->Find("VideoMark/Play");
        ASSERT_NE(mark, nullptr) << "the offer does not say that it plays a video";
        EXPECT_TRUE(mark->ActiveInHierarchy());
        EXPECT_EQ(mark->GetComponent<Text>()->GetText(), "▶");
    }
}

}  // namespace
}  // namespace Lexiweave::App
