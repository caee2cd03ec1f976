#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "quiz/QuestionXmlReader.h"
#include "support/LogCapture.h"

// The question files we ship, read by the game's own reader: every file loads
// without a warning, and every question can be played with four answer buttons.
// The content checker script holds the authoring rules; this guards against the
// two disagreeing about what the game accepts.

namespace fs = std::filesystem;
using Brainfair::QuestionXmlReader;
using Brainfair::Types::Answer;
using Brainfair::Types::Question;

namespace {

const fs::path kQuizDir = fs::path(LX_SOURCE_CONTENT_DIR) / "quiz";

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(ShippedQuestionFiles, EveryLevelLoadsAndEveryQuestionIsPlayable) {
    int files = 0;
    for (const char* language : {"en", "ro", "es"}) {
        const fs::path folder = kQuizDir / language;
        ASSERT_TRUE(fs::is_directory(folder)) << folder;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
            if (entry.path().extension() != ".xml") continue;
            ++files;
            SCOPED_TRACE(entry.path().string());
            TestSupport::LogCapture log;
            QuestionXmlReader reader(4, [](const std::string& resource) {
                return fs::is_regular_file(kQuizDir / resource);
            });
            const auto result = reader.Read(ReadFile(entry.path()));
            ASSERT_TRUE(result.Succeeded()) << result.error;
            ASSERT_TRUE(result.questions.has_value());
            EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;

            const auto& questions = *result.questions;
            EXPECT_GE(questions.size(), 30u);
            int pictures = 0;
            for (const Question& q : questions) {
                SCOPED_TRACE(q.question);
                EXPECT_FALSE(q.question.empty());
                ASSERT_EQ(q.answers.size(), 4u);
                EXPECT_EQ(std::count_if(q.answers.begin(), q.answers.end(),
                                        [](const Answer& a) { return a.isCorrect; }),
                          1);
                for (const Answer& a : q.answers) EXPECT_FALSE(a.answer.empty());
                EXPECT_GT(q.bonus, 0);
                EXPECT_GT(q.time, 0);
                if (!q.image.empty()) ++pictures;
            }
            // Picture names resolve against the shipped Images folder.
            EXPECT_GE(pictures, 2);
        }
    }
    EXPECT_GE(files, 9);
}
