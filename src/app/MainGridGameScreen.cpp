// The game screen of "Main_Grid": the board above, the word being spelled, the
// letter wheel below, hint buttons down the left side and the extra-words badge,
// the rewarded advert and the shuffle down the right. Each part has its own builder;
// where things sit comes from MainGridLayout.h.

#include <string>

#include "app/MainGridLayout.h"
#include "app/MainGridParts.h"
#include "app/SceneKit.h"
#include "app/WordArt.h"
#include "app/WordTemplates.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "word/field/ExtraWords.h"
#include "word/field/GuidingHand.h"
#include "word/field/LetterWheel.h"
#include "word/field/LevelCelebration.h"
#include "word/field/SelectedLetters.h"
#include "word/field/UILine.h"
#include "word/field/WordBoardGrid.h"
#include "word/field/WordBoardList.h"
#include "word/game/GameController.h"
#include "word/menus/HintButtonLook.h"
#include "word/menus/RewardAdButton.h"

namespace Lexiweave::App {

using namespace Engine;
using namespace SceneKit;
using namespace WordArt;
using namespace MainGridLayout;
using namespace MainGridLayout::Game;

namespace {

// The anchor height of the screen's lower part (as a fraction of the screen's
// height), and how far above it a point `y` of the reference screen sits, so
// that on the reference the point is exactly at y.
constexpr float kLowerAnchor = kLowerShare;
constexpr float FromLowerAnchor(float y) { return y + kReferenceHeight / 2 - kReferenceHeight * kLowerAnchor; }

// Anchors `o`, already placed at `at` from the reference screen's centre, to the lower part.
SceneObject& KeepToLowerPart(SceneObject& o, Vec2 at) {
    RectTransform& t = o.Transform();
    t.SetAnchors({0.5f, kLowerAnchor}, {0.5f, kLowerAnchor});
    t.SetAnchoredPosition({at.x, FromLowerAnchor(at.y)});
    return o;
}

// The board's area, from under the top bar (as far from the top edge as on the
// reference) down to the lower part, whose top follows the lower part's share.
constexpr float kBoardTop = kReferenceHeight / 2 - (kBoardY + kBoardSize.y / 2);  // below the top edge
constexpr float kBoardBottom = FromLowerAnchor(kBoardY - kBoardSize.y / 2);      // above the lower anchor

// A point in the middle of the board's area, wherever that is.
void KeepToBoardMiddle(SceneObject& o) {
    RectTransform& t = o.Transform();
    const float anchor = (kLowerAnchor + 1) / 2;
    t.SetAnchors({0.5f, anchor}, {0.5f, anchor});
    t.SetAnchoredPosition({0, (kBoardBottom - kBoardTop) / 2});
}

// Both board views share this area; the controller fills the one the level needs and clears the other.
void BuildBoardArea(MainGridParts& s, SceneObject& screen) {
    SceneObject& boardArea = Box("BoardArea", screen, kBoardSize, {0, kBoardY});
    RectTransform& area = boardArea.Transform();
    area.SetAnchors({0.5f, kLowerAnchor}, {0.5f, 1});
    area.SetSizeDelta({kBoardSize.x, -kBoardTop - kBoardBottom});
    area.SetAnchoredPosition({0, (kBoardBottom - kBoardTop) / 2});
    s.boardArea = &boardArea;
    WordBoardGrid& grid = Fill("Grid", boardArea).AddComponent<WordBoardGrid>();
    grid.cellTemplate = WordTemplates::BoardCell;
    grid.maxCellSize = kMaxCellSize;
    grid.cellSpacing = kCellSpacing;
    s.grid = &grid;
    WordBoardList& list = Fill("List", boardArea).AddComponent<WordBoardList>();
    list.cellTemplate = WordTemplates::BoardCell;
    s.list = &list;
}

// A won level bursts from the middle of the board before its popup opens.
void BuildCelebration(MainGridParts& s, SceneObject& screen) {
    SceneObject& burst = Box("Celebration", screen, kBurstSize, {0, kBoardY});
    KeepToBoardMiddle(burst);
    LevelCelebration& celebration = burst.AddComponent<LevelCelebration>();
    Image& ring = Shape("Ring", burst, kBurstSize, {}, kWhite, Image::Shape::Ring);
    ring.SetRingThickness(kRingThickness);
    ring.SetRaycastTarget(false);
    celebration.ring = &ring;
    for (int i = 0; i < kConfettiPieces; ++i) {
        bool round = i % kRoundConfettiEvery == 0;
        Image& piece = Shape("Confetti", burst, round ? kRoundConfetti : kStripConfetti, {}, kWhite,
                             round ? Image::Shape::Circle : Image::Shape::RoundedRectangle, kStripRadius);
        piece.SetRaycastTarget(false);
        celebration.confetti.push_back(&piece);
    }
    s.celebration = &celebration;
}

// The word being spelled, above the wheel.
void BuildSelectedLetters(MainGridParts& s, SceneObject& screen) {
    SceneObject& selected = KeepToLowerPart(Box("SelectedLetters", screen, kSelectedSize, {0, kSelectedY}), {0, kSelectedY});
    SceneObject& container = Box("Container", selected, kSelectedSize);
    container.AddComponent<CanvasGroup>().alpha = 0;
    Image& selectedBack = Shape("Background", container, kSelectedBackSize, {}, kAccent,
                                Image::Shape::RoundedRectangle, kSelectedBackRadius);
    selectedBack.SetRaycastTarget(false);
    Text& selectedText =
        Label("Text", container, "", kSelectedFont, kSelectedTextSize, {}, kWhite, TextAnchor::MiddleCenter, true);
    // The outcome's symbol, in a dark disc at the background's right end.
    Image& mark = Shape("Mark", selected, kSelectedMarkSize, {kSelectedBackSize.x / 2 + kSelectedMarkSize.x / 2 + 16, 0},
                        kSelectedMarkDisc, Image::Shape::Circle);
    mark.SetRaycastTarget(false);
    CanvasGroup& markGroup = mark.Owner().AddComponent<CanvasGroup>();
    markGroup.alpha = 0;
    markGroup.blocksRaycasts = false;
    Text& markText = Label("Symbol", mark.Owner(), "", kSelectedFont, kSelectedMarkSize, {}, kWhite,
                           TextAnchor::MiddleCenter, true);
    SelectedLetters& letters = selected.AddComponent<SelectedLetters>();
    letters.outcomeMark = &mark.Owner();
    letters.outcomeMarkText = &markText;
    letters.container = &container;
    letters.backgroundImage = &selectedBack;
    letters.selectedLettersText = &selectedText;
    s.selectedLetters = &letters;
}

// The wheel: a translucent disc with the letters on its rim and the line between them.
// The disc is drawn behind the wheel at a fixed size; the wheel resizes itself to the number of
// letters and catches touches over the whole disc through its own invisible circle.
// A new player's first level: a hand over the wheel shows how a word is spelled.
void BuildWheelArea(MainGridParts& s, SceneObject& screen) {
    const Vec2 wheelSize{kWheelSize, kWheelSize};
    const Vec2 wheelAt{0, kWheelY};
    Image& disc = Shape("WheelDisc", screen, wheelSize, wheelAt, kWheelDisc, Image::Shape::Circle);
    disc.SetRaycastTarget(false);
    KeepToLowerPart(disc.Owner(), wheelAt);
    SceneObject& wheelObject = KeepToLowerPart(Box("LetterWheel", screen, wheelSize, wheelAt), wheelAt);
    Shape("TouchArea", wheelObject, wheelSize, {}, {1, 1, 1, 0}, Image::Shape::Circle);
    SceneObject& lineObject = Box("Line", wheelObject, {0, 0});
    UILine& line = lineObject.AddComponent<UILine>();
    line.thickness = kLineThickness;
    line.cubicSpline = false;
    LetterWheel& wheel = wheelObject.AddComponent<LetterWheel>();
    wheel.uiLine = &line;
    wheel.selectThreshold = kSelectThreshold;
    wheel.normalTextColor = kInk;
    wheel.selectedTextColor = kWhite;
    wheel.scaleInfos.assign(kWheelScales.begin(), kWheelScales.end());
    wheel.letterTemplate = WordTemplates::Letter;
    s.wheel = &wheel;

    SceneObject& guideLayer = KeepToLowerPart(Box("GuideLayer", screen, wheelSize, wheelAt), wheelAt);
    GuidingHand& guide = guideLayer.AddComponent<GuidingHand>();
    guide.letterWheel = &wheel;
    guide.hand = &PointingHand("Hand", guideLayer, kHandSize);
}

// While the player picks a cell for the target hint, the wheel dims and a caption says what to do;
// a tap on the dimmed part gives up the choice. The hint buttons stay above it.
void BuildHintSelectOverlay(MainGridParts& s, SceneObject& screen) {
    // The veil reaches down to the bottom edge and up to where the lower part's top is on the reference.
    SceneObject& overlay = Box("HintSelectOverlay", screen, kHintOverlaySize, kHintOverlayAt);
    const float veilBottom = kReferenceHeight / 2 + kHintOverlayAt.y - kHintOverlaySize.y / 2;  // above the bottom edge
    const float veilTop = FromLowerAnchor(kHintOverlayAt.y + kHintOverlaySize.y / 2);
    overlay.Transform().SetAnchors({0.5f, 0}, {0.5f, kLowerAnchor});
    overlay.Transform().SetSizeDelta({kHintOverlaySize.x, veilTop - veilBottom});
    overlay.Transform().SetAnchoredPosition({0, (veilTop + veilBottom) / 2});
    Image& veil = overlay.AddComponent<Image>();
    veil.SetColor(kHintVeil);
    overlay.AddComponent<Button>().onClick.AddListener([] {
        if (auto* game = GameController::Instance()) game->EndPlayerSelectingHint();
    });
    Text& caption = Label("Caption", overlay, kHintOverlayCaption, kHintOverlayFont, kHintOverlayCaptionSize, {}, kWhite,
                          TextAnchor::MiddleCenter, true);
    // The caption keeps its distance from the veil's top.
    caption.Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    caption.Transform().SetAnchoredPosition({kHintOverlayCaptionAt.x, kHintOverlayCaptionAt.y - kHintOverlaySize.y / 2});
    overlay.SetActive(false);
    s.hintSelectOverlay = &overlay;
}

// A hint button of the left column, with its price in coins under it.
Button& HintButton(SceneObject& screen, const std::string& name, const std::string& symbol, float y, Color color,
                   Handle<Text>& price) {
    Button& button = RoundButton(name, screen, symbol, kSideButton, {-kSideColumnX, y}, color, nullptr, kSideSymbolFont);
    KeepToLowerPart(button.Owner(), {-kSideColumnX, y});
    HintButtonLook& look = button.Owner().AddComponent<HintButtonLook>();
    look.face = button.targetGraphic;
    look.affordableColor = color;
    SceneObject& tag = Box("Price", button.Owner(), kPriceSize, kPriceAt);
    Backing("Backing", tag, kPriceBackingSize, {}, kPriceBackingRadius);
    Coin("Coin", tag, kPriceCoin, kPriceCoinAt);
    price = &Label("Text", tag, "0", kPriceFont, kPriceTextSize, kPriceTextAt, kWhite, TextAnchor::MiddleCenter, true);
    return button;
}

// Hints down the left side: one letter, several letters, and a letter in a cell the player picks.
void BuildHintColumn(MainGridParts& s, SceneObject& screen) {
    s.hintButton = &HintButton(screen, "HintButton", kHintSymbol, kWheelY + kSideStep, kHintBlue, s.hintPrice);
    s.multiHintButton =
        &HintButton(screen, "MultiHintButton", kMultiHintSymbol, kWheelY, kHintViolet, s.multiHintPrice);
    s.targetHintButton =
        &HintButton(screen, "TargetHintButton", "", kWheelY - kSideStep, kHintTeal, s.targetHintPrice);
    s.multiHintButton->Owner().GetComponent<HintButtonLook>()->hint = HintButtonLook::Hint::Multi;
    s.targetHintButton->Owner().GetComponent<HintButtonLook>()->hint = HintButtonLook::Hint::Target;
    s.hintButton->onClick.AddListener([] { if (auto* game = GameController::Instance()) game->ShowHint(); });
    s.multiHintButton->onClick.AddListener([] { if (auto* game = GameController::Instance()) game->ShowMultiHint(); });
    s.targetHintButton->onClick.AddListener(
        [] { if (auto* game = GameController::Instance()) game->TogglePlayerSelectingHint(); });
    // The target hint's icon (a cross-hair) is tinted while the player picks a cell.
    Image& icon = Shape("Icon", s.targetHintButton->Owner(), kTargetIconSize, {}, kWhite, Image::Shape::Ring);
    icon.SetRingThickness(kTargetIconThickness);
    icon.SetRaycastTarget(false);
    Shape("Dot", icon.Owner(), kTargetDotSize, {}, kWhite, Image::Shape::Circle).SetRaycastTarget(false);
    s.hintSelectIcon = &icon;
}

// A badge's caption, on a tag under it as the hint buttons' prices are.
void BadgeTag(SceneObject& badge, const char* caption) {
    SceneObject& tag = Box("Tag", badge, kTagSize, kPriceAt);
    Backing("Backing", tag, kTagSize, {}, kPriceBackingRadius);
    Label("Caption", tag, caption, kBadgeCaptionFont, kBadgeCaptionSize, {}, kWhite, TextAnchor::MiddleCenter, true);
}

// The extra-words badge, the rewarded advert and the shuffle down the right side.
void BuildRightColumn(MainGridParts& s, SceneObject& screen) {
    const Vec2 button{kSideButton, kSideButton};
    SceneObject& badge =
        KeepToLowerPart(Box("ExtraWords", screen, button, {kSideColumnX, kWheelY + kSideStep}), {kSideColumnX, kWheelY + kSideStep});
    Shape("Disc", badge, button, {}, kGold, Image::Shape::Circle).SetRaycastTarget(false);
    BadgeTag(badge, kExtraCaption);
    ExtraWords& extra = badge.AddComponent<ExtraWords>();
    extra.extraWordsText = &Label("Count", badge, "0", kExtraCountFont, kExtraCountSize, kExtraCountAt, kInk,
                                  TextAnchor::MiddleCenter, true);
    s.extraWords = &extra;

    Button& advert =
        RoundButton("RewardAdButton", screen, "", kSideButton, {kSideColumnX, kWheelY}, kGold, nullptr, kSideSymbolFont);
    KeepToLowerPart(advert.Owner(), {kSideColumnX, kWheelY});
    Coin("Coin", advert.Owner(), kAdvertCoin, kAdvertCoinAt);
    BadgeTag(advert.Owner(), kAdvertCaption);
    s.rewardAdButton = &advert;
    advert.Owner().AddComponent<RewardAdButton>().coinsToReward = kAdvertReward;

    s.shuffleButton = &RoundButton("ShuffleButton", screen, kShuffleSymbol, kSideButton,
                                   {kSideColumnX, kWheelY - kSideStep}, kShade,
                                   [&s] { if (s.wheel) s.wheel->Scramble(); }, kShuffleFont);
    KeepToLowerPart(s.shuffleButton->Owner(), {kSideColumnX, kWheelY - kSideStep});
}

}  // namespace

void BuildGameScreen(MainGridParts& s, SceneObject& screen) {
    BuildBoardArea(s, screen);
    BuildCelebration(s, screen);
    BuildSelectedLetters(s, screen);
    BuildWheelArea(s, screen);
    BuildHintSelectOverlay(s, screen);
    BuildHintColumn(s, screen);
    BuildRightColumn(s, screen);
}

}  // namespace Lexiweave::App
