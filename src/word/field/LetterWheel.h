#pragma once
// The circular input of the word puzzle: the level's letters evenly spaced
// on a circle. The player presses on a letter and drags across others to
// spell a word; a line follows through the letters crossed (and, if asked,
// on to the finger), and on release the word goes out through
// OnWordSelected. The wheel knows nothing of words or rules: it reports
// which letters were crossed, in order. Each letter is crossed at most once
// per gesture, and moving back over a letter does not undo it.
//
// Letters are pooled LetterUI objects placed by their anchored position
// around the wheel's centre (the wheel's pivot); the line object shares the
// wheel's local coordinates.

#include <string>
#include <vector>

#include "common/ObjectPool.h"
#include "common/UIComponent.h"
#include "engine/core/Event.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "word/field/LetterUI.h"
#include "word/field/UILine.h"

namespace Lexiweave {

struct ActiveLevel;

class LetterWheel : public UIComponent,
                    public Engine::IPointerDownHandler,
                    public Engine::IDragHandler,
                    public Engine::IPointerUpHandler {
public:
    enum class State { Idle = 0, Selecting = 1 };
    struct ScaleInfo {
        int letterCount = 0;
        float letterScale = 1;        // uniform scale of each letter object
        float rectTransformSize = 0;  // the wheel's width and height
    };

    std::string_view TypeName() const override { return "Lexiweave.LetterWheel"; }

    // ---- authored in the scene ---------------------------------------------------
    Engine::Handle<UILine> uiLine;
    // Builds one fresh letter object (with its LetterUI) under the parent it is given.
    ObjectPool::Factory letterTemplate;
    // Hit radius around a letter's centre, in the wheel's units; also how far
    // the finger must be from the last letter before the line reaches out to it.
    float selectThreshold = 50;
    bool lineFollowsFinger = true;
    Engine::Color normalTextColor = Engine::Color::Black();
    Engine::Color selectedTextColor = Engine::Color::White();
    std::vector<ScaleInfo> scaleInfos;

    static constexpr float ScrambleDuration = 0.35f;

    // ---- notifications -----------------------------------------------------------
    Engine::Event<const std::string&> OnWordSelected;           // on release, the word spelled
    Engine::Event<const std::string&> OnSelectedLettersUpdated;  // after each letter, the letters so far

    // Once, before any level starts.
    void Initialize();
    // At every level start: the level's letters at shuffled places, line in the pack colour.
    void Setup(ActiveLevel& level);
    void Setup(const std::string& letters, Engine::Color packColor);
    // The shuffle control: new random places with a short animation. Refused
    // while a finger is down or a shuffle is still moving.
    void Scramble() { Scramble(true); }

    // Pointer input on the wheel's rectangle (from the event system).
    void OnPointerDown(const Engine::PointerEventData& e) override { PointerDown(e.position); }
    void OnDrag(const Engine::PointerEventData& e) override { Drag(e.position); }
    void OnPointerUp(const Engine::PointerEventData& e) override { PointerUp(e.position); }
    // The same, in screen pixels.
    void PointerDown(Engine::Vec2 screenPosition);
    void Drag(Engine::Vec2 screenPosition);
    void PointerUp(Engine::Vec2 screenPosition);

    State CurrentState() const { return state_; }
    bool IsAnimatingLetters() const { return isAnimatingLetters_; }
    const std::vector<Engine::Handle<LetterUI>>& LetterUIs() const { return letterUIs_; }
    const std::vector<Engine::Handle<LetterUI>>& SelectedLetterUIs() const { return selectedLetterUIs_; }
    // Slots on the circle for `letterCount` letters: the first at the top, then counter-clockwise.
    std::vector<Engine::Vec2> GetLetterPositions(int letterCount) const;

private:
    void ResetLetterWheel();
    const ScaleInfo* GetScaleInfo(int letterCount) const;
    void CreateLetters(const std::string& characters, Engine::Color packColor, const ScaleInfo* scaleInfo);
    void UpdateDrag(Engine::Vec2 screenPosition);
    void UpdateSelectedLetters(Engine::Vec2 localPosition);
    void AddSelectedLetter(LetterUI& letterUI);
    void UpdateLine();
    void UpdateLine(Engine::Vec2 lastPosition);
    // Fills the reused point buffer with the selected letters' positions.
    const std::vector<Engine::Vec2>& GetSelectedLetterUIPositions();
    std::string GetSelectedWord() const;
    void ClearSelectedLetters();
    void Scramble(bool animate);
    std::vector<Engine::Vec2> PickRandomPositionsForLetters() const;
    static void Swap(std::vector<Engine::Vec2>& positions, int index1, int index2);
    Engine::Routine AnimateLettersToPositions(std::vector<Engine::Vec2> positions);

    ObjectPool letterUIPool_;
    bool initialized_ = false;
    std::vector<Engine::Handle<LetterUI>> letterUIs_;
    std::vector<Engine::Handle<LetterUI>> selectedLetterUIs_;
    std::vector<Engine::Vec2> linePoints_;
    State state_ = State::Idle;
    bool isAnimatingLetters_ = false;
    bool gestureCancelled_ = false;  // a level started under the finger: its gesture is over
    // The canvas holding the wheel, asked for its camera at every conversion.
    Engine::Handle<Engine::Canvas> canvas_;
};

}  // namespace Lexiweave
