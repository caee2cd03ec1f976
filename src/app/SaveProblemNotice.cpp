#include "app/SaveProblemNotice.h"

#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "platform/Captions.h"

namespace Lexiweave::App {

std::string SaveProblemNotice::Caption() { return Platform::Caption("hub.saveProblem"); }

void SaveProblemNotice::Awake() {
    // Failures before this run's first frame (an earlier run in the same process) are not this run's.
    failuresSeen_ = Engine::DataFolder::WriteFailureCount();

    // The notice's object is a root of its own, so its canvas covers the screen.
    Engine::Canvas& canvas = Owner().AddComponent<Engine::Canvas>();
    canvas.sortingOrder = 2000;  // over the adverts' overlay too

    Engine::SceneObject& panel = Engine::SceneObject::Create("save_problem_notice", &Owner());
    panel.Transform().SetAnchors({0.5f, 1}, {0.5f, 1});
    panel.Transform().SetPivot({0.5f, 1});
    panel.Transform().SetSizeDelta({960, 200});
    panel.Transform().SetAnchoredPosition({0, -40});
    Engine::Graphic& shade = panel.AddComponent<Engine::Graphic>();
    shade.SetColor({0.12f, 0.1f, 0.14f, 1});
    shade.SetRaycastTarget(false);

    Engine::SceneObject& caption = Engine::SceneObject::Create("caption", &panel);
    caption.Transform().StretchToParent(40, 20, 40, 20);
    Engine::Text& text = caption.AddComponent<Engine::Text>();
    text.SetText(Caption());
    text.SetFontSize(44);
    text.SetWrap(true);
    text.SetAlignment(Engine::TextAnchor::MiddleCenter);
    text.SetColor({1, 0.86f, 0.55f, 1});
    text.SetRaycastTarget(false);

    panel.SetActive(false);
    banner_ = &panel;
}

bool SaveProblemNotice::IsShowing() const { return banner_ && banner_->ActiveSelf(); }

void SaveProblemNotice::Update() {
    if (IsShowing()) {
        // Unscaled time lets the banner run out even while the game's time scale is zero.
        left_ -= Owner().GetWorld().Time().unscaledDeltaTime;
        if (left_ <= 0) banner_->SetActive(false);
        return;
    }
    if (told_) return;
    const std::uint64_t failures = Engine::DataFolder::WriteFailureCount();
    if (failures == failuresSeen_) return;
    // Stored before the check below, so a failure that has already recovered is used up. With 2
    // seen, a count of 3 and nothing failing now, 3 is remembered and the notice waits for the
    // count to change again.
    failuresSeen_ = failures;
    if (Engine::DataFolder::FailingWrites().empty()) return;  // it failed, then worked again
    told_ = true;
    left_ = showSeconds;
    if (banner_) {
        banner_->SetActive(true);
        banner_->SetAsLastSibling();
    }
}

}  // namespace Lexiweave::App
