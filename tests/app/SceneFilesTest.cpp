#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/QuizSceneParts.h"
#include "app/WordArt.h"
#include "engine/core/World.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SceneFile.h"
#include "engine/ui/UIRuntime.h"
#include "platform/Captions.h"
#include "support/LogCapture.h"

using namespace Engine;

namespace {

std::vector<std::string> ShippedSceneFiles() {
    std::vector<std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder::Root() / "scenes"))
        if (entry.path().extension() == ".json") files.push_back("scenes/" + entry.path().filename().string());
    return files;
}

void CaptionKeys(const SceneNode& node, std::vector<std::string>& keys) {
    if (!node.caption.empty()) keys.push_back(node.caption);
    for (const SceneNode& child : node.children) CaptionKeys(child, keys);
}

// The quiz's screens are built into a language root by the quiz's own builder.
bool QuizScreen(const std::string& file) { return file.rfind("scenes/quiz-", 0) == 0; }

}  // namespace

// Every shipped screen reads without a problem, builds with kinds the game
// knows, and every caption it names has a text in every language: a typo in a
// key would otherwise show the key itself on screen.
TEST(SceneFiles, EveryShippedScreenReadsBuildsAndHasItsCaptions) {
    Platform::Captions::Forget();  // each missing caption is logged afresh
    World world;
    UIRuntime ui{world};
    SceneBuilder builder = Lexiweave::App::WordArt::ArtBuilder();  // the word game's screens draw its art
    builder.Hold("quiz");
    builder.Hold("canQuit");
    const std::vector<std::string> files = ShippedSceneFiles();
    ASSERT_FALSE(files.empty());
    for (const std::string& file : files) {
        TestSupport::LogCapture log;
        std::optional<SceneNode> root = SceneFile::Read(file);
        ASSERT_TRUE(root.has_value()) << file;
        if (QuizScreen(file)) {
            SceneObject& languageRoot = SceneObject::Create("EnglishQuiz");
            Lexiweave::App::BuildQuizScene(Lexiweave::App::QuizSceneBuilder("en"), file, languageRoot);
            world.DestroyImmediate(languageRoot);
        } else {
            // A screen is a root or sits in a canvas; a list entry sits in its list.
            SceneObject& canvas = SceneObject::Create("Canvas");
            canvas.AddComponent<Canvas>();
            SceneObject& built = builder.Build(*root, root->kind == "canvas" ? nullptr : &canvas);
            if (&built != &canvas && !built.Parent()) world.DestroyImmediate(built);
            world.DestroyImmediate(canvas);
        }
        std::vector<std::string> keys;
        CaptionKeys(*root, keys);
        for (const char* language : {"ro", "en", "es"}) {
            Device::SetLanguageOverride(language);
            for (const std::string& key : keys) EXPECT_NE(Platform::Caption(key), key) << file << " in " << language;
        }
        Device::SetLanguageOverride("");
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << file << (log.Lines().empty() ? "" : ": " + log.Lines()[0].text);
    }
}
