/*
 * Reads a quiz language's captions from JSON and copies the round's share of them into its
 * controller. Three tables tie each JSON key to a QuizCaptions member, and two of them also to a
 * place in the round. Parsing fills the members through the tables, and AuthorRoundTexts later
 * walks the same two tables to write the round. A text that fails to load leaves its member as it
 * was constructed, which is an English default or an unset optional.
 */
#include "app/QuizCaptions.h"

#include "engine/core/Log.h"
#include "engine/io/TextAsset.h"
#include "platform/JsonReader.h"
#include "quiz/BRFGameController.h"

namespace Lexiweave::App {

namespace {

using Round = Brainfair::BRFGameController;

// A caption the menus and panels read straight from QuizCaptions. A new one needs a row in
// kCaptions as well as its member, or its key is logged as unknown.
struct Caption {
    const char* key;
    std::string QuizCaptions::*field;
};
const Caption kCaptions[] = {
    {"start", &QuizCaptions::start},     {"players", &QuizCaptions::players}, {"gameOver", &QuizCaptions::gameOver},
    {"victory", &QuizCaptions::victory}, {"next", &QuizCaptions::next},       {"restart", &QuizCaptions::restart},
    {"menu", &QuizCaptions::menu},       {"play", &QuizCaptions::play},       {"back", &QuizCaptions::back},
    {"paused", &QuizCaptions::paused},   {"resume", &QuizCaptions::resume},   {"title", &QuizCaptions::title},
    {"seat", &QuizCaptions::seat},       {"retry", &QuizCaptions::retry},     {"relaxed", &QuizCaptions::relaxed},
};

// The text `Field` of the round's part `Part`.
template <auto Part, auto Field>
std::string& PartText(Round& round) {
    // Each pair of Part and Field makes its own function, so table rows that reach into different
    // parts of the round share one pointer type.
    return (round.*Part).*Field;
}
template <auto Field>
constexpr auto EndText = &PartText<&Round::roundEnd, Field>;
template <auto Field>
constexpr auto SourceText = &PartText<&Round::source, Field>;

// Each of the round's texts, with where in the round it goes.
struct RoundText {
    const char* key;
    std::optional<std::string> QuizCaptions::*field;
    // Returns a reference, so that assigning to the result writes into the round itself.
    std::string& (*roundField)(Round&);
};
// Used in both directions: SetCaption finds a row by key to store the text, and AuthorRoundTexts
// follows roundField to deliver it.
const RoundText kRoundTexts[] = {
    {"levelTitle", &QuizCaptions::levelTitle, EndText<&Brainfair::RoundEnd::levelTitleText>},
    {"score", &QuizCaptions::score, EndText<&Brainfair::RoundEnd::scoreText>},
    {"highScore", &QuizCaptions::highScore, EndText<&Brainfair::RoundEnd::highScoreText>},
    {"listComma", &QuizCaptions::listComma, EndText<&Brainfair::RoundEnd::listComma>},
    {"listAnd", &QuizCaptions::listAnd, EndText<&Brainfair::RoundEnd::listAnd>},
    {"timeUp", &QuizCaptions::timeUp, &PartText<&Round::display, &Brainfair::QuestionDisplay::timeUpText>},
    {"turn", &QuizCaptions::turn, &PartText<&Round::seatRow, &Brainfair::SeatRow::turnText>},
    {"errorNotFound", &QuizCaptions::errorNotFound, SourceText<&Brainfair::QuestionSource::errorNotFoundText>},
    {"errorNoConnection", &QuizCaptions::errorNoConnection, SourceText<&Brainfair::QuestionSource::errorNoConnectionText>},
    {"errorCannotFind", &QuizCaptions::errorCannotFind, SourceText<&Brainfair::QuestionSource::errorCannotFindText>},
    {"errorTimeout", &QuizCaptions::errorTimeout, SourceText<&Brainfair::QuestionSource::errorTimeoutText>},
    {"errorOther", &QuizCaptions::errorOther, SourceText<&Brainfair::QuestionSource::errorOtherText>},
    {"errorUnreadable", &QuizCaptions::errorUnreadable, SourceText<&Brainfair::QuestionSource::errorUnreadableText>},
};

// The round's texts that hold the points.
struct CountText {
    const char* key;
    std::optional<Platform::CountCaption> QuizCaptions::*field;
    // A plain member pointer is enough here, since all these texts sit in roundEnd.
    Platform::CountCaption Brainfair::RoundEnd::*roundField;
};
const CountText kCountTexts[] = {
    {"wins", &QuizCaptions::wins, &Brainfair::RoundEnd::winsText},
    {"draw", &QuizCaptions::draw, &Brainfair::RoundEnd::drawText},
    {"solo", &QuizCaptions::solo, &Brainfair::RoundEnd::soloText},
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
            // Even an empty text sets the optional, so it will replace the round's default; only a
            // key left out keeps that default.
            captions.*t.field = text;
            return true;
        }
    return false;
}

const CountText* FindCountText(const std::string& key) {
    for (const CountText& t : kCountTexts)
        if (key == t.key) return &t;
    return nullptr;
}

}  // namespace

