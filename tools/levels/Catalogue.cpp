/*
 * Turns the catalogue's JSON text into a Catalogue and back. Reading stops at the first fault:
 * ParseCatalogue passes its keys through Member before taking their values, puts a reason in
 * `error` and drops the packs read so far. WriteCatalogue goes the other way with the same key
 * names, so a key renamed in one function must be renamed in the other. Whether the values make
 * sense, such as a well-formed colour, is not tested here.
 */
#include "Catalogue.h"

#include <nlohmann/json.hpp>

namespace Levels {

namespace {

using Json = nlohmann::json;

// The test is passed as a pointer to one of Json's is_... methods, so one function serves strings,
// lists and whole numbers. The pointer returned points into `object`, so it is good only while
// that JSON value lives; null means `error` has been set.
const Json* Member(const Json& object, const char* key, bool (Json::*isType)() const noexcept, std::string& error)
{
    const auto it = object.find(key);
    if (it == object.end()) {
        error = std::string("missing \"") + key + "\"";
        return nullptr;
    }
    if (!((*it).*isType)()) {
        error = std::string("\"") + key + "\" has the wrong type";
        return nullptr;
    }
    return &*it;
}

}  // namespace

std::optional<Catalogue> ParseCatalogue(const std::string& text, std::string& error)
{
    // The false turns off exceptions: broken text gives a discarded value, tested below, instead
    // of a throw.
    const Json json = Json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        error = "the catalogue is not a JSON object";
        return std::nullopt;
    }
    const Json* packs = Member(json, "packs", &Json::is_array, error);
    if (!packs)
        return std::nullopt;

    Catalogue catalogue;
    for (const Json& packJson : *packs) {
        if (!packJson.is_object()) {
            error = "a pack is not an object";
            return std::nullopt;
        }
        CataloguePack pack;
        // Each lookup runs only if the one before it succeeded, so `error` keeps the first fault
        // and testing the last pointer covers all four.
        const Json* name = Member(packJson, "packName", &Json::is_string, error);
        const Json* color = name ? Member(packJson, "color", &Json::is_string, error) : nullptr;
        const Json* background = color ? Member(packJson, "background", &Json::is_string, error) : nullptr;
        const Json* categories = background ? Member(packJson, "categories", &Json::is_array, error) : nullptr;
        if (!categories)
            return std::nullopt;
        pack.packName = name->get<std::string>();
        pack.color = color->get<std::string>();
        pack.background = background->get<std::string>();
        for (const Json& categoryJson : *categories) {
            if (!categoryJson.is_object()) {
                error = "a category of " + pack.packName + " is not an object";
                return std::nullopt;
            }
            CatalogueCategory category;
            const Json* displayName = Member(categoryJson, "displayName", &Json::is_string, error);
            // A number written as 50.0 counts as a float and is refused.
            const Json* coins = displayName ? Member(categoryJson, "coinsAwarded", &Json::is_number_integer, error) : nullptr;
            const Json* files = coins ? Member(categoryJson, "levelFiles", &Json::is_array, error) : nullptr;
            if (!files)
                return std::nullopt;
            category.displayName = displayName->get<std::string>();
            category.coinsAwarded = coins->get<int>();
            for (const Json& file : *files) {
                if (!file.is_string()) {
                    error = "a level file of " + category.displayName + " is not a text";
                    return std::nullopt;
                }
                category.levelFiles.push_back(file.get<std::string>());
            }
            // The list is optional: without the key hasLevelIds stays false, while an empty list
            // sets it, which lets a caller tell the two apart.
            if (const auto ids = categoryJson.find("levelIds"); ids != categoryJson.end()) {
                if (!ids->is_array()) {
                    error = "the level ids of " + category.displayName + " are not a list";
                    return std::nullopt;
                }
                category.hasLevelIds = true;
                for (const Json& id : *ids) {
                    if (!id.is_string()) {
                        error = "a level id of " + category.displayName + " is not a text";
                        return std::nullopt;
                    }
                    category.levelIds.push_back(id.get<std::string>());
                }
            }
            pack.categories.push_back(std::move(category));
        }
        catalogue.packs.push_back(std::move(pack));
    }
    return catalogue;
}

std::string WriteCatalogue(const Catalogue& catalogue)
{
    // ordered_json keeps keys in the order they are inserted, where plain json sorts them by name,
    // so the assignments below fix the layout of the text.
    nlohmann::ordered_json packs = nlohmann::ordered_json::array();
    for (const CataloguePack& pack : catalogue.packs) {
        nlohmann::ordered_json categories = nlohmann::ordered_json::array();
        for (const CatalogueCategory& category : pack.categories) {
            nlohmann::ordered_json entry;
            entry["displayName"] = category.displayName;
            entry["coinsAwarded"] = category.coinsAwarded;
            entry["levelFiles"] = category.levelFiles;
            entry["levelIds"] = category.levelIds;
            categories.push_back(std::move(entry));
        }
        nlohmann::ordered_json entry;
        entry["packName"] = pack.packName;
        entry["color"] = pack.color;
        entry["background"] = pack.background;
        entry["categories"] = std::move(categories);
        packs.push_back(std::move(entry));
    }
    nlohmann::ordered_json json;
    json["packs"] = std::move(packs);
    // Indents by two spaces; dump throws if a string is not valid UTF-8.
    return json.dump(2) + "\n";
}

}  // namespace Levels
