/*
 * Keeps the quiz's running totals as a small JSON text in the settings store. Each count is a full
 * read, change and write of that text, with no copy held in memory between calls. Reading is
 * strict about the record's shape but lenient about missing figures, and arithmetic stops at the
 * largest int instead of wrapping.
 */
#include "quiz/QuizStatistics.h"

#include <algorithm>
#include <climits>

#include "engine/core/Log.h"
#include "engine/io/SettingsStore.h"
#include "platform/JsonReader.h"
#include "platform/Record.h"

namespace Brainfair {

namespace {

// A figure of the record: missing reads as 0; anything but a number of at least 0 is no figure.
std::optional<int> Count(const Platform::JsonNode& value) {
    if (value.IsMissing()) return 0;
    if (!value.IsNumber() || value.Int() < 0) return std::nullopt;
    // Capped before narrowing: 3000000000 reads as 2147483647, where a plain cast could turn it
    // negative.
    return int(std::min<int64_t>(value.Int(), INT_MAX));
}

// Compares before adding, since the sum itself could overflow; `more` must be at least 0 or the
// subtraction would overflow instead.
int Add(int count, int more) { return count > INT_MAX - more ? INT_MAX : count + more; }

}  // namespace

std::optional<QuizFigures> QuizFigures::Read(const std::string& json) {
    const std::optional<Platform::JsonNode> root = Platform::JsonReader::Parse(json);
    if (!root || !root->IsObject()) return std::nullopt;
    const auto rounds = Count((*root)["rounds"]), answers = Count((*root)["answers"]),
               correct = Count((*root)["correct_answers"]);
    // One bad figure refuses the whole record: 3 answers with 4 correct gives none, and so does a
    // negative round count.
    if (!rounds || !answers || !correct || *correct > *answers) return std::nullopt;
    return QuizFigures{*rounds, *answers, *correct};
}

std::string QuizFigures::Json() const {
    Platform::Record root;
    root.Add("rounds", rounds);
    root.Add("answers", answers);
    root.Add("correct_answers", correctAnswers);
    return Platform::WriteJson(root);
}

QuizFigures QuizStatistics::Figures() {
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    if (!store.HasKey(kKey)) return {};
    const std::string text = store.GetString(kKey);
    if (std::optional<QuizFigures> figures = QuizFigures::Read(text)) return *figures;
    Engine::Log::Warning("[QuizStatistics] The saved statistics " + Engine::Log::Echo(text) +
                         " cannot be read; they start again");
    return {};
}

// Both figures change before the single write, so the stored record never has more right answers
// than answers, which Read would refuse.
void QuizStatistics::CountAnswer(bool correct) {
    QuizFigures figures = Figures();
    figures.answers = Add(figures.answers, 1);
    if (correct) figures.correctAnswers = Add(figures.correctAnswers, 1);
    Keep(figures);
}

void QuizStatistics::CountRound() {
    QuizFigures figures = Figures();
    figures.rounds = Add(figures.rounds, 1);
    Keep(figures);
}

void QuizStatistics::Keep(const QuizFigures& figures) {
    Engine::SettingsStore& store = Engine::SettingsStore::Instance();
    store.SetString(kKey, figures.Json());
    store.SaveAtSavePoint();
}

}  // namespace Brainfair
