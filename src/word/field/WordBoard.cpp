/*
 * Turns the game's outcomes into cell states, reveal animations, coin flights and shakes, whatever
 * the layout of the board. Revealing a word, a hint or saved progress takes the word's cells from
 * the subclass's GetWordGridCells and ends in SetWordBoardState, which drops changes a cell may
 * not make. The state switches at once and AnimateCell only plays on top of it, so a second reveal
 * during an animation already sees the final state. Shakes and coin flights leave the states
 * alone.
 */
#include "word/field/WordBoard.h"

#include <algorithm>

#include "common/MotionFade.h"
#include "common/UIAnimation.h"
#include "platform/Comfort.h"
#include "word/field/CoinController.h"
#include "word/model/CatalogueRecords.h"
#include "word/model/LevelData.h"
#include "word/model/LevelSaveData.h"

namespace Lexiweave {

using State = WordBoardCell::State;

namespace {
// Where a cell's coin flies from: its marker, or the cell itself when the template has none.
Engine::RectTransform& CoinRect(WordBoardCell& cell) {
    Engine::SceneObject* coin = cell.coinObject.Get();
    return coin ? coin->Transform() : cell.RectT();
}
}  // namespace

std::function<void(int, int)> WordBoard::CellClickedCallback() {
    // Holds a handle instead of `this`, so a tap that arrives after the board is gone finds null
    // and does nothing.
    return [board = Engine::Handle<WordBoard>(this)](int row, int col) {
        if (WordBoard* b = board.Get()) b->OnWordBoardCellClicked.Invoke(row, col);
    };
}

void WordBoard::ShowWord(const WordData& wordData, bool animate) {
    std::vector<WordBoardCell*> cells = GetWordGridCells(wordData);
    // Each cell starts a little after the one before: at 0.01 s per cell, the fifth (i = 4) waits
    // 0.04 s.
    for (size_t i = 0; i < cells.size(); ++i)
        SetWordBoardState(*cells[i], State::Found, animate, delayBetweenCells * float(i));
}

void WordBoard::ShowLetterForHint(const WordData& wordData, int index, bool animate) {
    std::vector<WordBoardCell*> cells = GetWordGridCells(wordData);
    if (index < 0 || size_t(index) >= cells.size()) return;
    SetWordBoardState(*cells[size_t(index)], State::Hint, animate, 0);
}

void WordBoard::FlyCoins(const WordData& wordData, const std::vector<int>& letters, int from, int to) {
    CoinController* coins = CoinController::Instance();
    if (!coins || letters.empty()) return;
    std::vector<WordBoardCell*> cells = GetWordGridCells(wordData);
    std::vector<Engine::RectTransform*> rects;
    // Letters without a cell are skipped, but AnimateCoins is called even when none is left, so
    // the controller gets `from` and `to` either way.
    for (int letter : letters)
        if (letter >= 0 && size_t(letter) < cells.size()) rects.push_back(&CoinRect(*cells[size_t(letter)]));
    coins->AnimateCoins(from, to, rects);
}

void WordBoard::SetWordBoardState(WordBoardCell& cell, State state, bool animate, float startDelay) {
    State fromState = cell.CurrentState;
    // A found cell never changes again; a hint never undoes a hint.
    if (fromState == State::Found || fromState == state) return;
    cell.SetState(state);
    // The state has to be set first: AnimateCell reads the graphics' colours as SetState left
    // them.
    if (animateInCells && animate) AnimateCell(cell, fromState, state, startDelay);
}

void WordBoard::AnimateCell(WordBoardCell& cell, State from, State to, float startDelay) {
    Engine::Text* text = cell.letterText.Get();
    Engine::Image* background = cell.letterBackground.Get();
    auto fadeIn = [&](Engine::Graphic* g) {
        if (!g) return;
        Engine::Color c = g->GetColor();
        SetupAndPlay(UIAnimation::Color(*g, c.WithAlpha(0), c.WithAlpha(1), animationDuration), startDelay);
    };
    auto grow = [&] {
        if (!text) return;
        SetupAndPlay(UIAnimation::ScaleX(text->Transform(), 0, 1, animationDuration), startDelay);
        SetupAndPlay(UIAnimation::ScaleY(text->Transform(), 0, 1, animationDuration), startDelay);
    };
    if (from == State::Blank && to == State::Found) {
        fadeIn(text);
        fadeIn(background);
        grow();
    } else if (from == State::Blank && to == State::Hint) {
        fadeIn(text);
        grow();
    } else if (from == State::Hint && to == State::Found) {
        // The hinted letter is already visible, so it only changes colour while the background
        // fades in behind it.
        fadeIn(background);
        if (text)
            SetupAndPlay(UIAnimation::Color(*text, cell.normalTextColor, cell.foundTextColor, animationDuration), startDelay);
    }
}

void WordBoard::SetupAndPlay(UIAnimation& anim, float startDelay) {
    anim.style = UIAnimation::Style::Custom;
    anim.animationCurve = animationCurve;
    anim.startDelay = startDelay;
    // The starting look (invisible, scale 0) shows at once, before the delay.
    anim.startOnFirstFrame = true;
    anim.Play();
}

void WordBoard::ShowFoundWords(ActiveLevel& level) {
    if (!level.levelData || !level.levelSaveData) return;
    LevelSaveData& save = *level.levelSaveData;
    // The order of the words does not matter where they cross: SetWordBoardState lets a found word
    // overrule a hint and ignores a hint on a found cell.
    for (const WordData& word : level.levelData->Words()) {
        if (std::find(save.foundWords.begin(), save.foundWords.end(), word.Word()) != save.foundWords.end()) {
            ShowWord(word, false);
            continue;
        }
        if (const LevelSaveData::HintFlags* flags = save.HintIndicesFor(word.Word()))
            for (size_t j = 0; j < flags->size(); ++j)
                if ((*flags)[j]) ShowLetterForHint(word, int(j), false);
    }
}

void WordBoard::ShakeWord(const WordData& wordData) {
    if (Platform::Comfort::ReducedMotion()) {
        std::vector<Engine::Handle<Engine::SceneObject>> objects;
        for (WordBoardCell* cell : GetWordGridCells(wordData)) objects.emplace_back(&cell->Owner());
        StartRoutine(FadeDip(std::move(objects)));
        return;
    }
    // The routine runs on after this call, so it gets handles, which it checks again at each step,
    // rather than pointers.
    std::vector<Engine::Handle<WordBoardCell>> cells;
    for (WordBoardCell* cell : GetWordGridCells(wordData)) cells.emplace_back(cell);
    StartRoutine(ShakeWordOnBoard(std::move(cells), wordData.IsVerticalOnBoard()));
}

// With 5 steps and an amount of 10, the first cell goes to 10, -10, 10, -10 and then 0, its
// neighbour to -10, 10, -10, 10 and then 0, in about 0.25 s. The last step has to be 0, or the
// cells would stay displaced.
Engine::Routine WordBoard::ShakeWordOnBoard(std::vector<Engine::Handle<WordBoardCell>> cells, bool vertical) {
    float direction = 1;
    for (int step = 0; step < ShakeSteps; ++step) {
        for (size_t j = 0; j < cells.size(); ++j) {
            WordBoardCell* cell = cells[j].Get();
            if (!cell) continue;
            // Neighbours move opposite ways, across the word; the rest position inside the holder is 0.
            float target = step == ShakeSteps - 1 ? 0 : (j % 2 == 0 ? 1.f : -1.f) * direction * ShakeAmount;
            UIAnimation& move = vertical ? UIAnimation::PositionX(cell->RectT(), target, ShakeStepTime)
                                         : UIAnimation::PositionY(cell->RectT(), target, ShakeStepTime);
            move.style = UIAnimation::Style::Linear;
            move.startDelay = 0;
            move.startOnFirstFrame = false;
            move.Play();
        }
        direction = -direction;
        co_await Engine::WaitSeconds(ShakeStepTime);
    }
}

}  // namespace Lexiweave
