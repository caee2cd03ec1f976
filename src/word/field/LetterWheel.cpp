/*
 * Turns a press and drag over a ring of pooled letters into a word. Setup resets the wheel, sizes
 * it, makes one letter per character and deals them to random slots. After that, pointer events
 * pass through UpdateDrag, which converts the screen point to the wheel's centre-based space, the
 * space the letters' anchored positions are in, and extends the selection. The line, the running
 * word and the final word are all rebuilt from the selection list, so its order is the spelling
 * order. The state, the shuffle flag and the cancelled flag decide together whether a shuffle or a
 * drag may act.
 */
#include "word/field/LetterWheel.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/UIAnimation.h"
#include "common/Utilities.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Utf8CodePoints.h"
#include "platform/SoundService.h"
#include "word/model/CatalogueRecords.h"
#include "word/model/LevelData.h"

namespace Lexiweave {

void LetterWheel::Initialize() {
    Engine::SceneObject& container = ObjectPool::CreatePoolContainer(Owner(), "pool_container");
    if (letterTemplate)
        letterUIPool_ = ObjectPool(letterTemplate, 3, container);
    else
        Engine::Log::Error("[LetterWheel] No letter template; the wheel shows no letters");
    letterUIs_.clear();
    selectedLetterUIs_.clear();
    canvas_ = Utilities::GetCanvas(&Owner());
    // Set even when the template is missing, so Setup does not run this again and log the error at
    // every level.
    initialized_ = true;
}

// A level without data leaves the wheel exactly as it was, previous letters included.
void LetterWheel::Setup(ActiveLevel& level) {
    if (!level.levelData) return;
    Engine::Color packColor = level.packInfo ? level.packInfo->color : Engine::Color::White();
    Setup(level.levelData->Letters(), packColor);
}

// The order matters: the reset frees the old letters and lifts the conditions that make Scramble
// refuse, and the size must be set before CreateLetters, whose last step places the letters on a
// radius taken from that size.
void LetterWheel::Setup(const std::string& letters, Engine::Color packColor) {
    if (!initialized_) Initialize();
    ResetLetterWheel();
    if (UILine* line = uiLine.Get()) line->SetColor(packColor);
    // Counted in code points, not bytes, so an accented letter stored in two bytes still counts as
    // one.
    const ScaleInfo* scaleInfo = GetScaleInfo(int(Engine::Utf8::Length(letters)));
    if (scaleInfo) RectT().SetSizeDelta({scaleInfo->rectTransformSize, scaleInfo->rectTransformSize});
    CreateLetters(letters, packColor, scaleInfo);
}

void LetterWheel::ResetLetterWheel() {
    // A level can start while a finger is down (a second finger or a key
    // pressed the next-level button) or a shuffle is moving: the gesture
    // ends without a word and the rest of it is ignored until that finger
    // lifts, so the new level's letters are placed at once; the old shuffle
    // must neither carry the reused letters to its places nor refuse the
    // new level's placing.
    ClearSelectedLetters();
    if (state_ == State::Selecting) gestureCancelled_ = true;
    state_ = State::Idle;
    StopAllRoutines();
    // The stopped routine never reaches its own last line, so the flag is cleared here. Left set,
    // it would block both the placing of the new letters and every later drag.
    isAnimatingLetters_ = false;
    // The position animations run apart from the routine that started them, so stopping the
    // routine does not end them.
    for (auto& handle : letterUIs_)
        if (LetterUI* letter = handle.Get()) UIAnimation::DestroyAllAnimations(letter->Owner());
    letterUIPool_.ReturnAllObjectsToPool();
    letterUIs_.clear();
}

// An exact match wins; otherwise the last entry serves. With entries for 3, 4 and 5 letters, a
// 7-letter level gets the entry for 5. An empty table gives null: the letters keep scale 1 and the
// wheel its present size.
const LetterWheel::ScaleInfo* LetterWheel::GetScaleInfo(int letterCount) const {
    for (const ScaleInfo& info : scaleInfos)
        if (info.letterCount == letterCount) return &info;
    return scaleInfos.empty() ? nullptr : &scaleInfos.back();
}

void LetterWheel::CreateLetters(const std::string& characters, Engine::Color packColor, const ScaleInfo* scaleInfo) {
    const float s = scaleInfo ? scaleInfo->letterScale : 1;
    if (!letterUIPool_.Parent()) return;
    size_t pos = 0;
    char32_t codePoint = 0;
    while (pos < characters.size()) {
        size_t begin = pos;
        // Next moves pos past one whole code point, so the bytes from begin to pos are one letter:
        // "né" gives one byte, then two.
        Engine::Utf8::Next(characters, pos, codePoint);
        LetterUI* letter = letterUIPool_.GetObject<LetterUI>(Owner());
        if (!letter) {
            Engine::Log::Error("[LetterWheel] The letter template makes no LetterUI");
            return;
        }
        Engine::RectTransform& t = letter->RectT();
        // Anchored at the centre, so the anchored position is the offset from the wheel's centre
        // that hit testing and the line both use.
        t.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        t.SetLocalScale({s, s, 1});
        if (Engine::Text* text = letter->letterText.Get()) {
            text->SetText(characters.substr(begin, pos - begin));
            text->SetColor(normalTextColor);
        }
        // A pooled letter may come back from an earlier level, so its text, colours and indicator
        // are all set again.
        if (Engine::Image* indicator = letter->selectedIndicator.Get()) {
            indicator->SetColor(packColor);
            indicator->Owner().SetActive(false);
        }
        letterUIs_.emplace_back(letter);
    }
    Scramble(false);
}

// The shorter side sets the radius, so the circle fits a wheel that is not square. A 400 by 300
// wheel with 4 letters has radius 150 and step 90, giving (0,150), (-150,0), (0,-150) and (150,0).
std::vector<Engine::Vec2> LetterWheel::GetLetterPositions(int letterCount) const {
    std::vector<Engine::Vec2> positions;
    if (letterCount <= 0) return positions;
    Engine::Vec2 size = RectT().Size();
    const float radius = 0.5f * std::min(size.x, size.y);
    const float step = 360.0f / float(letterCount);
    positions.reserve(size_t(letterCount));
    for (int i = 0; i < letterCount; ++i)
        positions.push_back(Engine::Vec2{0, 1}.Rotated(step * float(i)).Normalized() * radius);
    return positions;
}

std::vector<Engine::Vec2> LetterWheel::PickRandomPositionsForLetters() const {
    const int count = int(letterUIs_.size());
    std::vector<Engine::Vec2> positions = GetLetterPositions(count);
    if (count > 1) {
        // Both numbers are used as indices, so Range must leave out its upper bound. Drawing the
        // same index twice is harmless: the slot swaps with itself.
        for (int i = 0; i < 10 * count; ++i) {
            int a = Engine::Random::Range(0, count);
            int b = Engine::Random::Range(0, count);
            Swap(positions, a, b);
        }
        // The first letter always moves, so a shuffle is never seen to do nothing.
        if (LetterUI* first = letterUIs_[0].Get();
            first && Engine::Vec2::Distance(positions[0], first->RectT().AnchoredPosition()) < 1.0f)
            Swap(positions, 0, Engine::Random::Range(1, count));
    }
    return positions;
}

void LetterWheel::Swap(std::vector<Engine::Vec2>& positions, int index1, int index2) {
    Utilities::SwapValue(positions[size_t(index1)], positions[size_t(index2)]);
}

// Only the places are shuffled. Entry i of the positions belongs to entry i of letterUIs_, whose
// own order stays that of the level's letters.
void LetterWheel::Scramble(bool animate) {
    if (state_ == State::Selecting || isAnimatingLetters_) return;
    std::vector<Engine::Vec2> positions = PickRandomPositionsForLetters();
    if (animate) {
        StartRoutine(AnimateLettersToPositions(std::move(positions)));
        return;
    }
    for (size_t i = 0; i < letterUIs_.size(); ++i)
        if (LetterUI* letter = letterUIs_[i].Get()) letter->RectT().SetAnchoredPosition(positions[i]);
}

// The positions are taken by value because the coroutine can outlive the Scramble call whose local
// vector they came from.
Engine::Routine LetterWheel::AnimateLettersToPositions(std::vector<Engine::Vec2> positions) {
    isAnimatingLetters_ = true;
    for (size_t i = 0; i < letterUIs_.size(); ++i) {
        LetterUI* letter = letterUIs_[i].Get();
        if (!letter) continue;
        UIAnimation& x = UIAnimation::PositionX(letter->RectT(), positions[i].x, ScrambleDuration);
        UIAnimation& y = UIAnimation::PositionY(letter->RectT(), positions[i].y, ScrambleDuration);
        for (UIAnimation* a : {&x, &y}) {
            a->style = UIAnimation::Style::EaseOut;
            a->startDelay = 0;
            a->Play();
        }
    }
    // As long as the animations, so drags select nothing until the letters have reached their
    // slots.
    co_await Engine::WaitSeconds(ScrambleDuration);
    isAnimatingLetters_ = false;
}

// The state becomes Selecting even if the press hits no letter or comes during a shuffle, so a new
// shuffle is refused until release. A finger held through a shuffle starts selecting with its
// first drag after the letters settle.
void LetterWheel::PointerDown(Engine::Vec2 screenPosition) {
    gestureCancelled_ = false;
    state_ = State::Selecting;
    UpdateDrag(screenPosition);
}

void LetterWheel::Drag(Engine::Vec2 screenPosition) {
    if (!gestureCancelled_) UpdateDrag(screenPosition);
}

void LetterWheel::PointerUp(Engine::Vec2 /*screenPosition*/) {
    // Idle before the listeners run: if one of them starts a level, the reset then sees no gesture
    // in progress and does not cancel one that has already ended.
    state_ = State::Idle;
    if (std::exchange(gestureCancelled_, false)) return;
    std::string word = GetSelectedWord();
    if (OnWordSelected.HasListeners() && !word.empty()) OnWordSelected.Invoke(word);
    // Cleared only after the event, so listeners can still read which letters made the word.
    ClearSelectedLetters();
}

void LetterWheel::UpdateDrag(Engine::Vec2 screenPosition) {
    if (isAnimatingLetters_) return;
    Engine::Canvas* canvas = canvas_.Get();
    const Engine::Camera* camera = canvas ? canvas->EventCamera() : nullptr;
    Engine::Vec2 local;
    if (!Engine::ScreenPointToLocalPointInRectangle(RectT(), screenPosition, camera, local)) return;
    // The letters and the line sit around the wheel's centre, which is its
    // pivot only when the wheel is anchored by its centre (upright); held
    // sideways it is anchored by its right edge, and so is its local point.
    local -= RectT().GetRect().Center();
    // Selection goes first, so the line to the finger already starts from a letter reached by this
    // same event.
    UpdateSelectedLetters(local);
    if (lineFollowsFinger) UpdateLine(local);
}

void LetterWheel::UpdateSelectedLetters(Engine::Vec2 localPosition) {
    for (size_t i = 0; i < letterUIs_.size(); ++i) {
        LetterUI* letter = letterUIs_[i].Get();
        if (!letter) continue;
        if (std::find(selectedLetterUIs_.begin(), selectedLetterUIs_.end(), letter) != selectedLetterUIs_.end())
            continue;
        if (Engine::Vec2::Distance(localPosition, letter->RectT().AnchoredPosition()) <= selectThreshold)
            AddSelectedLetter(*letter);
    }
}

// The letter joins the list first because the line and the event are built from it. Crossing C, A,
// T sends "C", "CA", "CAT".
void LetterWheel::AddSelectedLetter(LetterUI& letterUI) {
    selectedLetterUIs_.emplace_back(&letterUI);
    if (Engine::Text* text = letterUI.letterText.Get()) text->SetColor(selectedTextColor);
    if (Engine::Image* indicator = letterUI.selectedIndicator.Get()) indicator->Owner().SetActive(true);
    UpdateLine();
    if (OnSelectedLettersUpdated.HasListeners()) OnSelectedLettersUpdated.Invoke(GetSelectedWord());
    if (auto* sound = Platform::SoundService::Instance()) sound->Play("letter-selected");
}

const std::vector<Engine::Vec2>& LetterWheel::GetSelectedLetterUIPositions() {
    linePoints_.clear();
    for (auto& handle : selectedLetterUIs_)
        if (LetterUI* letter = handle.Get()) linePoints_.push_back(letter->RectT().AnchoredPosition());
    return linePoints_;
}

std::string LetterWheel::GetSelectedWord() const {
    std::string word;
    for (auto& handle : selectedLetterUIs_)
        if (LetterUI* letter = handle.Get())
            if (Engine::Text* text = letter->letterText.Get()) word += text->GetText();
    return word;
}

void LetterWheel::UpdateLine() {
    if (UILine* line = uiLine.Get()) line->SetPoints(GetSelectedLetterUIPositions());
}

void LetterWheel::UpdateLine(Engine::Vec2 lastPosition) {
    std::vector<Engine::Vec2>& points = linePoints_;
    // Called for its side effect: points is the same buffer that this call refills. With the last
    // letter at (0,150) and a threshold of 50, a finger at (0,90) is 60 away and adds a point; at
    // (0,110) it is 40 away and adds none.
    GetSelectedLetterUIPositions();
    if (!points.empty() && Engine::Vec2::Distance(points.back(), lastPosition) > selectThreshold)
        points.push_back(lastPosition);
    if (UILine* line = uiLine.Get()) line->SetPoints(points);
}

void LetterWheel::ClearSelectedLetters() {
    for (auto& handle : selectedLetterUIs_) {
        LetterUI* letter = handle.Get();
        if (!letter) continue;
        if (Engine::Text* text = letter->letterText.Get()) text->SetColor(normalTextColor);
        if (Engine::Image* indicator = letter->selectedIndicator.Get()) indicator->Owner().SetActive(false);
    }
    selectedLetterUIs_.clear();
    // With the list now empty, this hands the line no points and so removes it.
    UpdateLine();
}

}  // namespace Lexiweave
