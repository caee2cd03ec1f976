// A process that saves over and over is killed (SIGKILL) at random moments.
// After every kill the save file on disk must read as one complete save:
// the progress of some write not older than the last one seen, never a mix
// of two writes and never nothing, and the member nobody in the child
// claims ("ads") still there.
//
// A second test plays the game itself: each child completes the next level
// through the word game's controller, whose save point writes the file at
// the end of that frame, and is killed at a random moment before or after.
// The file must then hold that completion or the state just before it.
//
// 50 kills per test in the normal suite; LX_KILL_TEST_KILLS=1000 (or any
// count) for a longer run. The figures are printed at the end.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include <cmath>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"
#include "word/model/WordData.h"
#include "platform/JsonReader.h"
#include "platform/SaveManager.h"
#include "support/TempDir.h"

namespace {

// Every part of the record is derived from the progress, so a file holding
// pieces of two writes cannot pass Check below. The padding makes a write
// take long enough for kills to land inside it.
class ProgressSaveable : public Platform::Saveable {
public:
    std::string SaveId() const override { return "save"; }
    Platform::Record Save() override {
        Platform::Record r = Platform::Record::Dictionary();
        r.Add("progress", progress);
        Platform::Record& stamps = r.Add("stamps", Platform::Record::List());
        for (int i = 0; i < 64; ++i) stamps.Push(progress);
        r.Add("padding", std::string(PaddingLength(progress), PaddingLetter(progress)));
        return r;
    }
    static size_t PaddingLength(int64_t p) { return 8000 + size_t(p % 1000); }
    static char PaddingLetter(int64_t p) { return char('a' + p % 26); }
    int64_t progress = 0;
};

// The child: loads the progress the last child got to, then saves ever
// higher progress through the registry's pause path until it is killed.
[[noreturn]] void SaveUntilKilled(const std::filesystem::path& folder) {
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    Engine::DataFolder::SetRoot(folder);
    Engine::World world;
    world.Scenes().Register("Main_Grid", 0, [](Engine::World&) {});
    world.Scenes().LoadImmediate("Main_Grid");
    auto& saves = Engine::SceneObject::Create("save_manager").AddComponent<Platform::SaveManager>();
    ProgressSaveable game;
    saves.Register(game);
    if (auto saved = saves.GetSaveData("save")) game.progress = (*saved)["progress"].Int();
    world.Step(0.0f);
    for (;;) {
        ++game.progress;
        world.SendPause(true);
        world.SendPause(false);
    }
}

// The progress the file holds (0 for the starting file), or -1 with the reason in `why`.
int64_t Check(const std::string& text, std::string& why) {
    auto root = Platform::JsonReader::Parse(text, &why);
    if (!root) return -1;
    if ((*root)["ads"].Dump() != R"({"shown":3})") {
        why = "the unclaimed member is gone";
        return -1;
    }
    Platform::JsonNode save = (*root)["save"];
    if (save.IsMissing()) return 0;
    int64_t p = save["progress"].Int();
    if (save["stamps"].Size() != 64) {
        why = "stamps cut short";
        return -1;
    }
    for (Platform::JsonNode stamp : save["stamps"].Array())
        if (stamp.Int() != p) {
            why = "stamps from another write";
            return -1;
        }
    std::string padding = save["padding"].Text();
    if (padding != std::string(ProgressSaveable::PaddingLength(p), ProgressSaveable::PaddingLetter(p))) {
        why = "padding from another write";
        return -1;
    }
    return p;
}

int KillCount() {
    const char* env = std::getenv("LX_KILL_TEST_KILLS");
    int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 50;
}

// ---- the game's own save points ------------------------------------------------

std::string KillLevelId(int i) { return "kill-" + std::to_string(i); }

std::string KillLevelFile(int i) { return "word/" + KillLevelId(i) + ".json"; }

// `count` two-word list levels in `content`.
void WriteKillLevels(const std::filesystem::path& content, int count) {
    std::filesystem::create_directories(content / "word");
    for (int i = 0; i < count; ++i)
        std::ofstream(content / KillLevelFile(i))
            << R"({"id":")" << KillLevelId(i) << R"(","type":1,"letters":"SAC","words":[{"word":"AC"},{"word":"SAC"}]})";
}

// One pack of one category holding those levels.
Lexiweave::PackInfo KillCatalogue(int count) {
    Lexiweave::CategoryInfo category;
    category.displayName = "KILL";
    for (int i = 0; i < count; ++i) category.levelFiles.emplace_back(KillLevelFile(i));
    Lexiweave::PackInfo pack;
    pack.packName = "KILL";
    pack.categoryInfos.push_back(std::move(category));
    return pack;
}

// The child: the controller loads what the last child saved, the next level
// is completed word by word, and frames run on (the save point lands at the
// end of the first) until the kill.
[[noreturn]] void CompleteALevelUntilKilled(const std::filesystem::path& data, const std::filesystem::path& content,
                                            int levels) {
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    Engine::DataFolder::SetRoot(data);
    Engine::ContentFolder::SetRoot(content);
    Engine::World world;
    world.Scenes().Register("Main_Grid", 0, [](Engine::World&) {});
    world.Scenes().LoadImmediate("Main_Grid");
    Engine::SceneObject::Create("save_manager").AddComponent<Platform::SaveManager>();
    Engine::SceneObject& object = Engine::SceneObject::Create("game");
    object.SetActive(false);
    auto& game = object.AddComponent<Lexiweave::GameController>();
    game.packInfos.push_back(KillCatalogue(levels));
    object.SetActive(true);
    world.Step(1 / 60.f);
    game.StartLevel(game.NextPackIndex(), game.NextCategoryIndex(), game.NextLevelIndex());
    if (game.CurrentActiveLevel())
        for (const Lexiweave::WordData& word : game.CurrentActiveLevel()->levelData->Words()) game.OnWordSelected(word.Word());
    for (;;) world.Step(1 / 60.f);
}

// Levels completed in the file (the first n of the catalogue), or -1 with the reason in `why`.
int CompletedLevels(const std::string& text, int levels, std::string& why) {
    if (text.empty()) return 0;  // no save yet
    auto root = Platform::JsonReader::Parse(text, &why);
    if (!root) return -1;
    Platform::JsonNode save = (*root)["save"];
    std::vector<bool> completed(size_t(levels), false);
    for (Platform::JsonNode entry : save["levels"].Array()) {
        std::string id = entry["id"].Text();
        int i = id.rfind("kill-", 0) == 0 ? std::atoi(id.c_str() + 5) : -1;
        if (i >= 0 && i < levels && id == KillLevelId(i)) completed[size_t(i)] = entry["data"]["completed"].Bool();
    }
    int n = 0;
    while (n < levels && completed[size_t(n)]) ++n;
    for (int i = n; i < levels; ++i)
        if (completed[size_t(i)]) {
            why = "level " + std::to_string(i) + " completed before level " + std::to_string(n);
            return -1;
        }
    // Each first completion pays 3 letters × √(level number), rounded.
    int64_t points = 0;
    for (int i = 1; i <= n; ++i) points += 3 * std::lround(std::sqrt(float(i)));
    if (save["game_points"].Int() != points) {
        why = "game points " + std::to_string(save["game_points"].Int()) + " for " + std::to_string(n) + " levels";
        return -1;
    }
    return n;
}

}  // namespace

