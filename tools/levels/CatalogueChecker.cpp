/*
 * Reads a catalogue from the content folder and walks its packs, categories and level files in the
 * order they are listed, adding what it finds to the caller's problem list. Along the way it
 * gathers the parsed levels with their pack numbers, and once the walk is done it hands them to
 * the rules that compare levels with one another. A catalogue that cannot be read or parsed ends
 * the check with one problem, while faults further down let the walk go on. The id lookup makes a
 * similar walk but reports nothing, and its map is simply smaller when files fail.
 */
#include "CatalogueChecker.h"

#include "Catalogue.h"
#include "LevelJson.h"
#include "Text.h"

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>

namespace Levels {

namespace {

// Binary mode keeps the bytes as they are on disk. An empty file still counts as read and gives an
// empty text; `text` is left untouched when the file cannot be opened.
bool ReadFile(const std::filesystem::path& path, std::string& text)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

}  // namespace

CatalogueChecker::CatalogueChecker(const LevelChecker& levels, std::string contentDir, std::size_t keptLevels)
    : levels(levels)
    , contentDir(std::move(contentDir))
    , keptLevels(keptLevels)
{
}

void CatalogueChecker::Check(const std::string& cataloguePath, Problems& problems) const
{
    // The paths in the catalogue are joined to this folder for reading only; problems name them as
    // the catalogue writes them.
    const std::filesystem::path root(contentDir);
    std::string text;
    if (!ReadFile(root / cataloguePath, text)) {
        problems.push_back({cataloguePath, "", "cannot read the catalogue"});
        return;
    }
    std::string error;
    const auto catalogue = ParseCatalogue(text, error);
    if (!catalogue) {
        problems.push_back({cataloguePath, "", error});
        return;
    }
    if (catalogue->packs.empty())
        problems.push_back({cataloguePath, "", "the catalogue has no packs"});

    // `regex_match` must match the whole string, so no anchors are needed: "#1a2B3C" passes,
    // "#FFF" and an eight-digit colour do not. Being static, the pattern is compiled once.
    static const std::regex colour("#[0-9A-Fa-f]{6}");
    // Declared outside the pack loop, so that an id is compared with those of earlier packs and
    // categories too.
    std::map<std::string, std::string> ids;
    std::vector<CatalogueRules::PlacedLevel> placed;
    std::vector<std::string> packNames;
    for (const CataloguePack& pack : catalogue->packs) {
        // Added before the checks, even when the name is empty, so that `packNames.size() - 1` is
        // the index of the pack being walked.
        packNames.push_back(pack.packName);
        const std::string where = cataloguePath + " (" + (pack.packName.empty() ? "unnamed pack" : pack.packName) + ")";
        if (pack.packName.empty())
            problems.push_back({where, "", "a pack has no name"});
        else if (Text::ToUpper(pack.packName) != pack.packName)
            problems.push_back({where, "", "the pack name is not all capitals"});
        if (!std::regex_match(pack.color, colour))
            problems.push_back({where, "", "colour \"" + pack.color + "\" is not #RRGGBB"});
        if (pack.background.empty())
            problems.push_back({where, "", "the pack has no background picture"});
        else if (!std::filesystem::is_regular_file(root / pack.background))
            problems.push_back({where, "", "background " + pack.background + " does not exist"});
        if (pack.categories.empty())
            problems.push_back({where, "", "the pack has no categories"});

        for (const CatalogueCategory& category : pack.categories) {
            const std::string categoryWhere = where + " / " + (category.displayName.empty() ? "unnamed category" : category.displayName);
            if (category.displayName.empty())
                problems.push_back({categoryWhere, "", "a category has no name"});
            else if (Text::ToUpper(category.displayName) != category.displayName)
                problems.push_back({categoryWhere, "", "the category name is not all capitals"});
            // Zero is accepted: a category may award nothing.
            if (category.coinsAwarded < 0)
                problems.push_back({categoryWhere, "", "the category awards a negative number of coins"});
            if (category.levelFiles.empty())
                problems.push_back({categoryWhere, "", "the category has no levels"});
            // The game reads a level file only when the level is played, so it
            // learns ids from the catalogue: they must be there and match the files.
            if (!category.hasLevelIds)
                problems.push_back({categoryWhere, "", "the category gives no level ids (\"levelIds\")"});
            else if (category.levelIds.size() != category.levelFiles.size())
                problems.push_back({categoryWhere, "", "the category names " + std::to_string(category.levelFiles.size())
                                                           + " level files but " + std::to_string(category.levelIds.size())
                                                           + " level ids"});
            for (std::size_t i = 0; i < category.levelFiles.size(); ++i) {
                const std::string& file = category.levelFiles[i];
                if (file.empty()) {
                    problems.push_back({categoryWhere, "", "an empty level file entry"});
                    continue;
                }
                if (!std::filesystem::is_regular_file(root / file)) {
                    problems.push_back({file, "", "the level file named in " + categoryWhere + " does not exist"});
                    continue;
                }
                // The full path is for opening the file, the relative one for naming it in
                // problems.
                const auto level = levels.ReadAndCheckFile((root / file).string(), file, problems);
                // A level that could not be read has an empty id here, so a catalogue id given for
                // it is reported below as a mismatch as well.
                const std::string id = level ? level->id : "";
                // Only parsed levels are placed. The level numbers in later messages, and the
                // reach of `keptLevels`, therefore count parsed levels and not file entries: with
                // the second of three files missing, the third is level 2.
                if (level)
                    placed.push_back({file, packNames.size() - 1, *level});
                // The id list may be absent or shorter than the file list, which was reported
                // above, so the index is checked first.
                if (i < category.levelIds.size() && category.levelIds[i] != id)
                    problems.push_back({file, "", "the catalogue gives the id \"" + category.levelIds[i]
                                                      + "\" but the file has \"" + id + "\""});
                LevelChecker::CheckUniqueId(id, file, ids, problems);
            }
        }
    }
    // These need the whole play order, across categories and packs, so they run after the walk.
    CatalogueRules::CheckRepeats(placed, keptLevels, problems);
    CatalogueRules::CheckWordSpread(placed, keptLevels, problems);
    CatalogueRules::CheckPackDifficulty(placed, packNames, problems);
}

// Gathers ids from two sources, the catalogue's own list and the level files, so that an id is
// reserved even if its file cannot be read. Where the two differ, both ids are kept and point to
// the same file. `emplace` keeps the first file found for an id. An unreadable catalogue gives an
// empty map, with no other sign of the failure.
std::map<std::string, std::string> CatalogueChecker::LevelIds(const std::string& cataloguePath) const
{
    std::map<std::string, std::string> ids;
    const std::filesystem::path root(contentDir);
    std::string text;
    std::string error;
    if (!ReadFile(root / cataloguePath, text))
        return ids;
    const auto catalogue = ParseCatalogue(text, error);
    if (!catalogue)
        return ids;
    for (const CataloguePack& pack : catalogue->packs) {
        for (const CatalogueCategory& category : pack.categories) {
            // Stops at the shorter list: an id with no file beside it is left out.
            for (std::size_t i = 0; i < category.levelIds.size() && i < category.levelFiles.size(); ++i)
                if (!category.levelIds[i].empty())
                    ids.emplace(category.levelIds[i], category.levelFiles[i]);
            for (const std::string& file : category.levelFiles) {
                std::string levelText;
                if (!ReadFile(root / file, levelText))
                    continue;
                // `error` is only there to satisfy the parser; its text is dropped.
                if (const auto level = ParseLevel(levelText, error); level && !level->id.empty())
                    ids.emplace(level->id, file);
            }
        }
    }
    return ids;
}

}  // namespace Levels
