/*
 * Finds the text of a caption by its key in a table built into the program, in Romanian, English
 * or Spanish. The one-argument SceneCaption only supplies the device's language; the two-argument
 * form searches the table, picks the column and handles what is missing. An empty text falls back
 * to Romanian, and an unknown key is logged and returned as the text. The table is constant and
 * nothing is remembered between calls, so they may come in any order.
 */
#include "app/SceneCaptions.h"

#include <algorithm>
#include <array>

#include "engine/core/Log.h"
#include "engine/io/Device.h"

namespace Lexiweave::App {

namespace {

// The word game is played in Romanian: its captions have no other language yet.
struct Caption {
    // Compared whole and with case. Should a key appear twice, the first row wins.
    std::string_view key;
    // Rows are filled by position, so two swapped texts still compile and show up in the wrong
    // language. An empty `en` or `es` means "use the Romanian", so `ro` must always be filled. The
    // views point at string literals, which live as long as the program.
    std::string_view ro, en, es;
};

// The size must follow the rows. One row too many does not compile; one too few leaves a blank
// entry at the end, which an empty key would then match. Rows need no sorting, as the search goes
// through them in turn. A {0} is returned as it stands, for the caller to fill; the percentage has
// its own pattern because Spanish puts a space before the sign.
constexpr std::array<Caption, 68> kCaptions{{
    {"hub.tagline", "Două jocuri, o singură aplicație", "Two games, one app", "Dos juegos, una sola aplicación"},
    {"hub.wordTitle", "CUVINTE", "WORDS", "PALABRAS"},
    {"hub.wordSubtitle", "Leagă literele și umple careul", "Link the letters and fill the grid, in Romanian",
     "Une las letras y llena el crucigrama, en rumano"},
    {"hub.quizTitle", "QUIZ", "QUIZ", "QUIZ"},
    {"hub.quizSubtitle", "Întrebări în română, engleză și spaniolă", "Questions in Romanian, English and Spanish",
     "Preguntas en rumano, inglés y español"},
    {"hub.music", "MUZICĂ", "MUSIC", "MÚSICA"},
    {"hub.sounds", "SUNETE", "SOUNDS", "SONIDOS"},
    {"hub.vibration", "VIBRAȚII", "VIBRATION", "VIBRACIÓN"},
    {"hub.leaveQuestion", "Ieși din joc?", "Leave the game?", "¿Salir del juego?"},
    {"hub.leave", "Ieși", "Leave", "Salir"},
    {"hub.stay", "Rămân", "Stay", "Quedarme"},
    {"word.home.title", "CUVINTE", "", ""},
    {"word.home.tagline", "Leagă literele și umple careul", "", ""},
    {"word.home.points", "PUNCTE", "", ""},
    {"word.home.play", "JOACĂ NIVEL 1", "", ""},
    {"word.home.packs", "NIVELURI", "", ""},
    {"word.home.games", "JOCURI", "", ""},
    {"word.home.settings", "SETĂRI", "", ""},
    {"word.daily.streak", "SERIE", "", ""},
    {"word.daily.title", "PUZZLE ZILNIC", "", ""},
    {"word.daily.solved", "REZOLVAT", "", ""},
    {"word.daily.share", "TRIMITE REZULTATUL", "", ""},
    {"word.settings.close", "ÎNCHIDE", "", ""},
    {"word.backup.close", "ÎNCHIDE", "", ""},
    {"word.levelComplete.points", "PUNCTE", "", ""},
    {"word.levelComplete.back", "ÎNAPOI", "", ""},
    {"word.backup.title", "COPIE DE SIGURANȚĂ", "", ""},
    {"word.backup.body",
     "Codul păstrează progresul, setările și harta nivelurilor din quiz. Restaurează-l pe alt dispozitiv "
     "sau în alt browser.", "", ""},
    {"word.backup.copy", "COPIAZĂ CODUL", "", ""},
    {"word.backup.save", "SALVEAZĂ FIȘIERUL", "", ""},
    {"word.backup.restoreCode", "RESTAUREAZĂ DIN COD", "", ""},
    {"word.backup.restoreFile", "RESTAUREAZĂ DIN FIȘIER", "", ""},
    {"word.backup.question", "Înlocuiești progresul de acum cu cel din cod?", "", ""},
    {"word.backup.kept", "Progresul de acum rămâne păstrat ca o copie în dosarul jocului.", "", ""},
    {"word.backup.replace", "ÎNLOCUIEȘTE", "", ""},
    {"word.backup.keep", "RENUNȚĂ", "", ""},
    {"word.settings.title", "SETĂRI", "", ""},
    {"word.settings.statistics", "STATISTICI", "", ""},
    {"word.settings.music", "MUZICĂ", "", ""},
    {"word.settings.sounds", "SUNETE", "", ""},
    {"word.settings.vibration", "VIBRAȚII", "", ""},
    {"word.settings.reducedMotion", "MIȘCARE REDUSĂ", "", ""},
    {"word.settings.relaxedQuiz", "QUIZ FĂRĂ GRABĂ", "", ""},
    {"word.settings.backup", "COPIE DE SIGURANȚĂ", "", ""},
    {"word.settings.privacy", "POLITICA DE CONFIDENȚIALITATE", "", ""},
    {"word.rewardGranted.title", "RECOMPENSĂ", "", ""},
    {"word.rewardGranted.claim", "IA MONEDELE", "", ""},
    {"word.notEnoughCoins.title", "Nu ai destui bani!", "", ""},
    {"word.notEnoughCoins.body", "Câștigă monede terminând niveluri sau găsind cuvinte extra.", "", ""},
    {"word.notEnoughCoins.ok", "OK", "", ""},
    {"word.notEnoughCoins.offer", "+{0} GRATIS", "", ""},  // {0}: the coins the advert gives
    {"word.stats.title", "STATISTICI", "", ""},
    {"word.stats.levelsCompleted", "NIVELURI TERMINATE", "", ""},
    {"word.stats.wordsFound", "CUVINTE GĂSITE", "", ""},
    {"word.stats.extraWords", "CUVINTE EXTRA", "", ""},
    {"word.stats.hintsUsed", "INDICII FOLOSITE", "", ""},
    {"word.stats.dailyRun", "SERIA ZILNICĂ DE ACUM", "", ""},
    {"word.stats.longestDailyRun", "CEA MAI LUNGĂ SERIE", "", ""},
    {"word.stats.close", "ÎNCHIDE", "", ""},
    {"quiz.stats.open", "Statistici", "Statistics", "Estadísticas"},
    {"quiz.stats.title", "Statistici", "Statistics", "Estadísticas"},
    {"quiz.stats.rounds", "Runde jucate", "Rounds played", "Rondas jugadas"},
    {"quiz.stats.answers", "Răspunsuri date", "Answers given", "Respuestas dadas"},
    {"quiz.stats.correctShare", "Răspunsuri corecte", "Correct answers", "Respuestas correctas"},
    {"quiz.stats.bestScores", "Cel mai bun scor pe nivel", "Best score per level", "Mejor puntuación por nivel"},
    {"quiz.stats.level", "Nivelul {0}", "Level {0}", "Nivel {0}"},  // {0}: the level's number
    {"quiz.stats.percent", "{0}%", "{0}%", "{0} %"},                // {0}: the whole percentage
    {"quiz.stats.close", "Închide", "Close", "Cerrar"},
}};

}  // namespace

// The language is asked for on each call, but text already handed out does not change with it. A
// screen shown in a language other than the device's needs the form that takes a code.
std::string SceneCaption(std::string_view key) { return SceneCaption(key, Engine::Device::LanguageCode()); }

std::string SceneCaption(std::string_view key, int code) {
    // A plain scan from the first row.
    const auto found = std::find_if(kCaptions.begin(), kCaptions.end(), [&](const Caption& c) { return c.key == key; });
    if (found == kCaptions.end()) {
        Engine::Log::Warning("no caption for the key \"" + Engine::Log::Echo(key) + "\"");
        // Returning the key keeps a forgotten row visible on screen, where a blank label could go
        // unnoticed.
        return std::string(key);
    }
    // Every code other than Romanian and Spanish takes the English column, so a device in French
    // shows "Leave" for "hub.leave".
    const std::string_view text = code == Engine::Device::Romanian ? found->ro
                                  : code == Engine::Device::Spanish ? found->es
                                                                    : found->en;
    // For example, "word.home.play" in Spanish finds an empty `es` and gives "JOACĂ NIVEL 1",
    // while "hub.stay" gives "Quedarme". The result is a copy that the caller owns.
    return std::string(text.empty() ? found->ro : text);
}

}  // namespace Lexiweave::App
