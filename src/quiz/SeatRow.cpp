/*
 * Writes seat values into scene labels and panels, and eases the row and a lives bar toward their
 * targets. FindRow has to run before ShowInPlay or Slide can affect the row. Besides the row
 * handle, the state kept between calls is the pair ShowTurn compares against; Slide reads its
 * progress back from the transforms.
 */
#include "quiz/SeatRow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "quiz/NumberText.h"
#include "quiz/SceneLookups.h"

namespace Brainfair {

namespace {

// The clamp makes a long frame land on `to` instead of passing it: 0.2 s at rate 10 gives 2, taken
// as 1.
float Lerp(float from, float to, float t) { return from + (to - from) * std::clamp(t, 0.0f, 1.0f); }

}  // namespace

void SeatRow::FindRow(Engine::World& world) { row_ = world.Find("PlayersObject"); }

bool SeatRow::HasRow() const { return bool(row_); }

void SeatRow::ShowSeatCount(int seats) const {
    if (startCanvas) SetChildLabel(startCanvas.Get(), NumberText(float(seats)), "NumberOfPlayers/HandleSlideArea/Handle/Text");
}

void SeatRow::ShowInPlay(int inPlay, int seats) const {
    if (Engine::SceneObject* row = row_.Get())
        for (int i = 0; i < seats && i < row->ChildCount(); ++i) row->Child(i).SetActive(i < inPlay);
}

void SeatRow::ShowScore(const Types::Player& seat) const {
    if (seat.scoreText) seat.scoreText->SetText(NumberText(seat.score));
}

std::string SeatRow::Hearts(float lives, float startLives) {
    // Rounded to the nearest life, so 1.6 counts as 2; negative lives count as none.
    const int left = std::max(0, int(std::lround(lives)));
    // Lives gained beyond the start add hearts: 4 lives from a start of 3 show four full ones.
    const int all = std::max(left, int(std::lround(startLives)));
    if (all > 5) return "♥ " + NumberText(lives);
    std::string hearts;
    for (int i = 0; i < all; ++i) hearts += i < left ? "♥" : "♡";
    return hearts;
}

void SeatRow::ShowLives(const Types::Player& seat, float startLives) const {
    if (numhearts) numhearts->SetText(NumberText(seat.lives));
    if (seat.livesText) seat.livesText->SetText(Hearts(seat.lives, startLives));
}

void SeatRow::ShowTurn(const std::vector<Types::Player>& seats, int current, int inPlay) {
    // The initial -1 values let the first call through. A changed turnText alone waits until
    // either number changes.
    if (current == litSeat_ && inPlay == litInPlay_) return;
    litSeat_ = current;
    litInPlay_ = inPlay;
    const bool several = inPlay > 1;
    for (int i = 0; i < int(seats.size()); ++i)
        if (Engine::SceneObject* light = seats[size_t(i)].turnLight.Get()) light->SetActive(several && i == current);
    if (!turnLabel) return;
    std::string text;
    if (several) {
        text = turnText;
        // Only the first {0} is replaced; a text without one is shown unchanged.
        if (size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(current + 1));
    }
    turnLabel->SetText(text);
}

void SeatRow::ShowName(const Types::Player& seat) const {
    if (!seat.nameText) return;
    seat.nameText->SetText(seat.name);
    seat.nameText->SetColor(seat.color);
}

// Takes the outer edges of the panels in play and negates their midpoint: panels 100 wide at x 0
// and 120 span -50 to 170, so the row goes to -60.
float SeatRow::Target(int inPlay) const {
    Engine::SceneObject* row = row_.Get();
    if (!row) return 0;
    float left = 0, right = 0;
    bool any = false;
    for (int i = 0; i < inPlay && i < row->ChildCount(); ++i) {
        const Engine::RectTransform& seat = row->Child(i).Transform();
        const float x = seat.AnchoredPosition().x, half = seat.Width() / 2;
        left = any ? std::min(left, x - half) : x - half;
        right = any ? std::max(right, x + half) : x + half;
        any = true;
    }
    // With no panel in play the row's own x is the target, so Slide leaves it in place.
    return any ? -(left + right) / 2 : row->Transform().AnchoredPosition().x;
}

void SeatRow::Slide(const Types::Player& seat, int inPlay, float livesBarWidth, float dt) const {
    if (seat.nameText && row_) {
        Engine::RectTransform& row = row_->Transform();
        const Engine::Vec2 at = row.AnchoredPosition();
        const float target = Target(inPlay);
        // Each call covers dt * 10 of the gap, so 0.02 s turns 100 into 80. Below half a unit it
        // snaps, as easing alone would keep creeping.
        if (at.x != target) row.SetAnchoredPosition({std::abs(at.x - target) < 0.5f ? target : Lerp(at.x, target, dt * 10), at.y});
    }
    if (seat.livesBar) {
        Engine::RectTransform& bar = seat.livesBar->Transform();
        bar.SetSizeWithCurrentAnchors(0, Lerp(bar.Width(), seat.lives * livesBarWidth, dt * 8));
    }
}

}  // namespace Brainfair
