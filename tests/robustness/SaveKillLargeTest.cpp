// A save of 100,000 levels under kills and quits at random moments. Each
// child reads the save (100,000 records it never opens, and the few levels
// of its catalogue), completes the next level, then either runs on or quits
// (pauses and goes, as the app does) after a random number of frames, and
// is killed (SIGKILL) at a random moment unless it has quit by then. After
// every child the file must read as one whole save holding every one of the
// 100,000 records, no fewer completed levels than before (nothing saved is
// lost), and after a quit the level the child completed.
//
// 12 children in the normal suite; LX_KILL_TEST_KILLS sets another count.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "platform/JsonScanner.h"
#include "platform/SaveManager.h"
#include "support/TempDir.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"
#include "word/model/WordData.h"

namespace {

namespace fs = std::filesystem;

constexpr int kBulk = 100000;

std::string LevelId(int i) { return "quit-" + std::to_string(i); }

void WriteFixture(const fs::path& data, const fs::path& content, int levels) {
    fs::create_directories(content / "word");
    for (int i = 0; i < levels; ++i)
        std::ofstream(content / ("word/" + LevelId(i) + ".json"))
            << R"({"id":")" << LevelId(i) << R"(","type":1,"letters":"SAC","words":[{"word":"AC"},{"word":"SAC"}]})";
    std::ofstream save(data / "save.json", std::ios::binary);
    save << R"({"save":{"levels":[)";
    for (int i = 0; i < kBulk; ++i)
        save << (i ? "," : "") << R"({"id":"bulk-)" << i
             << R"(","data":{"found_words":[],"hint_indices":[],"character_grid":[],"completed":true,"extra_words":0}})";
    save << R"(],"coins":500,"game_points":0,"num_levels_till_ad_shown":0}})";
}

// The child: completes the next level, then quits after `quitAfter` frames (or runs on when it is 0).
[[noreturn]] void CompleteThenQuit(const fs::path& data, const fs::path& content, int levels, int quitAfter) {
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    Engine::DataFolder::SetRoot(data);
    Engine::ContentFolder::SetRoot(content);
    {
        Engine::World world;
        world.Scenes().Register("Main_Grid", 0, [](Engine::World&) {});
        world.Scenes().LoadImmediate("Main_Grid");
        Engine::SceneObject::Create("save_manager").AddComponent<Platform::SaveManager>();
        Engine::SceneObject& object = Engine::SceneObject::Create("game");
        object.SetActive(false);
        auto& game = object.AddComponent<Lexiweave::GameController>();
        Lexiweave::CategoryInfo category;
        for (int i = 0; i < levels; ++i) category.levelFiles.emplace_back("word/" + LevelId(i) + ".json");
        game.packInfos.emplace_back().categoryInfos.push_back(std::move(category));
        object.SetActive(true);
        world.Step(1 / 60.f);
        game.StartLevel(game.NextPackIndex(), game.NextCategoryIndex(), game.NextLevelIndex());
        if (game.CurrentActiveLevel())
            for (const Lexiweave::WordData& word : game.CurrentActiveLevel()->levelData->Words())
                game.OnWordSelected(word.Word());
        for (int frame = 0; quitAfter == 0 || frame < quitAfter; ++frame) world.Step(1 / 60.f);
        world.SendPause(true);  // the app goes: it pauses, then its world ends and waits for the last write
    }
    _exit(0);
}

// Levels completed in the file, or -1 with the reason in `why`: every bulk record must be there.
int Completed(const std::string& text, std::string& why) {
    Platform::JsonScanner scan(text);
    int bulk = 0, completed = 0;
    std::string_view key;
    if (!scan.EnterObject()) why = "not an object";
    while (why.empty() && scan.NextKey(key)) {
        if (key != "save" || !scan.EnterObject()) {
            scan.SkipValue();
            continue;
        }
        while (scan.NextKey(key)) {
            if (key != "levels" || !scan.EnterArray()) {
                scan.SkipValue();
                continue;
            }
            while (scan.NextItem() && scan.EnterObject()) {
                std::string id;
                bool done = false;
                while (scan.NextKey(key)) {
                    if (key == "id") {
                        scan.ReadAsText(id);
                    } else if (key == "data" && scan.EnterObject()) {
                        while (scan.NextKey(key)) {
                            if (key == "completed") scan.ReadBool(done);
                            else scan.SkipValue();
                        }
                    } else {
                        scan.SkipValue();
                    }
                }
                if (id.rfind("bulk-", 0) == 0) bulk += done;
                else if (id.rfind("quit-", 0) == 0) completed += done;
            }
        }
    }
    if (scan.Failed()) why = scan.Error();
    else if (why.empty() && bulk != kBulk) why = std::to_string(bulk) + " of the " + std::to_string(kBulk) + " records";
    return why.empty() ? completed : -1;
}

int ChildCount() {
    const char* env = std::getenv("LX_KILL_TEST_KILLS");
    int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 12;
}

}  // namespace

TEST(SaveKill, AHundredThousandLevelSaveKilledOrQuitAtRandomMomentsLosesNothingSaved) {
    TestSupport::TempDir data, content;
    const int children = ChildCount();
    WriteFixture(data.Path(), content.Path(), children + 1);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);

    int last = 0, quits = 0, kills = 0;
    auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < children; ++k) {
        // Half quit after 1 to 30 frames; the others never do, and the kill lands before or after the save point.
        const int quitAfter = random() % 2 ? std::uniform_int_distribution<int>(1, 30)(random) : 0;
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) CompleteThenQuit(data.Path(), content.Path(), children + 1, quitAfter);
        usleep(useconds_t(std::uniform_int_distribution<int>(200000, 3000000)(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        const bool quit = WIFEXITED(status);
        if (quit) {
            ASSERT_EQ(WEXITSTATUS(status), 0);
        }
        quits += quit;
        kills += !quit;

        std::string why;
        const int completed = Completed(data.Read("save.json"), why);
        ASSERT_GE(completed, 0) << "after child " << k + 1 << ": " << why;
        ASSERT_GE(completed, last) << "after child " << k + 1 << ": a completed level was lost";
        ASSERT_LE(completed, last + 1) << "after child " << k + 1;
        if (quit) {
            ASSERT_EQ(completed, last + 1) << "after child " << k + 1 << " quit, its level is not in the save";
        }
        last = completed;
        ASSERT_FALSE(fs::exists(data.Path() / "save.json.corrupt")) << "after child " << k + 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("[kill test, 100,000 levels] %d children in %.1f s: %d quit, %d killed, %d levels kept\n", children,
                seconds, quits, kills, last);
}
