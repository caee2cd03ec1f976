#pragma once
// The first level's teacher: on the catalogue's first level of a player who
// has completed none, a hand traces the first board word across the wheel's
// letters, letter by letter, and repeats until the player finds a board
// word. It then never shows again: "seen" is kept in the settings store
// (seenKey), so a later run, or a replay of the level, shows nothing. While
// a finger is on the wheel the hand steps aside; it starts over on release.
//
// `hand` is an object drawn over the wheel with its pivot at the fingertip,
// under a `layer` centred on the wheel, so a letter's anchored position on
// the wheel is the hand's anchored position in the layer.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/SceneObject.h"
#include "word/model/WordGame.h"

namespace Lexiweave {

class LetterWheel;

class GuidingHand : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Lexiweave.GuidingHand"; }
    // The word game, handed over when the scene builds this view.
    WordGameRef wordGame;

    Engine::Handle<LetterWheel> letterWheel;
    Engine::Handle<Engine::SceneObject> hand;  // switched on and off here; fades through its CanvasGroup
    std::string seenKey = "word_first_level_guide_seen";
    float fadeDuration = 0.25f;  // in at the first letter and out after the last
    float moveDuration = 0.45f;  // from one letter to the next
    float holdDuration = 0.4f;   // on the last letter
    float pauseDuration = 0.6f;  // before it starts again

    bool IsGuiding() const { return guiding_; }
    // The hand has this level to teach: it is guiding, or pausing between its runs.
    bool IsTeaching() { return !finished_ && ShouldGuide(); }
    // The letters' places the hand runs through (in the wheel's coordinates).
    const std::vector<Engine::Vec2>& Path() const { return path_; }

protected:
    void Start() override;
    void Update() override;

private:
    bool Seen();
    bool ShouldGuide();
    bool BuildPath();
    void Place(float elapsed);
    void Hide();

    bool guiding_ = false;
    bool finished_ = false;  // seen: nothing more to do in this run
    const void* level_ = nullptr;  // the active level the path was made for
    std::vector<Engine::Vec2> path_;
    float elapsed_ = 0;
};

}  // namespace Lexiweave
