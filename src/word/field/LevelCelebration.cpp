/*
 * Plays a timed burst: Play draws each piece's velocity and spin once, and Update advances a clock
 * until Length() is reached. Place works out every position and alpha from the elapsed time alone,
 * so the frame rate does not change the paths.
 */
#include "word/field/LevelCelebration.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "platform/Comfort.h"
#include "platform/SoundService.h"

namespace Lexiweave {

void LevelCelebration::Awake() { Show(false); }

void LevelCelebration::Show(bool shown) {
    if (Engine::Image* r = ring.Get()) r->Owner().SetActive(shown);
    for (auto& piece : confetti)
        if (Engine::Image* p = piece.Get()) p->Owner().SetActive(shown && !still_);
}

void LevelCelebration::Play(Engine::Color packColor) {
    // The seed moves on with each play, so successive bursts differ.
    std::minstd_rand random(seed_++);
    std::uniform_real_distribution<float> unit(0, 1);
    const Engine::Color colors[] = {packColor, {0.98f, 0.74f, 0.18f, 1}, Engine::Color::White()};
    pieces_.assign(confetti.size(), {});
    for (size_t i = 0; i < confetti.size(); ++i) {
        // Evenly round the circle, each a little off, mostly upwards so the fall shows.
        float angle = 6.2831853f * (float(i) + unit(random) * 0.8f) / float(std::max<size_t>(confetti.size(), 1));
        // At the default speed of 900 this gives 405 to 900, and the next line adds 315 upwards.
        float s = speed * (0.45f + 0.55f * unit(random));
        pieces_[i].velocity = {std::cos(angle) * s, std::sin(angle) * s + 0.35f * speed};
        pieces_[i].spin = (unit(random) - 0.5f) * 720;
        if (Engine::Image* p = confetti[i].Get()) p->SetColor(colors[i % 3]);
    }
    if (Engine::Image* r = ring.Get()) r->SetColor(packColor.WithAlpha(0.8f));
    elapsed_ = 0;
    chimed_ = false;
    playing_ = true;
    // Read once per burst, and before Show, Place and Length(), which all depend on it.
    still_ = Platform::Comfort::ReducedMotion();
    Show(true);
    Place(0);
}

void LevelCelebration::Update() {
    if (!playing_) return;
    elapsed_ += Engine::Time::DeltaTime();
    // Tested before the end, so one long frame that passes both times still chimes.
    if (!chimed_ && elapsed_ >= soundDelay) {
        chimed_ = true;
        if (auto* sound = Platform::SoundService::Instance()) sound->Play("word-correct");
    }
    if (elapsed_ >= Length()) {
        playing_ = false;
        Show(false);
        return;
    }
    Place(elapsed_);
}

void LevelCelebration::Place(float t) {
    // The floor avoids dividing by a zero length. For a one-second burst at t = 0.8, confetti
    // alpha is 1 - 0.2 / 0.4 = 0.5, the ring is at 0.96 of its size and its alpha is 0.16.
    const float k = std::clamp(t / std::max(Length(), 0.001f), 0.0f, 1.0f);
    const float fade = k < 0.6f ? 1 : 1 - (k - 0.6f) / 0.4f;
    if (Engine::Image* r = ring.Get()) {
        // Widening fast, then slower; with reduced motion it only fades, at its full size.
        float grow = still_ ? 1 : 1 - (1 - k) * (1 - k);
        r->Transform().SetSizeDelta({ringSize * grow, ringSize * grow});
        Engine::Color c = r->GetColor();
        r->SetColor(c.WithAlpha(0.8f * (1 - k)));
    }
    for (size_t i = 0; i < confetti.size() && i < pieces_.size(); ++i) {
        Engine::Image* p = confetti[i].Get();
        if (!p) continue;
        const Piece& piece = pieces_[i];
        Engine::Vec2 at{piece.velocity.x * t, piece.velocity.y * t - 0.5f * gravity * t * t};
        p->Transform().SetAnchoredPosition(at);
        p->Transform().SetLocalRotationZ(piece.spin * t);
        Engine::Color c = p->GetColor();
        p->SetColor(c.WithAlpha(fade));
    }
}

}  // namespace Lexiweave
