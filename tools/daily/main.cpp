// levels_daily: the word game's puzzle of the day (run by `./levels daily`).
//
//   levels_daily DATE [--content DIR]            prints the puzzle of DATE (YYYY-MM-DD)
//   levels_daily --check [FROM TO] [--no-play] [--content DIR]
//                                                makes the puzzle of every day from FROM to TO
//                                                (2026-01-01 to 2035-12-31 unless given), checks
//                                                each with the level checker and the daily rules
//                                                (6 to 9 board words, never a catalogue level's
//                                                board, no board twice within 365 days) and, unless
//                                                --no-play, plays it through the game's controller
//
// Exits 0 when every puzzle is sound, 1 otherwise, 2 on a usage error.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "Catalogue.h"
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

int Usage() {
    std::fprintf(stderr,
                 "usage: levels daily DATE [--content DIR]\n"
                 "       levels daily --check [FROM TO] [--no-play] [--content DIR]   (dates as YYYY-MM-DD)\n");
    return 2;
}

// No board comes back sooner than this many days.
constexpr long long RepeatDays = 365;

using Board = std::vector<std::string>;  // a level's words, sorted

// Sorting makes boards comparable as map keys: levels holding "B, A" and "A, B" give the same key,
// however the words are laid out. A word listed twice stays twice.
Board BoardOf(const Levels::Level& level) {
    Board words;
    for (const Levels::LevelWord& word : level.words) words.push_back(word.word);
    std::sort(words.begin(), words.end());
    return words;
}

// A file that cannot be opened yields an empty string, so refusing it is left to the parser that
// receives the text.
std::string ReadText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every catalogue level's board, with the level's id.
std::map<Board, std::string> CatalogueBoards(const fs::path& content) {
    std::map<Board, std::string> boards;
    std::string error;
    const auto catalogue = Levels::ParseCatalogue(ReadText(content / "word/catalogue.json"), error);
    if (!catalogue) return boards;
    // Level file paths are relative to the content folder. When two levels share a board, emplace
    // keeps the id of the first in play order, and a level that does not parse adds no board.
    for (const auto& pack : catalogue->packs)
        for (const auto& category : pack.categories)
            for (const std::string& file : category.levelFiles)
                if (const auto level = Levels::ParseLevel(ReadText(content / file), error))
                    boards.emplace(BoardOf(*level), level->id);
    return boards;
}

// The daily rules over the days checked, and what the days were like.
struct DailyRules {
    // Must be filled before the first Check; with an empty map no puzzle can match a catalogue
    // board.
    std::map<Board, std::string> catalogue;
    // The day number on which each board was last seen, so a repeat is measured from its latest
    // appearance, not its first.
    std::map<Board, long long> lastDay;
    std::map<std::size_t, int> wordCounts;
    int catalogueDays = 0, repeats = 0;
    // Zero means no board has come back yet, which is why the first repeat is stored as it is
    // instead of through min.
    long long closestRepeat = 0;

    // Call it once per day in ascending order, since distances are taken as this day minus the
    // last one stored. It adds to `problems` and never clears it, so the caller can tell from the
    // growth whether the day broke a rule.
    void Check(long long day, const CalendarDate& date, const Levels::Level& puzzle, std::vector<std::string>& problems) {
        const Board board = BoardOf(puzzle);
        ++wordCounts[board.size()];
        if (board.size() < Levels::DailyPuzzle::FewestWords || board.size() > Levels::DailyPuzzle::MostWords)
            problems.push_back(date.ToString() + ": " + std::to_string(board.size()) + " board words, not "
                               + std::to_string(Levels::DailyPuzzle::FewestWords) + " to "
                               + std::to_string(Levels::DailyPuzzle::MostWords));
        if (const auto level = catalogue.find(board); level != catalogue.end()) {
            ++catalogueDays;
            problems.push_back(date.ToString() + ": the board of catalogue level " + level->second);
        }
        // Every repeat is counted, but only one that comes too soon is a problem. A board seen on
        // day 100 and again on day 464 is 364 days apart and is reported; on day 465 it is 365
        // apart and only enters the statistics.
        if (const auto last = lastDay.find(board); last != lastDay.end()) {
            ++repeats;
            const long long apart = day - last->second;
            closestRepeat = closestRepeat == 0 ? apart : std::min(closestRepeat, apart);
            if (apart < RepeatDays)
                problems.push_back(date.ToString() + ": the board of " + CalendarDate::FromDayNumber(last->second).ToString()
                                   + " again, " + std::to_string(apart) + " days after");
        }
        // Stored after the lookup above; stored earlier, each board would find itself at distance
        // 0 and be reported.
        lastDay[board] = day;
    }

