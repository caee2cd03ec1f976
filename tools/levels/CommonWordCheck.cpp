/*
 * Tests each common word on its own for length, capitals, spelling and its place in the dictionary
 * and deny-list, so one word can bring several problems.
 */
#include "CommonWordCheck.h"

#include "Text.h"

namespace Levels {

void CheckCommonWords(const WordList& commonWords, const WordList& dictionary, const std::string& file, Problems& problems,
                      const WordList* deny)
{
    if (commonWords.Empty())
        problems.push_back({file, "", "the common-word list is empty"});
    for (const std::string& word : commonWords.Words()) {
        const std::size_t length = Text::LetterCount(word);
        if (length < 3 || length > 7)
            problems.push_back({file, word, std::to_string(length) + " letters, not 3 to 7"});
        if (Text::ToUpper(word) != word)
            problems.push_back({file, word, "not all capitals"});
        // Looks for the UTF-8 bytes of the two capital cedilla letters.
        if (word.find("\xC5\x9E") != std::string::npos || word.find("\xC5\xA2") != std::string::npos)
            problems.push_back({file, word, "spelled with a cedilla Ş or Ţ instead of comma-below Ș or Ț"});
        // Both lists are searched in lower case, while common words are kept in capitals.
        if (!dictionary.Contains(Text::ToLower(word)))
            problems.push_back({file, word, "not in the dictionary"});
        // The deny-list is optional; null skips this test.
        if (deny && deny->Contains(Text::ToLower(word)))
            problems.push_back({file, word, "on the deny-list (a vulgar word, slur or insult)"});
    }
}

}  // namespace Levels
