#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>

#include "platform/Culture.h"
#include "word/model/LoadExtraWordsWorker.h"
#include "word/model/WordSet.h"
#include "word/model/Worker.h"

using Lexiweave::LoadExtraWordsWorker;
using Lexiweave::WordSet;
using Lexiweave::Worker;

namespace {

std::unique_ptr<WordSet> Load(std::string text) {
    LoadExtraWordsWorker worker;
    worker.wordFileContents = std::move(text);
    worker.Run();
    return worker.TakeWords();
}

}  // namespace

TEST(ExtraWords, CapitalsLineEndsAndSpacesReadAsOneWordEach) {
    Platform::Culture::SetLocale("ro");
    auto words = Load("MARE\r\nmare\n  sare \t");
    ASSERT_TRUE(words);
    EXPECT_EQ(words->Size(), 2u);
    EXPECT_TRUE(words->Contains("mare"));
    EXPECT_TRUE(words->Contains("sare"));
    EXPECT_FALSE(words->Contains("MARE"));
    EXPECT_FALSE(words->Contains(" sare"));
    EXPECT_FALSE(words->Contains(""));
}

TEST(ExtraWords, EachLineIsCleanedAndLowerCased) {
    Platform::Culture::SetLocale("ro");
    struct Case {
        const char* line;
        const char* word;
    } cases[] = {
        {"ȘARPE", "șarpe"},
        {"ȚARĂ\r", "țară"},
        {"ma\rre", "mare"},                          // a carriage return inside the line goes too
        {"\xC2\xA0" "îți\xE2\x80\x83", "îți"},       // Unicode spaces at the ends
        {"İNCĂ", "i\xCC\x87" "ncă"},                 // lower case one byte longer than the line
        {"Aachen", "aachen"},
        {"ab cd", "ab cd"},                          // inner spaces stay
        {"mâine", "mâine"},                          // already lower-case: kept as it is
        {"Mâine", "mâine"},
        {"mÂINE", "mâine"},
        {"straße", "straße"},
        {"în\xC2\xA0" "doi", "în\xC2\xA0" "doi"},   // inner Unicode spaces stay too
        {"w\xC2\x85", "w"},                          // next line (U+0085) is a space
        {"\xC7\x85" "a", "\xC7\x86" "a"},            // title-case ǅ
        {"\xE1\xB8\x80", "\xE1\xB8\x81"},            // a three-byte capital
        {"a\xE2\x80\x83" "b", "a\xE2\x80\x83" "b"}, // a three-byte space inside
        {"ΟΔΟΣ", "οδος"},                            // final sigma, by its place in the word
        {"ab\xC4", "ab\xEF\xBF\xBD"},               // malformed bytes read as U+FFFD
        {"a\xC4x", "a\xEF\xBF\xBDx"},
        {"\xC0\xAF", "\xEF\xBF\xBD\xEF\xBF\xBD"},   // an overlong form, one per byte
        {"\xEF\xBF\xBD", "\xEF\xBF\xBD"},
    };
    // Each line alone, first and last in a longer text, so the in-place
    // rewrite is exercised with and without room to spare.
    for (const Case& c : cases) {
        for (std::string text : {std::string(c.line), std::string(c.line) + "\n  x  \n  y  ",
                                 std::string("  x  \n  y  \n") + c.line}) {
            auto words = Load(text);
            ASSERT_TRUE(words);
            EXPECT_TRUE(words->Contains(c.word)) << c.line << " in [" << text << "]";
            EXPECT_EQ(words->Size(), text.size() == std::string(c.line).size() ? 1u : 3u) << text;
        }
    }
}

TEST(ExtraWords, EmptyLinesAddTheEmptyWordOnly) {
    struct Case {
        const char* text;
        size_t size;
        bool empty;
    } cases[] = {
        {"", 1, true},
        {"a\n", 2, true},
        {"a\n\r\n b", 3, true},
        {"a\nb", 2, false},
    };
    for (const Case& c : cases) {
        auto words = Load(c.text);
        ASSERT_TRUE(words);
        EXPECT_EQ(words->Size(), c.size) << c.text;
        EXPECT_EQ(words->Contains(""), c.empty) << c.text;
    }
}

// İ lower-cases to two characters, so its word no longer fits where its
// line was and is stored after the others: once, beside the same word
// written in small letters, and beside the empty word a final line feed adds.
TEST(ExtraWords, WordsLongerOnceLowerCasedAreStoredOnce) {
    Platform::Culture::SetLocale("ro");
    const std::string lower = "i\xCC\x87" "ncă";
    struct Case {
        std::string text;
        size_t size;
    } cases[] = {
        {"İNCĂ\nİNCĂ", 1},
        {lower + "\nİNCĂ\n" + "İNCĂ", 1},
        {"İNCĂ\n" + lower, 1},
        {"İNCĂ\n", 2},
        {"İNCĂ\nx\nİNCĂ\nx", 2},
    };
    for (const Case& c : cases) {
        auto words = Load(c.text);
        ASSERT_TRUE(words);
        EXPECT_EQ(words->Size(), c.size) << c.text;
        EXPECT_TRUE(words->Contains(lower)) << c.text;
        EXPECT_FALSE(words->Contains("İNCĂ")) << c.text;
        EXPECT_EQ(words->Contains(""), c.size == 2 && c.text.back() == '\n') << c.text;
        EXPECT_EQ(words->Contains("x"), c.size == 2 && c.text.back() == 'x') << c.text;
    }
}

