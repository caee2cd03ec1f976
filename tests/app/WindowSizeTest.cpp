#include <gtest/gtest.h>

#include <optional>

#include "app/WindowSize.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SettingsStore.h"
#include "support/TempDir.h"

namespace {

using Lexiweave::App::WindowSize::Choose;
using Lexiweave::App::WindowSize::Size;

// The window opens at the size asked for, else the one it was left at while
// that fits the screen, else a 9:16 window within 90% of the usable height:
// on an 800-point screen no part of it is cut off.
TEST(WindowSize, OpensAtASizeThatFitsTheScreen) {
    struct Case {
        const char* what;
        std::optional<Size> asked, remembered, usable;
        Size want;
    };
    const Case cases[] = {
        {"an 800-point laptop screen", {}, {}, Size{1280, 770}, {389, 693}},
        {"a 1080p screen", {}, {}, Size{1920, 1040}, {526, 936}},
        {"a tall screen: no taller than 960", {}, {}, Size{2560, 1400}, {540, 960}},
        {"a narrow screen: within its width too", {}, {}, Size{400, 1000}, {360, 640}},
        {"the size it was left at", {}, Size{700, 900}, Size{1920, 1040}, {700, 900}},
        {"a remembered size too large for this screen", {}, Size{700, 1000}, Size{1280, 770}, {389, 693}},
        {"a remembered size too small to use", {}, Size{50, 40}, Size{1920, 1040}, {526, 936}},
        {"--size wins", Size{1280, 800}, Size{700, 900}, Size{1280, 770}, {1280, 800}},
        {"no screen known", {}, {}, {}, {540, 960}},
        {"no screen known, a remembered size", {}, Size{600, 800}, {}, {600, 800}},
    };
    for (const Case& c : cases) {
        const Size got = Choose(c.asked, c.remembered, c.usable);
        EXPECT_EQ(got.width, c.want.width) << c.what;
        EXPECT_EQ(got.height, c.want.height) << c.what;
        if (!c.asked && !c.remembered && c.usable) {
            EXPECT_LE(got.height, c.usable->height * 0.9f + 1) << c.what;
        }
    }
}

// The size a window was left at is there at the next start; a kept value
// that is no size (an edited file) is none.
TEST(WindowSize, TheSizeLeftAtSurvivesARestart) {
    TestSupport::TempDir data;
    Engine::DataFolder::SetRoot(data.Path());
    Engine::SettingsStore::ResetInstance();
    EXPECT_FALSE(Lexiweave::App::WindowSize::Remembered());
    Lexiweave::App::WindowSize::Remember({500, 600});
    EXPECT_TRUE(Engine::SettingsStore::Instance().SaveChanges());
    Engine::SettingsStore::ResetInstance();  // the next run
    EXPECT_EQ(Lexiweave::App::WindowSize::Remembered(), (Size{500, 600}));
    Engine::SettingsStore::Instance().SetInt("WindowWidth", -40);
    EXPECT_FALSE(Lexiweave::App::WindowSize::Remembered());
    Engine::SettingsStore::ResetInstance();
    Engine::DataFolder::SetRoot({});
}

}  // namespace
