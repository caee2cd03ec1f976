#pragma once
// A pack entry of the pack list: its name, tinted parts and the entries of
// its categories (taken from a pool shared by every pack), with their locks.

#include <any>
#include <functional>
#include <vector>

#include "common/ObjectPool.h"
#include "common/UIComponent.h"
#include "word/model/CatalogueRecords.h"
#include "word/model/WordGame.h"

namespace Engine {
class Graphic;
class Text;
}  // namespace Engine

namespace Lexiweave {

class PackItemUI : public UIComponent {
public:
    std::string_view TypeName() const override { return "Lexiweave.PackItemUI"; }
    // The word game, handed over when the scene builds this view.
    WordGameRef wordGame;

    Engine::Handle<Engine::Text> displayNameText;
    Engine::Handle<Engine::SceneObject> categoryListContainer;
    std::vector<Engine::Handle<Engine::Graphic>> coloredGraphics;
    std::function<void(PackInfo* packInfo, int categoryIndex)> OnCategorySelected;

    void Setup(PackInfo& packInfo, ObjectPool& categoryItemPool, bool isPackLocked, bool isPackCompleted);
    void OnCategoryListItemClicked(int categoryIndex, const std::any& data);
};

}  // namespace Lexiweave
