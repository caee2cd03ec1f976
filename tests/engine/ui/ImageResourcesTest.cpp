#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/io/ContentFolder.h"
#include "engine/ui/Texture.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Engine;

namespace {

// A content folder of its own holding a 3 × 2 picture: red, green, blue on
// top; white, half-transparent black, clear below.
class ImageResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ImageResources::ClearCache();
        ContentFolder::SetRoot(content.Path());
        std::filesystem::create_directories(content.Path() / "quiz" / "Images");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        const uint8_t pixels[2][3][4] = {{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
                                         {{255, 255, 255, 255}, {0, 0, 0, 128}, {0, 0, 0, 0}}};
        for (int y = 0; y < 2; ++y) std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, pixels[y], 12);
        ASSERT_EQ(IMG_SavePNG(s, (content / "quiz/Images/flag.png").c_str()), 0) << IMG_GetError();
        ASSERT_EQ(IMG_SaveJPG(s, (content / "photo.jpg").c_str(), 90), 0) << IMG_GetError();
        SDL_FreeSurface(s);
        content.Write("notes.png", "not a picture");
    }
    void TearDown() override {
        ContentFolder::SetRoot({});
        ImageResources::ClearCache();
    }
    TestSupport::TempDir content;
};

}  // namespace

TEST_F(ImageResourcesTest, LoadsAPngAsRgbaRowsFromTheTop) {
    TestSupport::LogCapture log;
    Sprite sprite = ImageResources::Load("quiz/Images/flag.png");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite.path, "quiz/Images/flag.png");
    EXPECT_EQ(sprite.Size(), (Vec2{3, 2}));
    const std::vector<uint8_t> expected = {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255,
                                           255, 255, 255, 255, 0, 0, 0, 128, 0, 0, 0, 0};
    EXPECT_EQ(sprite.texture->Pixels(), expected);
    EXPECT_EQ(ImageResources::Load("quiz/Images/flag.png").texture, sprite.texture);  // loaded once
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);

    Sprite photo = ImageResources::Load("photo.jpg");
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo.Size(), (Vec2{3, 2}));
}

TEST_F(ImageResourcesTest, BadPathsGiveAnEmptySpriteAndOneWarning) {
    const std::vector<std::string> paths = {"missing.png", "notes.png", "../outside.png", "quiz/../../outside.png",
                                            content / "quiz/Images/flag.png", "/etc/passwd"};
    for (const std::string& path : paths) {
        TestSupport::LogCapture log;
        EXPECT_FALSE(ImageResources::Exists(path)) << path;
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "Exists stays quiet: " << path;
        EXPECT_FALSE(ImageResources::Load(path)) << path;
        EXPECT_FALSE(ImageResources::Load(path)) << path;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << path;
    }
}

TEST_F(ImageResourcesTest, AnEmptyPathIsNoPictureAndNoWarning) {
    TestSupport::LogCapture log;
    EXPECT_FALSE(ImageResources::Load(""));
    EXPECT_FALSE(ImageResources::Exists(""));
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(ImageResourcesTest, ExistsFindsReadablePictures) {
    EXPECT_TRUE(ImageResources::Exists("quiz/Images/flag.png"));
    EXPECT_TRUE(ImageResources::Exists("photo.jpg"));
}
