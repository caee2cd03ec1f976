/*
 * Keeps the menus in step with the word game: pack pages, the level list, the play button, the top
 * bar and the background. The selected pack and category are the shared state: a chosen category
 * or a started level sets them, and the level list, top bar and background follow. Entries come
 * from pools that Start creates, so Start has to run before any list is updated. Screen events
 * then refresh the home and pack screens and fade the top bar's parts in and out.
 */
#include "word/menus/UIController.h"

#include <algorithm>

#include "common/UIAnimation.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/ScreenService.h"
#include "word/menus/LevelItemUI.h"
#include "word/menus/LevelListWindow.h"
#include "word/menus/PackItemUI.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"
#include "word/model/WordGame.h"

namespace Lexiweave {
namespace {
// A label the scene leaves unset is skipped, so callers need no check of their own.
void SetText(const Engine::Handle<Engine::Text>& label, const std::string& text) {
    if (Engine::Text* t = label.Get()) t->SetText(text);
}
}  // namespace

// The order matters: UpdateUI fills entries from the pools and reads the pack page and the
// selection, so all of these are set up before it runs.
void UIController::Start() {
    Engine::SceneObject& self = Owner();
    packItemUIPool_ = ObjectPool(packItemTemplate, 1, ObjectPool::CreatePoolContainer(self, "pack_item_pool_container"));
    categoryItemUIPool_ =
        ObjectPool(categoryItemUI, 1, ObjectPool::CreatePoolContainer(self, "category_item_pool_container"));
    levelItemUIPool_ = ObjectPool(levelItemTemplate, 1, ObjectPool::CreatePoolContainer(self, "level_item_pool_container"));
    if (LevelListWindow* window = levelListWindow.Get()) {
        // The rows above and below have pools of their own because FillLevels returns a whole pool
        // when its range is empty. With one shared pool, an empty row above would take back the
        // rows just filled in view.
        levelAbovePool_ = ObjectPool(levelItemTemplate, 0, ObjectPool::CreatePoolContainer(self, "level_above_pool_container"));
        levelBelowPool_ = ObjectPool(levelItemTemplate, 0, ObjectPool::CreatePoolContainer(self, "level_below_pool_container"));
        window->onScrolled = [this] { UpdateLevelListItems(); };
    }
    WordGame* game = wordGame.Get();
    packPage_ = NextPackPage();
    // A level already active at the start supplies the selection. While either pointer is null,
    // the level list stays empty.
    if (game && game->CurrentActiveLevel()) {
        selectedPackInfo_ = game->CurrentActiveLevel()->packInfo;
        selectedCategoryInfo_ = game->CurrentActiveLevel()->categoryInfo;
    }
    if (game) {
        SetText(gamePointsText, std::to_string(game->GamePoints()));
        SetText(coinsPerHintText, std::to_string(game->CoinCostPerHint()));
        SetText(coinsPerMultiHintText, std::to_string(game->CoinCostPerMultiHint()));
        SetText(coinsPerTargetHintText, std::to_string(game->CoinCostPerTargetHint()));
    }
    UpdateUI();
    if (Engine::SceneObject* button = playButton.Get()) button->SetActive(!(game && game->LastLevelCompleted()));
    if (Platform::ScreenService* screens = Platform::ScreenService::Instance()) {
        showingToken_ = screens->OnScreenShowing.AddListener([this](const std::string& id) { OnScreenShowing(id); });
        switchingToken_ = screens->OnSwitchingScreens.AddListener(
            [this](const std::string& from, const std::string& to) { OnSwitchingScreens(from, to); });
    }
}

// The listeners hold a plain this pointer, so they must be removed before the controller goes.
void UIController::OnDestroy() {
    if (Platform::ScreenService* screens = Platform::ScreenService::Instance()) {
        screens->OnScreenShowing.RemoveListener(showingToken_);
        screens->OnSwitchingScreens.RemoveListener(switchingToken_);
    }
}

LevelData* UIController::GetNextLevelData() const {
    WordGame* game = wordGame.Get();
    return game ? game->GetLevelData(game->NextPackIndex(), game->NextCategoryIndex(), game->NextLevelIndex()) : nullptr;
}

// Once the last level is completed the caption is left as it was; Start and OnScreenShowing hide
// the button in that case.
void UIController::UpdatePlayButtonCaption() {
    WordGame* game = wordGame.Get();
    if (game && !game->LastLevelCompleted())
        if (LevelData* next = GetNextLevelData())
            SetText(playButtonText, playText + " " + levelText + " " + std::to_string(next->GameLevelNumber));
}

void UIController::UpdateUI() {
    UpdatePlayButtonCaption();
    UpdatePackListItems();
    UpdateLevelListItems();
}

// Rounds up: 11 packs at 4 to a page give (11 + 3) / 4 = 3 pages. No packs, or a packsPerPage of 0
// or less (paging off), still count as one page, so the upper bound used by the clamps never drops
// below 0.
int UIController::PackPageCount() const {
    WordGame* game = wordGame.Get();
    const int packs = game ? int(game->PackInfos().size()) : 0;
    return packsPerPage > 0 ? std::max(1, (packs + packsPerPage - 1) / packsPerPage) : 1;
}

// The page holding the next pack to play: with 4 to a page, pack index 9 is on page 9 / 4 = 2.
int UIController::NextPackPage() const {
    WordGame* game = wordGame.Get();
    return packsPerPage > 0 && game ? std::clamp(game->NextPackIndex() / packsPerPage, 0, PackPageCount() - 1) : 0;
}

void UIController::SetPackPage(int page) {
    page = std::clamp(page, 0, PackPageCount() - 1);
    if (page == packPage_) return;
    packPage_ = page;
    UpdatePackListItems();
}

// Changes the page size while keeping the first pack shown in view. Page 2 at 4 to a page starts
// at pack 8; at 3 to a page, 8 / 3 gives page 2 again, which holds packs 6 to 8. A count below 1
// becomes 1, so paging cannot be switched off here.
void UIController::SetPacksPerPage(int count) {
    count = std::max(1, count);
    if (count == packsPerPage) return;
    const int first = packsPerPage > 0 ? packPage_ * packsPerPage : 0;
    packsPerPage = count;
    packPage_ = first / count;
    UpdatePackListItems();
}

// Both pools are emptied before the checks, so without a game or container the list ends up empty
// rather than stale. Category entries go back all together because the packs share one pool.
void UIController::UpdatePackListItems() {
    packItemUIPool_.ReturnAllObjectsToPool();
    categoryItemUIPool_.ReturnAllObjectsToPool();
    WordGame* game = wordGame.Get();
    Engine::SceneObject* container = packListContainer.Get();
    if (!game || !container) return;
    const size_t packs = game->PackInfos().size();
    packPage_ = std::clamp(packPage_, 0, PackPageCount() - 1);
    const size_t first = packsPerPage > 0 ? size_t(packPage_) * size_t(packsPerPage) : 0;
    // The last page may be short: with 6 packs at 4 to a page, page 1 runs from 4 to min(6, 8) =
    // 6.
    const size_t end = packsPerPage > 0 ? std::min(packs, first + size_t(packsPerPage)) : packs;
    for (size_t i = first; i < end; ++i) {
        PackItemUI* entry = packItemUIPool_.GetObject<PackItemUI>(*container);
        if (!entry) continue;
        entry->wordGame = wordGame;
        // With a next pack index of 2, packs 0 and 1 are completed, 2 is open and 3 onwards are
        // locked. After the last level every pack counts as completed, including the one the index
        // still points at.
        bool locked = int(i) > game->NextPackIndex() && !game->DebugDisableLocking();
        bool completed = int(i) < game->NextPackIndex() || game->LastLevelCompleted();
        entry->Setup(game->PackInfos()[i], categoryItemUIPool_, locked, completed);
        entry->OnCategorySelected = [this](PackInfo* pack, int categoryIndex) { OnCategorySelected(pack, categoryIndex); };
    }
}

// Without a window, every level of the category gets an entry. With one, the count must be set
// before the ranges are read, since it bounds the first row they are worked out from.
void UIController::UpdateLevelListItems() {
    LevelListWindow* window = levelListWindow.Get();
    const std::size_t count =
        selectedPackInfo_ && selectedCategoryInfo_ ? selectedCategoryInfo_->LevelDatas.size() : 0;
    if (!window) return FillLevels(levelItemUIPool_, levelListContainer.Get(), 0, count);
    window->SetLevelCount(count);
    const LevelListWindow::Range shown = window->InView(), above = window->Above(), below = window->Below();
    FillLevels(levelItemUIPool_, levelListContainer.Get(), shown.begin, shown.end);
    FillLevels(levelAbovePool_, window->above.Get(), above.begin, above.end);
    FillLevels(levelBelowPool_, window->below.Get(), below.begin, below.end);
}

// Entries for levels [begin, end) of the selected category under `container`.
void UIController::FillLevels(ObjectPool& pool, Engine::SceneObject* container, std::size_t begin, std::size_t end) {
    WordGame* game = wordGame.Get();
    // An empty range still has work to do: it clears the row above when the list is at its top and
    // the row below at its bottom.
    if (!game || !container || !selectedPackInfo_ || !selectedCategoryInfo_ || begin >= end) {
        pool.ReturnAllObjectsToPool();
        return;
    }
    auto& levels = selectedCategoryInfo_->LevelDatas;
    // Member k stands for level begin + k, so with begin 10 member 3 shows index 13. Entries are
    // reused as the list scrolls, so the index and the handler are set again on each fill.
    pool.Fill(*container, end - begin, [&](Engine::SceneObject& member, size_t k) {
        LevelItemUI* entry = member.GetComponent<LevelItemUI>();
        if (!entry) return;
        const size_t i = begin + k;
        LevelData& levelData = *levels[i];
        // The catalogue's id: a level file is read only when its level is shown or played.
        LevelSaveData* record = game->GetLevelSaveData(levelData.ProgressId());
        bool locked = levelData.PackIndex >= game->NextPackIndex() && levelData.CategoryIndex >= game->NextCategoryIndex() &&
                      int(i) > game->NextLevelIndex() && !game->DebugDisableLocking();
        // Completion is read from the saved record, not from the level's position; a level without
        // a record is not completed.
        bool completed = record && record->completed;
        entry->Setup(levelData, selectedPackInfo_->color, locked, completed);
        entry->Index = int(i);
        entry->OnListItemClicked = [this](int index, const std::any& data) { OnLevelSelected(index, data); };
    });
}

// A level can start outside the selected category, as the main screen's play button does, so the
// selection moves to the level's own pack and category before the lists are rebuilt.
void UIController::OnNewLevelStarted() {
    WordGame* game = wordGame.Get();
    if (!game || !game->CurrentActiveLevel()) return;
    const ActiveLevel& level = *game->CurrentActiveLevel();
    selectedPackInfo_ = level.packInfo;
    selectedCategoryInfo_ = level.categoryInfo;
    SetText(topBarLevelText, levelText + " " + std::to_string(level.levelData->GameLevelNumber));
    SetBackground(selectedPackInfo_->Background());
    UpdateUI();
}

// Cross-fades between two layers: the scene's image keeps the old sprite while a copy of it fades
// in with the new one. The copy is made on the first change and reused from then on.
void UIController::SetBackground(const Engine::Sprite& backgroundSprite) {
    Engine::Image* bottom = backgroundImage.Get();
    if (!bottom) return;
    Engine::Image* top = backgroundCopy_ ? backgroundCopy_.Get() : bottom;
    // Once the copy exists it holds the sprite asked for last, so the comparison is with it.
    // Asking for the same background again starts no new fade.
    if (top->GetSprite() == backgroundSprite) return;
    if (!backgroundCopy_) {
        Engine::SceneObject& copy = bottom->Owner().Clone(&bottom->Owner(), true);
        copy.SetName("background_copy");
        backgroundCopy_ = copy.GetComponent<Engine::Image>();
    } else {
        // The old sprite has to move to the bottom layer before the copy takes the new one; the
        // other way round, the old picture would vanish at once and nothing would be left to fade
        // from.
        bottom->SetSprite(backgroundCopy_->GetSprite());
    }
    Engine::Image* layer = backgroundCopy_.Get();
    if (!layer) return;
    layer->SetSprite(backgroundSprite);
    UIAnimation& fade = UIAnimation::Color(*layer, Engine::Color::White().WithAlpha(0), Engine::Color::White(), backgroundFadeDuration);
    fade.startOnFirstFrame = true;
    fade.Play();
}

void UIController::OnMainScreenPlayClicked() {
    WordGame* game = wordGame.Get();
    if (!game) return;
    // The level starts before the screen changes, because OnSwitchingScreens takes the top bar's
    // level number from the active level.
    game->StartLevel(game->NextPackIndex(), game->NextCategoryIndex(), game->NextLevelIndex());
    if (Platform::ScreenService* screens = Platform::ScreenService::Instance()) screens->Show("game");
}

// Reads the state from the game instead of being told it, so call this after the state has
// changed. No game counts as not selecting.
void UIController::UpdatePlayerSelectingHint() {
    WordGame* game = wordGame.Get();
    bool selecting = game && game->PlayerSelectingHint();
    if (Engine::Graphic* icon = hintSelectIcon.Get())
        icon->SetColor(selecting ? hintSelectIconActiveColor : hintSelectIconNormalColor);
    if (Engine::SceneObject* overlay = hintSelectOverlay.Get()) overlay->SetActive(selecting);
}

void UIController::OnCategorySelected(PackInfo* packInfo, int categoryIndex) {
    if (!packInfo || categoryIndex < 0 || size_t(categoryIndex) >= packInfo->categoryInfos.size()) return;
    selectedPackInfo_ = packInfo;
    // Points into the pack's own vector, so that vector must not be resized or replaced while the
    // selection is held.
    selectedCategoryInfo_ = &packInfo->categoryInfos[size_t(categoryIndex)];
    SetBackground(packInfo->Background());
    if (LevelListWindow* window = levelListWindow.Get()) {
        // A category opens at its top, or at the row of the level to play next when it holds it.
        window->SetLevelCount(selectedCategoryInfo_->LevelDatas.size());
        // ShowLevel moves no further than needed, so starting from row 0 makes the result
        // independent of where the last category was left. With 5 rows of 5, level index 27 lies
        // in row 5 and the list moves down by one.
        window->ScrollTo(0);
        WordGame* game = wordGame.Get();
        // -1 stands for no next level, and the category then stays at its top.
        const int next = game && !game->LastLevelCompleted() ? game->NextPackIndex() : -1;
        // Packs are compared by address, so packInfo must be the game's own element and not a
        // copy.
        if (next >= 0 && size_t(next) < game->PackInfos().size() && &game->PackInfos()[size_t(next)] == packInfo &&
            game->NextCategoryIndex() == categoryIndex)
            window->ShowLevel(size_t(std::max(0, game->NextLevelIndex())));
    }
    // Needed even after the scrolling above: onScrolled stays silent when the first row did not
    // change, and the entries would still show the previous category.
    UpdateLevelListItems();
    if (Platform::ScreenService* screens = Platform::ScreenService::Instance()) screens->Show("level");
}

void UIController::OnLevelSelected(int index, const std::any&) {
    WordGame* game = wordGame.Get();
    if (!game || !selectedPackInfo_ || !selectedCategoryInfo_) return;
    // A finger that scrolled the list lifts over an entry it never meant to tap.
    if (LevelListWindow* window = levelListWindow.Get(); window && window->PressScrolled()) return;
    // The index counts within the whole category, not within the rows in view.
    game->StartLevel(*selectedPackInfo_, *selectedCategoryInfo_, index);
    if (Platform::ScreenService* screens = Platform::ScreenService::Instance()) screens->Show("game");
}

// Only the home and pack screens go back to the main background; the level and game screens keep
// the one set from the pack by OnCategorySelected or OnNewLevelStarted.
void UIController::OnScreenShowing(const std::string& screenId) {
    Platform::ScreenService* screens = Platform::ScreenService::Instance();
    if (!screens || (screenId != screens->HomeScreenId() && screenId != "pack")) return;
    SetBackground(mainBackgroundSprite);
    WordGame* game = wordGame.Get();
    if (game) SetText(gamePointsText, std::to_string(game->GamePoints()));
    if (Engine::SceneObject* button = playButton.Get()) button->SetActive(!(game && game->LastLevelCompleted()));
    // Levels completed since the last rebuild moved the next level on; the caption follows it.
    UpdatePlayButtonCaption();
}

void UIController::Fade(Engine::SceneObject* element, float from, float to) {
    // Callers pass whatever their handles give, so a top bar part that the scene lacks is skipped
    // here.
    if (!element) return;
    PlayTopBarAnimation(UIAnimation::Alpha(*element, from, to, topBarAnimDuration));
}

// Each top bar part fades in on the way to its screen and out on the way from it. From "level" to
// "game", the pack and category names fade out and the level label fades in, while the back button
// stays as it is because neither end is the home screen.
void UIController::OnSwitchingScreens(const std::string& fromScreenId, const std::string& toScreenId) {
    Platform::ScreenService* screens = Platform::ScreenService::Instance();
    const std::string home = screens ? screens->HomeScreenId() : "home";
    if (toScreenId == home)
        Fade(topBarBackButton.Get(), 1, 0);
    else if (fromScreenId == home)
        Fade(topBarBackButton.Get(), 0, 1);

    Engine::SceneObject* packText = topBarPackText ? &topBarPackText->Owner() : nullptr;
    Engine::SceneObject* categoryText = topBarCategoryText ? &topBarCategoryText->Owner() : nullptr;
    if (toScreenId == "level") {
        // The names are filled in before the fade, so the selection has to be made before the
        // level screen is shown.
        if (selectedPackInfo_) SetText(topBarPackText, selectedPackInfo_->packName);
        if (selectedCategoryInfo_) SetText(topBarCategoryText, selectedCategoryInfo_->displayName);
        Fade(packText, 0, 1);
        Fade(categoryText, 0, 1);
    } else if (fromScreenId == "level") {
        Fade(packText, 1, 0);
        Fade(categoryText, 1, 0);
    }

    Engine::SceneObject* levelLabel = topBarLevelText ? &topBarLevelText->Owner() : nullptr;
    if (toScreenId == "game") {
        WordGame* game = wordGame.Get();
        if (game && game->CurrentActiveLevel())
            SetText(topBarLevelText, levelText + " " + std::to_string(game->CurrentActiveLevel()->levelData->GameLevelNumber));
        Fade(levelLabel, 0, 1);
    } else if (fromScreenId == "game") {
        Fade(levelLabel, 1, 0);
    }
}

// Gives the top bar's fades one common style, so a change here reaches all the parts that Fade
// animates.
void UIController::PlayTopBarAnimation(UIAnimation& anim) {
    anim.style = UIAnimation::Style::EaseOut;
    anim.startOnFirstFrame = true;
    anim.Play();
}

}  // namespace Lexiweave
