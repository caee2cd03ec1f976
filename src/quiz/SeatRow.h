#pragma once
// Where a round shows its seats: the start panel's seat-count slider, the
// row of seat panels ("PlayersObject", child i being seat i), each seat's
// name, score, lives bar and hearts, and the hearts of the seat whose turn it
// is. With several seats the one whose turn it is is lit and named. The row
// stays centred on its parent (the canvas) for the seats in play. It shows
// the seats it is given and keeps no state of the round.

#include <string>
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
    // Names the seat whose turn it is, in a round of several seats.
    Engine::Handle<Engine::Text> turnLabel;
    std::string turnText = "Player {0}'s turn";  // {0}: the seat's number, from 1

    // Looks the row up by name anywhere in `world`.
    void FindRow(Engine::World& world);
    bool HasRow() const;
    void ShowSeatCount(int seats) const;
    // Of the `seats` authored, shows the panels of the first `inPlay` and hides the others.
    void ShowInPlay(int inPlay, int seats) const;
    void ShowScore(const Types::Player& seat) const;
    // The seat's lives on the hearts counter and on the seat itself, out of
    // the `startLives` every seat began with.
    void ShowLives(const Types::Player& seat, float startLives) const;
    void ShowName(const Types::Player& seat) const;
    // Lights `current` among the `inPlay` seats and names it; a seat alone is
    // neither lit nor named.
    void ShowTurn(const std::vector<Types::Player>& seats, int current, int inPlay);
    // Moves the row toward the centre over `dt` seconds, and `seat`'s lives
    // bar toward its lives at `livesBarWidth` each.
    void Slide(const Types::Player& seat, int inPlay, float livesBarWidth, float dt) const;

    // "♥♥♡" for 2 of 3 lives; past five, "♥ 7".
    static std::string Hearts(float lives, float startLives);

private:
    // The row's x that centres the seats in play on the canvas.
    float Target(int inPlay) const;

    Engine::Handle<Engine::SceneObject> row_;
    int litSeat_ = -1, litInPlay_ = -1;  // what ShowTurn showed last
};

}  // namespace Brainfair
