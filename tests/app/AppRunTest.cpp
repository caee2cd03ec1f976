/*
 * Runs the whole application in-process from command-line arguments and checks its exit status,
 * its two output streams and the state it leaves behind. The tests go through one helper that
 * parses the arguments and captures both streams. Data folder, content folder, language and
 * downloaded questions are process-wide, so tests that set them put them back for the next one.
 * Temporary folders, scoped environment variables and a local HTTP server stand in for the
 * player's machine and the network.
 */
#include "app/App.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Device.h"
#include "quiz/BRFGameController.h"
#include "support/HttpTestServer.h"
#include "support/TempDir.h"

namespace Lexiweave::App {
namespace {

// Sets or removes an environment variable for the length of a test.
class ScopedEnv {
public:
    // A null value removes the variable. The name is kept as a pointer, so it must outlive this
    // object, as the string literals used here do.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied because a later setenv may invalidate the pointer getenv
        // returned. An unset variable leaves old_ empty, which tells the destructor to unset it
        // again rather than set it to an empty string.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

// Gives back Run's exit status and fills out and err with what it printed. Arguments that don't
// parse fail the test and give -1, with out and err left as they were.
int RunWith(std::vector<std::string> args, std::string& out, std::string& err) {
    std::string error;
    auto options = Options::Parse(args, error);
    EXPECT_TRUE(options) << error;
    if (!options) return -1;
    std::ostringstream o, e;
    int status = Run(*options, o, e);
    out = o.str();
    err = e.str();
    return status;
}

TEST(AppRun, HeadlessRunsTheStartSceneAndExitsCleanly) {
    std::string out, err;
    EXPECT_EQ(RunWith({"--headless", "--frames", "10"}, out, err), 0);
    EXPECT_EQ(err, "");
}

TEST(AppRun, WithoutADisplayAWindowedRunSaysSoInOneLine) {
    // All three must go: either display variable could lead SDL to a real screen, and a driver
    // setting such as "dummy" would open a window without one.
    ScopedEnv display("DISPLAY", nullptr), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr);
    std::string out, err;
    EXPECT_EQ(RunWith({"--frames", "1"}, out, err), kExitNoDisplay);
    // An exact match, so any further line on stderr fails the test; the two checks below it make
    // sure the line names the options that work without a display.
    EXPECT_EQ(err, std::string(kNoDisplayLine) + "\n");
    EXPECT_NE(err.find("--headless"), std::string::npos);
    EXPECT_NE(err.find("--screenshot"), std::string::npos);
}

TEST(AppRun, FolderAndLanguageOptionsReachTheEngine) {
    TestSupport::TempDir data, content;
    std::string out, err;
    EXPECT_EQ(RunWith({"--headless", "--frames", "1", "--data-dir", data.Path().string(), "--content-dir",
                       content.Path().string(), "--lang", "es"},
                      out, err),
              0);
    // Read after the run has ended, which works because these settings outlive it; that is also
    // why they are reset below.
    EXPECT_EQ(Engine::DataFolder::Root(), data.Path());
    EXPECT_EQ(Engine::ContentFolder::Root(), content.Path());
    EXPECT_EQ(Engine::Device::Language(), "es");
    Engine::DataFolder::SetRoot({});
    Engine::ContentFolder::SetRoot({});
    Engine::Device::SetLanguageOverride("");
}

TEST(AppRun, AnUnknownLanguageCodeIsWarnedAboutAndTheRunGoesOn) {
    TestSupport::TempDir data;
    std::string out, err;
    EXPECT_EQ(RunWith({"--headless", "--frames", "1", "--lang", "xx", "--data-dir", data.Path().string()}, out, err), 0);
    EXPECT_NE(err.find("--lang xx"), std::string::npos) << err;
    EXPECT_NE(err.find("en, ro, es"), std::string::npos) << err;
    // Clears the override so that the second run starts without the first one's language.
    Engine::Device::SetLanguageOverride("");

    // The code is accepted in upper case too: an empty stderr shows that no warning was given.
    EXPECT_EQ(RunWith({"--headless", "--frames", "1", "--lang", "RO", "--data-dir", data.Path().string()}, out, err), 0);
    EXPECT_EQ(err, "");
    Engine::Device::SetLanguageOverride("");
    Engine::DataFolder::SetRoot({});
}

// A screenshot or a replay without --data-dir plays from a fresh, empty data
// folder, so the same command gives the same picture every time and the
// player's own progress is neither read nor written.
TEST(AppRun, ScreenshotAndReplayRunsWithoutADataFolderUseAFreshOne) {
    // The test's own files go in a separate folder from home, so that the screenshot and the
    // replay script aren't mistaken for writes to the player's folder.
    TestSupport::TempDir home, shots;
    // Points the usual data folder into home, where writes can be seen, and removes the variable
    // that could name another one. setenv copies the value, so the temporary string need only last
    // for this declaration.
    ScopedEnv xdg("XDG_DATA_HOME", home.Path().string().c_str()), env("LEXIWEAVE_DATA_DIR", nullptr);
    Engine::DataFolder::SetRoot({});
    std::string replay = shots.Write("open-level.txt", "5 down 540 1130\n6 up 540 1130\n");
    const std::vector<std::vector<std::string>> runs = {
        {"--screenshot", shots / "a.png", "--size", "108x192", "--scene", "Main_Grid", "--frames", "20"},
        {"--headless", "--replay", replay, "--scene", "Main_Grid", "--ads", "never"},
    };
    for (const auto& args : runs) {
        // Labels a failure with the second argument: the picture's path for the first run,
        // "--replay" for the second.
        SCOPED_TRACE(args[1]);
        std::string out, err;
        EXPECT_EQ(RunWith(args, out, err), 0) << err;
        // (Asking for the usual folder makes its empty directories; no file may appear in them.)
        for (auto& e : std::filesystem::recursive_directory_iterator(home.Path()))
            if (!e.is_directory()) ADD_FAILURE() << "the player's data folder got " << e.path();
        // By now the run's fresh folder must no longer be the root. The final "" gives the
        // expected path a trailing separator, which counts when paths are compared.
        EXPECT_EQ(Engine::DataFolder::Root(), home.Path() / "Lexiweave" / "Lexiweave" / "");
    }
}

// A windowless run has nobody to tell on screen: when the last write of a
// save did not reach the disk, the run fails and says why on stderr.
TEST(AppRun, AWindowlessRunWhoseLastSaveFailedExitsWithOneAndSaysWhy) {
    // Each case prepares the folder through a plain function pointer, which a lambda without
    // captures converts to.
    struct Case {
        const char* name;
        void (*make)(const TestSupport::TempDir&);
    };
    // Two ways to block the write at different depths: in the first nothing can be created below
    // "data", as it is a file; in the second the folder opens normally, but a directory already
    // holds the save file's name.
    const Case cases[] = {
        {"--data-dir names a plain file", [](const TestSupport::TempDir& d) { d.Write("data", "a plain file"); }},
        {"save.json is a folder", [](const TestSupport::TempDir& d) { d.Write("data/save.json/keep.txt", "kept"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestSupport::TempDir dir;
        c.make(dir);
        std::string out, err;
        EXPECT_EQ(RunWith({"--headless", "--frames", "3", "--scene", "Main_Grid", "--data-dir", dir / "data"}, out, err),
                  kExitFailure);
        EXPECT_NE(err.find("Progress not saved: save.json"), std::string::npos) << err;
    }
    Engine::DataFolder::SetRoot({});
}

TEST(AppRun, AWindowedRunStepsItsFramesAndCloses) {
    // SDL's dummy video driver gives a window and renderer without a display.
    ScopedEnv driver("SDL_VIDEODRIVER", "dummy");
    // No --headless here, so the run takes the windowed path, with the dummy driver supplying the
    // window.
    std::string out, err;
    EXPECT_EQ(RunWith({"--frames", "5", "--scene", "ui-demo"}, out, err), 0);
    EXPECT_EQ(err, "");
}

TEST(AppRun, HelpGoesToStandardOutput) {
    std::string out, err;
    EXPECT_EQ(RunWith({"--help"}, out, err), 0);
    EXPECT_NE(out.find("--screenshot"), std::string::npos);
    EXPECT_EQ(err, "");
}

TEST(AppRun, AnUnknownSceneIsAUsageError) {
    std::string out, err;
    // The arguments parse, since RunWith would otherwise give -1; the scene name is turned down by
    // Run itself, and the message must repeat it.
    EXPECT_EQ(RunWith({"--headless", "--frames", "1", "--scene", "Nowhere"}, out, err), kExitUsage);
    EXPECT_NE(err.find("Nowhere"), std::string::npos);
}

TEST(AppRun, AScreenshotThatCannotBeWrittenFailsTheRun) {
    TestSupport::TempDir dir;
    std::string out, err;
    // The parent folder is never created, so the picture has nowhere to go even though the
    // arguments are valid.
    std::string path = (dir.Path() / "missing-folder" / "shot.png").string();
    EXPECT_EQ(RunWith({"--screenshot", path, "--size", "64x64"}, out, err), kExitFailure);
    EXPECT_NE(err.find("Screenshot failed"), std::string::npos);
}

TEST(AppRun, AHeadlessQuizWaitsForItsDownloadInRealTime) {
    // Thirty frames pass in far less real time than the server takes to answer.
    TestSupport::HttpTestServer server;
    // The answer is held back for 0.3 seconds and carries a single record, which the size check
    // below counts on.
    server.Route("/quiz.xml", TestSupport::HttpTestServer::Slow(0.3, R"(<quiz><record><Question>Two plus two?</Question>
        <Bonus>10</Bonus><Time>20</Time><Answers><Answer c="true">4</Answer><Answer c="false">5</Answer></Answers>
        </record></quiz>)"));
    TestSupport::TempDir data;
    // Starts from an empty list, so a question found afterwards can only have come from this run's
    // download.
    Brainfair::BRFGameController::questionsFromWeb = std::make_shared<Brainfair::QuestionList>();
    std::string out, err;
    EXPECT_EQ(RunWith({"--headless", "--frames", "30", "--scene", "Level1", "--lang", "en", "--data-dir",
                       data.Path().string(), "--questions-url", server.Url("/quiz.xml")},
                      out, err),
              0);
    // ASSERT rather than EXPECT, because calling front() on an empty list would be undefined
    // behaviour.
    ASSERT_EQ(Brainfair::BRFGameController::questionsFromWeb->size(), 1u);
    EXPECT_EQ(Brainfair::BRFGameController::questionsFromWeb->front().question, "Two plus two?");
    Brainfair::BRFGameController::questionsFromWeb = std::make_shared<Brainfair::QuestionList>();
    Engine::DataFolder::SetRoot({});
    Engine::Device::SetLanguageOverride("");
}

}  // namespace
}  // namespace Lexiweave::App
