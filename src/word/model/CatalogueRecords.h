#pragma once
// The word puzzle's catalogue records: packs hold categories, categories
// hold level files in play order; an ActiveLevel bundles what a level being
// played needs. The catalogue is built once when the controller is created
// and never changes, so these records keep their addresses for the run.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/Texture.h"

namespace Lexiweave {

class LevelData;
class LevelSaveData;

struct CategoryInfo {
    std::string displayName;
    int coinsAwarded = 0;
    std::vector<Engine::TextAsset> levelFiles;
    // The id of each level file, same order, as the catalogue gives them (it
    // may give none, or fewer: such a level's file is read at start-up to
    // learn its id). With them, no level file is read before it is needed.
    std::vector<std::string> levelIds;
    // One per entry of levelFiles, same order; built when the controller is created.
    std::vector<std::unique_ptr<LevelData>> LevelDatas;
};

struct PackInfo {
    std::string packName;
    Engine::Color color = Engine::Color::White();
    // The pack's picture under content/, decoded the first time the pack is
    // shown (Background()): at start-up no pack's picture is decoded, though
    // the catalogue names one for every pack.
    std::string backgroundPath;
    // The decoded picture, or one set directly; empty until then.
    Engine::Sprite background;
    const Engine::Sprite& Background() {
        if (!background && !backgroundPath.empty()) background = Engine::ImageResources::Load(backgroundPath);
        return background;
    }
    std::vector<CategoryInfo> categoryInfos;
};

struct ActiveLevel {
    PackInfo* packInfo = nullptr;
    CategoryInfo* categoryInfo = nullptr;
    LevelData* levelData = nullptr;
    LevelSaveData* levelSaveData = nullptr;
};

}  // namespace Lexiweave
