// levels_daily: the word game's puzzle of the day (run by `./levels daily`).
//
//   levels_daily DATE [--content DIR]            prints the puzzle of DATE (YYYY-MM-DD)
//   levels_daily --check FROM TO [--content DIR] makes the puzzle of every day from FROM
//                                                to TO, checks each with the level checker
//                                                and plays it through the game's controller
//
// Exits 0 when every puzzle is sound, 1 otherwise, 2 on a usage error.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CatalogueSolver.h"
#include "LevelChecker.h"
#include "LevelJson.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "word/levelgen/DailyPuzzle.h"
#include "word/levelgen/WordList.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"

namespace {

namespace fs = std::filesystem;
using Levels::CalendarDate;

// Returns the exit code for a usage error, so that main can return the call directly.
int Usage() {
    std::fprintf(stderr,
                 "usage: levels daily DATE [--content DIR]\n"
                 "       levels daily --check FROM TO [--content DIR]   (dates as YYYY-MM-DD)\n");
    return 2;
}

// Prints the reason itself, leaving the caller only the exit code to choose.
bool LoadList(const fs::path& path, Levels::WordList& list) {
    std::string error;
    if (list.Load(path.string(), error)) return true;
    std::fprintf(stderr, "levels daily: %s\n", error.c_str());
    return false;
}

// Plays each puzzle through a controller with no catalogue, as the game's
// daily entry does, in a data folder of its own.
int Check(const CalendarDate& from, const CalendarDate& to, const Levels::WordList& commonWords,
          const Levels::WordList& dictionary) {
    std::error_code ec;
    // mkdtemp replaces the six X characters in place, so it needs this writable string. If no
    // temporary directory is found, the test of ec stops before mkdtemp is called.
    std::string folder = (fs::temp_directory_path(ec) / "levels-daily-XXXXXX").string();
    if (ec || !mkdtemp(folder.data())) {
        std::fprintf(stderr, "levels daily: cannot make a temporary folder\n");
        return 1;
    }
    // Set before the world and the controller exist, so that data they keep through DataFolder
    // goes to the temporary folder from the start.
    Engine::DataFolder::SetRoot(folder);

    // The checker takes the dictionary first, the reverse of this function's own parameters. Both
    // are WordLists, so a swap would still compile.
    const Levels::LevelChecker checker(dictionary, commonWords);
    int days = 0, sound = 0, lists = 0;
    std::vector<std::string> problems;
    {
        // The enclosing block ends the world's life before its data folder is removed.
        Engine::World world;
        world.Scenes().Register("levels-daily", 0, [](Engine::World&) {});
        world.Scenes().LoadImmediate("levels-daily");
        std::set<int> completedNumbers;
        Lexiweave::CatalogueSolver::CountCompletedLevels(completedNumbers);
        Engine::SceneObject& object = Engine::SceneObject::Create("game");
        // The object stays inactive while the controller is attached, so activation comes only
        // after AddComponent has returned.
        object.SetActive(false);
        Lexiweave::GameController& game = object.AddComponent<Lexiweave::GameController>();
        object.SetActive(true);
        Lexiweave::PackInfo pack;
        pack.packName = "PUZZLE ZILNIC";
        Lexiweave::CategoryInfo category;

        // Both ends are included, so equal dates give one day. Counting day numbers avoids any
        // month or year arithmetic here.
        for (long long day = from.DayNumber(); day <= to.DayNumber(); ++day) {
            const CalendarDate date = CalendarDate::FromDayNumber(day);
            ++days;
            std::string error;
            const auto puzzle = Levels::DailyPuzzle::For(date, commonWords, error);
            // The day is already counted in days but not in sound, and its problem makes the whole
            // run fail; later days are still tried.
            if (!puzzle) {
                problems.push_back(date.ToString() + ": " + error);
                continue;
            }
            lists += puzzle->IsGrid() ? 0 : 1;
            // Fresh for each day, so the test for soundness below sees this day's problems alone.
            Levels::Problems found;
            checker.Check(*puzzle, date.ToString(), found);
            for (const Levels::Problem& problem : found) problems.push_back(problem.ToString());
            // The puzzle goes through its level-file text, so the controller plays what a reader
            // of that text gets, not the generator's own object.
            Lexiweave::LevelData level(Levels::WriteLevel(*puzzle));
            level.PackIndex = -1;
            // Counts from 1 at the first date and differs for each day, since the days share one
            // controller and one set of completed numbers.
            level.GameLevelNumber = days;
            // An empty result means the level was played without a problem. It is played even when
            // the checker objected, so one day can report both kinds.
            const std::string played = Lexiweave::CatalogueSolver::PlayLevel(game, pack, category, level, completedNumbers);
            if (!played.empty()) problems.push_back(date.ToString() + " (" + puzzle->id + "): " + played);
            if (found.empty() && played.empty()) ++sound;
        }
        // pack, category and completedNumbers are declared after world and so die before it.
        // Destroying the object and dropping the log sink here ends their use while those locals
        // are still alive.
        Engine::World::Current().DestroyImmediate(object);
        Engine::Log::SetSink(nullptr);
    }
    // With an error code this overload does not throw for a file system error, and a failed
    // removal leaves the result unchanged.
    fs::remove_all(folder, ec);

    for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
    std::printf("%d of %d daily puzzles from %s to %s checked and solved (%d list, %d grid)\n", sound, days,
                from.ToString().c_str(), to.ToString().c_str(), lists, days - lists);
    // A run that covered no day counts as a failure, not as a clean pass.
    return problems.empty() && days > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path content = "content";
    std::vector<std::string> positional;
    bool check = false;
    for (int i = 1; i < argc; ++i) {
        // A --content with nothing after it falls through to the positional arguments, where the
        // count or the date parsing rejects it with exit code 2. Unknown options end the same way.
        if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc)
            content = argv[++i];
        else if (std::strcmp(argv[i], "--check") == 0)
            check = true;
        else
            positional.emplace_back(argv[i]);
    }
    // Guarantees the indexes used below: dates[0] in both modes, dates[1] only with --check.
    if (positional.size() != (check ? 2u : 1u)) return Usage();
    std::vector<CalendarDate> dates;
    for (const std::string& text : positional) {
        // Dates are parsed before any list is loaded, so a mistyped date gives 2 even when the
        // content folder is missing.
        const auto date = CalendarDate::Parse(text);
        if (!date) {
            std::fprintf(stderr, "levels daily: %s is not a date (YYYY-MM-DD)\n", text.c_str());
            return 2;
        }
        dates.push_back(*date);
    }
    Levels::WordList commonWords;
    if (!LoadList(content / "word/common-words-ro.txt", commonWords)) return 1;
    if (!check) {
        std::string error;
        const auto puzzle = Levels::DailyPuzzle::For(dates[0], commonWords, error);
        if (!puzzle) {
            std::fprintf(stderr, "levels daily: %s\n", error.c_str());
            return 1;
        }
        // Only the level text goes to standard output; errors go to standard error, so the output
        // can be redirected to a file.
        std::printf("%s", Levels::WriteLevel(*puzzle).c_str());
        return 0;
    }
    if (dates[1].DayNumber() < dates[0].DayNumber()) {
        std::fprintf(stderr, "levels daily: %s comes before %s\n", positional[1].c_str(), positional[0].c_str());
        return 2;
    }
    // Loaded only for checking; printing a single puzzle works without the dictionary.
    Levels::WordList dictionary;
    if (!LoadList(content / "word/dictionary-ro.txt", dictionary)) return 1;
    return Check(dates[0], dates[1], commonWords, dictionary);
}
