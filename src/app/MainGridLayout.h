#pragma once
// Where everything on the word game's screens sits, and what its fixed captions
// say: the 1080 × 1920 reference screen, y up from the centre (the top edge is
// +960), in one place so that the builders in MainGridScene.cpp and
// MainGridGameScreen.cpp read as a list of parts. Sizes are {width, height};
// font sizes are in reference pixels. On a taller screen the top bar keeps
// its distance from the top edge and the game screen's parts from the edge
// they are anchored to (see Game below); a 9:16 screen is the reference.

#include <array>

#include "engine/core/Math.h"
#include "word/field/LetterWheel.h"

namespace Lexiweave::App::MainGridLayout {

using Engine::Color;
using Engine::Vec2;

inline const Color kWhite = Color::White();
inline constexpr Color kSoftWhite{1, 1, 1, 0.82f};
inline constexpr Color kShade{0.05f, 0.06f, 0.13f, 0.42f};  // dark backing under white text
inline constexpr Color kHintBlue{0.20f, 0.55f, 0.95f, 1};
inline constexpr Color kHintViolet{0.55f, 0.36f, 0.90f, 1};
inline constexpr Color kHintTeal{0.10f, 0.66f, 0.62f, 1};

// The top bar: back button on the left, captions in the middle, coins on the right.
namespace TopBar {
inline constexpr float kY = 880;  // centre line of the bar
inline constexpr Vec2 kSize{1080, 160};
inline constexpr Vec2 kBackSize{140, 140};
inline constexpr Vec2 kBackAt{-450, 0};
inline constexpr float kBackButton = 136;  // a player's fingertip: 44 CSS px or more on a 360-px phone
inline constexpr int kBackFont = 96;
inline constexpr const char* kBackSymbol = "‹";
struct Caption {
    int font;
    Vec2 size, at;
};
inline constexpr Caption kPack{44, {640, 60}, {0, 28}};
inline constexpr Caption kCategory{36, {640, 50}, {0, -30}};
inline constexpr Caption kLevel{60, {500, 90}, {0, 0}};
inline constexpr Vec2 kCoinsSize{270, 96};
inline constexpr Vec2 kCoinsAt{370, 0};
inline constexpr float kCoinsRadius = 48;
inline constexpr float kCoinIcon = 76;
inline constexpr Vec2 kCoinIconAt{-87, 0};
inline constexpr Caption kCoinsText{50, {170, 90}, {35, 0}};
}  // namespace TopBar

// The pack list: three packs of four categories fit below the top bar without scrolling.
namespace PackList {
inline constexpr int kPacksPerPage = 3;
inline constexpr float kPackHeight = 540;
inline constexpr float kGap = 24;
inline constexpr float kY = -70;
}  // namespace PackList

// The level list: five by five, a category of 25 levels in one screen; longer ones scroll.
namespace LevelList {
inline constexpr int kColumns = 5;
inline constexpr int kRows = 5;
inline constexpr float kGap = 22;
inline constexpr float kY = -40;
}  // namespace LevelList

// The game screen: the board above, the word being spelled, the wheel below,
// hint buttons down the left side and the badge, the advert and the shuffle down the right.
// Everything from the word being spelled down keeps its distance from the bottom edge,
// plus kLowerShare of any height the screen has over the reference's 1920; the
// board's area reaches from its place under the top bar down to them, so the board
// takes the rest.
namespace Game {
inline constexpr float kReferenceHeight = 1920;
inline constexpr float kLowerShare = 0.25f;
inline constexpr float kBoardY = 360;  // centre of the board area
inline constexpr Vec2 kBoardSize{1000, 800};
inline constexpr float kMaxCellSize = 150;
inline constexpr float kCellSpacing = 10;

inline constexpr Vec2 kBurstSize{10, 10};
inline constexpr float kRingThickness = 18;
inline constexpr int kConfettiPieces = 28;
inline constexpr int kRoundConfettiEvery = 3;  // every third piece is a disc, the others strips
inline constexpr Vec2 kRoundConfetti{26, 26};
inline constexpr Vec2 kStripConfetti{18, 40};
inline constexpr float kStripRadius = 6;

inline constexpr float kSelectedY = -150;  // the word being spelled
inline constexpr Vec2 kSelectedSize{900, 110};
inline constexpr Vec2 kSelectedBackSize{520, 100};
inline constexpr float kSelectedBackRadius = 50;
inline constexpr int kSelectedFont = 66;
inline constexpr Vec2 kSelectedTextSize{900, 100};
inline constexpr Vec2 kSelectedMarkSize{100, 100};  // the outcome's symbol beside the word
inline constexpr Color kSelectedMarkDisc{0.05f, 0.06f, 0.13f, 0.6f};

inline constexpr float kWheelY = -580;  // centre of the letter wheel
inline constexpr float kWheelSize = 560;
inline constexpr Color kWheelDisc{1, 1, 1, 0.24f};
inline constexpr float kLineThickness = 14;
inline constexpr float kSelectThreshold = 70;
// Letters sit inside the disc: the circle through their centres leaves room for the letter itself.
inline const std::array<LetterWheel::ScaleInfo, 5> kWheelScales{{
    {3, 1.25f, 380},
    {4, 1.15f, 400},
    {5, 1.05f, 420},
    {6, 0.95f, 430},
    {7, 0.88f, 440},
}};
inline constexpr float kHandSize = 170;

inline constexpr Vec2 kHintOverlaySize{1080, 900};
inline constexpr Vec2 kHintOverlayAt{0, -510};
inline constexpr Color kHintVeil{0.03f, 0.04f, 0.10f, 0.7f};
inline constexpr const char* kHintOverlayCaption = "ATINGE O CĂSUȚĂ A CAREULUI";
inline constexpr int kHintOverlayFont = 46;
inline constexpr Vec2 kHintOverlayCaptionSize{1000, 80};
inline constexpr Vec2 kHintOverlayCaptionAt{0, 330};

inline constexpr float kSideColumnX = 430;  // hint buttons on the left, badge and shuffle on the right
inline constexpr float kSideButton = 140;  // 47 CSS px on a 360-px phone
inline constexpr float kSideStep = 212;     // between the buttons of a column, centred on the wheel
inline constexpr int kSideSymbolFont = 60;
inline constexpr const char* kHintSymbol = "A";
inline constexpr const char* kMultiHintSymbol = "A+";
// The tags under the side buttons (prices, EXTRA, GRATIS): texts of 36 units, 12 CSS px on a 360-px phone.
inline constexpr Vec2 kPriceSize{130, 52};
inline constexpr Vec2 kPriceAt{0, -98};
inline constexpr Vec2 kPriceBackingSize{126, 52};
inline constexpr float kPriceBackingRadius = 26;
inline constexpr float kPriceCoin = 36;
inline constexpr Vec2 kPriceCoinAt{-38, 0};
inline constexpr int kPriceFont = 36;
inline constexpr Vec2 kPriceTextSize{80, 50};
inline constexpr Vec2 kPriceTextAt{18, 0};
inline constexpr Vec2 kTagSize{170, 52};
inline constexpr Vec2 kTargetIconSize{70, 70};
inline constexpr float kTargetIconThickness = 9;
inline constexpr Vec2 kTargetDotSize{18, 18};

inline constexpr const char* kExtraCaption = "EXTRA";
inline constexpr int kBadgeCaptionFont = 36;
inline constexpr Vec2 kBadgeCaptionSize{164, 50};
inline constexpr int kExtraCountFont = 60;
inline constexpr Vec2 kExtraCountSize{120, 70};
inline constexpr Vec2 kExtraCountAt{0, 0};
inline constexpr float kAdvertCoin = 76;
inline constexpr Vec2 kAdvertCoinAt{0, 0};
inline constexpr const char* kAdvertCaption = "GRATIS";
inline constexpr int kAdvertReward = 25;  // coins for watching the advert
inline constexpr const char* kShuffleSymbol = "⟲";
inline constexpr int kShuffleFont = 72;
}  // namespace Game

// A coin that flies to the counter.
inline constexpr float kFlyingCoin = 76;

}  // namespace Lexiweave::App::MainGridLayout