TEST(SaveKill, AKilledGameKeepsTheLevelItCompletedOrTheStateJustBefore) {
    TestSupport::TempDir data, content;
    const int kills = KillCount();
    const int levels = kills + 1;
    WriteKillLevels(content.Path(), levels);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 40000);

    int last = 0, kept = 0, midWrite = 0;
    auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < kills; ++k) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) CompleteALevelUntilKilled(data.Path(), content.Path(), levels);
        usleep(useconds_t(delayMicroseconds(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";

        std::string why;
        int completed = CompletedLevels(data.Read("save.json"), levels, why);
        ASSERT_GE(completed, 0) << "after kill " << k + 1 << ": " << why;
        ASSERT_GE(completed, last) << "after kill " << k + 1 << ": a completed level was lost";
        ASSERT_LE(completed, last + 1) << "after kill " << k + 1 << ": one child completed two levels";
        if (completed == last + 1) ++kept;
        last = completed;
        for (auto& entry : std::filesystem::directory_iterator(data.Path()))
            if (entry.path().filename().string().rfind("save.json.tmp-", 0) == 0) {
                ++midWrite;
                std::filesystem::remove(entry.path());
            }
        ASSERT_FALSE(std::filesystem::exists(data.Path() / "save.json.corrupt")) << "after kill " << k + 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(kept, 0) << "no child lived long enough to save its level";
    std::printf("[kill test, game] %d kills in %.1f s: %d after the level was saved, %d inside a write, %d levels kept\n",
                kills, seconds, kept, midWrite, last);
}

TEST(SaveKill, EveryKillLeavesOneCompleteSaveNoOlderThanTheLast) {
    TestSupport::TempDir dir;
    dir.Write("save.json", R"({"ads":{"shown":3}})");
    const int kills = KillCount();
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 50000);

    int64_t last = 0;
    int midWrite = 0, noWrite = 0;
    auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < kills; ++k) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) SaveUntilKilled(dir.Path());
        usleep(useconds_t(delayMicroseconds(random)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended on its own";

        std::string why;
        int64_t progress = Check(dir.Read("save.json"), why);
        ASSERT_GE(progress, 0) << "after kill " << k + 1 << ": " << why;
        ASSERT_GE(progress, last) << "after kill " << k + 1 << ": the save went back";
        if (progress == last) ++noWrite;
        last = progress;
        // A kill inside a write leaves that write's temporary file behind.
        for (auto& entry : std::filesystem::directory_iterator(dir.Path()))
            if (entry.path().filename().string().rfind("save.json.tmp-", 0) == 0) {
                ++midWrite;
                std::filesystem::remove(entry.path());
            }
        ASSERT_FALSE(std::filesystem::exists(dir.Path() / "save.json.corrupt")) << "after kill " << k + 1;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_GT(last, 0) << "no child ever finished a write";
    std::printf("[kill test] %d kills in %.1f s: %d inside a write, %d before the child finished any write, progress reached %lld\n",
                kills, seconds, midWrite, noWrite, static_cast<long long>(last));
}
