/*
 * Checks input replays from text to a whole run. Parse turns lines into events ordered by frame,
 * Feed converts the points of one frame's events to screen positions and pushes them into Input,
 * and App::Run plays a file into a scene. Bad input yields no replay and an error text, which
 * App::Run turns into the usage exit code.
 */
#include "app/InputReplay.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/App.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SettingsStore.h"
#include "support/FifoWatchdog.h"
#include "support/TempDir.h"

namespace Lexiweave::App {
namespace {

using Engine::Key;
using Engine::PointerEvent;
using Engine::Vec2;

TEST(InputReplay, ReadsPointerAndKeyEventsInFrameOrder) {
    std::string error;
    // The text mixes comments, a blank line, leading spaces, a tab and a CRLF ending, with frames
    // 3 and 4 written after frame 12, so both the tolerance and the sorting are tested.
    auto replay = InputReplay::Parse(
        "# open the game screen\n"
        "\n"
        "12 down 540 1300   # on the play button\n"
        "12 up 540 1300\n"
        "3 key back down\n"
        "  4\tkey back up\r\n"
        "20 move 10.5 -4\n",
        error);
    ASSERT_TRUE(replay) << error;
    const auto& e = replay->Events();
    ASSERT_EQ(e.size(), 5u);
    // Sorted by frame; the two events of frame 12 keep their file order.
    EXPECT_EQ(e[0].frame, 3);
    EXPECT_TRUE(e[0].isKey);
    EXPECT_EQ(e[0].key, Key::Back);
    EXPECT_TRUE(e[0].keyDown);
    EXPECT_EQ(e[1].frame, 4);
    EXPECT_FALSE(e[1].keyDown);
    EXPECT_EQ(e[2].pointer, PointerEvent::Kind::Down);
    EXPECT_EQ(e[3].pointer, PointerEvent::Kind::Up);
    // Parse keeps the point as written, with y still down; scaling and flipping wait until Feed
    // knows the screen size.
    EXPECT_EQ(e[2].position, (Vec2{540, 1300}));
    EXPECT_EQ(e[4].pointer, PointerEvent::Kind::Move);
    EXPECT_EQ(e[4].position, (Vec2{10.5f, -4}));
    EXPECT_EQ(replay->LastFrame(), 20);
}

TEST(InputReplay, AnEmptyFileHasNoEvents) {
    std::string error;
    auto replay = InputReplay::Parse("# nothing yet\n\n", error);
    ASSERT_TRUE(replay);
    EXPECT_TRUE(replay->Events().empty());
    // Negative frame numbers are refused, so -1 cannot be mistaken for the frame of a real event.
    EXPECT_EQ(replay->LastFrame(), -1);
}

TEST(InputReplay, RejectsMalformedLinesNamingTheLine) {
    struct Case {
        const char* text;
        // Only a fragment of the message, so the rest of its wording may change.
        const char* inError;
    };
    const Case cases[] = {
        {"down 1 2", "line 1: 'down' is not a frame number"},
        {"-1 down 1 2", "line 1"},
        {"1", "line 1: an event is missing"},
        {"\n\n5 tap 1 2", "line 3: unknown event 'tap'"},
        {"5 down 1", "line 1: a pointer event"},
        {"5 down 1 2 3", "line 1: a pointer event"},
        {"5 down x 2", "is not a position"},
        {"5 down 1 nan", "is not a position"},
        {"5 key escape down", "unknown key 'escape'"},
        {"5 key back pressed", "a key goes down or up"},
        {"5 key back", "a key event reads"},
        {"1.5 down 1 2", "'1.5' is not a frame number"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputReplay::Parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.inError), std::string::npos) << c.text << " gave: " << error;
    }
}

TEST(InputReplay, ReferencePointsLandWhereTheCanvasDrawsThem) {
    struct Case {
        Vec2 screen;
        Vec2 reference;
        Vec2 expected;  // y up, origin bottom-left
    };
    // The scale is the smaller of width / 1080 and height / 1920, and the bands share what is left
    // equally. At 1080x960 that is min(1, 0.5) = 0.5, so the canvas is 540 wide and x = 1080 lands
    // at 270 + 540 = 810.
    const Case cases[] = {
        // The reference size itself: only y flips.
        {{1080, 1920}, {0, 0}, {0, 1920}},
        {{1080, 1920}, {540, 1500}, {540, 420}},
        // Half size: everything halves.
        {{540, 960}, {1080, 1920}, {540, 0}},
        // A wider screen: letterboxed left and right (scale 0.5, 270 px each side).
        {{1080, 960}, {0, 0}, {270, 960}},
        {{1080, 960}, {1080, 1920}, {810, 0}},
        // A taller screen: bands above and below (scale 1, 120 px each).
        {{1080, 2160}, {540, 0}, {540, 2040}},
    };
    for (const Case& c : cases) {
        Vec2 p = InputReplay::ReferenceToScreen(c.reference, c.screen);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3) << c.screen.x << "x" << c.screen.y;
    }
}

