/*
 * Tints a hint button by comparing the game's coins with the price of its hint; Refresh does this
 * from Start and on every Update.
 */
#include "word/menus/HintButtonLook.h"

#include "word/model/WordGame.h"

namespace Lexiweave {

bool HintButtonLook::Affordable() const {
    WordGame* game = wordGame.Get();
    if (!game) return true;
    int price = hint == Hint::Letter  ? game->CoinCostPerHint()
                : hint == Hint::Multi ? game->CoinCostPerMultiHint()
                                      : game->CoinCostPerTargetHint();
    return game->Coins() >= price;
}

void HintButtonLook::Refresh() {
    int now = Affordable() ? 1 : 0;
    // Leaves the graphic untouched while the answer stays the same.
    if (now == shown_) return;
    shown_ = now;
    if (Engine::Graphic* g = face.Get()) g->SetColor(now ? affordableColor : unaffordableColor);
}

}  // namespace Lexiweave
