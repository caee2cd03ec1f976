/*
 * Builds the word game's popups on one layer and registers them with the popup manager. Each
 * builder loads a scene file for the looks, adds the popup's component to the file's root, fills
 * its fields from nodes found by path, ties the buttons to its methods and ends with AddPopup.
 * Popups open one another by id through the manager, so the order of building does not limit which
 * can name which. The click handlers hold plain references to the popup or the manager, which must
 * both last as long as the buttons can be tapped.
 */
#include "app/MainGridPopups.h"

#include "app/FitCaption.h"
#include "app/SceneKit.h"
#include "app/StatisticsPanel.h"
#include "app/WordArt.h"
#include "common/ScrollingText.h"
#include "engine/ui/Button.h"
#include "engine/ui/SceneLookup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "platform/Captions.h"
#include "platform/PopupManager.h"
#include "word/menus/BackupPopup.h"
#include "word/menus/ExtraWordsPopup.h"
#include "word/menus/LevelCompletePopup.h"
#include "word/menus/NotEnoughCoinsPopup.h"
#include "word/menus/PrivacyPolicyPopup.h"
#include "word/menus/RewardAdButton.h"
#include "word/menus/RewardAdGrantedPopup.h"
#include "word/menus/SettingsPopup.h"

namespace Lexiweave::App {

using namespace Engine;
using namespace SceneKit;
using namespace WordArt;

namespace {

// A path with no Button behind it drops the handler and nothing else: the popup is still built and
// registered, only that button does nothing. The path is relative to `root` and must match the
// names in the scene file.
void OnClick(const SceneObject& root, std::string_view path, std::function<void()> onClick) {
    if (auto* button = SceneLookup::Get<Button>(root, path)) button->onClick.AddListener(std::move(onClick));
}

// The category's progress: a bar in the pack colour that the popup fills.
void WireCategoryProgress(const SceneObject& root, LevelCompletePopup& popup) {
    // Bar and fill are both needed before the Slider is added. If either is missing the popup's
    // two progress fields stay as they were, so the popup has to manage without them.
    SceneObject* bar = SceneLookup::Node(root, "CategoryProgress");
    Image* fill = SceneLookup::Get<Image>(root, "CategoryProgress/FillArea/Fill");
    if (!bar || !fill) return;
    Slider& slider = bar->AddComponent<Slider>();
    // The slider moves the fill's object, while the popup also gets the Image itself, further
    // down, to colour it.
    slider.fillRect = &fill->Owner();
    slider.transition = Selectable::Transition::None;
    // The bar only displays progress, so a finger must not drag it. With no transition set, being
    // switched off does not change its look either.
    slider.SetInteractable(false);
    popup.categoryProgressSlider = &slider;
    popup.categoryProgressBar = fill;
}

// The game reference is handed to the popup's component here, while the pictures and texts come
// from the file. A text the file lacks leaves its field empty rather than stopping the build.
void BuildLevelComplete(const SceneBuilder& builder, SceneObject& layer, Platform::PopupManager& popups,
                        const WordGameRef& game) {
    SceneObject& root = builder.BuildFile("scenes/word-level-complete.json", "LevelCompletePopup", &layer);
    LevelCompletePopup& popup = root.AddComponent<LevelCompletePopup>();
    popup.wordGame = game;
    // This id is written out here, not taken from a shared constant as the settings popup's is, so
    // renaming it means changing the same text wherever the popup is shown.
    popup.popupId = "level_complete";
    // The pack's picture across the top of the card, its name over it.
    popup.backgroundImage = SceneLookup::Get<Image>(root, "Picture");
    popup.packNameText = SceneLookup::Get<Text>(root, "Picture/PackName");
    popup.levelText = SceneLookup::Get<Text>(root, "Picture/LevelText");
    popup.categoryText = SceneLookup::Get<Text>(root, "CategoryText");
    WireCategoryProgress(root, popup);
    popup.categoryCoinPrizeIcon = SceneLookup::Node(root, "PrizeCoin");
    popup.extraWordsText = SceneLookup::Get<Text>(root, "ExtraWords/Text");
    popup.extraWordsCoinMarker = SceneLookup::Node(root, "ExtraWords/Coin");
    // Points: counted up from the old total.
    popup.gamePointsText = SceneLookup::Get<Text>(root, "GamePoints");
    popup.nextLevelButtonText = SceneLookup::Get<Text>(root, "NextLevelButton/Caption");
    OnClick(root, "NextLevelButton", [&popup] { popup.OnPlayNextClicked(); });
    OnClick(root, "BackButton", [&popup] { popup.OnBackClicked(); });
    popups.AddPopup(popup);
}

void BuildNotEnoughCoins(const SceneBuilder& builder, SceneObject& layer, Platform::PopupManager& popups,
                         const WordGameRef& game) {
    // Built hidden: its buttons are wired on its first frame, after they exist.
    SceneObject& root = builder.BuildFile("scenes/word-not-enough-coins.json", "NotEnoughCoinsPopup", &layer);
    // Either pointer may be null when the file lacks the button. OK is passed on to the popup
    // unchecked; the advert button is checked below before anything is added to it.
    Button* ok = SceneLookup::Get<Button>(root, "OkButton");
    Button* advert = SceneLookup::Get<Button>(root, "AdvertButton");
    // With a rewarded advert loaded, its coins are offered beside OK.
    constexpr int kAdvertCoins = 25;
    if (advert) {
        // The reward sits on the button's own object. One constant feeds both the coins paid and
        // the number in the caption, so an offer of 25 pays 25. The game screen's advert takes its
        // amount from kAdvertReward instead, so changing one leaves the other as it is.
        RewardAdButton& reward = advert->Owner().AddComponent<RewardAdButton>();
        reward.coinsToReward = kAdvertCoins;
        reward.wordGame = game;
        if (auto* offer = SceneLookup::Get<Text>(advert->Owner(), "Caption"))
            offer->SetText(Platform::Captions::Text("word.notEnoughCoins.offer", {std::to_string(kAdvertCoins)}));
    }
    NotEnoughCoinsPopup& popup = root.AddComponent<NotEnoughCoinsPopup>();
    popup.popupId = "not_enough_coins";
    popup.okButton = ok;
    popup.advertButton = advert;
    // Places for OK along x: in the middle, 0, when it stands alone, and 215 units to the left
    // when the advert button is beside it.
    popup.okAloneX = 0;
    popup.okBesideX = -215;
    popups.AddPopup(popup);
}

void BuildRewardGranted(const SceneBuilder& builder, SceneObject& layer, Platform::PopupManager& popups) {
    SceneObject& root = builder.BuildFile("scenes/word-reward-granted.json", "RewardAdGrantedPopup", &layer);
    RewardAdGrantedPopup& popup = root.AddComponent<RewardAdGrantedPopup>();
    popup.popupId = "reward_ad_granted";
    popup.coinMarker = SceneLookup::Node(root, "Coin");
    popup.coinsRewardedText = SceneLookup::Get<Text>(root, "Amount");
    popup.runDayText = SceneLookup::Get<Text>(root, "Detail");
    OnClick(root, "ClaimButton", [&popup] { popup.OnClaimButtonClicked(); });
    popups.AddPopup(popup);
}

void BuildSettings(const SceneBuilder& builder, SceneObject& layer, Platform::PopupManager& popups) {
    // Built hidden: the popup's switches are wired on its first frame, after they exist.
    SceneObject& root = builder.BuildFile("scenes/word-settings.json", "SettingsPopup", &layer);
    SettingsPopup& popup = root.AddComponent<SettingsPopup>();
    popup.popupId = kSettingsPopup;
    // An id, not a pointer: the privacy popup is built only after this one.
    popup.privacyPolicyPopup = kPrivacyPopup;
    popup.musicToggle = SceneLookup::Get<Toggle>(root, "Music/Track");
    popup.soundToggle = SceneLookup::Get<Toggle>(root, "Sounds/Track");
    popup.vibrationToggle = SceneLookup::Get<Toggle>(root, "Vibration/Track");
    popup.reducedMotionToggle = SceneLookup::Get<Toggle>(root, "ReducedMotion/Track");
    popup.relaxedQuizToggle = SceneLookup::Get<Toggle>(root, "RelaxedQuiz/Track");
    // Their captions are longer than the others': they come down in size to keep clear of the switch.
    for (const char* caption : {"ReducedMotion/Caption", "RelaxedQuiz/Caption"})
        if (SceneObject* label = SceneLookup::Node(root, caption)) FitCaption::On(*label).ShrinkToBox();
    // The manager looks the id up at the tap, not now. That is why the backup popup, which is
    // added after this one, can already be named here.
    OnClick(root, "StatisticsButton", [&popups] { popups.Show(kStatisticsPopup); });
    OnClick(root, "BackupButton", [&popups] { popups.Show(kBackupPopup); });
    OnClick(root, "PrivacyButton", [&popup] { popup.OnPrivacyPolicyClicked(); });
    OnClick(root, "CloseButton", [&popup] { popup.Hide(false); });
    popups.AddPopup(popup);
}

void BuildBackup(const SceneBuilder& builder, SceneObject& layer, Platform::PopupManager& popups,
                 std::function<void()> onRestored) {
    SceneObject& root = builder.BuildFile("scenes/word-backup.json", "BackupPopup", &layer);
    BackupPopup& popup = root.AddComponent<BackupPopup>();
    popup.popupId = kBackupPopup;
    // The callback is moved along from BuildWordPopups, so this popup ends up as its holder and
    // the caller's parameter must not be used again.
    popup.onRestored = std::move(onRestored);
    OnClick(root, "CopyButton", [&popup] { popup.OnCopyCodeClicked(); });
    OnClick(root, "SaveButton", [&popup] { popup.OnSaveFileClicked(); });
    OnClick(root, "RestoreButton", [&popup] { popup.OnRestoreFromClipboardClicked(); });
    OnClick(root, "RestoreFileButton", [&popup] { popup.OnRestoreFromFileClicked(); });
    // Besides its click handler, the popup gets this button as a node, so that it can act on the
    // object itself.
    popup.restoreFromFileButton = SceneLookup::Node(root, "RestoreFileButton");
    popup.statusText = SceneLookup::Get<Text>(root, "Status");
    OnClick(root, "CloseButton", [&popup] { popup.Hide(false); });
    // The question a restore asks first, over the popup's buttons.
    popup.confirmPanel = SceneLookup::Node(root, "ConfirmRestore");
    // Both answers lie inside the panel, hence the longer paths, and so show and hide together
    // with it.
    OnClick(root, "ConfirmRestore/ReplaceButton", [&popup] { popup.OnConfirmRestoreClicked(); });
    OnClick(root, "ConfirmRestore/KeepButton", [&popup] { popup.OnCancelRestoreClicked(); });
    popups.AddPopup(popup);
}

// Takes no game reference: the words and the jar's count, capacity and coins arrive as popup
// values when ShowExtraWords opens it. The choice goes back the same way, and the jar is opened by
// that caller's callback, not from here.
void BuildExtraWords(const SceneBuilder& builder, SceneObject& layer, Platform::PopupManager& popups) {
    SceneObject& root = builder.BuildFile("scenes/word-extra-words.json", "ExtraWordsPopup", &layer);
    ExtraWordsPopup& popup = root.AddComponent<ExtraWordsPopup>();
    popup.popupId = kExtraWordsPopup;
    popup.wordsText = SceneLookup::Get<Text>(root, "Words");
    popup.jarText = SceneLookup::Get<Text>(root, "JarCount");
    popup.openJarButton = SceneLookup::Node(root, "OpenJarButton");
    popup.closeButton = SceneLookup::Node(root, "CloseButton");
    // As with OK in the coins popup, but to the other side: Close stands at 0 alone and at 230, to
    // the right, beside the jar's button.
    popup.closeAloneX = 0;
    popup.closeBesideX = 230;
    popup.noWordsCaption = Platform::Caption("word.extraWords.none");
    popup.jarFormat = Platform::Caption("word.extraWords.jarCount");
    OnClick(root, "OpenJarButton", [&popup] { popup.OnOpenJarClicked(); });
    OnClick(root, "CloseButton", [&popup] { popup.OnCloseClicked(); });
    popups.AddPopup(popup);
}

void BuildPrivacyPolicy(const SceneBuilder& builder, SceneObject& layer, Platform::PopupManager& popups) {
    SceneObject& root = builder.BuildFile("scenes/word-privacy.json", "PrivacyPolicyPopup", &layer);
    PrivacyPolicyPopup& popup = root.AddComponent<PrivacyPolicyPopup>();
    popup.popupId = kPrivacyPopup;
    popup.missingCaption = Platform::Caption("word.privacy.missing");
    // Without a page the popup still opens and closes, with its body left unset. The text is
    // looked up inside the page, but the thumb from the root, because its track lies outside the
    // page.
    if (SceneObject* page = SceneLookup::Node(root, "Page")) {
        ScrollingText& body = page->AddComponent<ScrollingText>();
        body.label = SceneLookup::Get<Text>(*page, "Text");
        body.thumb = SceneLookup::Node(root, "Track/Thumb");
        popup.body = &body;
    }
    OnClick(root, "CloseButton", [&popup] { popup.OnCloseClicked(); });
    popups.AddPopup(popup);
}

}  // namespace

// `popups` is kept by reference in the settings popup's handlers, so it must outlive the layer's
// buttons. Call this once per layer: a second call would build and register a second set under the
// same ids.
void BuildWordPopups(SceneObject& layer, Platform::PopupManager& popups, const WordGameRef& game,
                     std::function<void()> onRestored) {
    // One builder serves the seven popups made in this file; the statistics popup, built
    // elsewhere, does not take it.
    const SceneBuilder builder = ArtBuilder();
    BuildLevelComplete(builder, layer, popups, game);
    BuildNotEnoughCoins(builder, layer, popups, game);
    BuildRewardGranted(builder, layer, popups);
    BuildSettings(builder, layer, popups);
    BuildBackup(builder, layer, popups, std::move(onRestored));
    BuildExtraWords(builder, layer, popups);
    BuildPrivacyPolicy(builder, layer, popups);
    // Has to come before the captions are fitted: that step goes over the layer as it stands, so a
    // popup added after it would keep its captions at full size.
    BuildWordStatisticsPopup(layer, popups);
    // A caption longer than its box (a longer sentence, a count of three digits) takes a smaller font.
    FitCaptions(layer);
}

}  // namespace Lexiweave::App
