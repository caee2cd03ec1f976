#pragma once
// What the builders of "Main_Grid" hand one another: the scene's parts that
// later builders wire together (the controllers, the menus, the callbacks),
// and the two small shapes every screen of the word game uses.

#include <string>

#include "app/Scenes.h"
#include "engine/core/Object.h"
#include "engine/core/Math.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/PopupManager.h"
#include "platform/ScreenManager.h"
#include "word/field/ExtraWords.h"
#include "word/field/LetterWheel.h"
#include "word/field/LevelCelebration.h"
#include "word/field/SelectedLetters.h"
#include "word/field/WordBoard.h"
#include "word/model/WordGame.h"

namespace Lexiweave::App {

struct MainGridParts {
    MainGridParts(Engine::World& w, const SceneOptions& o) : world(w), options(o) {}
    Engine::World& world;
    SceneOptions options;
    Engine::Handle<Platform::ScreenManager> screens;
    Engine::Handle<Platform::PopupManager> popups;
    // The word game the views are handed as they are built; its object is made
    // first, switched off, and set up once the views it drives exist.
    Engine::Handle<Engine::SceneObject> gameControllerObject;
    WordGameRef wordGame;
    Engine::Handle<Engine::SceneObject> canvas, coinLayer;
    Engine::Handle<Engine::Image> background;
    // Screens.
    Engine::Handle<Engine::SceneObject> home, pack, level, game;
    // Top bar.
    Engine::Handle<Engine::SceneObject> backButton;
    Engine::Handle<Engine::Text> packText, categoryText, levelText;
    Engine::Handle<Engine::Text> coinsText;
    Engine::Handle<Engine::SceneObject> coinIcon;
    // Home.
    Engine::Handle<Engine::SceneObject> packList, levelList;
    Engine::Handle<Engine::SceneObject> playButton;
    Engine::Handle<Engine::Text> playButtonText, gamePointsText;
    // Game screen.
    Engine::Handle<Engine::SceneObject> boardArea;
    Engine::Handle<WordBoard> grid, list;
    Engine::Handle<LevelCelebration> celebration;
    Engine::Handle<LetterWheel> wheel;
    Engine::Handle<SelectedLetters> selectedLetters;
    Engine::Handle<ExtraWords> extraWords;
    Engine::Handle<Engine::Text> hintPrice, multiHintPrice, targetHintPrice;
    Engine::Handle<Engine::Button> hintButton, multiHintButton, targetHintButton, shuffleButton, rewardAdButton;
    Engine::Handle<Engine::Image> hintSelectIcon;
    Engine::Handle<Engine::SceneObject> hintSelectOverlay;

    void Show(const std::string& id);
};

// A dark rounded backing that keeps white text readable on any picture.
Engine::Image& Backing(const std::string& name, Engine::SceneObject& parent, Engine::Vec2 size, Engine::Vec2 position,
                       float radius);

// The game screen ("game" under `screens`, from its scene file), its parts wired to
// the views the controllers drive: the board, the celebration, the word being
// spelled, the wheel, the hint column and the right column.
Engine::SceneObject& BuildGameScreen(MainGridParts& s, Engine::SceneObject& screens);

}  // namespace Lexiweave::App
