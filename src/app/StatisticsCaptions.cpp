/*
 * Keeps the statistics captions in a constant table with one row per key and a column for each of
 * three languages. StatisticsCaption searches the rows from the top, takes the column for the
 * language and returns a copy that the caller owns. A key that isn't in the table is logged and
 * returned in place of a caption.
 */
#include "app/StatisticsCaptions.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"

namespace Lexiweave::App {

namespace {

struct Caption {
    std::string_view key;
    std::string_view ro, en, es;
};

// Each row is key, Romanian, English, Spanish, in the order of Caption's fields. The count has to
// follow the rows: a row too many does not compile, and a row too few leaves an entry with an
// empty key at the end.
constexpr std::array<Caption, 18> kCaptions{{
    {"stats.open", "STATISTICI", "STATISTICS", "ESTADÍSTICAS"},
    {"stats.title", "STATISTICI", "STATISTICS", "ESTADÍSTICAS"},
    {"stats.levelsCompleted", "NIVELURI TERMINATE", "Levels completed", "Niveles completados"},
    {"stats.wordsFound", "CUVINTE GĂSITE", "Words found", "Palabras encontradas"},
    {"stats.extraWords", "CUVINTE EXTRA", "Extra words", "Palabras extra"},
    {"stats.hintsUsed", "INDICII FOLOSITE", "Hints used", "Pistas usadas"},
    {"stats.dailyRun", "SERIA ZILNICĂ DE ACUM", "Daily run now", "Racha diaria actual"},
    {"stats.longestDailyRun", "CEA MAI LUNGĂ SERIE", "Longest daily run", "Racha diaria más larga"},
    {"stats.rounds", "Runde jucate", "Rounds played", "Rondas jugadas"},
    {"stats.answers", "Răspunsuri date", "Answers given", "Respuestas dadas"},
    {"stats.correctShare", "Răspunsuri corecte", "Correct answers", "Respuestas correctas"},
    {"stats.bestScores", "Cel mai bun scor pe nivel", "Best score per level", "Mejor puntuación por nivel"},
    {"stats.level", "Nivelul ", "Level ", "Nivel "},  // followed by the level's number
    {"stats.percent", "{0}%", "{0}%", "{0} %"},        // {0}: the whole percentage
    {"stats.close", "ÎNCHIDE", "CLOSE", "CERRAR"},
    // The quiz writes its buttons and titles in sentence case.
    {"stats.quiz.open", "Statistici", "Statistics", "Estadísticas"},
    {"stats.quiz.title", "Statistici", "Statistics", "Estadísticas"},
    {"stats.quiz.close", "Închide", "Close", "Cerrar"},
}};

}  // namespace

std::string StatisticsCaption(std::string_view key, std::string_view language) {
    const auto found = std::find_if(kCaptions.begin(), kCaptions.end(), [&](const Caption& c) { return c.key == key; });
    if (found == kCaptions.end()) {
        Engine::Log::Warning("no statistics caption for the key \"" + Engine::Log::Echo(key) + "\"");
        return std::string(key);
    }
    // The text comes back as stored: "stats.percent" in "es" is "{0} %", with the placeholder
    // still to be filled by the caller.
    return std::string(language == "ro" ? found->ro : language == "es" ? found->es : found->en);
}

}  // namespace Lexiweave::App
