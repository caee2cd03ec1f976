/*
 * Fills one entry of the category list from its pack and category records. Setup writes everything
 * but the progress count, which ShowProgress keeps apart so that it can skip the text when neither
 * number has changed.
 */
#include "word/menus/CategoryItemUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "word/model/LevelData.h"

namespace Lexiweave {

void CategoryItemUI::Setup(const PackInfo& packInfo, const CategoryInfo& categoryInfo, bool isCategoryLocked,
                           bool isCategoryCompleted) {
    if (Engine::Text* name = categoryNameText.Get()) name->SetText(categoryInfo.displayName);
    if (Engine::Text* range = numberOfLevelsText.Get()) {
        // The empty case comes first because front() and back() need an element. Levels numbered
        // 26 to 50 read as levelText followed by "26 - 50".
        if (categoryInfo.LevelDatas.empty())
            range->SetText(noLevelsText);
        else
            range->SetText(levelText + " " + std::to_string(categoryInfo.LevelDatas.front()->GameLevelNumber) + " - " +
                           std::to_string(categoryInfo.LevelDatas.back()->GameLevelNumber));
    }
    // Play needs both flags false; the other two icons each follow their own flag.
    if (Engine::SceneObject* icon = playIcon.Get()) icon->SetActive(!isCategoryLocked && !isCategoryCompleted);
    if (Engine::SceneObject* icon = lockedIcon.Get()) icon->SetActive(isCategoryLocked);
    if (Engine::SceneObject* icon = completedIcon.Get()) icon->SetActive(isCategoryCompleted);
    if (Engine::Button* button = UIButton()) button->SetInteractable(!isCategoryLocked);
    for (auto& g : coloredGraphics)
        if (g) g->SetColor(packInfo.color);
}

void CategoryItemUI::ShowProgress(int completed, size_t levels) {
    Engine::Text* progress = progressText.Get();
    // A page refilled shows mostly the same counts again: nothing to write then.
    if (!progress || (completed == shownCompleted_ && levels == shownLevels_)) return;
    // shownCompleted_ starts at -1, so even a first "0 of 0" gets written.
    shownCompleted_ = completed;
    shownLevels_ = levels;
    progress->SetText(levels ? std::to_string(completed) + "/" + std::to_string(levels) : "");
}

}  // namespace Lexiweave
