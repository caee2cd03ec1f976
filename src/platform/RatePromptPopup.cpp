/*
 * Builds a hidden rating panel in code and decides when it shows. Awake registers the object as
 * the RatePrompt service and calls Build; RequestPrompt counts the requests it accepts in the
 * settings store and calls Show when the count is a multiple of requestsPerPrompt. Rate and Never
 * store the answer, which ends the prompting, while Later only hides the panel.
 */
#include "platform/RatePromptPopup.h"
#include "engine/core/World.h"

#include <functional>

#include "engine/core/SceneObject.h"
#include "engine/io/Device.h"
#include "engine/io/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/Captions.h"

namespace Platform {
namespace {

Engine::Text& AddText(Engine::SceneObject& parent, const char* name, Engine::Vec2 size, Engine::Vec2 at, int fontSize) {
    Engine::SceneObject& o = Engine::SceneObject::Create(name, &parent);
    o.Transform().SetCentered(size, at);
    auto& text = o.AddComponent<Engine::Text>();
    text.SetFontSize(fontSize);
    text.SetWrap(true);
    return text;
}

Engine::SceneObject& AddButton(Engine::SceneObject& parent, const char* name, Engine::Vec2 at, Engine::Color color,
                               std::function<void()> onClick) {
    Engine::SceneObject& o = Engine::SceneObject::Create(name, &parent);
    o.Transform().SetCentered({240, 110}, at);
    auto& image = o.AddComponent<Engine::Image>();
    image.SetShape(Engine::Image::Shape::RoundedRectangle);
    image.SetColor(color);
    o.AddComponent<Engine::Button>().onClick.AddListener(std::move(onClick));
    // The name matters: Show finds a button's label by the path "Text".
    AddText(o, "Text", {230, 100}, {}, 38).SetColor(Engine::Color::White());
    return o;
}

}  // namespace

void RatePromptPopup::Awake() {
    Owner().GetWorld().Services().Set<RatePrompt>(this);
    Build();
}

void RatePromptPopup::OnDestroy() { Owner().GetWorld().Services().Clear<RatePrompt>(this); }

void RatePromptPopup::Build() {
    // A canvas already on the object is used as it is, with its own sorting order.
    if (!Owner().GetComponent<Engine::Canvas>()) Owner().AddComponent<Engine::Canvas>().sortingOrder = sortingOrder;

    Engine::SceneObject& panel = Engine::SceneObject::Create("RatePrompt", &Owner());
    panel.Transform().StretchToParent();
    // The dimmed backdrop takes the touches meant for the game behind it.
    panel.AddComponent<Engine::Graphic>().SetColor({0, 0, 0, 0.6f});

    Engine::SceneObject& box = Engine::SceneObject::Create("Box", &panel);
    box.Transform().SetCentered({900, 560});
    auto& background = box.AddComponent<Engine::Image>();
    background.SetShape(Engine::Image::Shape::RoundedRectangle);
    background.SetCornerRadius(32);
    background.SetColor({0.13f, 0.16f, 0.24f, 1});
    AddText(box, "Message", {820, 260}, {0, 110}, 44).SetColor(Engine::Color::White());

    // Buttons 240 wide and 290 apart leave gaps of 50 and span 820, the width of the message,
    // inside the box of 900.
    rateButton_ = &AddButton(box, "Rate", {-290, -170}, {0.18f, 0.62f, 0.32f, 1}, [this] { Rate(); });
    laterButton_ = &AddButton(box, "Later", {0, -170}, {0.35f, 0.40f, 0.50f, 1}, [this] { Later(); });
    neverButton_ = &AddButton(box, "Never", {290, -170}, {0.62f, 0.25f, 0.25f, 1}, [this] { Never(); });

    panel.SetActive(false);
    panel_ = &panel;
}

void RatePromptPopup::RequestPrompt(std::string_view language) {
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    // A request made after an answer or while the prompt is up ends here, leaving both the count
    // and a noted win untouched.
    if (store.GetInt(AnsweredKey, 0) != 0 || IsShowing()) return;
    if (afterWinsOnly && !winNoted_) return;
    // The win is used up by the request it lets through, even when that request shows no prompt.
    winNoted_ = false;
    const int requests = store.GetInt(RequestsKey, 0) + 1;
    store.SetInt(RequestsKey, requests);
    store.Save();
    // With requestsPerPrompt at 3, the prompt shows at the counts 3, 6 and 9. At zero or less,
    // requests are counted but show nothing, and the first test keeps the % from dividing by zero.
    if (requestsPerPrompt > 0 && requests % requestsPerPrompt == 0) Show(std::string(language));
}

bool RatePromptPopup::IsShowing() const { return panel_ && panel_->ActiveSelf(); }

void RatePromptPopup::Show(const std::string& language) {
    Engine::SceneObject* panel = panel_.Get();
    if (!panel) return;
    // The captions are read when shown, so a change of language shows at the next prompt.
    auto caption = [&language](const char* name) {
        const std::string key = std::string("hub.rate.") + name;
        return language.empty() ? Captions::Text(key) : Captions::TextIn(language, key);
    };
    auto setText = [](Engine::SceneObject* o, const char* path, const std::string& text) {
        if (Engine::SceneObject* child = o ? o->Find(path) : nullptr)
            if (auto* label = child->GetComponent<Engine::Text>()) label->SetText(text);
    };
    setText(panel, "Box/Message", caption("message"));
    setText(rateButton_.Get(), "Text", caption("rate"));
    setText(laterButton_.Get(), "Text", caption("later"));
    setText(neverButton_.Get(), "Text", caption("never"));
    // Switched on after the texts are set, so captions from an earlier language are not seen.
    panel->SetActive(true);
}

void RatePromptPopup::Hide() {
    if (panel_) panel_->SetActive(false);
}

void RatePromptPopup::MarkAnswered() {
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    store.SetInt(AnsweredKey, 1);
    store.Save();
}

void RatePromptPopup::Rate() {
    // The answer is saved before the address is opened, as that may take the player out of the
    // game.
    MarkAnswered();
    Hide();
    Engine::Device::OpenURL(storeAddress);
}

// Leaves AnsweredKey alone, so the counting goes on: put off at count 3 with requestsPerPrompt at
// 3, the prompt returns at 6.
void RatePromptPopup::Later() { Hide(); }

void RatePromptPopup::Never() {
    MarkAnswered();
    Hide();
}

// Reads the label through the same path that Show writes to; without a panel the result is empty.
std::string RatePromptPopup::Message() const {
    Engine::SceneObject* message = panel_ ? panel_->Find("Box/Message") : nullptr;
    auto* text = message ? message->GetComponent<Engine::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

}  // namespace Platform
