#pragma once
// Where the word game's screens built in code put things, and what the game
// screen's code sets on the parts its scene file makes: the 1080 × 1920
// reference screen, y up from the centre (the top edge is +960), in one place
// so that the builders in MainGridScene.cpp and MainGridGameScreen.cpp read as
// a list of parts. Sizes are {width, height}; font sizes are in reference
// pixels. On a taller screen the top bar keeps its distance from the top edge
// and the game screen's parts from the edge they are anchored to (see Game
// below); a 9:16 screen is the reference.

#include <array>

#include "engine/core/Math.h"
#include "word/field/LetterWheel.h"

namespace Lexiweave::App::MainGridLayout {

using Engine::Color;
using Engine::Vec2;

inline const Color kWhite = Color::White();
inline constexpr Color kSoftWhite{1, 1, 1, 0.82f};
inline constexpr Color kShade{0.05f, 0.06f, 0.13f, 0.42f};  // dark backing under white text

// The top bar: back button on the left, captions in the middle, coins on the right. Where the
// screen is wider than the reference the bar reaches across it, its ends as far from the
// edges as here.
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

// The game screen: where its parts sit is content/scenes/word-game.json; here is
// what its code sets on them. Everything from the word being spelled down keeps
// its distance from the bottom edge, plus a quarter of any height the screen has
// over the reference's 1920; the board's area reaches from its place under the
// top bar down to them, so the board takes the rest.
namespace Game {
inline constexpr float kReferenceHeight = 1920;
inline constexpr float kMaxCellSize = 150;
inline constexpr float kCellSpacing = 10;

inline constexpr Vec2 kBurstSize{10, 10};
inline constexpr float kRingThickness = 18;
inline constexpr int kConfettiPieces = 28;
inline constexpr int kRoundConfettiEvery = 3;  // every third piece is a disc, the others strips
inline constexpr Vec2 kRoundConfetti{26, 26};
inline constexpr Vec2 kStripConfetti{18, 40};
inline constexpr float kStripRadius = 6;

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

inline constexpr int kAdvertReward = 25;  // coins for watching the advert
}  // namespace Game

// A coin that flies to the counter.
inline constexpr float kFlyingCoin = 76;

}  // namespace Lexiweave::App::MainGridLayout