TEST(InputReplay, FeedsOnlyTheEventsOfTheGivenFrame) {
    std::string error;
    auto replay = InputReplay::Parse("2 down 0 0\n2 move 1080 1920\n3 up 0 0\n2 key submit down\n", error);
    ASSERT_TRUE(replay) << error;
    Engine::Input input;
    // Frame 1 has no events. Input is read after BeginFrame here and below, as pushed events are
    // collected there for the frame.
    replay->Feed(1, input, {540, 960});
    input.BeginFrame();
    EXPECT_TRUE(input.PointerEvents().empty());
    EXPECT_TRUE(input.KeyEvents().empty());

    // Half the reference size, so (1080, 1920) becomes (540, 960) and, with y flipped, (540, 0).
    // The key line stands after frame 3's in the file yet must arrive now, while the release of
    // frame 3 must not.
    replay->Feed(2, input, {540, 960});
    input.BeginFrame();
    ASSERT_EQ(input.PointerEvents().size(), 2u);
    EXPECT_EQ(input.PointerEvents()[0].kind, PointerEvent::Kind::Down);
    EXPECT_EQ(input.PointerEvents()[0].position, (Vec2{0, 960}));
    EXPECT_EQ(input.PointerEvents()[1].kind, PointerEvent::Kind::Move);
    EXPECT_EQ(input.PointerEvents()[1].position, (Vec2{540, 0}));
    ASSERT_EQ(input.KeyEvents().size(), 1u);
    EXPECT_EQ(input.KeyEvents()[0].key, Key::Submit);
}

TEST(InputReplay, AMissingFileIsABadCommandLine) {
    TestSupport::TempDir dir;
    std::string missing = (dir.Path() / "none.txt").string();
    std::string parseError;
    auto options = Options::Parse({"--headless", "--replay", missing}, parseError);
    // Options accepts the path without opening it; the missing file shows only when App::Run loads
    // it.
    ASSERT_TRUE(options);
    std::ostringstream out, err;
    EXPECT_EQ(App::Run(*options, out, err), kExitUsage);
    EXPECT_NE(err.str().find("none.txt"), std::string::npos) << err.str();

    std::string bad = (dir.Path() / "bad.txt").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // run reads it.
    std::ofstream(bad) << "1 down 1 2\n2 jump\n";
    options->replay = bad;
    std::ostringstream out2, err2;
    EXPECT_EQ(App::Run(*options, out2, err2), kExitUsage);
    EXPECT_NE(err2.str().find("bad.txt, line 2"), std::string::npos) << err2.str();
}

TEST(InputReplay, AnythingButARegularFileIsABadCommandLineAtOnce) {
    TestSupport::TempDir dir;
    std::string fifo = (dir.Path() / "replay.fifo").string();
    // Opening a FIFO for reading normally blocks until a writer comes, so Load has to turn it down
    // without waiting.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string folder = (dir.Path() / "replays").string();
    std::filesystem::create_directory(folder);
    std::string huge = (dir.Path() / "huge.txt").string();
    // resize_file needs an existing file, so an empty one is made first.
    std::ofstream(huge).close();
    // One byte more than 64 MiB (67,108,864 bytes).
    std::filesystem::resize_file(huge, (64u << 20) + 1);  // sparse
    for (const std::string& path : {std::string("/dev/zero"), fifo, folder, huge}) {
        SCOPED_TRACE(path);
        // Created before Load so that it is already in place if the call blocks.
        TestSupport::FifoWatchdog watchdog(fifo);
        std::string error;
        EXPECT_FALSE(InputReplay::Load(path, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_FALSE(watchdog.Unblocked()) << "reading the replay waited on the FIFO";
    }
}

TEST(InputReplay, AnErrorEchoesAtMost200CharactersOfTheLine) {
    // Ten million digits, placed in turn as the event name, the frame number, a coordinate and the
    // key name, so that each of these errors has to shorten what it quotes.
    const std::string longWord(10'000'000, '7');
    for (const std::string& text : {"5 " + longWord + " 1 2", longWord + "x down 1 2", "5 down " + longWord + "x 2",
                                    "5 key " + longWord + " down"}) {
        std::string error;
        EXPECT_FALSE(InputReplay::Parse(text, error));
        // The 200 digits and the three UTF-8 bytes of the ellipsis take 203 bytes, leaving at most
        // 196 for the rest of the message.
        EXPECT_LT(error.size(), 400u);
        EXPECT_NE(error.find(std::string(200, '7') + "…"), std::string::npos) << error.substr(0, 400);
    }
}

TEST(InputReplay, ARunPlaysTheFileIntoTheSceneAndEndsAfterItsLastEvent) {
    // Opening the first level from the word game's home screen leaves its record in the save file.
    TestSupport::TempDir dir;
    // Points are in reference units: at 540x960 the press lands at (270, 960 - 565) = (270, 395).
    // No option sets the run's length, so it is the replay's end that stops it.
    std::string replay = dir.Write("open-level.txt", "# the play button\n5 down 540 1130\n6 up 540 1130\n");
    std::string data = (dir.Path() / "data").string();
    std::string parseError;
    auto options = Options::Parse({"--headless", "--scene", "Main_Grid", "--ads", "never", "--size", "540x960",
                                   "--data-dir", data, "--replay", replay},
                                  parseError);
    ASSERT_TRUE(options) << parseError;
    std::ostringstream out, err;
    EXPECT_EQ(App::Run(*options, out, err), 0) << err.str();
    // The root and the settings store are shared by the whole process, so both are put back before
    // later tests use them. The save file is opened by its full path below and does not depend on
    // the root.
    Engine::DataFolder::SetRoot({});
    Engine::SettingsStore::ResetInstance();
    std::ifstream save(dir.Path() / "data" / "save.json");
    std::stringstream text;
    text << save.rdbuf();
    EXPECT_NE(text.str().find("\"lvl-001\""), std::string::npos) << text.str();
}

}  // namespace
}  // namespace Lexiweave::App
