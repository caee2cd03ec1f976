/*
 * Fills one pack entry with its name, its tint and a pooled entry for each category, and works out
 * which of those are locked or completed. Setup wires each category entry to
 * OnCategoryListItemClicked, which passes the pack and category index on to the OnCategorySelected
 * listener. The pool comes from the caller and is shared between packs, so Setup only takes
 * entries from it and never returns them.
 */
#include "word/menus/PackItemUI.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "word/menus/CategoryItemUI.h"
#include "word/model/WordGame.h"

namespace Lexiweave {

void PackItemUI::Setup(PackInfo& packInfo, ObjectPool& categoryItemPool, bool isPackLocked, bool isPackCompleted) {
    if (Engine::Text* name = displayNameText.Get()) name->SetText(packInfo.packName);
    WordGame* game = wordGame.Get();
    int nextCategory = game ? game->NextCategoryIndex() : 0;
    bool debugUnlocked = game && game->DebugDisableLocking();
    Engine::SceneObject* container = categoryListContainer.Get();
    for (size_t i = 0; i < packInfo.categoryInfos.size() && container; ++i) {
        CategoryItemUI* entry = categoryItemPool.GetObject<CategoryItemUI>(*container);
        if (!entry) continue;
        bool locked, completed;
        // In a pack neither locked nor completed, the next category splits the list: with
        // nextCategory 2, categories 0 and 1 are completed, 2 is open and 3 onwards are locked.
        if (!isPackLocked && !isPackCompleted) {
            locked = int(i) > nextCategory;
            completed = int(i) < nextCategory;
        } else {
            locked = isPackLocked;
            completed = !isPackLocked || isPackCompleted;
        }
        if (debugUnlocked) locked = false;
        const CategoryInfo& category = packInfo.categoryInfos[i];
        entry->Setup(packInfo, category, locked, completed);
        entry->ShowProgress(game ? game->CompletedLevelsIn(category) : 0, category.LevelDatas.size());
        entry->Index = int(i);
        entry->Data = &packInfo;
        entry->OnListItemClicked = [this](int index, const std::any& data) { OnCategoryListItemClicked(index, data); };
    }
    for (auto& g : coloredGraphics)
        if (g) g->SetColor(packInfo.color);
}

void PackItemUI::OnCategoryListItemClicked(int categoryIndex, const std::any& data) {
    if (!OnCategorySelected) return;
    // The cast matches the exact type, so data holding anything but a PackInfo* reaches the
    // listener as a null pack.
    PackInfo* const* pack = std::any_cast<PackInfo*>(&data);
    OnCategorySelected(pack ? *pack : nullptr, categoryIndex);
}

}  // namespace Lexiweave
