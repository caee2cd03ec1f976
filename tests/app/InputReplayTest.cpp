/*
 * Drives recorded input from its text form to its effect on a running game. Parse turns lines into
 * events sorted by frame, ReferenceToScreen maps their points onto a screen, and Feed hands one
 * frame's events to an Input; the first tests check each of these on strings and numbers alone.
 * The later ones go through files: Load must refuse what it cannot read to an end, and App::Run
 * must turn a bad replay into a usage error and a good one into play. Tests that run the app put
 * back the data folder and settings store afterwards, as both outlive the run.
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
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace Lexiweave::App {
namespace {

using Engine::Key;
using Engine::PointerEvent;
using Engine::Vec2;

TEST(InputReplay, ReadsPointerAndKeyEventsInFrameOrder) {
    std::string error;
    // The text mixes what the reader has to put up with: whole-line and trailing comments, a blank
    // line, leading spaces, a tab between fields and a carriage return before the line feed.
    // Frames 3 and 4 stand after frame 12, so file order alone would fail the checks below.
    auto replay = InputReplay::Parse(
        "# open the game screen\n"
        "\n"
        "12 down 540 1300   # on the play button\n"
        "12 up 540 1300\n"
        "3 key back down\n"
        "  4\tkey back up\r\n"
        "20 move 10.5 -4\n"
        "21 down Canvas/Screens/home/PlayButton\n",
        error);
    ASSERT_TRUE(replay) << error;
    const auto& e = replay->Events();
    // Eight lines, less one comment and one blank, leave six events. The assertion ends the test
    // on another count, before the indexing below could run past the end.
    ASSERT_EQ(e.size(), 6u);
    EXPECT_EQ(e[5].node, "Canvas/Screens/home/PlayButton");
    // An event given by a point leaves the node name empty, which tells it from one aimed at a
    // named node.
    EXPECT_TRUE(e[4].node.empty());
    // Sorted by frame; the two events of frame 12 keep their file order.
    EXPECT_EQ(e[0].frame, 3);
    EXPECT_TRUE(e[0].isKey);
    EXPECT_EQ(e[0].key, Key::Back);
    EXPECT_TRUE(e[0].keyDown);
    EXPECT_EQ(e[1].frame, 4);
    EXPECT_FALSE(e[1].keyDown);
    EXPECT_EQ(e[2].pointer, PointerEvent::Kind::Down);
    EXPECT_EQ(e[3].pointer, PointerEvent::Kind::Up);
    EXPECT_EQ(e[2].position, (Vec2{540, 1300}));
    EXPECT_EQ(e[4].pointer, PointerEvent::Kind::Move);
    EXPECT_EQ(e[4].position, (Vec2{10.5f, -4}));
    EXPECT_EQ(replay->LastFrame(), 21);
}

TEST(InputReplay, AnEmptyFileHasNoEvents) {
    std::string error;
    auto replay = InputReplay::Parse("# nothing yet\n\n", error);
    ASSERT_TRUE(replay);
    EXPECT_TRUE(replay->Events().empty());
    // No real frame can be -1, since a negative frame number is rejected, so it marks a replay
    // without events.
    EXPECT_EQ(replay->LastFrame(), -1);
}

TEST(InputReplay, RejectsMalformedLinesNamingTheLine) {
    struct Case {
        const char* text;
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
        // A fresh string for each case, so a message left by an earlier one cannot satisfy the
        // search.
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
    // The scale is the smaller of the two side ratios and the rest is split into equal bands. For
    // 1080 x 1080 the ratios are 1 and 0.5625; the reference is drawn 607.5 wide, leaving 236.25
    // on each side, so its right edge falls at 843.75. For 2400 x 1080 the turned reference keeps
    // scale 1 with bands of 240, so x 960 lands at 1200.
    const Case cases[] = {
        // The reference size itself: only y flips.
        {{1080, 1920}, {0, 0}, {0, 1920}},
        {{1080, 1920}, {540, 1500}, {540, 420}},
        // Half size: everything halves.
        {{540, 960}, {1080, 1920}, {540, 0}},
        // A wider screen still upright: letterboxed left and right (scale 0.5, 270 px each side).
        {{1080, 1080}, {0, 0}, {236.25f, 1080}},  // scale 0.5625
        {{1080, 1080}, {1080, 1920}, {843.75f, 0}},
        // A taller screen: bands above and below (scale 1, 120 px each).
        {{1080, 2160}, {540, 0}, {540, 2040}},
        // Wider than tall: the reference turns to 1920 x 1080, as the canvas does.
        {{1920, 1080}, {1920, 0}, {1920, 1080}},
        {{1080, 960}, {0, 0}, {0, 783.75f}},  // scale 0.5625: bands of 176.25 px above and below
        {{2400, 1080}, {960, 540}, {1200, 540}},
    };
    for (const Case& c : cases) {
        Vec2 p = InputReplay::ReferenceToScreen(c.reference, c.screen);
        EXPECT_NEAR(p.x, c.expected.x, 1e-3) << c.screen.x << "x" << c.screen.y;
        EXPECT_NEAR(p.y, c.expected.y, 1e-3) << c.screen.x << "x" << c.screen.y;
    }
}

TEST(InputReplay, FeedsOnlyTheEventsOfTheGivenFrame) {
    std::string error;
    // The key line belongs to frame 2 but follows a line of frame 3, so feeding must go by frame
    // and not by place in the file.
    auto replay = InputReplay::Parse("2 down 0 0\n2 move 1080 1920\n3 up 0 0\n2 key submit down\n", error);
    ASSERT_TRUE(replay) << error;
    Engine::Input input;
    replay->Feed(1, input, {540, 960});
    input.BeginFrame();
    EXPECT_TRUE(input.PointerEvents().empty());
    EXPECT_TRUE(input.KeyEvents().empty());

    // At half the reference size, point (0, 0) becomes (0, 960) and (1080, 1920) becomes (540, 0):
    // Feed converts positions for the screen it is given.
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
    // Parsing the options succeeds although the file does not exist; the replay is found missing
    // only when the app runs.
    auto options = Options::Parse({"--headless", "--replay", missing}, parseError);
    ASSERT_TRUE(options);
    std::ostringstream out, err;
    EXPECT_EQ(App::Run(*options, out, err), kExitUsage);
    EXPECT_NE(err.str().find("none.txt"), std::string::npos) << err.str();

    std::string bad = (dir.Path() / "bad.txt").string();
    std::ofstream(bad) << "1 down 1 2\n2 jump\n";
    options->replay = bad;
    std::ostringstream out2, err2;
    EXPECT_EQ(App::Run(*options, out2, err2), kExitUsage);
    EXPECT_NE(err2.str().find("bad.txt, line 2"), std::string::npos) << err2.str();
}

TEST(InputReplay, AnythingButARegularFileIsABadCommandLineAtOnce) {
    TestSupport::TempDir dir;
    std::string fifo = (dir.Path() / "replay.fifo").string();
    // Nothing ever writes to this FIFO, so a plain blocking open for reading would wait forever.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::string folder = (dir.Path() / "replays").string();
    std::filesystem::create_directory(folder);
    std::string huge = (dir.Path() / "huge.txt").string();
    std::ofstream(huge).close();
    std::filesystem::resize_file(huge, (64u << 20) + 1);  // sparse
    // Each path fails differently if simply read to its end: the device never ends, the FIFO
    // blocks, the folder has no text, and the last file is one byte over 64 MiB.
    for (const std::string& path : {std::string("/dev/zero"), fifo, folder, huge}) {
        SCOPED_TRACE(path);
        TestSupport::FifoWatchdog watchdog(fifo);
        std::string error;
        EXPECT_FALSE(InputReplay::Load(path, error));
        EXPECT_NE(error.find(path), std::string::npos) << error;
        EXPECT_FALSE(watchdog.Unblocked()) << "reading the replay waited on the FIFO";
    }
}

TEST(InputReplay, AnErrorEchoesAtMost200CharactersOfTheLine) {
    // The long word stands in turn as the event, the frame number, a coordinate and the key name,
    // so each of these messages has to shorten what it quotes.
    const std::string longWord(10'000'000, '7');
    for (const std::string& text : {"5 " + longWord + " 1 2", longWord + "x down 1 2", "5 down " + longWord + "x 2",
                                    "5 key " + longWord + " down"}) {
        std::string error;
        EXPECT_FALSE(InputReplay::Parse(text, error));
        EXPECT_LT(error.size(), 400u);
        // Two hundred sevens directly before the ellipsis mean the quote starts at the offending
        // word, not at the start of the line.
        EXPECT_NE(error.find(std::string(200, '7') + "…"), std::string::npos) << error.substr(0, 400);
    }
}

// Opening the first level from the word game's home screen leaves its record
// in the save file: by a point of the reference, upright and sideways (where
// the play button sits elsewhere), or by the button's name on any shape.
TEST(InputReplay, ARunPlaysTheFileIntoTheSceneAndEndsAfterItsLastEvent) {
    constexpr const char* kPlay = "Canvas/Screens/home/PlayButton";
    const struct {
        const char* size;
        std::string events;
    } cases[] = {
        {"540x960", "# the play button\n5 down 540 1130\n6 up 540 1130\n"},
        {"915x412", "5 down 1430 290\n6 up 1430 290\n"},
        {"915x412", std::string("5 down ") + kPlay + "\n6 up " + kPlay + "\n"},
        {"360x800", std::string("5 down ") + kPlay + "\n6 up " + kPlay + "\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.size) + ": " + c.events);
        TestSupport::TempDir dir;
        std::string replay = dir.Write("open-level.txt", c.events);
        std::string data = (dir.Path() / "data").string();
        std::string parseError;
        auto options = Options::Parse({"--headless", "--scene", "Main_Grid", "--ads", "never", "--size", c.size,
                                       "--data-dir", data, "--replay", replay},
                                      parseError);
        ASSERT_TRUE(options) << parseError;
        std::ostringstream out, err;
        EXPECT_EQ(App::Run(*options, out, err), 0) << err.str();
        Engine::DataFolder::SetRoot({});
        Engine::SettingsStore::ResetInstance();
        std::ifstream save(dir.Path() / "data" / "save.json");
        std::stringstream text;
        // A save file that was never written leaves this text empty, so the search below fails as
        // it should.
        text << save.rdbuf();
        EXPECT_NE(text.str().find("\"lvl-001\""), std::string::npos) << text.str();
    }
}

// A named node that is not on show is said on stderr, and the run goes on.
TEST(InputReplay, ATapOnANodeNotShownIsLoggedAndLeftOut) {
    TestSupport::TempDir dir;
    std::string replay = dir.Write("taps.txt", "2 down Canvas/Nothing\n3 up Canvas/Nothing\n");
    std::string parseError;
    auto options = Options::Parse({"--headless", "--scene", "Main_Grid", "--ads", "never", "--data-dir",
                                   (dir.Path() / "data").string(), "--replay", replay},
                                  parseError);
    ASSERT_TRUE(options) << parseError;
    std::ostringstream out, err;
    // The capture has to exist before the run, as the message is logged while frame 2 is played.
    TestSupport::LogCapture log;
    // Unlike a malformed line, a missing node is no usage error: whether it is on show is known
    // only once its frame comes.
    EXPECT_EQ(App::Run(*options, out, err), 0) << err.str();
    Engine::DataFolder::SetRoot({});
    Engine::SettingsStore::ResetInstance();
    EXPECT_TRUE(log.Contains("replay: frame 2: no node Canvas/Nothing on show"));
}

}  // namespace
}  // namespace Lexiweave::App
