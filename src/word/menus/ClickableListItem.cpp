/*
 * Links an entry's button to a replaceable callback: Start adds one listener, and each press uses
 * whatever callback is set at that moment.
 */
#include "word/menus/ClickableListItem.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace Lexiweave {

Engine::Button* ClickableListItem::UIButton() {
    // A flag of its own marks the lookup as done, so an object without a button is searched only
    // once.
    if (!lookedUp_) {
        lookedUp_ = true;
        uiButton_ = Owner().GetComponent<Engine::Button>();
    }
    return uiButton_.Get();
}

void ClickableListItem::Start() {
    if (Engine::Button* button = UIButton())
        button->onClick.AddListener([this] { OnButtonClicked(); });
    else
        Engine::Log::Error("[ClickableListItem] The object " + Owner().Name() + " has no Button component");
}

void ClickableListItem::OnButtonClicked() {
    if (!OnListItemClicked) {
        Engine::Log::Warning("[ClickableListItem] OnListItemClicked has not been set on object " + Owner().Name());
        return;
    }
    auto callback = OnListItemClicked;  // the callback may rebuild the list and reset this entry
    callback(Index, Data);
}

}  // namespace Lexiweave
