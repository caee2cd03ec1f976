// A process that saves over and over is killed (SIGKILL) at random moments.
// After every kill the save file on disk must read as one complete save:
// the progress of some write not older than the last one seen, never a mix
// of two writes and never nothing, and the member nobody in the child
// claims ("ads") still there.
//
// 50 kills in the normal suite; LX_KILL_TEST_KILLS=1000 (or any count) for a
// longer run. The figures are printed at the end.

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

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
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

}  // namespace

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
