#pragma once
// Base of the two board views (crossword grid and word list). The board
// shows what the game controller tells it: it reveals found words and
// hinted letters (animated), flies the coins of the cells it is told paid,
// restores a level's saved progress without animation, and shakes a word
// entered again. Which cells pay is the game's rule, not the board's.
// Subclasses lay the cells out and say which cells make up a word.

#include <vector>

#include "common/UIComponent.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Event.h"
#include "word/field/WordBoardCell.h"

namespace Lexiweave {

struct ActiveLevel;
class UIAnimation;
class WordData;

class WordBoard : public UIComponent {
public:
    // ---- authored in the scene ---------------------------------------------------
    bool animateInCells = true;
    float animationDuration = 0.5f;   // seconds of every cell reveal
    float delayBetweenCells = 0.01f;  // extra start delay per cell of a revealed word
    Engine::AnimationCurve animationCurve = Engine::AnimationCurve::EaseInOut(0, 0, 1, 1);

    // A tap on a cell, with the cell's row and column.
    Engine::Event<int, int> OnWordBoardCellClicked;

    static constexpr float ShakeAmount = 10;
    static constexpr float ShakeStepTime = 0.05f;
    static constexpr int ShakeSteps = 5;

    // Once, before any level: builds the pools and containers.
    virtual void Initialize() = 0;
    // Builds the level's board and shows its saved progress.
    virtual void Setup(ActiveLevel& level) = 0;
    // Returns every cell and container to its pool.
    virtual void Clear() = 0;

    // A word was found: reveal it with animation.
    virtual void ShowWord(const WordData& wordData) { ShowWord(wordData, true); }
    virtual void ShowLetterForHint(const WordData& wordData, int index) { ShowLetterForHint(wordData, index, true); }
    // The word was entered again: its cells shake across the word's direction.
    virtual void ShakeWord(const WordData& wordData);

    void ShowWord(const WordData& wordData, bool animate);
    void ShowLetterForHint(const WordData& wordData, int index, bool animate);
    // Coins paid for these letters of the word fly from their cells' markers
    // to the coin counter, which counts from `from` to `to` as they land.
    void FlyCoins(const WordData& wordData, const std::vector<int>& letters, int from, int to);

    // The cells of one word, in letter order (empty when the board does not hold it).
    virtual std::vector<WordBoardCell*> GetWordGridCells(const WordData& wordData) = 0;

protected:
    // Replays the saved found words and hints of the level, without animation.
    void ShowFoundWords(ActiveLevel& level);
    // The callback every cell of this board reports its taps through.
    std::function<void(int, int)> CellClickedCallback();

private:
    void SetWordBoardState(WordBoardCell& cell, WordBoardCell::State state, bool animate, float startDelay);
    void AnimateCell(WordBoardCell& cell, WordBoardCell::State from, WordBoardCell::State to, float startDelay);
    void SetupAndPlay(UIAnimation& anim, float startDelay);
    Engine::Routine ShakeWordOnBoard(std::vector<Engine::Handle<WordBoardCell>> cells, bool vertical);
};

}  // namespace Lexiweave