    void Print() const {
        std::printf("board words:");
        for (const auto& [words, days] : wordCounts) std::printf(" %zu on %d days;", words, days);
        std::printf(" %d days on a catalogue level's board; %d boards again", catalogueDays, repeats);
        if (repeats > 0) std::printf(", the closest %lld days apart", closestRepeat);
        std::printf("\n");
    }
};

bool LoadList(const fs::path& path, Levels::WordList& list) {
    std::string error;
    if (list.Load(path.string(), error)) return true;
    std::fprintf(stderr, "levels daily: %s\n", error.c_str());
    return false;
}

// Plays each puzzle through a controller with no catalogue, as the game's
// daily entry does, in a data folder of its own.
int Check(const CalendarDate& from, const CalendarDate& to, const Levels::WordList& commonWords,
          const Levels::WordList& dictionary, DailyRules& rules, bool play) {
    std::error_code ec;
    // mkdtemp replaces the X's inside this string, so afterwards `folder` holds the real name used
    // as data root and for the removal at the end.
    std::string folder = (fs::temp_directory_path(ec) / "levels-daily-XXXXXX").string();
    if (ec || !mkdtemp(folder.data())) {
        std::fprintf(stderr, "levels daily: cannot make a temporary folder\n");
        return 1;
    }
    // Set before the world and the controller are created, so that progress saved during play goes
    // to the temporary folder.
    Engine::DataFolder::SetRoot(folder);

    const Levels::LevelChecker checker(dictionary, commonWords);
    int days = 0, sound = 0, lists = 0;
    std::vector<std::string> problems;
    {
        // The world has a block of its own so that it is gone before the data folder is deleted.
        Engine::World world;
        world.Scenes().Register("levels-daily", 0, [](Engine::World&) {});
        world.Scenes().LoadImmediate("levels-daily");
        // Filled once before the first day, then handed to PlayLevel for each day, so the set is
        // shared by the whole run.
        std::set<int> completedNumbers;
        Lexiweave::CatalogueSolver::CountCompletedLevels(completedNumbers);
        // One controller plays the whole range. It is added while its object is inactive and
        // switched on afterwards.
        Engine::SceneObject& object = Engine::SceneObject::Create("game");
        object.SetActive(false);
        Lexiweave::GameController& game = object.AddComponent<Lexiweave::GameController>();
        object.SetActive(true);
        Lexiweave::PackInfo pack;
        pack.packName = "PUZZLE ZILNIC";
        Lexiweave::CategoryInfo category;

        // Both ends are included, so equal dates check one day. Counting in day numbers leaves
        // month and year ends to CalendarDate.
        for (long long day = from.DayNumber(); day <= to.DayNumber(); ++day) {
            const CalendarDate date = CalendarDate::FromDayNumber(day);
            ++days;
            std::string error;
            const auto puzzle = Levels::DailyPuzzle::For(date, commonWords, error);
            // A day without a puzzle still counts in `days` but not in `sound`, and its reason
            // makes the run fail.
            if (!puzzle) {
                problems.push_back(date.ToString() + ": " + error);
                continue;
            }
            lists += puzzle->IsGrid() ? 0 : 1;
            // Remembers how many problems earlier days left. If there were 3 and there are still 3
            // after the checker, the daily rules and the play, this day is sound.
            const std::size_t before = problems.size();
            Levels::Problems found;
            checker.Check(*puzzle, date.ToString(), found);
            for (const Levels::Problem& problem : found) problems.push_back(problem.ToString());
            rules.Check(day, date, *puzzle, problems);
            if (play) {
                // The game gets the puzzle as level-file text, the same form that the single-date
                // mode prints, so writing and reading the level are exercised too.
                Lexiweave::LevelData level(Levels::WriteLevel(*puzzle));
                level.PackIndex = -1;
                // `days` already includes this day, so numbers start at 1 and no two days of a run
                // share one.
                level.GameLevelNumber = days;
                const std::string played = Lexiweave::CatalogueSolver::PlayLevel(game, pack, category, level, completedNumbers);
                if (!played.empty()) problems.push_back(date.ToString() + " (" + puzzle->id + "): " + played);
            }
            if (problems.size() == before) ++sound;
        }
        // Destroyed explicitly while the world still exists.
        Engine::World::Current().DestroyImmediate(object);
        Engine::Log::SetSink(nullptr);
    }
    // The error_code overload keeps a failed removal from throwing, and the result does not affect
    // the exit status.
    fs::remove_all(folder, ec);

    for (const std::string& problem : problems) std::printf("%s\n", problem.c_str());
    std::printf("%d of %d daily puzzles from %s to %s checked%s (%d list, %d grid); a board comes back after %zu days\n",
                sound, days, from.ToString().c_str(), to.ToString().c_str(), play ? " and solved" : "", lists,
                days - lists, Levels::DailyPuzzle::CycleDays(commonWords));
    rules.Print();
    // A range in which no day was checked also counts as failure.
    return problems.empty() && days > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    fs::path content = "content";
    std::vector<std::string> positional;
    bool check = false, play = true;
    // A trailing --content without a folder, like an unknown option, falls through to the
    // positional arguments and ends in a usage or date error, exit 2.
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--content") == 0 && i + 1 < argc)
            content = argv[++i];
        else if (std::strcmp(argv[i], "--check") == 0)
            check = true;
        else if (std::strcmp(argv[i], "--no-play") == 0)
            play = false;
        else
            positional.emplace_back(argv[i]);
    }
    // The default range applies only when both dates are absent; --check with a single date fails
    // the count below.
    if (check && positional.empty()) positional = {"2026-01-01", "2035-12-31"};
    if (positional.size() != (check ? 2u : 1u)) return Usage();
    std::vector<CalendarDate> dates;
    for (const std::string& text : positional) {
        const auto date = CalendarDate::Parse(text);
        if (!date) {
            std::fprintf(stderr, "levels daily: %s is not a date (YYYY-MM-DD)\n", text.c_str());
            return 2;
        }
        dates.push_back(*date);
    }
    // Both modes make puzzles from this list, while the dictionary is loaded later because only
    // the checker needs it.
    Levels::WordList commonWords;
    if (!LoadList(content / "word/common-words-ro.txt", commonWords)) return 1;
    if (!check) {
        std::string error;
        const auto puzzle = Levels::DailyPuzzle::For(dates[0], commonWords, error);
        if (!puzzle) {
            std::fprintf(stderr, "levels daily: %s\n", error.c_str());
            return 1;
        }
        // Only the level text goes to standard output, with errors on standard error, so the
        // output can be redirected to a file.
        std::printf("%s", Levels::WriteLevel(*puzzle).c_str());
        return 0;
    }
    if (dates[1].DayNumber() < dates[0].DayNumber()) {
        std::fprintf(stderr, "levels daily: %s comes before %s\n", positional[1].c_str(), positional[0].c_str());
        return 2;
    }
    Levels::WordList dictionary;
    if (!LoadList(content / "word/dictionary-ro.txt", dictionary)) return 1;
    DailyRules rules;
    rules.catalogue = CatalogueBoards(content);
    return Check(dates[0], dates[1], commonWords, dictionary, rules, play);
}
