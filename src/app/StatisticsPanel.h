#pragma once
// The statistics panels of both games, built from content/scenes/statistics.json:
// a card with a title, one row per figure (its caption on the left, its
// value on the right) and a close button. The values are read each time the
// panel opens, so it shows the figures of that moment.
//
// In the word game the panel is the popup "statistics", opened from SETĂRI,
// in Romanian. In the quiz it lies over the start menu, in the menu's
// language, opened by the menu's button and closed by its own button or the
// back key.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/ui/Text.h"

namespace Engine {
class Button;
class World;
}  // namespace Engine

namespace Platform {
class PopupManager;
}

namespace Lexiweave::App {

inline constexpr const char* kStatisticsPopup = "statistics";

class StatisticsPanel : public Engine::Component {
public:
    std::string_view TypeName() const override { return "StatisticsPanel"; }

    using Reading = std::function<std::string(Engine::World&)>;
    // Shows `value` in the label "Value" of the row at `path` below the panel.
    void AddRow(const std::string& path, Reading value);
    void Refresh();

private:
    std::vector<Reading> values_;
    std::vector<Engine::Handle<Engine::Text>> valueTexts_;
};

// The word game's popup, added to `popups`.
void BuildWordStatisticsPopup(Engine::SceneObject& layer, Platform::PopupManager& popups);

// The quiz's panel over the start menu root `menu` in the language `code`,
// with the best scores of levels 1 to `levels`, opened by the menu's button
// `opens` (none: only code opens it). Answers the panel's object (switched off).
Engine::SceneObject& BuildQuizStatisticsPanel(Engine::SceneObject& menu, const std::string& code, int levels,
                                              Engine::Button* opens);
// Closes the quiz's panel when it is open; whether it was.
bool CloseQuizStatisticsPanel(Engine::SceneObject& panel);

}  // namespace Lexiweave::App
