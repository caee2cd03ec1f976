#include "app/MainGridPopups.h"

#include "app/SceneKit.h"
#include "app/WordArt.h"
#include "engine/ui/Button.h"
#include "engine/ui/SceneLookup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "platform/PopupManager.h"
#include "word/menus/BackupPopup.h"
#include "word/menus/LevelCompletePopup.h"
#include "word/menus/NotEnoughCoinsPopup.h"
#include "word/menus/RewardAdButton.h"
#include "word/menus/RewardAdGrantedPopup.h"
#include "word/menus/SettingsPopup.h"

namespace Lexiweave::App {

using namespace Engine;
using namespace SceneKit;
using namespace WordArt;

namespace {

const Color kMuted{0.36f, 0.38f, 0.48f, 1};
const Color kTrack{0.86f, 0.87f, 0.91f, 1};
const Color kSecondary{0.42f, 0.45f, 0.58f, 1};
const Color kBlue{0.20f, 0.55f, 0.95f, 1};
const Color kDanger{0.75f, 0.22f, 0.17f, 1};

// A popup's root: the whole screen (so it centres), with a rounded card in the middle.
SceneObject& PopupRoot(const std::string& name, SceneObject& layer, Vec2 cardSize) {
    SceneObject& root = Fill(name, layer);
    Shape("Card", root, cardSize, {}, kCard, Image::Shape::RoundedRectangle, 48);
    return root;
}

Text& CaptionOf(Button& button) { return *button.Owner().Find("Caption")->GetComponent<Text>(); }

void OnClick(const SceneObject& root, std::string_view path, std::function<void()> onClick) {
    if (auto* button = SceneLookup::Get<Button>(root, path)) button->onClick.AddListener(std::move(onClick));
}

// The kit's widgets and the word game's coin.
SceneBuilder PopupBuilder() {
    SceneBuilder builder = Builder();
    builder.SetKind("coin", [](const SceneNode& node, SceneObject* parent, const std::string&) -> SceneObject& {
        if (!parent) return SceneObject::Create(node.name);
        return Coin(node.name, *parent, node.size.x, node.at);
    });
    return builder;
}

void BuildLevelComplete(SceneObject& layer, Platform::PopupManager& popups) {
    SceneObject& root = PopupRoot("LevelCompletePopup", layer, {940, 1420});
    LevelCompletePopup& popup = root.AddComponent<LevelCompletePopup>();
    popup.popupId = "level_complete";

    // The pack's picture across the top of the card, its name over it.
    Image& picture = Shape("Picture", root, {860, 380}, {0, 460}, Color::White(), Image::Shape::RoundedRectangle, 36);
    picture.SetRaycastTarget(false);
    popup.backgroundImage = &picture;
    Shape("Veil", picture.Owner(), {860, 380}, {}, Color{0, 0, 0, 0.18f}, Image::Shape::RoundedRectangle, 36)
        .SetRaycastTarget(false);
    popup.packNameText = &Label("PackName", picture.Owner(), "", 52, {800, 80}, {0, 120}, Color::White(),
                                TextAnchor::MiddleCenter, true);
    popup.levelText = &Label("LevelText", picture.Owner(), "", 78, {840, 110}, {0, -20}, Color::White(),
                             TextAnchor::MiddleCenter, true);

    // Category progress: the name and position, a bar in the pack colour, the prize at its end.
    popup.categoryText = &Label("CategoryText", root, "", 42, {800, 60}, {0, 190}, kInk, TextAnchor::MiddleCenter, true);
    SceneObject& bar = Box("CategoryProgress", root, {640, 44}, {-40, 110});
    Shape("Track", bar, {640, 44}, {}, kTrack, Image::Shape::RoundedRectangle, 22).SetRaycastTarget(false);
    SceneObject& fillArea = Fill("FillArea", bar);
    SceneObject& fill = SceneObject::Create("Fill", &fillArea);
    fill.Transform().SetAnchors({0, 0}, {0.5f, 1});
    fill.Transform().SetSizeDelta({0, 0});
    Image& fillImage = fill.AddComponent<Image>();
    fillImage.SetShape(Image::Shape::RoundedRectangle);
    fillImage.SetCornerRadius(22);
    fillImage.SetRaycastTarget(false);
    Slider& slider = bar.AddComponent<Slider>();
    slider.fillRect = &fill;
    slider.transition = Selectable::Transition::None;
    slider.SetInteractable(false);
    popup.categoryProgressSlider = &slider;
    popup.categoryProgressBar = &fillImage;
    popup.categoryCoinPrizeIcon = &Coin("PrizeCoin", root, 100, {350, 110});

    SceneObject& extra = Box("ExtraWords", root, {800, 70}, {0, 10});
    popup.extraWordsText = &Label("Text", extra, "", 40, {600, 70}, {-30, 0}, kMuted, TextAnchor::MiddleCenter, true);
    popup.extraWordsCoinMarker = &Coin("Coin", extra, 60, {300, 0});

    // Points: counted up from the old total.
    Label("PointsCaption", root, "PUNCTE", 38, {600, 50}, {0, -95}, kMuted, TextAnchor::MiddleCenter, true);
    popup.gamePointsText = &Label("GamePoints", root, "0", 104, {600, 130}, {0, -185}, kGoldDark,
                                  TextAnchor::MiddleCenter, true);

    Button& next = TextButton("NextLevelButton", root, "", {760, 160}, {0, -390}, kAccent,
                              [&popup] { popup.OnPlayNextClicked(); }, 62);
    popup.nextLevelButtonText = &CaptionOf(next);
    TextButton("BackButton", root, "ÎNAPOI", {420, 110}, {0, -570}, kSecondary, [&popup] { popup.OnBackClicked(); },
               44);
    popups.AddPopup(popup);
}

void BuildNotEnoughCoins(const SceneBuilder& builder, SceneObject& layer, Platform::PopupManager& popups) {
    // Built hidden: its buttons are wired on its first frame, after they exist.
    SceneObject& root = builder.BuildFile("scenes/word-not-enough-coins.json", "NotEnoughCoinsPopup", &layer);
    Button* ok = SceneLookup::Get<Button>(root, "OkButton");
    Button* advert = SceneLookup::Get<Button>(root, "AdvertButton");
    // With a rewarded advert loaded, its coins are offered beside OK.
    if (advert) advert->Owner().AddComponent<RewardAdButton>().coinsToReward = 25;
    NotEnoughCoinsPopup& popup = root.AddComponent<NotEnoughCoinsPopup>();
    popup.popupId = "not_enough_coins";
    popup.okButton = ok;
    popup.advertButton = advert;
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
    OnClick(root, "ClaimButton", [&popup] { popup.OnClaimButtonClicked(); });
    popups.AddPopup(popup);
}

void BuildSettings(const SceneBuilder& builder, SceneObject& layer, Platform::PopupManager& popups) {
    // Built hidden: the popup's switches are wired on its first frame, after they exist.
    SceneObject& root = builder.BuildFile("scenes/word-settings.json", "SettingsPopup", &layer);
    SettingsPopup& popup = root.AddComponent<SettingsPopup>();
    popup.popupId = kSettingsPopup;
    popup.privacyPolicyUrl = kPrivacyPolicyUrl;
    popup.musicToggle = SceneLookup::Get<Toggle>(root, "Music/Track");
    popup.soundToggle = SceneLookup::Get<Toggle>(root, "Sounds/Track");
    popup.vibrationToggle = SceneLookup::Get<Toggle>(root, "Vibration/Track");
    OnClick(root, "BackupButton", [&popups] { popups.Show(kBackupPopup); });
    OnClick(root, "PrivacyButton", [&popup] { popup.OnPrivacyPolicyClicked(); });
    OnClick(root, "CloseButton", [&popup] { popup.Hide(false); });
    popups.AddPopup(popup);
}

// The question a restore asks first, over the backup popup's buttons.
SceneObject& BuildRestoreQuestion(SceneObject& root, BackupPopup& popup) {
    SceneObject& panel = Fill("ConfirmRestore", root);
    Shape("Veil", panel, {900, 1400}, {}, Color{0.98f, 0.97f, 0.95f, 0.94f}, Image::Shape::RoundedRectangle, 48);
    Shape("Card", panel, {820, 620}, {}, kInk, Image::Shape::RoundedRectangle, 40).SetRaycastTarget(false);
    Label("Question", panel, "Înlocuiești progresul de acum cu cel din cod?", 50, {740, 150}, {0, 180},
          Color::White(), TextAnchor::MiddleCenter, true)
        .SetWrap(true);
    Label("Kept", panel, "Progresul de acum rămâne păstrat ca o copie în dosarul jocului.", 36, {740, 110}, {0, 40},
          Color{1, 1, 1, 0.8f})
        .SetWrap(true);
    TextButton("ReplaceButton", panel, "ÎNLOCUIEȘTE", {360, 130}, {-190, -170}, kDanger,
               [&popup] { popup.OnConfirmRestoreClicked(); }, 44);
    TextButton("KeepButton", panel, "RENUNȚĂ", {360, 130}, {190, -170}, kSecondary,
               [&popup] { popup.OnCancelRestoreClicked(); }, 44);
    return panel;
}

void BuildBackup(SceneObject& layer, Platform::PopupManager& popups, std::function<void()> onRestored) {
    SceneObject& root = PopupRoot("BackupPopup", layer, {900, 1400});
    root.SetActive(false);
    BackupPopup& popup = root.AddComponent<BackupPopup>();
    popup.popupId = kBackupPopup;
    popup.onRestored = std::move(onRestored);
    Label("Title", root, "COPIE DE SIGURANȚĂ", 62, {840, 100}, {0, 600}, kInk, TextAnchor::MiddleCenter, true);
    Label("Body", root,
          "Codul păstrează progresul, setările și harta nivelurilor din quiz. Restaurează-l pe alt dispozitiv "
          "sau în alt browser.",
          36, {800, 150}, {0, 470}, kMuted)
        .SetWrap(true);
    auto button = [&root](const char* name, const char* caption, float y, Color color,
                          std::function<void()> onClick) -> Button& {
        return TextButton(name, root, caption, {760, 120}, {0, y}, color, std::move(onClick), 42);
    };
    button("CopyButton", "COPIAZĂ CODUL", 310, kAccent, [&popup] { popup.OnCopyCodeClicked(); });
    button("SaveButton", "SALVEAZĂ FIȘIERUL", 170, kBlue, [&popup] { popup.OnSaveFileClicked(); });
    button("RestoreButton", "RESTAUREAZĂ DIN COD", 0, kGoldDark, [&popup] { popup.OnRestoreFromClipboardClicked(); });
    Button& fromFile = button("RestoreFileButton", "RESTAUREAZĂ DIN FIȘIER", -140, kGoldDark,
                              [&popup] { popup.OnRestoreFromFileClicked(); });
    popup.restoreFromFileButton = &fromFile.Owner();
    Text& status = Label("Status", root, "", 34, {820, 200}, {0, -340}, kInk);
    status.SetWrap(true);
    popup.statusText = &status;
    TextButton("CloseButton", root, "ÎNCHIDE", {420, 130}, {0, -560}, kSecondary, [&popup] { popup.Hide(false); },
               52);
    SceneObject& question = BuildRestoreQuestion(root, popup);
    question.SetActive(false);
    popup.confirmPanel = &question;
    popups.AddPopup(popup);
}

}  // namespace

void BuildWordPopups(SceneObject& layer, Platform::PopupManager& popups, std::function<void()> onRestored) {
    const SceneBuilder builder = PopupBuilder();
    BuildLevelComplete(layer, popups);
    BuildNotEnoughCoins(builder, layer, popups);
    BuildRewardGranted(builder, layer, popups);
    BuildSettings(builder, layer, popups);
    BuildBackup(layer, popups, std::move(onRestored));
}

}  // namespace Lexiweave::App