TEST(WordSet, RepeatsAndPrefixesAreTold) {
    WordSet words("mare\nma\nmar\nmare\nmarea\nma\nșarpe");
    EXPECT_EQ(words.Size(), 5u);
    for (const char* w : {"mare", "ma", "mar", "marea", "șarpe"}) EXPECT_TRUE(words.Contains(w)) << w;
    for (const char* w : {"m", "mareaa", "are", "șarp", "", "mare\nma"}) EXPECT_FALSE(words.Contains(w)) << w;
    EXPECT_FALSE(WordSet().Contains("mare"));

    // A thousand words, other words, then the first thousand again: repeats
    // are found across the batches the set is built in, and squeezing them
    // out moves no word over one still to be read.
    std::string text;
    for (int round = 0; round < 3; ++round)
        for (int i = 0; i < 1000; ++i) text += "w" + std::to_string(i * 7919 % 1000) + (round == 1 ? "x" : "") + "\n";
    text.pop_back();
    WordSet many(text);
    EXPECT_EQ(many.Size(), 2000u);
    for (int i = 0; i < 1000; ++i) {
        EXPECT_TRUE(many.Contains("w" + std::to_string(i))) << i;
        EXPECT_TRUE(many.Contains("w" + std::to_string(i) + "x")) << i;
    }
    EXPECT_FALSE(many.Contains("w1000"));
}

namespace {

// Counts its passes and asks to stop after the third.
class CountingWorker : public Worker {
public:
    int begins = 0, passes = 0, stoppedCalls = 0;
    bool stoppedSeenDuringWork = false;

protected:
    void Begin() override { ++begins; }
    void DoWork() override {
        stoppedSeenDuringWork |= Stopped();
        if (++passes == 3) Stop();
    }
};

}  // namespace

TEST(Worker, StoppedOnlyAfterTheLastPassAndForGood) {
    CountingWorker worker;
    worker.OnStopped = [&] {
        ++worker.stoppedCalls;
        EXPECT_TRUE(worker.Stopped());
    };
    EXPECT_FALSE(worker.Stopped());
    EXPECT_FALSE(worker.Stopping());
    worker.Run();
    EXPECT_EQ(worker.begins, 1);
    EXPECT_EQ(worker.passes, 3);
    EXPECT_FALSE(worker.stoppedSeenDuringWork);
    EXPECT_TRUE(worker.Stopped());
    EXPECT_EQ(worker.stoppedCalls, 1);
    worker.Stop();
    EXPECT_TRUE(worker.Stopped());
    EXPECT_EQ(worker.Progress(), 0.0f);
}

TEST(ExtraWords, NothingToTakeBeforeTheWorkerHasStopped) {
    LoadExtraWordsWorker worker;
    worker.wordFileContents = "mare";
    EXPECT_EQ(worker.TakeWords(), nullptr);
    worker.Run();
    auto words = worker.TakeWords();
    ASSERT_TRUE(words);
    EXPECT_TRUE(words->Contains("mare"));
    EXPECT_EQ(worker.TakeWords(), nullptr);  // moved out, once
}

// The game's way: a thread runs the loader while the main thread polls.
TEST(ExtraWords, LoadedOnAThreadAndHandedOver) {
    Platform::Culture::SetLocale("ro");
    std::string text;
    const int count = 50000;
    for (int i = 0; i < count; ++i) text += (i % 2 ? "ȘARPE" : "cuvânt") + std::to_string(i) + "\r\n";
    LoadExtraWordsWorker worker;
    worker.wordFileContents = std::move(text);
    std::atomic<int> stoppedCalls{0};
    std::thread::id mainThread = std::this_thread::get_id(), stoppedOn;
    worker.OnStopped = [&] {
        stoppedOn = std::this_thread::get_id();
        ++stoppedCalls;
    };
    std::thread loader([&worker] { worker.Run(); });
    std::unique_ptr<WordSet> words;
    while (!words) {
        if (worker.Stopped()) words = worker.TakeWords();
        else std::this_thread::yield();
    }
    loader.join();
    EXPECT_EQ(stoppedCalls.load(), 1);
    EXPECT_NE(stoppedOn, mainThread);
    EXPECT_EQ(words->Size(), size_t(count) + 1);  // and the empty word after the last line feed
    EXPECT_TRUE(words->Contains("șarpe1"));
    EXPECT_TRUE(words->Contains("cuvânt49998"));
    EXPECT_FALSE(words->Contains("ȘARPE1"));
}
