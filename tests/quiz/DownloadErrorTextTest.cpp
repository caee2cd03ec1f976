#include <gtest/gtest.h>

#include "quiz/DownloadErrorText.h"

TEST(DownloadErrorText, NamesTheFirstRecognisedProblem) {
    struct Case {
        const char* description;
        const char* text;
    };
    const Case cases[] = {
        {"HTTP/1.1 404 Not Found", "Question list can't be found (404)"},
        {"Failed: 404", "Question list can't be found (404)"},
        {"Host Not Found", "Internet connection problem"},
        {"Failed: Host Not Found", "Internet connection problem"},
        {"Failed to receive data", "Question list can't be found"},
        {"host not found", "host not found"},  // the match is case-sensitive
        {"Operation timed out after 3000 ms", "Operation timed out after 3000 ms"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Brainfair::DownloadErrorText(c.description), c.text) << c.description;
    }
}
