#pragma once
// Base of the controls the player can press and select with keys: an
// interactable flag (also switched off by a non-interactable CanvasGroup
// above) and a colour-tint transition on a target graphic (by default the
// graphic on the same object) for its state: normal, highlighted (pointer
// over it, or selected for keyboard and game-pad), pressed and disabled.
// The tint multiplies the graphic's own colour (Graphic::SetTintColor), so
// the game's colours and animations of that graphic are left alone.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/ComponentList.h"
#include "engine/core/Math.h"
#include "engine/ui/EventHandlers.h"

namespace Engine {

class Graphic;

class Selectable : public Component,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class Navigation { None, Automatic };
    enum class SelectionState { Normal, Highlighted, Pressed, Disabled };
    struct ColorBlock {
        Color normalColor = Color::White();
        Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
        Color pressedColor{0.78f, 0.78f, 0.78f, 1};
        Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    };

    Selectable() = default;
    Selectable(const Selectable& other);
    ~Selectable() override;
    std::string_view TypeName() const override { return "Selectable"; }
    LX_CLONEABLE(Selectable)
    void RemapReferences(const CloneMap& map) override;

    Transition transition = Transition::ColorTint;
    Navigation navigation = Navigation::Automatic;
    ColorBlock colors;
    Handle<Graphic> targetGraphic;

    bool Interactable() const { return interactable_; }
    void SetInteractable(bool on);
    // Interactable, and no CanvasGroup above says otherwise.
    bool IsInteractable() const;
    SelectionState CurrentSelectionState() const { return state_; }
    bool IsSelected() const { return selected_; }
    // Makes this the event system's selected element.
    void Select();

    // The interactable selectable nearest in `direction` (world space), or null.
    Selectable* FindSelectable(Vec2 direction) const;

    void OnPointerDown(const PointerEventData& e) override;
    void OnPointerUp(const PointerEventData& e) override;
    void OnPointerEnter(const PointerEventData& e) override;
    void OnPointerExit(const PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    // Follows CanvasGroup changes, which send no notification.
    void Update() override { RefreshState(); }
    void RefreshState();
    // The state changed: tints the target graphic. Subclasses may add to it.
    virtual void DoStateTransition(SelectionState state);

private:
    ComponentListEntry<Selectable> listed_;
    bool interactable_ = true;
    bool pointerInside_ = false;
    bool pointerDown_ = false;
    bool selected_ = false;
    SelectionState state_ = SelectionState::Normal;
    bool stateApplied_ = false;
};

}  // namespace Engine
