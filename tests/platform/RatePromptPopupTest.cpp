/*
 * Drives the rating prompt through wins, requests and its buttons, and checks when it appears and
 * which answers silence it for good. A request counts only if a win was noted since the last
 * counted one, and every requestsPerPrompt-th counted request shows the prompt. The count and the
 * answer live in the settings store, so resetting its instance stands for a restart of the game.
 * Each test gets its own temporary data folder, world and UI.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Device.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "platform/RatePromptPopup.h"
#include "support/TempDir.h"

using Platform::RatePrompt;
using Platform::RatePromptPopup;

namespace {

struct RatePromptTest : ::testing::Test {
    RatePromptTest() {
        Engine::DataFolder::SetRoot(dir.Path());
        // Reset after the root is set, so that no settings held from an earlier test carry over
        // into this one.
        Engine::SettingsStore::ResetInstance();
        Engine::Device::SetLanguageOverride("en");
    }
    ~RatePromptTest() override {
        Engine::Device::SetLanguageOverride("");
        Engine::SettingsStore::ResetInstance();
        Engine::DataFolder::SetRoot({});
    }
    RatePromptPopup& Make() { return Engine::SceneObject::Create("RatePrompt").AddComponent<RatePromptPopup>(); }
    // A request after a win, as a won round's way back to the menu makes.
    static void RequestAfterWin(RatePromptPopup& prompt) {
        prompt.NoteWin();
        RatePrompt::Instance()->RequestPrompt();
    }
    // Asks n times, each after a win, and answers which of the requests showed the prompt (1-based).
    std::vector<int> Ask(RatePromptPopup& prompt, int from, int to) {
        std::vector<int> shown;
        for (int i = from; i <= to; ++i) {
            RequestAfterWin(prompt);
            if (prompt.IsShowing()) {
                shown.push_back(i);
                // Closes the prompt without a final answer, so that later requests can show it
                // again.
                prompt.Later();
            }
        }
        return shown;
    }
    void Click(Engine::SceneObject* button) {
        world.Step(0.02f);  // places the canvas
        const Engine::Vec2 at = button->Transform().WorldPosition();
        world.GetInput().PushPointer({Engine::PointerEvent::Kind::Down, 0, at, false});
        // Down and up are pushed in separate steps, so the button sees a press in one frame and
        // the release in a later one, at the same point.
        world.Step(0.02f);
        world.GetInput().PushPointer({Engine::PointerEvent::Kind::Up, 0, at, false});
        world.Step(0.02f);
    }

    TestSupport::TempDir dir;
    Engine::World world;
    // Declared after world, which it refers to, and therefore destroyed before it.
    Engine::UIRuntime ui{world};
};

}  // namespace

TEST_F(RatePromptTest, ShowsOnEveryFifthRequestUntilAnswered) {
    RatePromptPopup& prompt = Make();
    EXPECT_EQ(RatePrompt::Instance(), &prompt);
    EXPECT_EQ(Ask(prompt, 1, 12), (std::vector<int>{5, 10}));

    // The count survives a restart of the game.
    Engine::SettingsStore::ResetInstance();
    // Requests 11 and 12 were already counted, so 13 to 15 complete the next five. Had the count
    // been lost, it would stand at only 3 here and nothing would show.
    EXPECT_EQ(Ask(prompt, 13, 15), (std::vector<int>{15}));
}

TEST_F(RatePromptTest, OnlyARequestAfterAWinCountsAndAWinCountsOnce) {
    RatePromptPopup& prompt = Make();
    prompt.requestsPerPrompt = 2;
    for (int i = 0; i < 6; ++i) RatePrompt::Instance()->RequestPrompt();
    EXPECT_FALSE(prompt.IsShowing()) << "no win yet";
    EXPECT_EQ(Engine::SettingsStore::Instance().GetInt(RatePromptPopup::RequestsKey), 0);
    // This win makes the first request count as 1; the request after it has no new win and adds
    // nothing. The second win brings the count to 2, which shows the prompt.
    RequestAfterWin(prompt);
    RatePrompt::Instance()->RequestPrompt();
    EXPECT_FALSE(prompt.IsShowing()) << "one win, one counted request";
    RequestAfterWin(prompt);
    EXPECT_TRUE(prompt.IsShowing());
}

TEST_F(RatePromptTest, RateOpensTheStoreAndNeverAsksAgain) {
    // Must exist before the click, so that it records the address being opened.
    Engine::UrlRecorder urls;
    RatePromptPopup& prompt = Make();
    prompt.storeAddress = "https://example.org/store/our-game";
    for (int i = 0; i < 5; ++i) RequestAfterWin(prompt);
    ASSERT_TRUE(prompt.IsShowing());
    Click(prompt.RateButton());
    EXPECT_FALSE(prompt.IsShowing());
    EXPECT_EQ(urls.Last(), "https://example.org/store/our-game");

    Engine::SettingsStore::ResetInstance();
    EXPECT_TRUE(Ask(prompt, 1, 20).empty());
}

TEST_F(RatePromptTest, NeverIsKeptAndLaterIsNot) {
    RatePromptPopup& prompt = Make();
    for (int i = 0; i < 5; ++i) RequestAfterWin(prompt);
    prompt.LaterButton()->GetComponent<Engine::Button>()->Press();
    EXPECT_FALSE(prompt.IsShowing());
    // Later leaves the prompt active, so five more counted requests show it again.
    for (int i = 0; i < 5; ++i) RequestAfterWin(prompt);
    ASSERT_TRUE(prompt.IsShowing());
    prompt.NeverButton()->GetComponent<Engine::Button>()->Press();
    EXPECT_FALSE(prompt.IsShowing());
    Engine::SettingsStore::ResetInstance();
    // Read through a fresh instance, so the answer must have been stored and not just held in
    // memory.
    EXPECT_EQ(Engine::SettingsStore::Instance().GetInt(RatePromptPopup::AnsweredKey), 1);
    EXPECT_TRUE(Ask(prompt, 1, 10).empty());
}

TEST_F(RatePromptTest, SpeaksTheDeviceLanguage) {
    struct Case {
        const char* language;
        const char* rate;
        const char* messageStart;
    };
    const Case cases[] = {
        {"ro", "Notează", "Îți place jocul?"},
        {"es", "Valorar", "¿Te gusta el juego?"},
        {"pt", "Rate", "Enjoying the game?"},
    };
    // One prompt serves all the languages, so its texts must be chosen when it is shown, not when
    // it is made. With one request per prompt, each win shows it. Portuguese has no texts of its
    // own and gets the English ones.
    RatePromptPopup& prompt = Make();
    prompt.requestsPerPrompt = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        Engine::Device::SetLanguageOverride(c.language);
        RequestAfterWin(prompt);
        ASSERT_TRUE(prompt.IsShowing());
        // rfind with position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(prompt.Message().rfind(c.messageStart, 0), 0u) << prompt.Message();
        EXPECT_EQ(prompt.RateButton()->Find("Text")->GetComponent<Engine::Text>()->GetText(), c.rate);
        prompt.Later();
    }
}

TEST_F(RatePromptTest, TheServiceGoesWithItsObject) {
    RatePromptPopup& prompt = Make();
    // The reference prompt is dead after this line; only the service pointer may be looked at.
    world.DestroyImmediate(prompt.Owner());
    EXPECT_EQ(RatePrompt::Instance(), nullptr);
}
