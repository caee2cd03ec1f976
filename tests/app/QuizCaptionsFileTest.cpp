// The quiz's captions come from content/quiz/<lang>/captions.json; a file
// that is missing or broken, or a caption that is not a text, is logged and
// the English caption stands in, so a root never shows an empty button.

#include <gtest/gtest.h>

#include <fstream>

#include "app/QuizCaptions.h"
#include "engine/io/ContentFolder.h"
#include "quiz/BRFGameController.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using Lexiweave::App::LoadQuizCaptions;
using Lexiweave::App::QuizCaptions;

namespace {

// Points the content root, which outlives a single test, at a temporary folder. The member dir is
// built before the constructor body runs and destroyed after the destructor body, so the root
// never names a folder whose owner is gone.
class QuizCaptionsFile : public ::testing::Test {
protected:
    QuizCaptionsFile() { Engine::ContentFolder::SetRoot(dir.Path()); }
    ~QuizCaptionsFile() override { Engine::ContentFolder::SetRoot({}); }
    // Creates the folder each time because the case loop deletes the whole quiz tree. The stream
    // is a temporary, closed at the end of its statement, so the text is written out before a
    // loader reads it.
    void Write(const std::string& text) {
        std::filesystem::create_directories(dir.Path() / "quiz" / "ro");
        std::ofstream(dir.Path() / "quiz" / "ro" / "captions.json") << text;
    }
    TestSupport::TempDir dir;
};

}  // namespace

TEST_F(QuizCaptionsFile, BadFilesAndCaptionsFallBackToEnglishWithALogLine) {
    struct Case {
        const char* name;
        const char* file;  // null: no file
        // "Menu" is the English fallback and "Meniu" the file's own caption, so this column tells
        // which of the two was used.
        const char* menu;  // the menu caption read
        const char* logged;
    };
    // An unknown key is logged but does not spoil its neighbours: "menus" gets a warning while
    // "menu" still reads "Meniu". A null in the last column means that nothing at all may be
    // logged.
    const Case cases[] = {
        {"no file", nullptr, "Menu", "No captions file quiz/ro/captions.json"},
        {"not JSON", "{\"menu\": ", "Menu", "is not a JSON object of captions"},
        {"an array", "[\"Meniu\"]", "Menu", "is not a JSON object of captions"},
        {"a number", "{\"menu\": 3, \"start\": \"ÎNCEPE\"}", "Menu", "the caption \"menu\" is not a text"},
        {"unknown key", "{\"menu\": \"Meniu\", \"menus\": \"x\"}", "Meniu", "no caption is called \"menus\""},
        {"good", "{\"menu\": \"Meniu\"}", "Meniu", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the previous case's file would still be there for a case that writes none.
        std::filesystem::remove_all(dir.Path() / "quiz");
        if (c.file) Write(c.file);
        // A fresh capture for each case, so a warning from an earlier one cannot satisfy this one.
        TestSupport::LogCapture log;
        const QuizCaptions captions = LoadQuizCaptions("ro");
        EXPECT_EQ(captions.menu, c.menu);
        EXPECT_EQ(captions.back, "Back");  // never in these files
        if (c.logged)
            EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, c.logged));
        else
            EXPECT_TRUE(log.Lines().empty());
    }
}

TEST_F(QuizCaptionsFile, TheRoundKeepsItsOwnTextsWhereAFileIsSilent) {
    Write("{\"score\": \"SCOR \"}");
    Brainfair::BRFGameController round;
    // An untouched controller supplies the expected texts, so rewording a default does not break
    // this test.
    const Brainfair::BRFGameController defaults;
    Lexiweave::App::AuthorRoundTexts(round, LoadQuizCaptions("ro"));
    // The trailing space has to survive loading.
    EXPECT_EQ(round.roundEnd.scoreText, "SCOR ");
    EXPECT_EQ(round.roundEnd.highScoreText, defaults.roundEnd.highScoreText);
    EXPECT_EQ(round.roundEnd.drawText, defaults.roundEnd.drawText);
}

// The English file says what the code's defaults say, so English reads the
// same whether or not its file is there.
TEST(QuizCaptionsShipped, TheEnglishFileRepeatsTheEnglishDefaults) {
    // Reads the content folder of the source tree instead of a temporary one. No fixture restores
    // the root here, so it is cleared by hand once the captions are loaded.
    Engine::ContentFolder::SetRoot(LX_SOURCE_CONTENT_DIR);
    TestSupport::LogCapture log;
    const QuizCaptions english = LoadQuizCaptions("en");
    const QuizCaptions defaults;
    Brainfair::BRFGameController fromFile;
    const Brainfair::BRFGameController round;
    Lexiweave::App::AuthorRoundTexts(fromFile, english);
    Engine::ContentFolder::SetRoot({});
    // Needed for the comparisons to mean anything: a missing or broken file also yields the
    // English defaults, and only its log line would give it away.
    EXPECT_TRUE(log.Lines().empty());
    // Pointers to members let one loop compare the same field on both sides; a new caption is
    // compared only once it is added to this list.
    for (auto field : {&QuizCaptions::start, &QuizCaptions::players, &QuizCaptions::gameOver, &QuizCaptions::victory,
                       &QuizCaptions::next, &QuizCaptions::restart, &QuizCaptions::menu, &QuizCaptions::play,
                       &QuizCaptions::back, &QuizCaptions::paused, &QuizCaptions::resume, &QuizCaptions::title,
                       &QuizCaptions::seat, &QuizCaptions::retry})
        EXPECT_EQ(english.*field, defaults.*field);
    // Gathers the round's texts in a fixed order, singular and plural forms separately, so that
    // one vector comparison covers them.
    auto roundTexts = [](const Brainfair::BRFGameController& r) {
        const Brainfair::RoundEnd& end = r.roundEnd;
        const Brainfair::QuestionSource& source = r.source;
        return std::vector<std::string>{end.levelTitleText, end.scoreText, end.highScoreText, end.winsText.one,
                                        end.winsText.other, end.drawText.one, end.drawText.other, end.listComma,
                                        end.listAnd, r.display.timeUpText, source.errorNotFoundText,
                                        source.errorNoConnectionText, source.errorCannotFindText, source.errorTimeoutText,
                                        source.errorOtherText, source.errorUnreadableText};
    };
    EXPECT_EQ(roundTexts(fromFile), roundTexts(round));
}
