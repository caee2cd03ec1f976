// The level tool: checks the word puzzle's content and generates levels.
//
//   levels check [FILE... | content] [--content DIR]
//   levels generate catalogue [--seed N] [--content DIR]
//   levels generate (--letters LETTERS | --words W1,W2,...) [--type grid|list]
//                   [--min N] [--max N] [--coins N] [--id ID] [--out FILE]
//                   [--seed N] [--content DIR]

#include "CatalogueBuilder.h"
#include "CatalogueChecker.h"
#include "CatalogueRules.h"
#include "CommonWordCheck.h"
#include "LevelChecker.h"
#include "LevelGenerator.h"
#include "LevelJson.h"
#include "WordList.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>

namespace {

using namespace Levels;
namespace fs = std::filesystem;

// These paths are relative to the content folder. The catalogue path is handed over as it is to
// CatalogueChecker, which gets the folder separately.
constexpr const char* CataloguePath = "word/catalogue.json";
constexpr const char* DictionaryPath = "word/dictionary-ro.txt";
constexpr const char* CommonWordsPath = "word/common-words-ro.txt";
constexpr const char* DenyListPath = "word/deny-ro.txt";

// The command line after the command name, with options stored without their leading dashes.
struct Arguments {
    std::vector<std::string> positional;
    std::map<std::string, std::string> options;

