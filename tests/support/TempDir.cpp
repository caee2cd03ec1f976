#include "support/TempDir.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace TestSupport {

namespace {
// Whatever a test leaves to the real data folder (a scene's last save written
// after its fixture let go of its own folder, say) lands in one folder of
// this test process instead of the user's, where it would be read back by
// other runs' tests.
struct ProcessDataFolder {
    std::filesystem::path path;
    pid_t owner = getpid();
    ProcessDataFolder() {
        if (std::getenv("LEXIWEAVE_DATA_DIR")) return;
        std::string pattern = (std::filesystem::temp_directory_path() / "lx-test-data-XXXXXX").string();
        if (const char* made = mkdtemp(pattern.data())) {
            path = made;
            setenv("LEXIWEAVE_DATA_DIR", made, 0);
        }
    }
    ~ProcessDataFolder() {
        std::error_code ec;
        if (!path.empty() && getpid() == owner) std::filesystem::remove_all(path, ec);
    }
} processDataFolder;
}  // namespace

TempDir::TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "lx-test-XXXXXX").string();
    char* made = mkdtemp(pattern.data());
    path_ = made ? std::filesystem::path(made) : std::filesystem::temp_directory_path();
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

std::string TempDir::Write(const std::string& name, const std::string& contents) const {
    auto p = path_ / name;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << contents;
    return p.string();
}

std::string TempDir::Read(const std::string& name) const {
    std::ifstream in(path_ / name, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace TestSupport
