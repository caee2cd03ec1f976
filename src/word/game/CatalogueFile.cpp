#include "word/game/CatalogueFile.h"

#include "engine/core/Log.h"
#include "engine/ui/Texture.h"
#include "platform/JsonReader.h"
#include "word/game/GameController.h"
#include "word/model/LevelData.h"

namespace Lexiweave {

bool CatalogueFile::Apply(const Engine::TextAsset& catalogue, GameController& controller) {
    std::optional<std::string> text = catalogue.Read(kMaxBytes);
    if (!text) {
        Engine::Log::Error("[CatalogueFile] The catalogue " + catalogue.Path() + " cannot be read");
        return false;
    }
    return ApplyText(*text, controller);
}

bool CatalogueFile::ApplyText(const std::string& text, GameController& controller) {
    std::string error;
    std::optional<Platform::JsonNode> root = Platform::JsonReader::Parse(text, &error);
    if (!root) {
        Engine::Log::Error("[CatalogueFile] The catalogue is not valid JSON: " + error);
        return false;
    }
    Platform::JsonNode settings = (*root)["settings"];
    auto setInt = [&](const char* key, int& field) {
        if (settings[key].IsNumber()) field = int(settings[key].Int());
    };
    setInt("coinsToStart", controller.coinsToStart);
    setInt("coinsMultiplier", controller.coinsMultiplier);
    setInt("coinCostPerHint", controller.coinCostPerHint);
    setInt("coinCostPerTargetHint", controller.coinCostPerTargetHint);
    setInt("coinCostPerMultiHint", controller.coinCostPerMultiHint);
    setInt("numToShowForMultiHint", controller.numToShowForMultiHint);
    setInt("numLevelsTillAd", controller.numLevelsTillAd);
    if (settings["saveFileName"].IsString()) controller.saveFileName = settings["saveFileName"].Text();
    if (settings["wordFile"].IsString()) controller.wordFile = Engine::TextAsset(settings["wordFile"].Text());

    controller.packInfos.clear();
    for (Platform::JsonNode packNode : (*root)["packs"].Array()) {
        PackInfo pack;
        pack.packName = packNode["packName"].Text();
        std::string colour = packNode["color"].Text();
        if (!colour.empty() && !Engine::Color::FromHex(colour.c_str(), pack.color))
            Engine::Log::Warning("[CatalogueFile] Pack " + Engine::Log::Echo(pack.packName) + " has an unreadable colour " +
                                 Engine::Log::Echo(colour));
        pack.backgroundPath = packNode["background"].Text();
        for (Platform::JsonNode categoryNode : packNode["categories"].Array()) {
            CategoryInfo category;
            category.displayName = categoryNode["displayName"].Text();
            category.coinsAwarded = int(categoryNode["coinsAwarded"].Int());
            for (Platform::JsonNode file : categoryNode["levelFiles"].Array())
                category.levelFiles.emplace_back(file.Text());
            for (Platform::JsonNode id : categoryNode["levelIds"].Array()) category.levelIds.push_back(id.Text());
            pack.categoryInfos.push_back(std::move(category));
        }
        controller.packInfos.push_back(std::move(pack));
    }
    return true;
}

}  // namespace Lexiweave
