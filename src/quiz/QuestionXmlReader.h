#pragma once
// Reads a question file: every element named "record", at any depth and in
// document order, is one question. Its children "Question", "Image", "Video",
// "Bonus", "Time" and "Answers" are matched by exact name; other children are
// ignored and a repeated child overrides the earlier one.
//
// The load fails on text that is not a well-formed document, on one nested
// deeper than kMaxDepth, on a child's text longer than kMaxTextBytes, on a "Bonus" or
// "Time" that is not a base-10 32-bit integer, and on an "Answer" whose first
// attribute (whatever its name) is missing or is not "true"/"false". Videos are
// never attached. Picture names come from the file and are not trusted: a name
// that could reach outside the pictures folder gives no picture.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "quiz/QuestionLoadResult.h"

namespace Brainfair {

class QuestionXmlReader {
public:
    // Answers whether an image resource exists at the given path ("Images/<name>").
    using ImageExists = std::function<bool(const std::string& resourcePath)>;

    // answerButtonCount is the number of answer buttons in the scene: answers at
    // or beyond it are kept but earn one warning after the whole file is read.
    // Without imageExists no question gets a picture.
    QuestionXmlReader(int answerButtonCount, ImageExists imageExists);

    QuestionLoadResult Read(std::string_view xmlText) const;

    // A document nested deeper than this fails to load, as one that is not
    // well-formed does; no question file comes near it.
    static constexpr int kMaxDepth = 256;
    // A question's, answer's or other child's text longer than this fails the load.
    static constexpr std::size_t kMaxTextBytes = 64 * 1024;

private:
    int answerButtonCount_ = 0;
    ImageExists imageExists_;
};

}  // namespace Brainfair
