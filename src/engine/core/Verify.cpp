#include "engine/core/Verify.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"

namespace Engine {

void VerifyFailed(const char* condition, const char* what, const char* file, int line) {
    // To stderr even when a test has taken the log: the process ends here.
    Log::SetSink(nullptr);
    Log::Error(std::string("LX_VERIFY failed: ") + what + " (" + condition + ") at " + file + ":" + std::to_string(line));
    std::abort();
}

}  // namespace Engine
