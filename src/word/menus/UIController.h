#pragma once
// The word game's menus: the home screen (play button, game points), the
// pack list with its categories, the level list of one category, the top
// bar that shows where the player is, the background that follows the
// selected pack, and the hint-selection indicator. It decides which packs
// and levels are locked or completed. Screens switch through the screen
// service ("pack", "level", "game" and its home id).

#include <any>
#include <string>

#include "common/ObjectPool.h"
#include "common/SingletonComponent.h"
#include "engine/ui/Texture.h"
#include "platform/Captions.h"
#include "word/model/CatalogueRecords.h"
#include "word/model/WordGame.h"

namespace Engine {
class Graphic;
class Image;
class Text;
}  // namespace Engine

namespace Lexiweave {

class LevelListWindow;
class UIAnimation;

class UIController : public SingletonComponent<UIController> {
public:
    std::string_view TypeName() const override { return "Lexiweave.UIController"; }
    // The word game, handed over when the scene builds this view.
    WordGameRef wordGame;

    // ---- settings authored in the scene --------------------------------------
    Engine::Handle<Engine::Text> gamePointsText;
    Engine::Handle<Engine::SceneObject> playButton;
    Engine::Handle<Engine::Text> playButtonText;
    Engine::Handle<Engine::Image> backgroundImage;
    Engine::Sprite mainBackgroundSprite;
    float backgroundFadeDuration = 0.35f;
    ObjectPool::Factory packItemTemplate;     // makes a PackItemUI entry
    // When above 0, the pack list holds one page of this many packs at a time
    // (SetPackPage), and entries only for them; otherwise every pack.
    int packsPerPage = 0;
    ObjectPool::Factory categoryItemUI;       // makes a CategoryItemUI entry
    Engine::Handle<Engine::SceneObject> packListContainer;
    ObjectPool::Factory levelItemTemplate;    // makes a LevelItemUI entry
    Engine::Handle<Engine::SceneObject> levelListContainer;
    // When set, the level list shows only its rows in view and the rows either
    // side of them (see LevelListWindow); otherwise every level, in the container.
    Engine::Handle<LevelListWindow> levelListWindow;
    Engine::Handle<Engine::Text> coinsPerHintText;
    Engine::Handle<Engine::Text> coinsPerMultiHintText;
    Engine::Handle<Engine::Text> coinsPerTargetHintText;
    Engine::Color hintSelectIconNormalColor = Engine::Color::White();
    Engine::Color hintSelectIconActiveColor = Engine::Color::White();
    Engine::Handle<Engine::Graphic> hintSelectIcon;
    Engine::Handle<Engine::SceneObject> hintSelectOverlay;
    Engine::Handle<Engine::SceneObject> topBarBackButton;
    Engine::Handle<Engine::Text> topBarPackText;
    Engine::Handle<Engine::Text> topBarCategoryText;
    Engine::Handle<Engine::Text> topBarLevelText;
    float topBarAnimDuration = 0.35f;
    std::string levelText = Platform::Caption("word.level");
    std::string playText = Platform::Caption("word.play");

    void UpdateUI();
    void OnNewLevelStarted();
    void UpdatePlayerSelectingHint();
    void OnMainScreenPlayClicked();
    void OnCategorySelected(PackInfo* packInfo, int categoryIndex);
    void OnLevelSelected(int index, const std::any& data);
    void OnScreenShowing(const std::string& screenId);
    void OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId);
    LevelData* GetNextLevelData() const;
    void UpdatePackListItems();
    int PackPage() const { return packPage_; }
    int PackPageCount() const;
    // Shows a page of the pack list (kept in bounds), filling the list again when it changes.
    void SetPackPage(int page);
    // Pages of `count` packs from now on: the page shown becomes the one holding its first pack.
    void SetPacksPerPage(int count);
    // The page holding the pack of the level to play next.
    int NextPackPage() const;
    void UpdateLevelListItems();
    void SetBackground(const Engine::Sprite& backgroundSprite);

    PackInfo* SelectedPackInfo() const { return selectedPackInfo_; }
    CategoryInfo* SelectedCategoryInfo() const { return selectedCategoryInfo_; }
    Engine::Image* BackgroundCopy() const { return backgroundCopy_.Get(); }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void PlayTopBarAnimation(UIAnimation& anim);
    void UpdatePlayButtonCaption();
    void Fade(Engine::SceneObject* element, float from, float to);
    void FillLevels(ObjectPool& pool, Engine::SceneObject* container, std::size_t begin, std::size_t end);

    ObjectPool packItemUIPool_;
    ObjectPool categoryItemUIPool_;
    ObjectPool levelItemUIPool_;
    ObjectPool levelAbovePool_, levelBelowPool_;  // the rows either side of the window's
    int packPage_ = 0;
    PackInfo* selectedPackInfo_ = nullptr;
    CategoryInfo* selectedCategoryInfo_ = nullptr;
    Engine::Handle<Engine::Image> backgroundCopy_;
    unsigned showingToken_ = 0;
    unsigned switchingToken_ = 0;
};

}  // namespace Lexiweave
