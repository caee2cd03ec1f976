// Question files come with the game and, later, from the network: any bytes
// must read without a crash, and a picture name from the file may only ever
// be looked up inside the pictures folder.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/io/RelativePath.h"
#include "quiz/QuestionXmlReader.h"
#include "support/FuzzCheck.h"
#include "support/QuietLog.h"

namespace {

bool InsidePictures(const std::string& path) {
    return path.rfind("Images/", 0) == 0 && Engine::RelativePath::StaysInside(path) &&
           path.find('\\') == std::string::npos;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Fuzz::QuietLog();
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Brainfair::QuestionXmlReader reader(4, [](const std::string& path) {
        LX_FUZZ_CHECK(InsidePictures(path));
        return path.size() % 2 == 0;  // some pictures exist, some do not
    });
    Brainfair::QuestionLoadResult result = reader.Read(text);
    if (result.Succeeded()) LX_FUZZ_CHECK(result.questions.has_value());
    if (result.questions)
        for (const auto& question : *result.questions)
            if (!question.image.empty()) LX_FUZZ_CHECK(InsidePictures(question.image));
    return 0;
}
