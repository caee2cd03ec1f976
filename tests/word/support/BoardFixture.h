#pragma once
// What the board tests share: a canvas in a headless world with the UI
// runtime, a letter-cell builder like the scene's, and a level being played
// (pack, level file, saved progress) built from level-file text.

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIRuntime.h"
#include "word/field/WordBoardCell.h"
#include "word/model/CatalogueRecords.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"

namespace TestSupport {

inline Engine::SceneObject& MakeBoardCell(Engine::SceneObject& parent) {
    using namespace Engine;
    SceneObject& o = SceneObject::Create("cell", &parent);
    o.Transform().SetCentered({100, 100});
    o.AddComponent<Image>().SetShape(Image::Shape::RoundedRectangle);  // the blank square, and what a tap lands on
    auto& cell = o.AddComponent<Lexiweave::WordBoardCell>();
    SceneObject& background = SceneObject::Create("background", &o);
    background.Transform().StretchToParent();
    cell.letterBackground = &background.AddComponent<Image>();
    SceneObject& letter = SceneObject::Create("letter", &o);
    letter.Transform().StretchToParent();
    cell.letterText = &letter.AddComponent<Text>();
    SceneObject& coin = SceneObject::Create("coin", &o);
    coin.Transform().SetCentered({30, 30}, {35, 35});
    coin.AddComponent<Image>().SetShape(Image::Shape::Circle);
    cell.coinObject = &coin;
    return o;
}

// A level being played, owning its records.
struct PlayedLevel {
    explicit PlayedLevel(const std::string& levelFile, bool completed = false)
        : data(std::make_unique<Lexiweave::LevelData>(levelFile)) {
        pack.packName = "Natura";
        pack.color = {0.3f, 0.6f, 0.2f, 1};
        data->ParseLevelFile();
        save = std::make_unique<Lexiweave::LevelSaveData>(*data);
        save->completed = completed;
        level.packInfo = &pack;
        level.levelData = data.get();
        level.levelSaveData = save.get();
    }
    const Lexiweave::WordData& Word(const std::string& text) { return *data->GetLevelWordData(text); }

    Lexiweave::PackInfo pack;
    std::unique_ptr<Lexiweave::LevelData> data;
    std::unique_ptr<Lexiweave::LevelSaveData> save;
    Lexiweave::ActiveLevel level;
};

struct CanvasScene {
    Engine::World world;
    Engine::UIRuntime ui{world};
    Engine::SceneObject& canvas = MakeCanvas();

    static Engine::SceneObject& MakeCanvas() {
        Engine::SceneObject& c = Engine::SceneObject::Create("canvas");
        c.AddComponent<Engine::Canvas>();
        return c;
    }
    void Frames(int n, float dt = 0.05f) {
        for (int i = 0; i < n; ++i) world.Step(dt);
    }
};

}  // namespace TestSupport
