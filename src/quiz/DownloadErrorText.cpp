#include "quiz/DownloadErrorText.h"

namespace Brainfair {

std::string DownloadErrorText(std::string_view description) {
    if (description.find("404") != std::string_view::npos) return "Question list can't be found (404)";
    if (description.find("Host Not Found") != std::string_view::npos) return "Internet connection problem";
    if (description.find("Failed") != std::string_view::npos) return "Question list can't be found";
    return std::string(description);
}

}  // namespace Brainfair
