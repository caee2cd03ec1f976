/*
 * Builds the levels of several packs in stages: gather wheels, make a pool of boards for each word
 * count, deal the pools out to packs, then put each pack's boards in a playable order. The list of
 * wheels and the tally of word uses pass from one pool to the next, so each pool works with what
 * the earlier ones left. The history is consulted for every board placed and grows with each one,
 * so the choice of a level depends on all those before it. All chance comes from the caller's
 * random engine, so changing the order or number of draws changes the levels that come out.
 */
#include "ClimbBuilder.h"

#include "CatalogueRules.h"
#include "Text.h"

#include <algorithm>
#include <functional>
#include <cstdio>

namespace Levels {

namespace {

// Gives words with the same letters the same key, so anagrams count as one wheel. Sorting code
// points and not bytes keeps letters such as Ă, two bytes in UTF-8, whole.
std::u32string SortedLetters(const std::string& word)
{
    std::u32string letters = Text::ToCodePoints(word);
    std::sort(letters.begin(), letters.end());
    return letters;
}

std::vector<std::string> SortedWords(const Level& level)
{
    std::vector<std::string> words;
    for (const LevelWord& word : level.words)
        words.push_back(word.word);
    std::sort(words.begin(), words.end());
    return words;
}

double MeanLength(const Level& level)
{
    std::size_t letters = 0;
    for (const LevelWord& word : level.words)
        letters += Text::LetterCount(word.word);
    return level.words.empty() ? 0 : static_cast<double>(letters) / static_cast<double>(level.words.size());
}

// The mean of the levels' means, the same figure as `wordLength` in CatalogueRules::DifficultyOf,
// which is what later decides whether a pack got easier.
double MeanLength(std::vector<Level>::const_iterator begin, std::vector<Level>::const_iterator end)
{
    double sum = 0;
    for (auto it = begin; it != end; ++it)
        sum += MeanLength(*it);
    return begin == end ? 0 : sum / static_cast<double>(end - begin);
}

// Boards of more than one in this many spare, so that the packs take
// those with the longest words.
constexpr std::size_t SpareShare = 1;
// The letters tried as the one more on a shorter word's wheel.
constexpr char32_t ExtraLetters[] = U"AEIOUĂÂÎRNTLSCMDP";

}  // namespace

void LevelHistory::Add(const Level& level)
{
    wordSets.insert(SortedWords(level));
    wheels.insert(SortedLetters(level.letters));
    // `levels.size()` is the new level's index only until the level is added, so this comes before
    // the `push_back` below.
    for (const LevelWord& word : level.words)
        wordUses[word.word].push_back(levels.size());
    levels.push_back(level);
}

// An identical set of words is refused at any distance, a merely similar board only within the
// last 29 levels, and a shared word only within the last 4. The distances agree with those of
// CheckRepeats and CheckWordSpread.
bool LevelHistory::FitsNext(const Level& level) const
{
    if (wordSets.contains(SortedWords(level)))
        return false;
    // The smaller of the two keeps the unsigned start below from wrapping while the history is
    // short. With 100 levels, those at 71 to 99 are compared.
    const std::size_t recent = std::min(levels.size(), CatalogueRules::RepeatDistance - 1);
    for (std::size_t i = levels.size() - recent; i < levels.size(); ++i)
        if (CatalogueRules::TooAlike(levels[i], level))
            return false;
    for (const LevelWord& word : level.words) {
        const auto at = wordUses.find(word.word);
        if (at != wordUses.end() && levels.size() - at->second.back() < CatalogueRules::WordGap)
            return false;
    }
    return true;
}

// The word list and the random engine are held by reference, so both must outlive the builder.
ClimbBuilder::ClimbBuilder(const WordList& commonWords, std::mt19937& random, std::size_t wheel)
    : commonWords(commonWords)
    , random(random)
    , wheel(wheel)
    , generator(commonWords, random)
{
}

// Returns the wheels in reverse order of preference, because Boards takes them from the back.
// Though const, it advances the shared random engine.
std::vector<std::string> ClimbBuilder::Wheels(const LevelHistory& history) const
{
    std::vector<std::string> wheels;
    // A copy that starts with the wheels already played and also collects those chosen here, so no
    // set of letters is offered twice.
    std::set<std::u32string> seen = history.wheels;
    for (const std::string& word : commonWords.Words())
        if (Text::LetterCount(word) == wheel && seen.insert(SortedLetters(word)).second)
            wheels.push_back(word);
    std::vector<std::u32string> words32;
    for (const std::string& word : commonWords.Words())
        if (Text::LetterCount(word) >= 3)
            words32.push_back(Text::ToCodePoints(word));
    // Each shorter word gives the two wheels, one letter more, that spell
    // the most common words; the second best are taken last.
    std::vector<std::string> seconds;
    for (const std::string& word : commonWords.Words()) {
        // Adding 1 to the count, instead of taking 1 from `wheel`, avoids unsigned wrapping.
        if (Text::LetterCount(word) + 1 != wheel)
            continue;
        std::vector<std::pair<std::size_t, std::u32string>> grown;
        // The view ends before the array's terminating zero, which a loop over the array itself
        // would try as a letter.
        for (char32_t letter : std::u32string_view(ExtraLetters)) {
            std::u32string letters = Text::ToCodePoints(word) + letter;
            std::sort(letters.begin(), letters.end());
            // Only looked up, not inserted: a wheel that is not among the best two here can still
            // be chosen by way of another word.
            if (seen.contains(letters))
                continue;
            std::size_t count = 0;
            for (const std::u32string& candidate : words32)
                count += Text::SpelledFrom(candidate, letters) ? 1 : 0;
            grown.emplace_back(count, letters);
        }
        // A stable sort settles ties by the order of `ExtraLetters`, so the result does not depend
        // on the library's sorting.
        std::stable_sort(grown.begin(), grown.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        for (std::size_t k = 0; k < grown.size() && k < 2; ++k)
            if (seen.insert(grown[k].second).second)
                (k == 0 ? wheels : seconds).push_back(Text::ToUtf8(grown[k].second));
    }
    // Boards take wheels from the back.
    std::shuffle(wheels.begin(), wheels.end(), random);
    std::shuffle(seconds.begin(), seconds.end(), random);
    // The second-best wheels end up in front, where they are reached only after the others are
    // used up.
    seconds.insert(seconds.end(), wheels.begin(), wheels.end());
    return seconds;
}

// Makes up to `count` boards, one per wheel at most, and may return fewer when the wheels run out,
// which the caller has to check. Used wheels leave the list and the rest stay for the next call.
// `uses` counts the words of every board made, including spare ones that may not be played.
std::vector<Level> ClimbBuilder::Boards(std::vector<std::string>& wheels, std::size_t words, std::size_t count,
                                        std::map<std::string, std::size_t>& uses)
{
    LevelGenerator::Request request;
    request.type = Level::Type::Grid;
    request.minWords = words;
    request.maxWords = words;
    // Integer division: a wheel of 5 or 6 letters gives 2 coins, one of 7 gives 3.
    request.gridCoins = 1 + static_cast<int>(wheel - 3) / 2;
    std::vector<Level> boards;
    std::set<std::vector<std::string>> wordSets;
    std::vector<std::string> unused;  // wheels that give no such board, left for other pools
    while (boards.size() < count && !wheels.empty()) {
        // Rebuilt for each wheel, since the board just made may have brought a word to its limit.
        request.avoid.clear();
        for (const auto& [word, n] : uses)
            if (n >= CatalogueRules::MostLevelsPerWord)
                request.avoid.insert(word);
        std::string reason;
        auto level = generator.FromLetters(wheels.back(), request, reason);
        // The set of words is recorded only if there is a level. A repeat of an earlier board in
        // this pool also sends its wheel to `unused`.
        if (!level || !wordSets.insert(SortedWords(*level)).second) {
            unused.push_back(wheels.back());
            wheels.pop_back();
            continue;
        }
        wheels.pop_back();
        for (const LevelWord& word : level->words)
            ++uses[word.word];
        boards.push_back(std::move(*level));
    }
    // Reversed to restore the order: wheels A, B, C are tried as C, B, A and go back as A, B, C.
    wheels.insert(wheels.end(), unused.rbegin(), unused.rend());
    return boards;
}

// Keeps the id, the letters and the words' text; the other fields of each new word stay at their
// defaults. One word drawn at random awards coins, so the grid must have at least one word.
Level ClimbBuilder::AsList(const Level& grid)
{
    Level list;
    list.id = grid.id;
    list.type = static_cast<int>(Level::Type::List);
    list.letters = grid.letters;
    for (const LevelWord& word : grid.words) {
        LevelWord entry;
        entry.word = word.word;
        list.words.push_back(std::move(entry));
    }
    list.words[PortableBelow(random, list.words.size())].awardCoins = true;
    return list;
}

bool ClimbBuilder::Play(std::vector<Level> boards, bool (*listAt)(std::size_t), LevelHistory& history, std::string& error)
{
    // Of the boards that may come next, the one whose words the others ask
    // for most goes first, so that the last few boards are not left sharing
    // a word they cannot put apart.
    std::map<std::string, std::size_t> asked;
    for (const Level& level : boards)
        for (const LevelWord& word : level.words)
            ++asked[word.word];
    while (!boards.empty()) {
        const std::size_t index = history.levels.size();
        auto next = boards.end();
        std::size_t nextScore = 0;
        for (auto it = boards.begin(); it != boards.end(); ++it) {
            // Starts at 1 so that a board sharing no words can still beat the initial best of 0. A
            // word that is on this board and two others adds 2.
            std::size_t score = 1;
            for (const LevelWord& word : it->words)
                score += asked[word.word] - 1;
            // The strict comparison lets the earliest of equal boards win, which keeps the
            // caller's shortest-first order among them. Checking the score first also spares the
            // slower history test.
            if (score > nextScore && history.FitsNext(*it)) {
                next = it;
                nextScore = score;
            }
        }
        // Levels already placed stay in `history`, so after a failure it holds part of the climb.
        if (next == boards.end()) {
            error = "no board left keeps the rules at level " + std::to_string(index + 1);
            return false;
        }
        // From here on the counts cover only the boards still waiting. This must come before the
        // erase, which invalidates `next`.
        for (const LevelWord& word : next->words)
            --asked[word.word];
        Level level = listAt(index) ? AsList(*next) : *next;
        boards.erase(next);
        char id[16];
        // Numbering goes on from the history: with 300 levels there, the next is "lvl-301". Lower
        // numbers are padded to three digits.
        std::snprintf(id, sizeof id, "lvl-%03zu", index + 1);
        level.id = id;
        history.Add(level);
    }
    return true;
}

std::vector<std::vector<Level>> ClimbBuilder::Split(std::vector<Level> pool, const std::vector<std::size_t>& sizes,
                                                    double ceiling)
{
    // The boards with the longest words whose mean is no more than the
    // ceiling, dealt in turn to the packs (there and back), so that the
    // packs' means are close; the pack with the lowest mean plays first.
    const auto longer = [](const Level& a, const Level& b) { return MeanLength(a) > MeanLength(b); };
    std::stable_sort(pool.begin(), pool.end(), longer);
    std::size_t need = 0;
    for (std::size_t size : sizes)
        need += size;
    std::size_t next = 0;
    const auto window = [&] { return MeanLength(pool.cbegin() + static_cast<std::ptrdiff_t>(next),
                                                 pool.cbegin() + static_cast<std::ptrdiff_t>(next + need)); };
    // Slides a window of `need` boards down the sorted pool until its mean is within the ceiling.
    // The last full window is taken whatever its mean, so the packs are still filled.
    while (next + need < pool.size() && window() > ceiling)
        ++next;
    std::vector<std::vector<Level>> packs(sizes.size());
    const std::size_t end = std::min(pool.size(), next + need);
    for (std::size_t round = 0; next < end; ++round) {
        bool dealt = false;
        for (std::size_t k = 0; k < packs.size() && next < end; ++k) {
            // Odd rounds go backwards to even out the packs. Means of 6.0, 5.8, 5.6 and 5.4 dealt
            // to two packs give 6.0 with 5.4 and 5.8 with 5.6, both averaging 5.7.
            const std::size_t p = round % 2 == 0 ? k : packs.size() - 1 - k;
            if (packs[p].size() < sizes[p]) {
                packs[p].push_back(std::move(pool[next++]));
                dealt = true;
            }
        }
        if (!dealt)
            break;
    }
    std::stable_sort(packs.begin(), packs.end(), [](const std::vector<Level>& a, const std::vector<Level>& b) {
        return MeanLength(a.cbegin(), a.cend()) < MeanLength(b.cbegin(), b.cend());
    });
    return packs;
}

bool ClimbBuilder::Build(const std::vector<Pack>& packs, bool (*listAt)(std::size_t), LevelHistory& history,
                         std::string& error)
{
    std::vector<std::string> wheels = Wheels(history);
    // Starts from the levels already in the history, so the limit on a word's uses covers the
    // whole catalogue and not just the new packs.
    std::map<std::string, std::size_t> uses;
    for (const auto& [word, at] : history.wordUses)
        uses[word] = at.size();
    // The packs that ask for the same number of words share one pool of
    // boards; the fullest boards are made first, while every wheel is there.
    std::map<std::size_t, std::vector<std::size_t>, std::greater<>> sizes;
    for (const Pack& pack : packs)
        sizes[pack.words].push_back(pack.levels);
    std::map<std::size_t, std::vector<std::vector<Level>>> dealt;
    // The starting value is far above any real mean word length, so the first group is in effect
    // not limited.
    double ceiling = 99;  // the lowest pack mean of the fuller boards, which play later
    for (const auto& [words, counts] : sizes) {
        std::size_t need = 0;
        for (std::size_t count : counts)
            need += count;
        // With a share of 1 this asks for twice the need: 200 boards for 100 levels. Having fewer
        // spares is accepted, having fewer than `need` is not.
        std::vector<Level> pool = Boards(wheels, words, need + need / SpareShare, uses);
        if (pool.size() < need) {
            error = "only " + std::to_string(pool.size()) + " boards of " + std::to_string(words) + " words, "
                    + std::to_string(need) + " wanted";
            return false;
        }
        dealt[words] = Split(std::move(pool), counts, ceiling);
        // Split puts the pack with the lowest mean first, so its mean is the most that the next
        // group, with fewer words, may reach. This relies on `packs` listing the smaller word
        // counts first.
        ceiling = MeanLength(dealt[words].front().cbegin(), dealt[words].front().cend());
    }
    // Counts the packs already served for each word count, so packs asking for the same number
    // receive theirs in order of rising mean.
    std::map<std::size_t, std::size_t> taken;
    for (const Pack& pack : packs) {
        std::vector<Level>& boards = dealt[pack.words][taken[pack.words]++];
        // Fewest words first, so the packs before play the shortest.
        std::stable_sort(boards.begin(), boards.end(), [](const Level& a, const Level& b) { return MeanLength(a) < MeanLength(b); });
        if (!Play(std::move(boards), listAt, history, error))
            return false;
    }
    return true;
}

}  // namespace Levels