// Starts from the defaults and changes one member per good key, so a bad entry costs only itself.
// Text that does not parse to an object returns the defaults untouched.
QuizCaptions ParseQuizCaptions(const std::string& text, const std::string& where, const std::string& language) {
    QuizCaptions captions;
    std::string error;
    std::optional<Platform::JsonNode> root = Platform::JsonReader::Parse(text, &error);
    if (!root || !root->IsObject()) {
        Engine::Log::Warning("[QuizScenes] " + where + " is not a JSON object of captions (" + Engine::Log::Echo(error) +
                             "); the English captions stand in");
        return captions;
    }
    for (const auto& [key, value] : root->Members()) {
        // Skipped before any lookup, or the dotted keys would be logged below as unknown captions.
        if (key.find('.') != std::string::npos) continue;  // Platform::Captions reads it
        // Tested ahead of the string check, which would turn away a caption written as an object
        // of forms. The loop moves on even when Read gives nothing, and the member then stays
        // unset.
        if (const CountText* counted = FindCountText(key)) {
            if (auto caption = Platform::CountCaption::Read(value, language, where + ": \"" + key + "\""))
                captions.*counted->field = std::move(*caption);
            continue;
        }
        if (!value.IsString()) {
            Engine::Log::Warning("[QuizScenes] " + where + ": the caption \"" + Engine::Log::Echo(key) +
                                 "\" is not a text; its English text stands in");
            continue;
        }
        if (!SetCaption(captions, key, value.Text()))
            Engine::Log::Warning("[QuizScenes] " + where + ": no caption is called \"" + Engine::Log::Echo(key) + "\"");
    }
    return captions;
}

QuizCaptions LoadQuizCaptions(const std::string& code) {
    // The code \"ro\" gives quiz/ro/captions.json. The same code is passed on as the language in
    // which the count captions are read.
    const std::string file = "quiz/" + code + "/captions.json";
    if (std::optional<std::string> text = Engine::TextAsset(file).Read(64u << 10)) return ParseQuizCaptions(*text, file, code);
    Engine::Log::Warning("[QuizScenes] No captions file " + file + "; the English captions stand in");
    return {};
}

// Copies only the optionals that are set, so the captions need not outlive the call. Texts already
// in the round stay where the matching optional is unset.
void AuthorRoundTexts(Round& round, const QuizCaptions& captions) {
    for (const RoundText& t : kRoundTexts)
        if (const std::optional<std::string>& text = captions.*t.field) t.roundField(round) = *text;
    for (const CountText& t : kCountTexts)
        if (const std::optional<Platform::CountCaption>& caption = captions.*t.field) round.roundEnd.*t.roundField = *caption;
}

}  // namespace Lexiweave::App
