// The privacy policy ships with the game as text and is read in a scrolling
// panel opened from the settings, not through an address in the browser.

#include <gtest/gtest.h>

#include <algorithm>

#include "MainGridFixture.h"
#include "common/ScrollingText.h"
#include "engine/io/Device.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/Font.h"
#include "engine/ui/SceneLookup.h"
#include "engine/ui/Text.h"
#include "platform/PopupService.h"
#include "support/LogCapture.h"
#include "word/menus/PrivacyPolicyPopup.h"

using namespace Engine;

namespace Lexiweave::App {
namespace {

constexpr const char* kPanel = "PopupCanvas/Popups/PrivacyPolicyPopup";

struct MainGridPrivacy : MainGridFixture {
    UrlRecorder urls;

    void OpenPolicy() {
        Tap("Canvas/Screens/home/SettingsButton");
        Wait(0.4f);
        Tap("PopupCanvas/Popups/SettingsPopup/PrivacyButton");
        Wait(0.4f);
    }
    bool PanelShowing() {
        auto* popups = Platform::PopupService::Instance();
        return popups->IsAnyPopupShowing() && popups->TopPopup()->popupId == "privacy";
    }
    ScrollingText& Body() { return *Get<ScrollingText>(std::string(kPanel) + "/Page"); }
    std::string Shown() { return Get<Text>(std::string(kPanel) + "/Page/Text")->GetText(); }
};

TEST_F(MainGridPrivacy, ThePolicyOpensInTheGameAndScrollsToItsEnd) {
    Open();
    OpenPolicy();
    ASSERT_TRUE(PanelShowing()) << "the privacy button opened no panel";
    EXPECT_EQ(urls.Count(), 0) << "the browser was sent to " << urls.Last();
    const std::string policy = TextAsset("word/ro/privacy.txt").Read().value_or("");
    ASSERT_FALSE(policy.empty());
    EXPECT_EQ(Shown().substr(0, 30), policy.substr(0, 30));

    // Every line fits the page, and the lines hold the policy's words and paragraphs as written.
    ScrollingText& body = Body();
    Text& label = *body.label;
    auto font = Font::Get(label.FontSize(), label.Bold());
    ASSERT_NE(font, nullptr);
    // Line breaks become spaces, runs of spaces one.
    auto words = [](const std::string& text) {
        std::string out;
        for (char c : text) {
            const char d = c == '\n' ? ' ' : c;
            if (!(d == ' ' && (out.empty() || out.back() == ' '))) out += d;
        }
        while (!out.empty() && out.back() == ' ') out.pop_back();
        return out;
    };
    std::string joined;
    int blankLines = 0;
    for (const std::string& line : body.Lines()) {
        EXPECT_LE(font->MeasureWidth(line), label.Transform().SizeDelta().x) << line;
        joined += line + " ";
        blankLines += line.empty();
    }
    EXPECT_EQ(words(joined), words(policy));
    int paragraphBreaks = 0;
    for (size_t at = policy.find("\n\n"); at != std::string::npos; at = policy.find("\n\n", at + 2)) ++paragraphBreaks;
    EXPECT_EQ(blankLines, paragraphBreaks) << "paragraphs run together";
    ASSERT_GT(int(body.Lines().size()), body.LinesInView()) << "the policy fits one page: nothing to scroll";

    // A finger moving up brings later lines; the end shows the policy's last line.
    const Vec2 page = ReferencePoint(std::string(kPanel) + "/Page");
    const std::string x = std::to_string(page.x);
    for (int i = 0; i < 6 && body.FirstLine() < body.LastFirstLine(); ++i)
        Play("0 down " + x + " 1200\n4 move " + x + " 900\n8 move " + x + " 500\n10 up " + x + " 500\n");
    EXPECT_EQ(body.FirstLine(), body.LastFirstLine());
    EXPECT_NE(Shown().find(body.Lines().back()), std::string::npos);

    // Closed and opened again, it starts at the top.
    Tap(std::string(kPanel) + "/CloseButton");
    Wait(0.4f);
    EXPECT_FALSE(PanelShowing());
    Tap("PopupCanvas/Popups/SettingsPopup/PrivacyButton");
    Wait(0.4f);
    EXPECT_EQ(body.FirstLine(), 0);
}

// A policy that cannot be read says so in one sentence, with a warning.
TEST_F(MainGridPrivacy, AMissingPolicySaysItCannotBeRead) {
    Open();
    auto* popup = SceneLookup::Get<PrivacyPolicyPopup>(*world.Find("PopupCanvas/Popups"), "PrivacyPolicyPopup");
    ASSERT_NE(popup, nullptr);
    popup->textAsset = "word/ro/no-such-policy.txt";
    TestSupport::LogCapture log;
    OpenPolicy();
    ASSERT_TRUE(PanelShowing());
    std::string shown = Shown();
    std::replace(shown.begin(), shown.end(), '\n', ' ');
    EXPECT_EQ(shown, "Politica de confidențialitate nu poate fi citită acum. Încearcă din nou mai târziu.");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "no-such-policy.txt"));
}

}  // namespace
}  // namespace Lexiweave::App
