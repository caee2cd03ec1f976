#pragma once
// Makes a hint button look out of reach while the player cannot afford its
// hint: its face turns grey. The button stays pressable, so a press still
// opens "not_enough_coins" (and its offer of an advert). The balance is
// read every frame; the face changes only when affordability does.

#include "engine/core/Component.h"
#include "engine/ui/Graphic.h"
#include "word/model/WordGame.h"

namespace Lexiweave {

class HintButtonLook : public Engine::Component {
public:
    enum class Hint { Letter, Multi, Target };
    std::string_view TypeName() const override { return "Lexiweave.HintButtonLook"; }
    // The word game, handed over when the scene builds this view.
    WordGameRef wordGame;

    Hint hint = Hint::Letter;
    Engine::Handle<Engine::Graphic> face;
    Engine::Color affordableColor = Engine::Color::White();
    Engine::Color unaffordableColor{0.42f, 0.44f, 0.50f, 1};

    // Whether the player has the hint's price (true when there is no game).
    bool Affordable() const;

protected:
    void Start() override { Refresh(); }
    void Update() override { Refresh(); }

private:
    void Refresh();
    int shown_ = -1;  // -1 not yet, 0 unaffordable, 1 affordable
};

}  // namespace Lexiweave
