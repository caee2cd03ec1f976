#pragma once
// One letter cell of a board (grid or list). It starts blank (letter
// invisible), may be revealed as a hint (letter shown) and ends found
// (letter on its coloured background); it never goes back within a level.
// A cell may carry a coin, paid the first time it is revealed. A tap on the
// cell reports its row and column to whoever set OnCellClicked.

#include <functional>

#include "common/UIComponent.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace Lexiweave {

class WordBoardCell : public UIComponent, public Engine::IPointerClickHandler {
public:
    enum class State { Blank = 0, Hint = 1, Found = 2 };

    std::string_view TypeName() const override { return "Lexiweave.WordBoardCell"; }
    LX_CLONEABLE(WordBoardCell)
    void RemapReferences(const Engine::CloneMap& map) override {
        Engine::RemapHandle(letterText, map);
        Engine::RemapHandle(letterBackground, map);
        Engine::RemapHandle(coinObject, map);
    }

    // ---- parts of the template -------------------------------------------------
    Engine::Handle<Engine::Text> letterText;
    Engine::Handle<Engine::Image> letterBackground;  // behind a found letter, in the pack colour
    Engine::Handle<Engine::SceneObject> coinObject;   // shown while the cell still carries its coin
    Engine::Color normalTextColor = Engine::Color::White();  // a hinted letter
    Engine::Color foundTextColor = Engine::Color::White();   // a found letter

    // ---- set by the board ----------------------------------------------------------
    int Row = 0;  // grid row; on the list board, the word's index
    int Col = 0;  // grid column; on the list board, the letter's index in the word
    bool HasCoin = false;
    State CurrentState = State::Blank;
    std::function<void(int row, int col)> OnCellClicked;

    void OnClick();
    void OnPointerClick(const Engine::PointerEventData&) override { OnClick(); }
    // Sets the state and its look at once.
    void SetState(State state);
    void SetLetter(const std::string& letter);
    void SetBackgroundColor(Engine::Color color);
    void ShowCoin(bool show);
    // A cell taken back from a pool must look new, whatever its last reveal
    // or shake left behind: no animations, letter at full size, at rest.
    void ResetForReuse();
};

}  // namespace Lexiweave