    // The fallback applies only when the option is absent; an option given an empty value returns
    // that empty value.
    std::string Option(const std::string& name, const std::string& fallback = "") const
    {
        const auto it = options.find(name);
        return it == options.end() ? fallback : it->second;
    }
};

// Sorts arguments into options and positional ones, starting at `first` to pass over the program
// and command names. For "generate --type list --max 8" it stores type = list and max = 8.
bool Parse(int argc, char** argv, int first, Arguments& arguments)
{
    for (int i = first; i < argc; ++i) {
        const std::string argument = argv[i];
        // Searching backwards from position 0 can match only at the start, which makes this a
        // prefix test.
        if (argument.rfind("--", 0) == 0) {
            if (i + 1 >= argc) {
                std::cerr << "levels: " << argument << " needs a value\n";
                return false;
            }
            // Consumes the value as well, so the loop does not see it as an argument of its own.
            // When an option is repeated, the last value wins.
            arguments.options[argument.substr(2)] = argv[++i];
        }
        else
            arguments.positional.push_back(argument);
    }
    return true;
}

// Returns 2 so callers can pass it straight on as the exit status, distinct from the 1 used when
// the work itself fails.
int Usage()
{
    std::cerr << "usage: levels check [FILE... | content] [--content DIR]\n"
                 "       levels generate catalogue [--seed N] [--content DIR]\n"
                 "       levels generate (--letters LETTERS | --words W1,W2,...) [--type grid|list]\n"
                 "                       [--min N] [--max N] [--coins N] [--id ID] [--out FILE] [--seed N]\n";
    return 2;
}

// Prints its own message on failure, so callers only need to return.
bool LoadLists(const fs::path& content, WordList& dictionary, WordList& commonWords)
{
    std::string error;
    if (!dictionary.Load((content / DictionaryPath).string(), error)) {
        std::cerr << "levels: " << error << " (build the dictionary target first)\n";
        return false;
    }
    if (!commonWords.Load((content / CommonWordsPath).string(), error)) {
        std::cerr << "levels: " << error << "\n";
        return false;
    }
    return true;
}

int Report(const Problems& problems, const std::string& what)
{
    return ReportProblems(problems, what, std::cout);
}

// Any list that fails to load ends the check with status 1, before a single level is looked at.
int Check(const Arguments& arguments)
{
    const fs::path content = arguments.Option("content", "content");
    WordList dictionary;
    WordList commonWords;
    if (!LoadLists(content, dictionary, commonWords))
        return 1;
    WordList denied;
    std::string error;
    if (!denied.Load((content / DenyListPath).string(), error)) {
        std::cerr << "levels: " << error << "\n";
        return 1;
    }
    // Holds references to the lists above, which are declared earlier and so are destroyed after
    // it.
    LevelChecker levels(dictionary, commonWords);
    levels.SetDenyList(denied);
    Problems problems;
    // No argument and the lone word "content" both mean the whole catalogue; anything else is
    // taken as paths of level files.
    if (arguments.positional.empty() || (arguments.positional.size() == 1 && arguments.positional[0] == "content")) {
        CheckCommonWords(commonWords, dictionary, CommonWordsPath, problems, &denied);
        CatalogueChecker(levels, content.string()).Check(CataloguePath, problems);
        return Report(problems, "the catalogue");
    }
    levels.CheckFiles(arguments.positional, problems);
    return Report(problems, std::to_string(arguments.positional.size()) + " level file"
                                + (arguments.positional.size() == 1 ? "" : "s"));
}

// Replaces what the file held. If it cannot be opened, the write does nothing and the stream's
// failed state makes the result false. It creates no folders, so the parent must exist.
bool WriteText(const fs::path& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return static_cast<bool>(out);
}

// The order matters: the kept levels are read into memory and the new set is built before old
// files are removed, so a failed build leaves the folder untouched. The catalogue is written last,
// after the level files it names.
int GenerateCatalogue(const Arguments& arguments, const fs::path& content, const WordList& commonWords)
{
    CatalogueBuilder::Plan plan = CatalogueBuilder::DefaultPlan();
    // Without --seed the default plan's own seed stays in force.
    if (const std::string seed = arguments.Option("seed"); !seed.empty()) {
        try {
            plan.seed = static_cast<unsigned>(std::stoul(seed));
        }
        catch (const std::exception&) {
            return Usage();
        }
    }
    // The first levels stay as shipped: saved progress names them.
    std::vector<Level> kept;
    for (std::size_t n = 1; n <= CatalogueRules::KeptLevels; ++n) {
        char name[32];
        // Pads the number to three digits, so n = 7 gives word/levels/lvl-007.json.
        std::snprintf(name, sizeof name, "word/levels/lvl-%03zu.json", n);
        std::ifstream in(content / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        std::string parseError;
        const auto level = in ? ParseLevel(text.str(), parseError) : std::nullopt;
        if (!level) {
            // Keeping is all or nothing: if one file is missing or does not parse, those already
            // read are dropped as well, and the builder never gets a partial set.
            kept.clear();
            break;
        }
        kept.push_back(*level);
    }
    if (kept.empty())
        std::cerr << "levels: no shipped first levels to keep; making every level afresh\n";
    CatalogueBuilder::Output output;
    std::string error;
    if (!CatalogueBuilder::Build(plan, commonWords, kept, output, error)) {
        std::cerr << "levels: " << error << "\n";
        return 1;
    }
    // Old level files go, so the folder holds exactly what the catalogue names.
    const fs::path levelsDir = content / "word" / "levels";
    // Iterating over a folder that does not exist would throw, so it is made first; an existing
    // one is no error.
    fs::create_directories(levelsDir);
    for (const auto& entry : fs::directory_iterator(levelsDir)) {
        // Files with other extensions are left in place.
        if (entry.path().extension() == ".json")
            fs::remove(entry.path());
    }
    for (const auto& [path, level] : output.levels) {
        if (!WriteText(content / path, WriteLevel(level))) {
            std::cerr << "levels: cannot write " << (content / path).string() << "\n";
            return 1;
        }
    }
    if (!WriteText(content / CataloguePath, WriteCatalogue(output.catalogue))) {
        std::cerr << "levels: cannot write the catalogue\n";
        return 1;
    }
    std::cout << "wrote " << output.levels.size() << " levels and " << CataloguePath << "\n";
    return 0;
}

// Empty pieces are dropped, so "ARE,,CASA," gives ARE and CASA. Spaces are not trimmed.
std::vector<std::string> SplitWords(const std::string& text)
{
    std::vector<std::string> words;
    std::stringstream stream(text);
    std::string word;
    while (std::getline(stream, word, ','))
        if (!word.empty())
            words.push_back(word);
    return words;
}

int Generate(const Arguments& arguments)
{
    const fs::path content = arguments.Option("content", "content");
    WordList dictionary;
    WordList commonWords;
    if (!LoadLists(content, dictionary, commonWords))
        return 1;
    // Tested before the general refusal of positional arguments, because "catalogue" is the one
    // accepted here.
    if (!arguments.positional.empty() && arguments.positional[0] == "catalogue")
        return GenerateCatalogue(arguments, content, commonWords);
    if (!arguments.positional.empty())
        return Usage();

    LevelGenerator::Request request;
    unsigned seed = 1;
    const std::string type = arguments.Option("type", "grid");
    if (type != "grid" && type != "list")
        return Usage();
    // Settled before the numbers are read, since the default for --max depends on it: 12 for a
    // list, 10 for a grid.
    request.type = type == "list" ? Level::Type::List : Level::Type::Grid;
    try {
        request.minWords = std::stoul(arguments.Option("min", "2"));
        request.maxWords = std::stoul(arguments.Option("max", request.type == Level::Type::List ? "12" : "10"));
        request.gridCoins = std::stoi(arguments.Option("coins", "2"));
        seed = static_cast<unsigned>(std::stoul(arguments.Option("seed", "1")));
    }
    catch (const std::exception&) {
        return Usage();
    }

    // A new level must not take an id the catalogue already uses.
    const LevelChecker checker(dictionary, commonWords);
    const auto taken = CatalogueChecker(checker, content.string()).LevelIds(CataloguePath);
    request.id = arguments.Option("id");
    if (request.id.empty()) {
        // Starts just after the number of ids in use and climbs past collisions: with 40 ids taken
        // it tries lvl-041 first, then lvl-042. It ends because the taken ids are finite.
        for (int n = static_cast<int>(taken.size()) + 1;; ++n) {
            char id[24];
            std::snprintf(id, sizeof id, "lvl-%03d", n);
            if (!taken.contains(id)) {
                request.id = id;
                break;
            }
        }
    }
    else if (taken.contains(request.id)) {
        std::cerr << "levels: id " << request.id << " is already used by " << taken.at(request.id) << "\n";
        return 1;
    }

    // The generator keeps a reference to this engine, so it must stay alive while levels are made.
    // The same seed and arguments repeat the same level.
    std::mt19937 random(seed);
    LevelGenerator generator(commonWords, random);
    std::string error;
    std::optional<Level> level;
    // Letters win when both --letters and --words are given; with neither, or with both empty, the
    // usage is shown.
    if (const std::string letters = arguments.Option("letters"); !letters.empty())
        level = generator.FromLetters(letters, request, error);
    else if (const std::string words = arguments.Option("words"); !words.empty())
        level = generator.FromWords(SplitWords(words), request, error);
    else
        return Usage();
    if (!level) {
        std::cerr << "levels: " << error << "\n";
        return 1;
    }

    Problems problems;
    // The level has no file yet, so its id stands in as the file name in the messages.
    checker.Check(*level, request.id, problems);
    // Findings here do not stop the level from being written. ToString already prefixes warnings,
    // so the prefix is added just for the others and each line carries it once. They go to stderr,
    // which keeps the level text on stdout free of them.
    for (const Problem& problem : problems)
        std::cerr << "levels: " << (problem.warning ? "" : "warning: ") << problem.ToString() << "\n";

    const std::string out = arguments.Option("out");
    // Without --out the level itself is the output, so no "wrote" line is printed and stdout can
    // be redirected to a file.
    if (out.empty()) {
        std::cout << WriteLevel(*level);
        return 0;
    }
    if (!WriteText(out, WriteLevel(*level))) {
        std::cerr << "levels: cannot write " << out << "\n";
        return 1;
    }
    std::cout << "wrote " << out << " (" << level->id << ")\n";
    return 0;
}

}  // namespace

// The returned value becomes the exit status: 2 for a command line it cannot use, otherwise
// whatever the chosen command answers.
int main(int argc, char** argv)
{
    if (argc < 2)
        return Usage();
    const std::string command = argv[1];
    Arguments arguments;
    // Parse has already named the option that lacks a value; the usage text follows it.
    if (!Parse(argc, argv, 2, arguments))
        return Usage();
    if (command == "check")
        return Check(arguments);
    if (command == "generate")
        return Generate(arguments);
    return Usage();
}
