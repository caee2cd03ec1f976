#include "quiz/SeatRow.h"

#include <algorithm>
#include <cmath>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "quiz/NumberText.h"
#include "quiz/SceneLookups.h"

namespace Brainfair {

namespace {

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

void SeatRow::ShowLives(const Types::Player& seat) const {
    if (numhearts) numhearts->SetText(NumberText(seat.lives));
}

void SeatRow::ShowName(const Types::Player& seat) const {
    if (!seat.nameText) return;
    seat.nameText->SetText(seat.name);
    seat.nameText->SetColor(seat.color);
}

float SeatRow::Target(int current, int inPlay) const {
    Engine::SceneObject* row = row_.Get();
    const Engine::SceneObject* canvas = row ? row->Parent() : nullptr;
    const float wanted = -200.0f * float(current) - 100.0f;
    if (!row || !canvas) return wanted;
    float left = 0, right = 0;
    bool any = false;
    for (int i = 0; i < inPlay && i < row->ChildCount(); ++i) {
        const Engine::RectTransform& seat = row->Child(i).Transform();
        const float x = seat.AnchoredPosition().x, half = seat.Width() / 2;
        left = any ? std::min(left, x - half) : x - half;
        right = any ? std::max(right, x + half) : x + half;
        any = true;
    }
    if (!any) return wanted;
    const float margin = 10;
    const float half = canvas->Transform().Width() / 2 - margin;
    const float lowest = -half - left, highest = half - right;
    if (lowest > highest) return -(left + right) / 2;
    return std::clamp(wanted, lowest, highest);
}

void SeatRow::Slide(const Types::Player& seat, int current, int inPlay, bool underBonus, float livesBarWidth, float dt) const {
    if (seat.nameText && underBonus && row_) {
        Engine::RectTransform& row = row_->Transform();
        const Engine::Vec2 at = row.AnchoredPosition();
        const float target = Target(current, inPlay);
        if (at.x != target) row.SetAnchoredPosition({std::abs(at.x - target) < 0.5f ? target : Lerp(at.x, target, dt * 10), at.y});
    }
    if (seat.livesBar) {
        Engine::RectTransform& bar = seat.livesBar->Transform();
        bar.SetSizeWithCurrentAnchors(0, Lerp(bar.Width(), seat.lives * livesBarWidth, dt * 8));
    }
}

}  // namespace Brainfair
