#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string>

#include "app/QuizScenes.h"
#include "app/Scenes.h"
#include "engine/core/World.h"

// Every level file shipped under content/quiz/<language>/ has its scene, and
// every scene its file in each language: a level added to the content but
// not to the scenes would never be played, and the other way round it would
// open empty.

namespace Lexiweave::App {

TEST(QuizLevelCount, TheScenesBuildEveryShippedLevelAtItsBuildIndex) {
    namespace fs = std::filesystem;
    const std::regex levelFile("level([1-9][0-9]*)\\.xml");
    for (const char* language : {"en", "ro", "es"}) {
        SCOPED_TRACE(language);
        int highest = 0;
        int files = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(LX_SOURCE_CONTENT_DIR) / "quiz" / language)) {
            std::smatch match;
            const std::string name = entry.path().filename().string();
            if (!std::regex_match(name, match, levelFile)) continue;
            ++files;
            highest = std::max(highest, std::stoi(match[1].str()));
        }
        EXPECT_EQ(files, highest) << "level files are numbered 1 to n without a gap";
        EXPECT_EQ(kQuizLevelCount, files);
    }

    Engine::World world;
    RegisterScenes(world);
    for (int level = 1; level <= kQuizLevelCount; ++level)
        EXPECT_EQ(world.Scenes().BuildIndexOf(QuizLevelName(level)), level);
}

}  // namespace Lexiweave::App
