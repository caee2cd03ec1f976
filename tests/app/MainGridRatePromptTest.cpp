// The rating prompt in the word game: never as the game opens, asked once a
// completed level's popup closes (a completed level is the word game's win),
// in Romanian whatever the device speaks.

#include <gtest/gtest.h>

#include "MainGridPlaying.h"
#include "engine/io/Device.h"
#include "platform/RatePromptPopup.h"

namespace Lexiweave::App {
namespace {

struct MainGridRatePrompt : MainGridPlaying {
    ~MainGridRatePrompt() override { Engine::Device::SetLanguageOverride(""); }

    Platform::RatePromptPopup* Prompt() { return world.FindObjectOfType<Platform::RatePromptPopup>(); }
    bool Prompting() { return Prompt() && Prompt()->IsShowing(); }
    // Before Open: one counted request short of the prompt's turn, and levels of one word each.
    void Prepare(int levels) {
        data.Write("settings.json", R"({"RatePromptRequests":{"i":4}})");
        std::vector<std::string> files;
        std::vector<std::pair<std::string, std::string>> custom;
        for (int i = 1; i <= levels; ++i) {
            const std::string id = "am" + std::to_string(i);
            files.push_back("word/custom/" + id + ".json");
            custom.emplace_back(id, R"({"id":")" + id + R"(","type":0,"letters":"AM","rowCount":1,"colCount":2,)"
                                    R"("words":[{"word":"AM","vertical":false,"rowIndex":0,"colIndex":0,"coinIndices":[]}]})");
        }
        UseCatalogue(files, custom);
    }
    void FinishAndClose(const char* button) {
        SpellRemainingWords();
        Wait(1.5f);
        Tap(std::string("PopupCanvas/Popups/LevelCompletePopup/") + button);
        Wait(0.6f);
    }
};

TEST_F(MainGridRatePrompt, ACompletedLevelIsTheWinAfterWhichTheGameAsksInRomanian) {
    Engine::Device::SetLanguageOverride("en");
    Prepare(2);
    Open();
    EXPECT_FALSE(Prompting()) << "at start-up";
    PlayNextFromHome();
    EXPECT_FALSE(Prompting()) << "as a level starts";
    FinishAndClose("NextLevelButton");
    ASSERT_TRUE(Prompting()) << "after a completed level";
    EXPECT_EQ(Prompt()->Message(), "Îți place jocul? Acordă-i o notă în magazin, ne ajută mult!");
}

}  // namespace
}  // namespace Lexiweave::App
