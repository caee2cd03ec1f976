#pragma once
// The parts of a quiz level its code makes in numbers (the seats, the rows of
// a result table, the stars and the confetti) and the looks shared by its
// panels and panel buttons, in the 1080 x 1920 reference layout with y up.
// Everything else of the level's screen is placed by its scene file,
// content/scenes/quiz-level.json.

#include "engine/core/Math.h"

namespace Lexiweave::App::QuizLayout {

struct Place {
    Engine::Vec2 size;
    Engine::Vec2 at;
};

inline constexpr const char* kHeartColor = "#FF5A6E";
inline constexpr const char* kBonusColor = "#F2B632";

inline constexpr int kAnswerCount = 4;

// The seats' row: seat i at x = kSeatStep i + kSeatStep / 2 in the row,
// which slides to keep the seats in play centred.
inline constexpr int kSeatCount = 4;
inline constexpr Engine::Vec2 kSeatSize{190, 170};
inline constexpr float kSeatStep = 220;
inline constexpr float kSeatLightCorner = 24;
inline constexpr Place kSeatName{{214, 50}, {0, 55}};
inline constexpr int kSeatNameFont = 36;
inline constexpr Place kSeatScore{{190, 60}, {0, 8}};
inline constexpr int kSeatScoreFont = 48;
inline constexpr Place kSeatHearts{{190, 44}, {0, -38}};
inline constexpr int kSeatHeartsFont = 36;
inline constexpr Place kLivesBar{{120, 10}, {0, -70}};
inline constexpr float kLivesBarCorner = 5;

// Panels: a title, then the texts and buttons below it.
inline constexpr Place kPanelTitle{{1000, 140}, {0, 520}};
inline constexpr int kPanelTitleFont = 96;
inline constexpr float kPanelButtonCorner = 30;
inline constexpr int kPanelButtonFont = 48;

// A result panel's table of every seat's score, best first.
inline constexpr Engine::Vec2 kResultRow{800, 90};
inline constexpr float kResultRowTop = 150;
inline constexpr float kResultRowStep = 100;
inline constexpr int kResultRowFont = 48;
inline constexpr Place kResultScore{{200, 90}, {300, 0}};
inline constexpr Place kWinnerIcon{{80, 80}, {-450, 0}};
inline constexpr int kWinnerIconFont = 56;
// The stars a round earned, in their row over the panel's title; the victory's burst of confetti.
inline constexpr Engine::Vec2 kResultStar{130, 130};
inline constexpr float kResultStarStep = 170;
inline constexpr Engine::Vec2 kBurstSize{10, 10};
inline constexpr int kConfettiPieces = 28;
inline constexpr Engine::Vec2 kRoundConfetti{22, 22};
inline constexpr Engine::Vec2 kStripConfetti{14, 30};

}  // namespace Lexiweave::App::QuizLayout
