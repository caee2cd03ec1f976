#pragma once
// One-time tips on the game screen, each beside what it is about: one for
// each hint button the first time the player can afford that hint, and one
// for the jar behind the EXTRA badge the first time it is full. Each shows
// once ever: the settings store remembers it under its `seenKey` as soon
// as it shows (a key that is missing, or holds something other than a
// number, reads as not seen, so at worst a tip shows once more).
//
// At most one hint tip a level, so a new player's first levels are not
// buried under them, and none while the first level's hand is teaching or
// a popup is open. A tip closes when tapped, when its time is up, when a
// popup opens over it, or when the game screen or its level goes.
//
// The card stands above the top button of its target's column (`anchor`),
// in the free band between the board and the wheel, and is drawn as that
// button's child, so it moves with the column wherever the layout puts it;
// meanwhile the target itself beats gently (not with reduced motion).

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace Lexiweave {

class GuidingHand;
class ExtraWordJar;

class FirstTimeTips : public Engine::Component {
public:
    std::string_view TypeName() const override { return "Lexiweave.FirstTimeTips"; }

    enum Tip : size_t { kHint, kMultiHint, kTargetHint, kJar, kTipCount };
    struct Place {
        Engine::Handle<Engine::SceneObject> target;  // the button the tip is about
        Engine::Handle<Engine::SceneObject> anchor;  // the top button of its column, under the card
        std::string seenKey;
        std::string caption;
        float side = 1;  // +1: the card reaches right from the anchor's left edge; -1: left from its right edge
    };

    Engine::Handle<Engine::SceneObject> bubble;   // the tip's card, taken by a tap
    Engine::Handle<Engine::Text> bubbleText;
    Engine::Handle<Engine::SceneObject> pointer;  // the card's corner pointing at the target
    Engine::Handle<GuidingHand> guide;
    Engine::Handle<ExtraWordJar> jar;
    std::array<Place, kTipCount> places;
    float showSeconds = 6;
    float gap = 36;          // between the anchor's top and the card
    float beatScale = 0.08f;  // how much larger the target grows at each beat
    float beatSeconds = 0.8f;

    // The tip showing, or kTipCount for none.
    Tip Showing() const { return showing_; }
    void Dismiss();

protected:
    void Awake() override;
    void Update() override;

private:
    bool Seen(Tip tip) const;
    bool Due(Tip tip) const;
    bool MayShow() const;
    void Show(Tip tip);
    void Beat(float scale);

    Tip showing_ = kTipCount;
    float shownFor_ = 0;
    const void* hintTipLevel_ = nullptr;  // the level a hint tip was shown in
    const void* shownInLevel_ = nullptr;  // the level the tip showing was shown in
};

}  // namespace Lexiweave
