#pragma once
// A category entry of the pack list: name, level range, how many of its
// levels are completed ("7/25") and one of three state icons (play, locked,
// completed). A locked category cannot be opened.

#include <string>
#include <vector>

#include "platform/Captions.h"
#include "word/menus/ClickableListItem.h"
#include "word/model/CatalogueRecords.h"

namespace Engine {
class Graphic;
class Text;
}  // namespace Engine

namespace Lexiweave {

class CategoryItemUI : public ClickableListItem {
public:
    std::string_view TypeName() const override { return "Lexiweave.CategoryItemUI"; }

    Engine::Handle<Engine::Text> categoryNameText;
    Engine::Handle<Engine::Text> numberOfLevelsText;
    Engine::Handle<Engine::Text> progressText;
    Engine::Handle<Engine::SceneObject> playIcon;
    Engine::Handle<Engine::SceneObject> lockedIcon;
    Engine::Handle<Engine::SceneObject> completedIcon;
    std::vector<Engine::Handle<Engine::Graphic>> coloredGraphics;
    std::string levelText = Platform::Caption("word.level");
    std::string noLevelsText = Platform::Caption("word.category.noLevels");  // a category without levels

    void Setup(const PackInfo& packInfo, const CategoryInfo& categoryInfo, bool isCategoryLocked, bool isCategoryCompleted);
    // "completed/levels"; nothing for a category without levels.
    void ShowProgress(int completed, size_t levels);

private:
    int shownCompleted_ = -1;  // what the progress text shows
    size_t shownLevels_ = 0;
};

}  // namespace Lexiweave
