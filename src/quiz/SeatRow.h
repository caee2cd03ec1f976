#pragma once
// Where a round shows its seats: the start panel's seat-count slider, the
// row of seat panels ("PlayersObject", child i being seat i), each seat's
// name, score and lives bar, and the hearts of the seat whose turn it is.
// The row slides so that seat sits under the bonus. It shows the seats it is
// given and keeps no state of the round.

#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/Text.h"
#include "quiz/Player.h"

namespace Engine {
class SceneObject;
class World;
}  // namespace Engine

namespace Brainfair {

class SeatRow {
public:
    Engine::Handle<Engine::SceneObject> startCanvas;  // the slider's label at "NumberOfPlayers/HandleSlideArea/Handle/Text"
    Engine::Handle<Engine::Text> numhearts;

    // Looks the row up by name anywhere in `world`.
    void FindRow(Engine::World& world);
    bool HasRow() const;
    void ShowSeatCount(int seats) const;
    // Of the `seats` authored, shows the panels of the first `inPlay` and hides the others.
    void ShowInPlay(int inPlay, int seats) const;
    void ShowScore(const Types::Player& seat) const;
    void ShowLives(const Types::Player& seat) const;
    void ShowName(const Types::Player& seat) const;
    // Moves the row toward its place for `current`'s turn, over `dt` seconds,
    // and `current`'s lives bar toward its lives at `livesBarWidth` each.
    void Slide(const Types::Player& seat, int current, int inPlay, bool underBonus, float livesBarWidth, float dt) const;

private:
    // Where the row goes for `current`: under the bonus, but never so far
    // that a seat in play leaves the row's parent (the canvas); a row wider
    // than the canvas is centred.
    float Target(int current, int inPlay) const;

    Engine::Handle<Engine::SceneObject> row_;
};

}  // namespace Brainfair
