#pragma once
// A level entry of the level list: "NIVEL n" (n alone when levelText is
// empty), a lock, and a small circular preview of the level's letters laid
// out by the number of letters. The
// level to play next plays its highlight animations (those whose id is
// currentLevelAnimationId); any other entry has them stopped and its scale
// reset, so a reused entry never keeps a highlight frozen half-way.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "word/menus/ClickableListItem.h"

namespace Engine {
class Graphic;
class Text;
}  // namespace Engine

namespace Lexiweave {

class LevelData;
class LevelPreviewText;

struct LevelPreviewSetting {
    int letterCount = 0;
    float radius = 0;
    int fontSize = 0;
    float yPos = 0;
};

class LevelItemUI : public ClickableListItem {
public:
    std::string_view TypeName() const override { return "Lexiweave.LevelItemUI"; }

    bool initialized = false;
    float defaultRadius = 0;
    int defaultFontSize = 0;
    float defaultYPos = 0;
    Engine::Handle<Engine::Text> displayNameText;
    Engine::Handle<Engine::SceneObject> lockedIndicator;
    // Shown exactly when the level has been completed (optional).
    Engine::Handle<Engine::SceneObject> completedIndicator;
    Engine::Handle<LevelPreviewText> levelPreview;
    std::string currentLevelAnimationId;
    std::vector<LevelPreviewSetting> letterPreviewSettings;
    std::vector<Engine::Handle<Engine::Graphic>> coloredGraphics;
    std::string levelText = DefaultLevelText();

    // "NIVEL", from the word game's captions, read once: a long list makes an
    // entry for every level of its category.
    static const std::string& DefaultLevelText();

    void Setup(LevelData& levelData, Engine::Color packColor, bool isLocked, bool isCompleted);
    void Initialize();
    std::optional<LevelPreviewSetting> GetLevelPreviewSetting(int letterCount) const;
};

}  // namespace Lexiweave
