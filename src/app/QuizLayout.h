#pragma once
// Where everything of a quiz level sits, in the 1080 x 1920 reference layout
// with the origin at the centre and y up: each element's size and centre,
// its font size and its colour. The level's builders take them from here.

#include "engine/core/Math.h"

namespace Lexiweave::App::QuizLayout {

struct Place {
    Engine::Vec2 size;
    Engine::Vec2 at;
};

// Heads-up display along the top.
inline constexpr Place kLevelTitle{{400, 80}, {0, 880}};
inline constexpr Place kHeart{{80, 80}, {330, 880}};
inline constexpr Place kHearts{{120, 80}, {420, 880}};
inline constexpr Place kSoundToggle{{110, 110}, {-340, 880}};
inline constexpr Place kPauseButton{{110, 110}, {-470, 880}};
inline constexpr int kHudFont = 56;
inline constexpr int kHeartFont = 60;
inline constexpr const char* kHeartColor = "#FF5A6E";

// The question, its picture and what counts it down.
inline constexpr Place kQuestion{{980, 520}, {0, 400}};
inline constexpr float kQuestionCorner = 40;
inline constexpr Place kQuestionText{{920, 260}, {0, 130}};
inline constexpr int kQuestionFont = 52;
inline constexpr Place kQuestionPicture{{420, 240}, {0, -120}};
inline constexpr Place kTimeUp{{900, 70}, {0, 102}};  // between the question and the first answer
inline constexpr int kTimeUpFont = 48;
inline constexpr const char* kTimeUpColor = "#FF8A80";
inline constexpr Place kBonus{{220, 110}, {0, 730}};
inline constexpr Place kBonusText{{200, 100}, {0, 0}};
inline constexpr int kBonusFont = 60;
inline constexpr const char* kBonusColor = "#F2B632";
inline constexpr Place kTimer{{150, 150}, {400, 730}};
inline constexpr Place kTimerText{{140, 100}, {0, 0}};
inline constexpr float kTimerRing = 14;
inline constexpr const char* kTimerColor = "#4FD1C5";

// The answers, one under the other.
inline constexpr int kAnswerCount = 4;
inline constexpr Engine::Vec2 kAnswerSize{900, 130};
inline constexpr float kAnswerTop = 0;
inline constexpr float kAnswerStep = 160;
inline constexpr Engine::Vec2 kAnswerTextSize{700, 120};
inline constexpr int kAnswerFont = 46;
inline constexpr Place kWrongMark{{80, 110}, {400, 0}};
inline constexpr int kWrongMarkFont = 60;

// The seats' row: seat i at x = kSeatStep i + kSeatStep / 2 in the row,
// which slides to keep the seats in play centred. Above it, whose turn it is.
inline constexpr int kSeatCount = 4;
inline constexpr Place kSeatRow{{200, 170}, {-100, -730}};
inline constexpr Engine::Vec2 kSeatSize{190, 170};
inline constexpr float kSeatStep = 220;
inline constexpr float kSeatLightCorner = 24;
inline constexpr Place kSeatName{{180, 50}, {0, 55}};
inline constexpr int kSeatNameFont = 36;
inline constexpr Place kSeatScore{{190, 60}, {0, 8}};
inline constexpr int kSeatScoreFont = 48;
inline constexpr Place kSeatHearts{{190, 44}, {0, -38}};
inline constexpr int kSeatHeartsFont = 34;
inline constexpr Place kLivesBar{{120, 10}, {0, -70}};
inline constexpr float kLivesBarCorner = 5;
inline constexpr Place kTurn{{900, 60}, {0, -600}};
inline constexpr int kTurnFont = 40;

// Panels: a title, then the texts and buttons below it.
inline constexpr Place kPanelTitle{{1000, 140}, {0, 520}};
inline constexpr int kPanelTitleFont = 96;
inline constexpr Engine::Vec2 kWideButton{600, 130};
inline constexpr float kPanelButtonCorner = 30;
inline constexpr int kPanelButtonFont = 48;

inline constexpr Place kLargePicture{{960, 960}, {0, 80}};
inline constexpr Place kLargeVideo{{960, 960}, {0, 0}};
inline constexpr Place kCloseButton{{140, 140}, {400, 700}};
inline constexpr int kCloseFont = 64;

// Game over shares the victory's score lines and table, with no result line.
inline constexpr float kGameOverRestartY = -360;
inline constexpr float kGameOverMenuY = -510;

inline constexpr Place kVictoryScore{{900, 90}, {0, 400}};
inline constexpr Place kVictoryHighScore{{900, 80}, {0, 310}};
inline constexpr Place kVictoryResult{{960, 140}, {0, 190}};
inline constexpr int kScoreFont = 64;
inline constexpr int kHighScoreFont = 48;
inline constexpr int kResultFont = 44;
inline constexpr Place kResultsTable{{800, 440}, {0, -75}};
inline constexpr Engine::Vec2 kResultRow{800, 90};
inline constexpr float kResultRowTop = 150;
inline constexpr float kResultRowStep = 100;
inline constexpr int kResultRowFont = 48;
inline constexpr Place kResultScore{{200, 90}, {300, 0}};
inline constexpr Place kWinnerIcon{{80, 80}, {-450, 0}};
inline constexpr int kWinnerIconFont = 56;
// The stars a round earned, over the panel's title; the victory's burst of confetti.
inline constexpr Engine::Vec2 kResultStar{130, 130};
inline constexpr float kResultStarsY = 700;
inline constexpr float kResultStarStep = 170;
inline constexpr Engine::Vec2 kBurstSize{10, 10};
inline constexpr float kBurstY = 600;
inline constexpr int kConfettiPieces = 28;
inline constexpr Engine::Vec2 kRoundConfetti{22, 22};
inline constexpr Engine::Vec2 kStripConfetti{14, 30};
inline constexpr Place kVictoryNext{{600, 120}, {0, -360}};
inline constexpr Place kVictoryRestart{{290, 110}, {-155, -510}};
inline constexpr Place kVictoryMenu{{290, 110}, {155, -510}};

inline constexpr Place kErrorText{{900, 300}, {0, 100}};
inline constexpr int kErrorFont = 52;
inline constexpr float kErrorRetryY = -100;
inline constexpr float kErrorMenuY = -260;

inline constexpr float kPauseResumeY = 0;
inline constexpr float kPauseMenuY = -170;

inline constexpr Place kPlayersCaption{{800, 80}, {0, 220}};
inline constexpr int kPlayersFont = 52;
inline constexpr Place kSeatSlider{{700, 40}, {0, 100}};
inline constexpr Engine::Vec2 kSlideArea{640, 40};
inline constexpr Engine::Vec2 kSliderKnob{90, 90};
inline constexpr Place kStartButton{{600, 140}, {0, -150}};
inline constexpr int kStartFont = 60;
inline constexpr Place kStartBack{{300, 110}, {0, -330}};

}  // namespace Lexiweave::App::QuizLayout
