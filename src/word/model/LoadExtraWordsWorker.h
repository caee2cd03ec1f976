#pragma once
// Reads the extra-word dictionary on a background thread. The text is one
// word per line: lines end at line feeds, every carriage return is dropped,
// white space around a word is ignored and words are kept lower-cased with
// the culture's lower-casing. Set wordFileContents, run Run() on a thread,
// and once Stopped() reads true take the finished set with TakeWords().

#include <memory>
#include <string>

#include "word/model/WordSet.h"
#include "word/model/Worker.h"

namespace Lexiweave {

class LoadExtraWordsWorker : public Worker {
public:
    // The whole dictionary text; set before the thread starts. The job
    // builds the set inside this text's own buffer, so it is empty afterwards.
    std::string wordFileContents;

    // The finished set, moved out (no copy): null until Stopped() reads
    // true, and after it has been taken once.
    std::unique_ptr<WordSet> TakeWords();

protected:
    void DoWork() override;
    void Begin() override;

private:
    std::unique_ptr<WordSet> allWords;
};

}  // namespace Lexiweave
