// The real word-game scene finds one word and is killed (SIGKILL) soon after:
// a board word without a coin cell, an extra word (which also fills the jar)
// or a word of the puzzle of the day, in turn. The word is safe once the
// save point of its frame has landed; the child says so then, runs on, and
// is killed at a random moment. The save file must hold the word (and the
// jar's count), and every child starts from what the last one left.
//
// 200 kills in the normal suite (a child lives a tenth of a second);
// LX_KILL_TEST_KILLS sets another count. The figures are printed at the end.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "app/Scenes.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/DataFolder.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/UIRuntime.h"
#include "platform/JsonReader.h"
#include "platform/SaveManager.h"
#include "support/TempDir.h"
#include "word/game/DailyController.h"
#include "word/game/ExtraWordJar.h"
#include "word/game/GameController.h"
#include "word/levelgen/CalendarDate.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"
#include "word/model/WordData.h"

namespace {

namespace fs = std::filesystem;
using Lexiweave::GameController;

enum class Kind { Board, Extra, Daily };
Kind KindOf(int kill) { return Kind(kill % 3); }

// Extra words of the small dictionary the children load: none is on any board.
std::string ExtraWord(int kill) {
    std::string word = "ZQX";
    for (int n = kill; word.size() < 6; n /= 26) word += char('A' + n % 26);
    return word;
}

// The shipped content, but with a dictionary of just the extra words, so a child starts in moments.
void MakeContent(const fs::path& content, int kills) {
    const fs::path shipped = Engine::ContentFolder::Root();
    for (const auto& entry : fs::directory_iterator(shipped))
        if (entry.path().filename() != "word") fs::create_directory_symlink(entry.path(), content / entry.path().filename());
    fs::create_directories(content / "word");
    for (const auto& entry : fs::directory_iterator(shipped / "word")) {
        const fs::path name = entry.path().filename();
        if (name == "dictionary-ro.txt") continue;
        if (entry.is_directory()) fs::create_directory_symlink(entry.path(), content / "word" / name);
        else fs::create_symlink(entry.path(), content / "word" / name);
    }
    std::ofstream words(content / "word/dictionary-ro.txt");
    for (int k = 0; k < kills; ++k) words << ExtraWord(k) << "\n";
}

// Noon of the kill's own day, so each daily word is the first of a fresh puzzle.
double NoonOfKill(int kill) {
    return double(Levels::CalendarDate{2027, 3, 10}.DayNumber() + kill) * 86'400'000.0 + 12 * 3'600'000.0;
}

bool Found(const Lexiweave::LevelSaveData& record, const std::string& word) {
    return std::find(record.foundWords.begin(), record.foundWords.end(), word) != record.foundWords.end();
}

// A word of the level in play that is not found yet, has no coin cell and
// leaves the level unfinished; a level without one is finished first.
const Lexiweave::WordData* NextBoardWord(Engine::World& world, GameController& game) {
    for (int tries = 0; tries < 50; ++tries) {
        if (!game.CurrentActiveLevel() || game.CurrentActiveLevel()->levelData->PackIndex < 0)
            game.StartLevel(game.NextPackIndex(), game.NextCategoryIndex(), game.NextLevelIndex());
        const Lexiweave::ActiveLevel& level = *game.CurrentActiveLevel();
        std::vector<const Lexiweave::WordData*> open;
        for (const Lexiweave::WordData& word : level.levelData->Words())
            if (!Found(*level.levelSaveData, word.Word())) open.push_back(&word);
        if (open.size() >= 2)
            for (const Lexiweave::WordData* word : open)
                if (!word->AwardCoins() && (!word->CoinIndices() || word->CoinIndices()->empty())) return word;
        for (const Lexiweave::WordData* word : open) game.OnWordSelected(word->Word());
        for (int i = 0; i < 120; ++i) world.Step(1 / 60.f);
        game.StartLevel(game.NextPackIndex(), game.NextCategoryIndex(), game.NextLevelIndex());
    }
    return nullptr;
}

// The child: the scene reads what the last child saved, one word is found,
// and once its save point is on disk the child reports "kind id word jar"
// on `report` and runs frames until the kill.
[[noreturn]] void FindAWordUntilKilled(const fs::path& data, const fs::path& content, int kill, int report) {
    Engine::Log::SetSink([](Engine::LogLevel, std::string_view) {});
    Engine::DataFolder::SetRoot(data);
    Engine::ContentFolder::SetRoot(content);
    Engine::SettingsStore::ResetInstance();
    Engine::ManualClock clock(NoonOfKill(kill));
    Engine::World world;
    Engine::UIRuntime ui(world);
    Lexiweave::App::SceneOptions options;
    options.advertsAvailable = false;
    Lexiweave::App::RegisterScenes(world, options);
    world.Scenes().LoadImmediate("Main_Grid");
    GameController* game = GameController::Instance();
    for (int i = 0; i < 6000 && game && !game->DictionaryLoaded(); ++i) {
        world.Step(1 / 60.f);
        usleep(1000);
    }
    std::string line;
    auto* jar = world.FindObjectOfType<Lexiweave::ExtraWordJar>();
    if (game && game->DictionaryLoaded() && jar) {
        if (KindOf(kill) == Kind::Board) {
            if (const Lexiweave::WordData* word = NextBoardWord(world, *game)) {
                line = "board " + game->CurrentActiveLevel()->levelData->Id() + " " + word->Word();
                game->OnWordSelected(word->Word());
            }
        } else if (KindOf(kill) == Kind::Extra) {
            game->StartLevel(game->NextPackIndex(), game->NextCategoryIndex(), game->NextLevelIndex());
            line = "extra " + game->CurrentActiveLevel()->levelData->Id() + " " + ExtraWord(kill);
            game->OnWordSelected(ExtraWord(kill));
        } else if (auto* daily = world.FindObjectOfType<Lexiweave::DailyController>()) {
            daily->Play();
            if (daily->Puzzle() && game->CurrentActiveLevel()) {
                const std::string word = daily->Puzzle()->Words().front().Word();
                line = "daily " + daily->Puzzle()->Id() + " " + word;
                game->OnWordSelected(word);
            }
        }
        line += " " + std::to_string(jar->Count()) + "\n";
    }
    world.Step(1 / 60.f);
    if (auto* saves = world.FindObjectOfType<Platform::SaveManager>()) saves->WaitForSavePoints();
    if (line.empty()) line = "none\n";
    if (write(report, line.data(), line.size()) != ssize_t(line.size())) _exit(3);
    for (;;) world.Step(1 / 60.f);
}

// The child's report, or "" when none came within a minute.
std::string ReadReport(int fd) {
    std::string text;
    char buffer[256];
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (text.find('\n') == std::string::npos && std::chrono::steady_clock::now() < until) {
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, 100) <= 0) continue;
        ssize_t n = read(fd, buffer, sizeof buffer);
        if (n <= 0) break;
        text.append(buffer, size_t(n));
    }
    return text.find('\n') == std::string::npos ? std::string() : text;
}

