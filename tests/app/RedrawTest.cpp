// The renderer draws again only where the frame changed and keeps the rest
// of the last frame. That must not change a single pixel: every main screen
// of the game, running for a while (animations, a finger dragging across the
// wheel, a popup counting up, a quiz timer), is drawn by a renderer that
// keeps its last frame and by one that draws everything every frame, into
// two pictures that are compared byte for byte after every frame.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "app/QuizScenes.h"
#include "app/Scenes.h"
#include "engine/backend/sdl/SdlOffscreenTarget.h"
#include "engine/backend/sdl/SdlRenderer.h"
#include "engine/core/World.h"
#include "engine/io/DataFolder.h"
#include "engine/io/Device.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/UIRuntime.h"
#include "platform/ScreenService.h"
#include "support/TempDir.h"
#include "word/field/LetterWheel.h"
#include "word/game/GameController.h"
#include "word/menus/UIController.h"
#include "word/model/LevelData.h"
#include "word/model/WordData.h"

namespace Lexiweave::App {
namespace {

using namespace Engine;
constexpr float kFrame = 1.0f / 60;

struct RedrawTest : ::testing::TestWithParam<const char*> {
    TestSupport::TempDir data;
    World world;
    UIRuntime ui{world};
    std::vector<Vec2> drag;  // the finger's path on the game screen, one point a frame
    size_t dragAt = 0;

    RedrawTest() {
        DataFolder::SetRoot(data.Path());
        Device::SetLanguageOverride("en");
        world.SetScreenSize({540, 960});
        SceneOptions options;
        options.advertsAvailable = false;
        RegisterScenes(world, options);
    }
    ~RedrawTest() override {
        world.DestroyImmediate(world.ActiveSceneRoot());
        Device::SetLanguageOverride("");
        DataFolder::SetRoot({});
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i) world.Step(kFrame);
    }
    // Brings the screen up as a player would; the frames after it are compared.
    void Open(const std::string& name) {
        if (name == "Hub") return world.Scenes().LoadImmediate("Hub");
        if (name == "QuizQuestion") return world.Scenes().LoadImmediate(QuizLevelName(1));
        world.Scenes().LoadImmediate("Main_Grid");
        Steps(2);
        GameController* game = GameController::Instance();
        UIController* menus = UIController::Instance();
        Platform::ScreenService* screens = Platform::ScreenService::Instance();
        ASSERT_TRUE(game && menus && screens);
        if (name == "PackList") screens->Show("pack");
        if (name == "LevelList") menus->OnCategorySelected(&game->packInfos[0], 0);
        if (name != "GameDrag" && name != "LevelComplete") return;
        menus->OnMainScreenPlayClicked();
        Steps(60);
        if (name == "LevelComplete") {
            for (const WordData& word : game->CurrentActiveLevel()->levelData->Words()) game->OnWordSelected(word.Word());
            return;
        }
        SceneObject* wheelObject = world.Find("Canvas/Screens/game/LetterWheel");
        LetterWheel* wheel = wheelObject ? wheelObject->GetComponent<LetterWheel>() : nullptr;
        ASSERT_TRUE(wheel && wheel->LetterUIs().size() >= 2);
        const auto& letters = wheel->LetterUIs();
        Vec2 a = letters[0].Get()->Transform().WorldPosition(), b = letters[1].Get()->Transform().WorldPosition();
        Vec2 c = letters[2 % letters.size()].Get()->Transform().WorldPosition();
        world.GetInput().PushPointer({PointerEvent::Kind::Down, 1, a, true});
        // Across to the second letter, on towards the third, and back.
        for (int k = 1; k <= 8; ++k) drag.push_back(a + (b - a) * (float(k) / 8));
        for (int k = 0; k < 60; ++k) drag.push_back(b + (c - b) * (0.5f - 0.45f * std::cos(float(k) * 0.21f)));
    }
    void Next() {
        if (!drag.empty()) {
            world.GetInput().PushPointer({PointerEvent::Kind::Move, 1, drag[dragAt], true});
            dragAt = (dragAt + 1) % drag.size();
        }
        world.Step(kFrame);
    }
};

TEST_P(RedrawTest, KeepingTheLastFrameChangesNoPixel) {
    Open(GetParam());
    SdlOffscreenTarget kept, full;
    std::string error;
    ASSERT_TRUE(kept.Create(540, 960, error)) << error;
    ASSERT_TRUE(full.Create(540, 960, error)) << error;
    SdlRenderer keeping(kept.Renderer()), redrawing(full.Renderer());
    redrawing.SetKeepLastFrame(false);
    DrawList list;
    const size_t bytes = size_t(kept.Surface()->pitch) * size_t(kept.Surface()->h);
    int reused = 0, clipped = 0;
    for (int frame = 0; frame < 80; ++frame) {
        Next();
        DrawListBuilder::Build(world, list);
        ASSERT_TRUE(keeping.Render(list));
        ASSERT_TRUE(redrawing.Render(list));
        reused += keeping.RedrawnShare() < 1;
        clipped += keeping.RedrawnShare() > 0 && keeping.RedrawnShare() < 1;
        if (std::memcmp(kept.Surface()->pixels, full.Surface()->pixels, bytes) != 0) {
            int x = 0, y = 0;
            for (y = 0; y < 960; ++y)
                for (x = 0; x < 540; ++x)
                    if (kept.PixelAt(x, y) != full.PixelAt(x, y)) goto found;
        found:
            FAIL() << "frame " << frame << " differs first at (" << x << ", " << y << "): " << std::hex
                   << kept.PixelAt(x, y) << " instead of " << full.PixelAt(x, y) << " (redrawn "
                   << keeping.RedrawnShare() << ")";
        }
    }
    EXPECT_GT(reused, 0) << "no frame reused the last one: the comparison proves nothing";
    // These move while they are shown: some frames draw part of the picture again.
    const std::string name = GetParam();
    if (name == "GameDrag" || name == "LevelList" || name == "LevelComplete") {
        EXPECT_GT(clipped, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryMainScreen, RedrawTest,
                         ::testing::Values("Hub", "Home", "PackList", "LevelList", "GameDrag", "LevelComplete",
                                           "QuizQuestion"));

}  // namespace
}  // namespace Lexiweave::App
