#pragma once
// The moment a level is won, before its popup: a burst from the middle of
// the board (a ring that widens and fades, and a spray of confetti in the
// pack colour, gold and white that flies out, falls and fades) and the
// "word-correct" chime as the burst peaks. It lasts `duration` seconds, about
// a second, and the level's popup waits for its end (GameController), so the
// popup never covers it. The confetti comes from its own random sequence, so
// the game's shuffles and hints draw the same numbers with or without it.
// With reduced motion (Platform::Comfort) there is no confetti: the ring only
// fades, over the shorter `fadeDuration`.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace Lexiweave {

class LevelCelebration : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Lexiweave.LevelCelebration"; }

    // Drawn by the scene, all under this object, which is centred on the board.
    Engine::Handle<Engine::Image> ring;
    std::vector<Engine::Handle<Engine::Image>> confetti;
    float duration = 1.0f;
    float fadeDuration = 0.5f;  // with reduced motion
    float soundDelay = 0.2f;
    float ringSize = 900;   // across, when fully widened
    float speed = 900;      // how fast a piece leaves the middle (units per second), at most
    float gravity = 1400;   // pulling the pieces down

    void Play(Engine::Color packColor);
    bool IsPlaying() const { return playing_; }
    // How long the burst that plays now lasts (with reduced motion, the fade).
    float Length() const { return still_ ? fadeDuration : duration; }

protected:
    void Awake() override;
    void Update() override;

private:
    struct Piece {
        Engine::Vec2 velocity;
        float spin = 0;
    };
    void Show(bool shown);
    void Place(float t);

    std::vector<Piece> pieces_;
    bool playing_ = false;
    bool chimed_ = false;
    bool still_ = false;  // reduced motion: no confetti, the ring fades without widening
    float elapsed_ = 0;
    uint32_t seed_ = 20240611;
};

}  // namespace Lexiweave
