/*
 * Keeps a cell's look in step with its state by switching letter colour, background and coin
 * together. Each template part is reached through a handle and skipped when it is null.
 */
#include "word/field/WordBoardCell.h"

#include "common/UIAnimation.h"

namespace Lexiweave {

void WordBoardCell::OnClick() {
    if (OnCellClicked) OnCellClicked(Row, Col);
}

// Blank leaves the coin alone, so whoever sets up a cell must call ShowCoin as well. Hint and
// Found hide the coin but keep HasCoin, which still tells that the cell had one.
void WordBoardCell::SetState(State state) {
    CurrentState = state;
    Engine::Text* text = letterText.Get();
    Engine::Image* background = letterBackground.Get();
    switch (state) {
        case State::Blank:
            if (text) text->SetColor(normalTextColor.WithAlpha(0));
            if (background) background->Owner().SetActive(false);
            break;
        case State::Hint:
            if (text) text->SetColor(normalTextColor.WithAlpha(1));
            if (background) background->Owner().SetActive(false);
            if (HasCoin) ShowCoin(false);
            break;
        case State::Found:
            if (text) text->SetColor(foundTextColor.WithAlpha(1));
            if (background) background->Owner().SetActive(true);
            if (HasCoin) ShowCoin(false);
            break;
    }
}

void WordBoardCell::SetLetter(const std::string& letter) {
    if (Engine::Text* text = letterText.Get()) text->SetText(letter);
}

void WordBoardCell::SetBackgroundColor(Engine::Color color) {
    if (Engine::Image* background = letterBackground.Get()) background->SetColor(color);
}

void WordBoardCell::ShowCoin(bool show) {
    if (Engine::SceneObject* coin = coinObject.Get()) coin->SetActive(show);
}

// Animations are destroyed before position and scale are restored, since a running one could
// overwrite them. State, colours and coin are not reset here; the boards set those themselves.
void WordBoardCell::ResetForReuse() {
    UIAnimation::DestroyAllAnimations(Owner());
    RectT().SetAnchoredPosition({0, 0});
    if (Engine::Text* text = letterText.Get()) {
        UIAnimation::DestroyAllAnimations(text->Owner());
        text->Transform().SetLocalScale({1, 1, 1});
    }
    if (Engine::Image* background = letterBackground.Get()) UIAnimation::DestroyAllAnimations(background->Owner());
}

}  // namespace Lexiweave
