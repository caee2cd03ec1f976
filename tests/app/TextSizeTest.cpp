// The player's text size, one for both games: chosen in the word game's
// SETĂRI or on the quiz's menu (which has no settings of its own), it enlarges the
// open screen at once (the same objects, laid out again), is kept in the
// settings file across a restart, and at 150% the home screen still has no
// text off the screen, over another or out of its button.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MainGridFixture.h"
#include "app/LayoutCheck.h"
#include "engine/io/Device.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "platform/Comfort.h"
#include "support/LogCapture.h"

namespace Lexiweave::App {
namespace {

constexpr const char* kPlayCaption = "Canvas/Screens/home/PlayButton/Caption";
constexpr const char* kStep = "PopupCanvas/Popups/SettingsPopup/TextSize/Step";

struct TextSizeChoice : MainGridFixture {
    // What the layout checker finds crowded on the frame drawn now.
    std::vector<std::string> Crowded() {
        Engine::DrawList list;
        Engine::DrawListBuilder::Build(world, list);
        std::vector<std::string> crowded;
        for (const std::string& p : LayoutCheck::Problems(world))
            if (p.find(" overlaps ") != std::string::npos || p.find(" leaves the screen") != std::string::npos ||
                p.find(" spills out of ") != std::string::npos)
                crowded.push_back(p);
        return crowded;
    }
    void Open() {
        SceneOptions options;
        options.advertsAvailable = false;
        MainGridFixture::Open(options);
    }
};

TEST_F(TextSizeChoice, StepsThroughTheSizesEnlargesTheOpenScreenAndIsKeptAcrossARestart) {
    world.SetScreenSize({360, 800});
    Open();
    Engine::Text* play = Get<Engine::Text>(kPlayCaption);
    ASSERT_NE(play, nullptr);
    const int authored = play->DrawnSize();

    Tap("Canvas/Screens/home/SettingsButton");
    Wait(0.4f);
    ASSERT_NE(world.Find(kStep), nullptr);
    Engine::Text* shown = Get<Engine::Text>(std::string(kStep) + "/Caption");
    EXPECT_EQ(shown->GetText(), "100%");
    const std::pair<int, const char*> steps[] = {{125, "125%"}, {150, "150%"}};
    for (const auto& [percent, caption] : steps) {
        Tap(kStep);
        Frames(2);
        EXPECT_EQ(Platform::Comfort::TextSize(), percent);
        EXPECT_EQ(shown->GetText(), caption);
    }
    // The screen behind the popup grew where it stands: the same label, drawn larger.
    EXPECT_EQ(Get<Engine::Text>(kPlayCaption), play);
    EXPECT_GT(play->DrawnSize(), authored);
    EXPECT_NE(data.Read("settings.json").find("\"TextSize\":{\"i\":150}"), std::string::npos);

    // A restart reads it from the settings file.
    Tap("PopupCanvas/Popups/SettingsPopup/CloseButton");
    Wait(0.4f);
    Engine::SettingsStore::ResetInstance();
    Engine::TextScale::SetFactor(1);
    world.Scenes().LoadImmediate("Main_Grid");
    Frames(3);
    EXPECT_EQ(Engine::TextScale::Factor(), 1.5f);
    play = Get<Engine::Text>(kPlayCaption);
    ASSERT_NE(play, nullptr);
    EXPECT_GT(play->DrawnSize(), authored);
    const std::vector<std::string> crowded = Crowded();
    EXPECT_TRUE(crowded.empty()) << crowded.front();

    // And once more round: back to the size the screens were made at.
    Tap("Canvas/Screens/home/SettingsButton");
    Wait(0.4f);
    Tap(kStep);
    Frames(2);
    EXPECT_EQ(Platform::Comfort::TextSize(), 100);
    EXPECT_EQ(play->DrawnSize(), authored);
}

// The quiz's menu steps the same size: its button names it ("Aa 125%"), and
// the word game's settings then show what the quiz chose.
TEST_F(TextSizeChoice, TheQuizMenuStepsTheSameSize) {
    world.SetScreenSize({360, 800});
    Engine::Device::SetLanguageOverride("en");
    Open();
    world.Scenes().LoadImmediate("CS_StartMenu");
    Frames(3);
    const std::string step = "EnglishQuiz/TextSize";
    ASSERT_NE(world.Find(step), nullptr);
    Engine::Text* shown = Get<Engine::Text>(step + "/Text");
    EXPECT_EQ(shown->GetText(), "Aa 100%");
    Tap(step);
    Frames(2);
    EXPECT_EQ(Platform::Comfort::TextSize(), 125);
    EXPECT_EQ(shown->GetText(), "Aa 125%");
    EXPECT_EQ(Engine::TextScale::Factor(), 1.25f);

    world.Scenes().LoadImmediate("Main_Grid");
    Frames(3);
    Tap("Canvas/Screens/home/SettingsButton");
    Wait(0.4f);
    EXPECT_EQ(Get<Engine::Text>(std::string(kStep) + "/Caption")->GetText(), "125%");
    Engine::Device::SetLanguageOverride("");
}

TEST_F(TextSizeChoice, ASizeThatIsNoneOfTheChoicesIsLoggedAndReadAs100) {
    for (const char* saved : {"130", "0", "-150", "100000"}) {
        Engine::SettingsStore::ResetInstance();
        data.Write("settings.json", std::string("{\"TextSize\":{\"i\":") + saved + "}}");
        TestSupport::LogCapture log;
        EXPECT_EQ(Platform::Comfort::TextSize(), 100) << saved;
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "text size")) << saved;
        Platform::Comfort::ApplyTextSize();
        EXPECT_EQ(Engine::TextScale::Factor(), 1) << saved;
    }
    TestSupport::LogCapture log;
    Platform::Comfort::SetTextSize(175);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "text size 175"));
    EXPECT_EQ(Platform::Comfort::TextSize(), 100);
}

}  // namespace
}  // namespace Lexiweave::App
