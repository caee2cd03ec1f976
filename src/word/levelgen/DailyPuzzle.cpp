#include "word/levelgen/DailyPuzzle.h"

#include "word/levelgen/LevelGenerator.h"
#include "word/levelgen/Text.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <iterator>
#include <string_view>
#include <mutex>
#include <random>
#include <set>
#include <vector>

namespace Levels {

namespace {

constexpr std::size_t SmallestWheel = 6;
constexpr std::size_t LargestWheel = 7;
constexpr std::u32string_view ExtraLetters = U"AEIOUĂ";
// A wheel plays a day only when it spells this many common words, so that a
// board of the fewest words fits on it whatever the day's draws.
constexpr std::size_t WordsSpelled = 9;
constexpr std::size_t ListDaysOutOf = 5;  // one day in five, on average, is a list
constexpr std::size_t ListMostWords = 8;
constexpr int DrawsTried = 32;            // the day's draws, should one not fit the board
// Fixes the order the wheels come in, so that changing it reshuffles every day.
constexpr std::uint32_t WheelOrderSeed = 20270102u;

std::uint32_t Mix(std::uint32_t x)
{
    x ^= 0x9E3779B9u;
    x ^= x >> 16;
    x *= 0x7FEB352Du;
    x ^= x >> 15;
    x *= 0x846CA68Bu;
    x ^= x >> 16;
    return x;
}

std::uint32_t SeedFor(const CalendarDate& date, int attempt)
{
    // A fixed mix of the date's digits: nearby dates give unrelated seeds.
    return Mix(static_cast<std::uint32_t>(date.year * 10000 + date.month * 100 + date.day) + static_cast<std::uint32_t>(attempt) * 0x01000193u);
}

// A letter from `letters` picked by the word's own bytes (FNV-1a), the same
// on every device.
char32_t LetterFor(const std::string& word, std::u32string_view letters)
{
    std::uint32_t hash = 2166136261u;
    for (unsigned char byte : word)
        hash = (hash ^ byte) * 16777619u;
    return letters[hash % letters.size()];
}

// How many of each letter a word has, and which letters, for a quick test
// of whether a wheel spells it (the days' wheels are made on the device).
struct LetterCounts {
    std::array<std::uint8_t, 32> count{};
    std::uint32_t present = 0;

    explicit LetterCounts(std::u32string_view letters)
    {
        static constexpr std::u32string_view Romanian = U"ĂÂÎȘȚ";
        for (char32_t c : letters) {
            std::size_t bin = 31;  // any other letter
            if (c >= U'A' && c <= U'Z')
                bin = c - U'A';
            else if (const std::size_t at = Romanian.find(c); at != std::u32string_view::npos)
                bin = 26 + at;
            ++count[bin];
            present |= 1u << bin;
        }
    }

