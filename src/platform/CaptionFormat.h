#pragma once
// Captions joined from authored words by a positional format string, so a
// language can put the words in its own order: "{2} {1} {0}" with
// ("7", "NIVEL", "JOACĂ") reads "JOACĂ NIVEL 7". A "{N}" with no value N
// stays as written. The values are put in as they are: braces inside a value
// are never read as a place for another value.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace Platform {

std::string FormatCaption(std::string_view format, std::initializer_list<std::string> values);

// The items as a sentence lists them: "A", "A and B", "A, B and C", with the
// language's own `comma` (", ") and `conjunction` (" and ", " și ", " y ").
std::string JoinList(const std::vector<std::string>& items, std::string_view comma, std::string_view conjunction);

}  // namespace Platform