// Whether the saved file holds what the child reported, or why not.
bool Holds(const std::string& text, const std::string& report, std::string& why) {
    std::istringstream fields(report);
    std::string kind, id, word;
    long long jar = -1;
    fields >> kind >> id >> word >> jar;
    auto root = Platform::JsonReader::Parse(text, &why);
    if (!root) return false;
    Platform::JsonNode record;
    if (kind == "daily") {
        if ((*root)["daily"]["board"]["id"].Text() == id) record = (*root)["daily"]["board"]["data"];
    } else {
        for (Platform::JsonNode entry : (*root)["save"]["levels"].Array())
            if (entry["id"].Text() == id) record = entry["data"];
    }
    bool found = false;
    for (Platform::JsonNode saved : record["found_words"].Array()) found = found || saved.Text() == word;
    if (!found) why = "the " + kind + " word " + word + " of " + id + " is not in the save";
    else if ((*root)["jar"]["count"].Int() != jar)
        why = "the jar holds " + std::to_string((*root)["jar"]["count"].Int()) + ", not " + std::to_string(jar);
    return found && (*root)["jar"]["count"].Int() == jar;
}

int KillCount() {
    const char* env = std::getenv("LX_KILL_TEST_KILLS");
    int n = env ? std::atoi(env) : 0;
    return n > 0 ? n : 200;
}

}  // namespace

TEST(SaveKill, AKilledGameKeepsEveryWordItFoundOnceItsFrameEnded) {
    TestSupport::TempDir data, content;
    const int kills = KillCount();
    MakeContent(content.Path(), kills);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> delayMicroseconds(0, 20000);

    auto start = std::chrono::steady_clock::now();
    for (int k = 0; k < kills; ++k) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipe[0]);
            FindAWordUntilKilled(data.Path(), content.Path(), k, pipe[1]);
        }
        close(pipe[1]);
        const std::string report = ReadReport(pipe[0]);
        close(pipe[0]);
        if (!report.empty()) usleep(useconds_t(delayMicroseconds(random)));
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_FALSE(report.empty()) << "kill " << k + 1 << ": the child never found its word";
        ASSERT_NE(report, "none\n") << "kill " << k + 1 << ": the child had no word to find";
        std::string why;
        ASSERT_TRUE(Holds(data.Read("save.json"), report, why)) << "after kill " << k + 1 << " (" << report << "): " << why;
    }
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::printf("[kill test, words] %d kills in %.1f s, each after a word the save then held\n", kills, seconds);
}