    bool Spells(const LetterCounts& word) const
    {
        if ((word.present & ~present) != 0)
            return false;
        for (std::size_t i = 0; i < count.size(); ++i)
            if (word.count[i] > count[i])
                return false;
        return true;
    }
};

// The letters `words` need between them (each as often as the word that
// needs it most), sorted.
std::u32string LettersNeeded(const std::vector<std::u32string>& words)
{
    std::u32string needed;
    for (std::u32string letters : words) {
        std::sort(letters.begin(), letters.end());
        std::u32string both;
        std::set_union(needed.begin(), needed.end(), letters.begin(), letters.end(), std::back_inserter(both));
        needed = std::move(both);
    }
    return needed;
}

// Whether the board's words, between them, need every letter of the wheel.
bool NeedsEveryLetter(const Level& level)
{
    std::u32string wheel = Text::ToCodePoints(level.letters);
    std::sort(wheel.begin(), wheel.end());
    std::vector<std::u32string> words;
    for (const LevelWord& word : level.words)
        words.push_back(Text::ToCodePoints(word.word));
    return LettersNeeded(words) == wheel;
}

// The days' wheels: each common word of five or six letters with one vowel
// more, when that spells enough common words and is no common word's set of
// letters, once each, in a fixed shuffled order. The days take them in
// turn, so a wheel comes back only after all the others. A catalogue level
// plays a common word's letters, or asks for more words than a day does,
// so a day whose board needs every letter of its wheel is never one.
std::vector<std::string> MakeWheels(const WordList& commonWords)
{
    std::vector<std::u32string> words;
    std::vector<LetterCounts> wordCounts;
    std::set<std::u32string> commonLetters;
    for (const std::string& word : commonWords.Words()) {
        std::u32string letters = Text::ToCodePoints(word);
        if (letters.size() >= 3) {
            words.push_back(letters);
            wordCounts.emplace_back(letters);
        }
        std::sort(letters.begin(), letters.end());
        commonLetters.insert(letters);
    }
    std::vector<std::string> wheels;
    std::set<std::u32string> seen;
    for (const std::string& word : commonWords.Words()) {
        const std::size_t size = Text::LetterCount(word) + 1;
        if (size < SmallestWheel || size > LargestWheel)
            continue;
        std::u32string letters = Text::ToCodePoints(word) + LetterFor(word, ExtraLetters);
        std::sort(letters.begin(), letters.end());
        if (commonLetters.contains(letters) || !seen.insert(letters).second)
            continue;
        const LetterCounts wheel(letters);
        std::vector<std::u32string> spelled;
        for (std::size_t w = 0; w < words.size(); ++w)
            if (words[w].size() <= letters.size() && wheel.Spells(wordCounts[w]))
                spelled.push_back(words[w]);
        if (spelled.size() < WordsSpelled)
            continue;
        // The board takes the longest words first: those as long as the
        // fewest words' shortest must need every letter.
        std::stable_sort(spelled.begin(), spelled.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
        const std::size_t shortest = spelled[DailyPuzzle::FewestWords - 1].size();
        spelled.erase(std::find_if(spelled.begin(), spelled.end(), [&](const auto& w) { return w.size() < shortest; }), spelled.end());
        if (LettersNeeded(spelled) == letters)
            wheels.push_back(Text::ToUtf8(letters));
    }
    std::mt19937 random(WheelOrderSeed);
    for (std::size_t i = wheels.size(); i > 1; --i)
        std::swap(wheels[i - 1], wheels[PortableBelow(random, i)]);
    return wheels;
}

// The wheels of the list, made once per list (the shipped list every day).
std::vector<std::string> WheelsOf(const WordList& commonWords)
{
    static std::mutex lock;
    static std::size_t madeFor = 0;
    static std::vector<std::string> wheels;
    std::size_t fingerprint = commonWords.Words().size();
    for (const std::string& word : commonWords.Words())
        fingerprint = fingerprint * 1099511628211u ^ std::hash<std::string>{}(word);
    std::lock_guard<std::mutex> hold(lock);
    if (madeFor != fingerprint || wheels.empty()) {
        wheels = MakeWheels(commonWords);
        madeFor = fingerprint;
    }
    return wheels;
}

}  // namespace

std::size_t DailyPuzzle::CycleDays(const WordList& commonWords)
{
    return WheelsOf(commonWords).size();
}

std::optional<Level> DailyPuzzle::For(const CalendarDate& date, const WordList& commonWords, std::string& error)
{
    const std::vector<std::string> wheels = WheelsOf(commonWords);
    if (wheels.empty()) {
        error = "no wheel of six or seven letters spells enough common words for " + date.ToString();
        return std::nullopt;
    }
    const long long days = static_cast<long long>(wheels.size());
    const std::string& wheel = wheels[static_cast<std::size_t>(((date.DayNumber() % days) + days) % days)];
    for (int attempt = 0; attempt < DrawsTried; ++attempt) {
        std::mt19937 random(SeedFor(date, attempt));
        LevelGenerator generator(commonWords, random, LevelGenerator::Draws::Portable);
        const bool list = PortableBelow(random, ListDaysOutOf) == 0;
        LevelGenerator::Request request;
        request.type = list ? Level::Type::List : Level::Type::Grid;
        request.minWords = FewestWords;
        request.maxWords = list ? ListMostWords : MostWords;
        request.gridCoins = 2;
        request.id = IdFor(date);
        std::string reason;
        auto level = generator.FromLetters(wheel, request, reason);
        if (level && NeedsEveryLetter(*level))
            return level;
    }
    error = "the letters " + wheel + " give no board of " + std::to_string(FewestWords) + " words for " + date.ToString();
    return std::nullopt;
}

}  // namespace Levels
