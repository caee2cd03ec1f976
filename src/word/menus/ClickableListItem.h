#pragma once
// A list entry with a button: reports a press as (Index, Data) to
// OnListItemClicked, which its list's owner sets up on every rebuild.

#include <any>
#include <functional>

#include "common/UIComponent.h"

namespace Engine {
class Button;
}

namespace Lexiweave {

class ClickableListItem : public UIComponent {
public:
    std::string_view TypeName() const override { return "Lexiweave.ClickableListItem"; }

    int Index = 0;
    std::any Data;
    std::function<void(int index, const std::any& data)> OnListItemClicked;

    // The entry's button, looked up on the object the first time and kept.
    Engine::Button* UIButton();
    void OnButtonClicked();

protected:
    void Start() override;

private:
    Engine::Handle<Engine::Button> uiButton_;
    bool lookedUp_ = false;
};

}  // namespace Lexiweave
