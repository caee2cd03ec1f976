/*
 * Builds the statistics panels of the word game and the quiz from one scene file and fills in
 * their figures. BuildFromFile makes the nodes for one game, then AddRow pairs a value label with
 * a function that reads its figure. Refresh runs those functions and writes the results, so no
 * figure is read until a panel opens: the popup calls it from OnShowing, the quiz's button right
 * after switching the overlay on. A row has to be added before a Refresh to be filled by it.
 */
#include "app/StatisticsPanel.h"

#include <cmath>
#include <utility>

#include "app/QuizScenes.h"
#include "app/SceneKit.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/SceneLookup.h"
#include "platform/Captions.h"
#include "platform/PopupManager.h"
#include "quiz/LevelBestScore.h"
#include "quiz/NumberText.h"
#include "quiz/QuizStatistics.h"
#include "word/game/WordStatistics.h"

namespace Lexiweave::App {

using namespace Engine;

namespace {

constexpr const char* kFile = "scenes/statistics.json";

// A caption in `language` with {0} replaced by `value`.
std::string Caption(std::string_view key, const std::string& language, const std::string& value = {}) {
    return Platform::Captions::TextIn(language, key, {value});
}

// The panel's nodes for one game (`flag`: "word" or "quiz"), its captions in `language`.
SceneObject& BuildFromFile(SceneObject& parent, const std::string& flag, const std::string& language) {
    SceneBuilder builder = SceneKit::Builder();
    // Replaces the kit's lookup in the device's language. It has to be in place before BuildFile,
    // which makes the captioned nodes.
    builder.SetCaptions([language](std::string_view key) { return Caption(key, language); });
    builder.Hold(flag);
    return builder.BuildFile(kFile, "StatisticsPanel", &parent);
}

void OnClose(SceneObject& root, std::function<void()> close) {
    if (auto* button = SceneLookup::Get<Button>(root, "Card/CloseButton")) button->onClick.AddListener(std::move(close));
}

// Shows the word game's panel as a popup; it is filled as it opens.
class StatisticsPopup : public Platform::Popup {
public:
    std::string_view TypeName() const override { return "StatisticsPopup"; }
    Handle<StatisticsPanel> panel;

    void OnShowing(const Platform::PopupValues&) override {
        if (StatisticsPanel* p = panel.Get()) p->Refresh();
    }
};

std::string Count(int n) { return std::to_string(n); }

void AddWordRows(StatisticsPanel& panel) {
    using Figure = int WordFigures::*;
    // Turns a pointer to a member of WordFigures into a Reading. WordStatistics is looked up again
    // at each refresh, and a world without one shows 0.
    auto figure = [](Figure field) {
        return [field](World& world) {
            const WordStatistics* s = world.FindObjectOfType<WordStatistics>();
            return Count(s ? s->Figures().*field : 0);
        };
    };
    panel.AddRow("Card/LevelsCompleted", figure(&WordFigures::levelsCompleted));
    panel.AddRow("Card/WordsFound", figure(&WordFigures::wordsFound));
    panel.AddRow("Card/ExtraWords", figure(&WordFigures::extraWords));
    panel.AddRow("Card/HintsUsed", figure(&WordFigures::hintsUsed));
    // The current daily run comes from a method, not from a field of WordFigures, so it cannot go
    // through figure().
    panel.AddRow("Card/DailyRun", [](World& world) {
        const WordStatistics* s = world.FindObjectOfType<WordStatistics>();
        return Count(s ? s->CurrentDailyRun() : 0);
    });
    panel.AddRow("Card/LongestDailyRun", figure(&WordFigures::longestDailyRun));
}

std::string Percent(const std::string& language, const Brainfair::QuizFigures& figures) {
    // lround gives the nearest whole number: a share of 0.667 becomes 66.7 and shows as 67, where
    // a plain cast would cut it to 66.
    return Caption("quiz.stats.percent", language, std::to_string(int(std::lround(figures.CorrectShare() * 100))));
}

// A row per level, cloned from the grid's template.
void AddLevelRows(SceneObject& root, StatisticsPanel& panel, const std::string& language, int levels) {
    SceneObject* level = SceneLookup::Node(root, "Card/BestScores/Level");
    if (!level) return;
    for (int n = 1; n <= levels; ++n) {
        // The clone sits beside the template and needs a name of its own before AddRow looks it up
        // by path: level 3 is found at "Card/BestScores/Level3".
        SceneObject& row = level->Clone(level->Parent());
        row.SetName("Level" + std::to_string(n));
        row.SetActive(true);
        if (auto* caption = SceneLookup::Get<Text>(row, "Caption"))
            caption->SetText(Caption("quiz.stats.level", language, std::to_string(n)));
        panel.AddRow("Card/BestScores/" + row.Name(), [n](World&) {
            const float best = Brainfair::LevelBestScore(QuizLevelName(n));
            // A best score of 0 or below counts as no score yet and shows a dash.
            return best > 0 ? Brainfair::NumberText(best) : std::string("—");
        });
    }
}

}  // namespace

void StatisticsPanel::AddRow(const std::string& path, Reading value) {
    if (Text* text = SceneLookup::Get<Text>(Owner(), path + "/Value")) {
        // Both lists grow together or not at all, so index i means the same row in each. A path
        // with no "Value" label below it adds no row.
        values_.push_back(std::move(value));
        valueTexts_.emplace_back(text);
    }
}

void StatisticsPanel::Refresh() {
    for (size_t i = 0; i < values_.size(); ++i)
        if (Text* text = valueTexts_[i].Get()) text->SetText(values_[i](Owner().GetWorld()));
}

void BuildWordStatisticsPopup(SceneObject& layer, Platform::PopupManager& popups) {
    SceneObject& root = BuildFromFile(layer, "word", "ro");
    root.SetActive(false);
    StatisticsPanel& panel = root.AddComponent<StatisticsPanel>();
    AddWordRows(panel);
    StatisticsPopup& popup = root.AddComponent<StatisticsPopup>();
    popup.popupId = kStatisticsPopup;
    popup.panel = &panel;
    // The captured reference holds because the close button is a descendant of the object that
    // carries the popup.
    OnClose(root, [&popup] { popup.Hide(false); });
    popups.AddPopup(popup);
}

SceneObject& BuildQuizStatisticsPanel(SceneObject& menu, const std::string& code, int levels, Button* opens) {
    SceneObject& overlay = BuildFromFile(menu, "quiz", code);
    StatisticsPanel& panel = overlay.AddComponent<StatisticsPanel>();
    using Brainfair::QuizStatistics;
    panel.AddRow("Card/Rounds", [](World&) { return Count(QuizStatistics::Figures().rounds); });
    panel.AddRow("Card/Answers", [](World&) { return Count(QuizStatistics::Figures().answers); });
    // The language code is copied, since this reading runs at each refresh, when the caller's
    // string may be gone.
    panel.AddRow("Card/CorrectShare", [code](World&) { return Percent(code, QuizStatistics::Figures()); });
    AddLevelRows(overlay, panel, code, levels);
    OnClose(overlay, [&overlay] { overlay.SetActive(false); });
    overlay.SetActive(false);
    if (opens)
        opens->onClick.AddListener([&overlay, &panel] {
            overlay.SetActive(true);
            panel.Refresh();
        });
    overlay.SetAsLastSibling();  // over the whole menu, its button included
    return overlay;
}

bool CloseQuizStatisticsPanel(SceneObject& panel) {
    if (!panel.ActiveSelf()) return false;
    panel.SetActive(false);
    return true;
}

}  // namespace Lexiweave::App
