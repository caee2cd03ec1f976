/*
 * Turns a language's JSON captions into a QuizCaptions and passes the round's share of them to the
 * controller. Two tables tie JSON keys to member pointers, so setting a caption and handing it
 * over are loops over rows. Loading reads the file and gives its text to the parser, which starts
 * from the English defaults and overwrites one field for each key it accepts. AuthorRoundTexts is
 * a separate step, for when a controller exists to receive the texts.
 */
#include "app/QuizCaptions.h"

#include "engine/core/Log.h"
#include "engine/io/TextAsset.h"
#include "platform/JsonReader.h"
#include "quiz/BRFGameController.h"

namespace Lexiweave::App {

namespace {

using Round = Brainfair::BRFGameController;

struct Caption {
    const char* key;
    std::string QuizCaptions::*field;
};
// Keys must match exactly, letter case included. A caption added to the struct needs a row here
// too, or its key is logged as unknown and its default stays.
const Caption kCaptions[] = {
    {"start", &QuizCaptions::start},     {"players", &QuizCaptions::players}, {"gameOver", &QuizCaptions::gameOver},
    {"victory", &QuizCaptions::victory}, {"next", &QuizCaptions::next},       {"restart", &QuizCaptions::restart},
    {"menu", &QuizCaptions::menu},       {"play", &QuizCaptions::play},       {"back", &QuizCaptions::back},
    {"paused", &QuizCaptions::paused},   {"resume", &QuizCaptions::resume},   {"title", &QuizCaptions::title},
    {"seat", &QuizCaptions::seat},       {"retry", &QuizCaptions::retry},
};

// Each of the round's texts, with the controller's field it sets.
struct RoundText {
    const char* key;
    std::optional<std::string> QuizCaptions::*field;
    std::string Round::*roundField;
};
// SetCaption writes the second column; AuthorRoundTexts reads it and writes the third. The fields
// in a column share one type, so a row that pairs the wrong two still compiles and shows one text
// in place of another.
const RoundText kRoundTexts[] = {
    {"levelTitle", &QuizCaptions::levelTitle, &Round::levelTitleText},
    {"score", &QuizCaptions::score, &Round::scoreText},
    {"highScore", &QuizCaptions::highScore, &Round::highScoreText},
    {"wins", &QuizCaptions::wins, &Round::winsText},
    {"draw", &QuizCaptions::draw, &Round::drawText},
    {"timeUp", &QuizCaptions::timeUp, &Round::timeUpText},
    {"errorNotFound", &QuizCaptions::errorNotFound, &Round::errorNotFoundText},
    {"errorNoConnection", &QuizCaptions::errorNoConnection, &Round::errorNoConnectionText},
    {"errorCannotFind", &QuizCaptions::errorCannotFind, &Round::errorCannotFindText},
    {"errorTimeout", &QuizCaptions::errorTimeout, &Round::errorTimeoutText},
    {"errorOther", &QuizCaptions::errorOther, &Round::errorOtherText},
    {"errorUnreadable", &QuizCaptions::errorUnreadable, &Round::errorUnreadableText},
};

// Sets the caption `key` names; false when the game has none of that name.
bool SetCaption(QuizCaptions& captions, const std::string& key, const std::string& text) {
    for (const Caption& c : kCaptions)
        if (key == c.key) {
            captions.*c.field = text;
            return true;
        }
    for (const RoundText& t : kRoundTexts)
        if (key == t.key) {
            captions.*t.field = text;
            return true;
        }
    return false;
}

}  // namespace

QuizCaptions ParseQuizCaptions(const std::string& text, const std::string& where) {
    QuizCaptions captions;
    std::string error;
    std::optional<Platform::JsonNode> root = Platform::JsonReader::Parse(text, &error);
    // Valid JSON with another root, such as an array, is refused just like text that does not
    // parse.
    if (!root || !root->IsObject()) {
        Engine::Log::Warning("[QuizScenes] " + where + " is not a JSON object of captions (" + Engine::Log::Echo(error) +
                             "); the English captions stand in");
        return captions;
    }
    for (const auto& [key, value] : root->Members()) {
        if (!value.IsString()) {
            Engine::Log::Warning("[QuizScenes] " + where + ": the caption \"" + Engine::Log::Echo(key) +
                                 "\" is not a text; its English text stands in");
            continue;
        }
        // An empty string is still a text, so "" blanks a caption instead of keeping the English
        // one.
        if (!SetCaption(captions, key, value.Text()))
            Engine::Log::Warning("[QuizScenes] " + where + ": no caption is called \"" + Engine::Log::Echo(key) + "\"");
    }
    return captions;
}

QuizCaptions LoadQuizCaptions(const std::string& code) {
    const std::string file = "quiz/" + code + "/captions.json";
    // The size limit is 64 * 1024 = 65536. A file that reads but does not parse is reported by
    // ParseQuizCaptions, not by the warning below.
    if (std::optional<std::string> text = Engine::TextAsset(file).Read(64u << 10)) return ParseQuizCaptions(*text, file);
    Engine::Log::Warning("[QuizScenes] No captions file " + file + "; the English captions stand in");
    return {};
}

// The test is whether the optional is set, not whether its text is empty: "draw": "" clears the
// round's text, while a file without "draw" leaves it alone.
void AuthorRoundTexts(Round& round, const QuizCaptions& captions) {
    for (const RoundText& t : kRoundTexts)
        if (const std::optional<std::string>& text = captions.*t.field) round.*t.roundField = *text;
}

}  // namespace Lexiweave::App
