/*
 * Checks how ImageResources turns files into sprites: the pixel layout, the caching, and the
 * refusal of bad paths and oversized pictures. Each test has a temporary folder as content root,
 * holding a tiny PNG, a JPEG made from the same pixels and a text file with a picture's extension.
 * Root and cache are reached through static calls and outlast a single test, so both are reset
 * around each one. The size test rewrites the dimensions in the headers of the small files, so no
 * large picture is ever produced.
 */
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
        // Tests reuse the same paths in different folders, so a picture cached by an earlier test
        // could otherwise be returned here.
        ImageResources::ClearCache();
        ContentFolder::SetRoot(content.Path());
        std::filesystem::create_directories(content.Path() / "quiz" / "Images");
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 32, SDL_PIXELFORMAT_RGBA32);
        ASSERT_NE(s, nullptr);
        const uint8_t pixels[2][3][4] = {{{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}},
                                         {{255, 255, 255, 255}, {0, 0, 0, 128}, {0, 0, 0, 0}}};
        // Copied row by row because a surface's pitch may be larger than the 12 bytes that three
        // RGBA pixels take.
        for (int y = 0; y < 2; ++y) std::memcpy(static_cast<uint8_t*>(s->pixels) + y * s->pitch, pixels[y], 12);
        ASSERT_EQ(IMG_SavePNG(s, (content / "quiz/Images/flag.png").c_str()), 0) << IMG_GetError();
        // JPEG is lossy and has no alpha, so the tests compare this picture's size but not its
        // pixels.
        ASSERT_EQ(IMG_SaveJPG(s, (content / "photo.jpg").c_str(), 90), 0) << IMG_GetError();
        SDL_FreeSurface(s);
        content.Write("notes.png", "not a picture");
    }
    void TearDown() override {
        // Runs before the fixture's members are destroyed, so the root stops naming the folder
        // while it still exists.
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
    // Four bytes per pixel with no padding between rows: 2 rows × 3 pixels × 4 = 24 bytes.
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
    // The list has a file that is absent, one that is no picture, two paths that climb out of the
    // content folder and two full paths. The first full path leads to a good picture inside the
    // folder and is refused all the same.
    const std::vector<std::string> paths = {"missing.png", "notes.png", "../outside.png", "quiz/../../outside.png",
                                            content / "quiz/Images/flag.png", "/etc/passwd"};
    for (const std::string& path : paths) {
        TestSupport::LogCapture log;
        EXPECT_FALSE(ImageResources::Exists(path)) << path;
        EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "Exists stays quiet: " << path;
        EXPECT_FALSE(ImageResources::Load(path)) << path;
        // The second try fails again without adding a warning, so a path used every frame does not
        // flood the log.
        EXPECT_FALSE(ImageResources::Load(path)) << path;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << path;
    }
}

TEST_F(ImageResourcesTest, AnEmptyPathIsNoPictureAndNoWarning) {
    TestSupport::LogCapture log;
    EXPECT_FALSE(ImageResources::Load(""));
    EXPECT_FALSE(ImageResources::Exists(""));
    // Counts lines of every level, so this is stricter than the warning counts above.
    EXPECT_EQ(log.Lines().size(), 0u);
}

TEST_F(ImageResourcesTest, ExistsFindsReadablePictures) {
    EXPECT_TRUE(ImageResources::Exists("quiz/Images/flag.png"));
    EXPECT_TRUE(ImageResources::Exists("photo.jpg"));
}

namespace {

// The reflected CRC-32 that PNG uses, one bit at a time. 0u - (crc & 1u) is all ones when the low
// bit is set and zero otherwise, so the polynomial is applied without a branch.
std::uint32_t Crc32(const unsigned char* data, size_t size) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// Overwrites width bytes in place, filling from the last one back, so the string must already
// reach that far. For example, 20000 in two bytes becomes 0x4E, 0x20.
void PutBigEndian(std::string& bytes, size_t at, std::uint32_t value, int width) {
    for (int i = width - 1; i >= 0; --i, value >>= 8) bytes[at + size_t(i)] = char(value & 0xFF);
}

// The picture's bytes with its header declaring another size (a PNG's header checksum made right again).
std::string Declaring(std::string bytes, std::uint32_t width, std::uint32_t height) {
    if (bytes.compare(1, 3, "PNG") == 0) {
        PutBigEndian(bytes, 16, width, 4);
        PutBigEndian(bytes, 20, height, 4);
        // The checksum covers the 17 bytes of chunk type and data from byte 12 on, which include
        // both sizes, so it has to be computed after they are written.
        PutBigEndian(bytes, 29, Crc32(reinterpret_cast<const unsigned char*>(bytes.data()) + 12, 17), 4);
        return bytes;
    }
    // Starts after the two-byte start marker and hops from segment to segment. A segment's length
    // counts its own two bytes but not the marker, hence the extra 2 in each step. The loop
    // condition keeps the furthest byte touched, at + 8, inside the data.
    for (size_t at = 2; at + 9 < bytes.size();) {
        auto type = static_cast<unsigned char>(bytes[at + 1]);
        // Baseline and progressive frame headers. Both store the height before the width, the
        // reverse of PNG.
        if (type == 0xC0 || type == 0xC2) {
            PutBigEndian(bytes, at + 5, height, 2);
            PutBigEndian(bytes, at + 7, width, 2);
            return bytes;
        }
        at += 2 + size_t((static_cast<unsigned char>(bytes[at + 2]) << 8) | static_cast<unsigned char>(bytes[at + 3]));
    }
    ADD_FAILURE() << "no frame header in the JPEG";
    return bytes;
}

}  // namespace

// A small file may declare a picture that takes gigabytes to decode; the
// size in its header is checked before anything is decoded.
TEST_F(ImageResourcesTest, APictureDeclaringMoreThan4096ASideOr16MegapixelsIsRefusedBeforeDecoding) {
    struct Case {
        const char* source;
        std::uint32_t width, height;
    };
    // The thin pictures stay far below 16 megapixels, 4097 × 2 being just 8194 pixels, so the
    // limit on a side must refuse them by itself.
    const Case cases[] = {
        {"quiz/Images/flag.png", 20000, 20000},
        {"quiz/Images/flag.png", 4097, 2},
        {"quiz/Images/flag.png", 2, 4097},
        {"photo.jpg", 20000, 20000},
        {"photo.jpg", 3, 60000},
    };
    for (const Case& c : cases) {
        // Combines the size with the source's last four characters, as in big-4097x2.png. Each
        // case so gets a path of its own and cannot be answered by an earlier case's result.
        std::string name = "big-" + std::to_string(c.width) + "x" + std::to_string(c.height) +
                           std::string(c.source).substr(std::string(c.source).size() - 4);
        SCOPED_TRACE(name);
        content.Write(name, Declaring(content.Read(c.source), c.width, c.height));
        TestSupport::LogCapture log;
        EXPECT_FALSE(ImageResources::Load(name));
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "declares " + std::to_string(c.width) + " x " +
                                                        std::to_string(c.height) + " pixels"));
    }
}
