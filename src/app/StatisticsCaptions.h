#pragma once
// The captions of the statistics panels, by key ("stats.title"), in the
// language a game plays in: the word game's Romanian, or the quiz's "ro",
// "en" or "es" (English for any other code). A key with no caption is logged
// and shown as the key itself.

#include <string>
#include <string_view>

namespace Lexiweave::App {

std::string StatisticsCaption(std::string_view key, std::string_view language);

}  // namespace Lexiweave::App
