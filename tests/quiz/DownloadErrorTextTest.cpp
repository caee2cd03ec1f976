/*
 * Checks that a free-form download error text is sorted into one problem by the pieces it
 * contains, one table row per text.
 */
#include <gtest/gtest.h>

#include "quiz/DownloadErrorText.h"

TEST(DownloadErrorText, NamesTheFirstRecognisedProblem) {
    using Brainfair::DownloadProblem;
    struct Case {
        const char* description;
        DownloadProblem problem;
    };
    // Rows with two known pieces fix the precedence: "Failed: 404" is NotFound and "Failed: Host
    // Not Found" is NoConnection, so "Failed" decides when neither of those is present.
    const Case cases[] = {
        {"HTTP/1.1 404 Not Found", DownloadProblem::NotFound},
        {"Failed: 404", DownloadProblem::NotFound},
        {"Host Not Found", DownloadProblem::NoConnection},
        {"Failed: Host Not Found", DownloadProblem::NoConnection},
        {"Failed to receive data", DownloadProblem::CannotFind},
        {"host not found", DownloadProblem::Other},  // the match is case-sensitive
        {"Operation timed out after 3000 ms", DownloadProblem::TimedOut},
        {"HTTP/1.1 500 Internal Server Error", DownloadProblem::Other},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Brainfair::ClassifyDownloadError(c.description), c.problem) << c.description;
    }
}
