/*
 * Checks how a list of command-line arguments becomes an Options value: the defaults, both ways of
 * giving a value, the settings that follow from other options, and the refusals. The parsing tests
 * go through the local Parse, whose empty optional means the arguments were refused. Nothing is
 * opened or run, so paths and addresses are only compared as strings.
 */
#include "app/Options.h"

#include <gtest/gtest.h>

namespace Lexiweave::App {
namespace {

// Keeps the error string out of tests that expect success. A caller that passes errorOut has it
// overwritten even when parsing succeeds.
std::optional<Options> Parse(std::vector<std::string> args, std::string* errorOut = nullptr) {
    std::string error;
    auto o = Options::Parse(args, error);
    if (errorOut) *errorOut = error;
    return o;
}

TEST(Options, DefaultsWithNoArguments) {
    auto o = Parse({});
    ASSERT_TRUE(o);
    EXPECT_FALSE(o->Windowless());
    EXPECT_EQ(o->FrameLimit(), 0);
    EXPECT_EQ(o->width, 1080);
    EXPECT_EQ(o->height, 1920);
    EXPECT_FALSE(o->sizeGiven);  // a window opens at a size that fits the screen
    EXPECT_EQ(o->fps, 60);
    EXPECT_FALSE(o->seed);
    EXPECT_TRUE(o->replay.empty());
    EXPECT_TRUE(o->advertsAvailable);
}

TEST(Options, ReadsEveryOption) {
    // Covers a value as the next argument, a value joined with an equals sign (--content-dir) and
    // flags without one. Values such as 720x1280 and 30 fps differ from the defaults, so an option
    // that was dropped shows up.
    auto o = Parse({"--headless", "--frames", "30", "--screenshot", "out.png", "--size", "720x1280", "--scene",
                    "ui-demo", "--data-dir", "/tmp/d", "--content-dir=/tmp/c", "--lang", "ro", "--seed", "42",
                    "--fps", "30", "--replay", "walk.txt", "--ads", "never", "--questions-url",
                    "https://example.org/quiz.xml", "--check-layout"});
    ASSERT_TRUE(o);
    EXPECT_TRUE(o->headless);
    EXPECT_TRUE(o->checkLayout);
    EXPECT_TRUE(o->sizeGiven);
    EXPECT_EQ(o->frames, 30);
    EXPECT_EQ(o->screenshot, "out.png");
    EXPECT_EQ(o->width, 720);
    EXPECT_EQ(o->height, 1280);
    EXPECT_EQ(o->scene, "ui-demo");
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->contentDir, "/tmp/c");
    EXPECT_EQ(o->lang, "ro");
    // An empty optional never equals a plain value, so this also proves that a seed was set.
    EXPECT_EQ(o->seed, 42u);
    EXPECT_EQ(o->fps, 30);
    EXPECT_EQ(o->replay, "walk.txt");
    EXPECT_FALSE(o->advertsAvailable);
    EXPECT_EQ(o->questionsUrl, "https://example.org/quiz.xml");
}

TEST(Options, AScreenshotRunsOneFrameWithoutAWindowUnlessToldOtherwise) {
    auto shot = Parse({"--screenshot", "a.png"});
    ASSERT_TRUE(shot);
    EXPECT_TRUE(shot->Windowless());
    EXPECT_EQ(shot->FrameLimit(), 1);
    // An explicit count wins over the single frame a screenshot implies: 30 here, not 1.
    auto longer = Parse({"--screenshot", "a.png", "--frames", "30"});
    ASSERT_TRUE(longer);
    EXPECT_EQ(longer->FrameLimit(), 30);
    auto check = Parse({"--check-layout"});
    ASSERT_TRUE(check);
    EXPECT_TRUE(check->Windowless());
    EXPECT_EQ(check->FrameLimit(), 1);
}

TEST(Options, RejectsBadCommandLinesNamingTheOption) {
    struct Case {
        std::vector<std::string> args;
        std::string inError;
    };
    // inError is a substring: a short entry pins only the option's name, a longer one the wording
    // too. "12abc" starts with a valid number, so it catches a parser that stops at the first
    // non-digit; "99999x100" is well formed and is refused for its size.
    const Case cases[] = {
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames"},
        {{"--frames", "-3"}, "--frames"},
        {{"--frames", "12abc"}, "--frames"},
        {{"--size", "1080"}, "--size"},
        {{"--size", "0x100"}, "--size"},
        {{"--size", "x1920"}, "--size"},
        {{"--size", "99999x100"}, "--size"},
        {{"--fps", "0"}, "--fps"},
        {{"--seed", "-1"}, "--seed"},
        {{"--screenshot", ""}, "--screenshot"},
        {{"--replay"}, "--replay needs a value"},
        {{"--ads", "sometimes"}, "--ads: 'sometimes' is not always or never"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--check-layout=1"}, "--check-layout takes no value"},
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"frames"}, "unknown option 'frames'"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(Parse(c.args, &error)) << c.args[0];
        EXPECT_NE(error.find(c.inError), std::string::npos) << "error was: " << error;
    }
}

TEST(Options, HelpListsEveryOption) {
    std::string help = Options::HelpText();
    for (const char* option : {"--help", "--headless", "--frames", "--screenshot", "--size", "--scene", "--data-dir",
                               "--content-dir", "--lang", "--seed", "--fps", "--questions-url", "--check-layout"})
        EXPECT_NE(help.find(option), std::string::npos) << option;
}

}  // namespace
}  // namespace Lexiweave::App
