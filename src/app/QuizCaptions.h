#pragma once
// What a quiz language root says: the captions of its menus and panels and
// the round's own texts, read from content/quiz/<lang>/captions.json.
//
// Every caption has its English text here as the default. A file that is
// missing or cannot be read is logged and the English texts are kept; so is
// a key whose value is not a text (the other keys still count), and a key
// the game does not know is logged and skipped. The result texts hold a
// count (the points) and so are objects of forms (see Platform::CountCaption).
// Keys with a dot ("count.points") are read through Platform::Captions and
// left alone here. The round's texts left out of a file keep the round's own
// English defaults.

#include <optional>
#include <string>

#include "platform/CountCaption.h"

namespace Brainfair {
class BRFGameController;
}

namespace Lexiweave::App {

struct QuizCaptions {
    // Menus and panels.
    std::string start = "START";
    std::string players = "Players";
    std::string gameOver = "Game over";
    std::string victory = "Victory!";
    std::string next = "Next level";
    std::string restart = "Restart";
    std::string menu = "Menu";
    std::string play = "PLAY";
    std::string back = "Back";
    std::string paused = "Paused";
    std::string resume = "Resume";
    std::string title = "Quiz in English";
    std::string seat = "Player";  // followed by the seat's number
    std::string retry = "Retry";
    std::string relaxed = "RELAXED TIMER";  // the switch that halves the timer's speed
    // The round's texts (see BRFGameController); unset keeps its default.
    std::optional<std::string> levelTitle, score, highScore, listComma, listAnd, timeUp, turn;
    std::optional<Platform::CountCaption> wins, draw, solo;
    std::optional<std::string> errorNotFound, errorNoConnection, errorCannotFind, errorTimeout, errorOther,
        errorUnreadable;
};

// The captions of the language root `code` ("en", "ro", "es").
QuizCaptions LoadQuizCaptions(const std::string& code);
// Reads captions from a file's text in `language`; `where` names the file in log lines.
QuizCaptions ParseQuizCaptions(const std::string& text, const std::string& where, const std::string& language = "en");
// Gives the round the texts the captions set.
void AuthorRoundTexts(Brainfair::BRFGameController& round, const QuizCaptions& captions);

}  // namespace Lexiweave::App
