#pragma once
// Lets WordGame::Instance() answer the GameController (see WordGame.h).

namespace Lexiweave {

void LinkWordGameToController();

}  // namespace Lexiweave
