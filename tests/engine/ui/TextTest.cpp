/*
 * Follows a string on a label through glyph quads, preferred sizes and draw batches, and compares
 * the numbers along the way with what the font reports. Labels are built under a canvas, their
 * mesh is asked for directly or through DrawListBuilder::Build, and the result is held against
 * Font::Get of the same pixel size, whose atlas holds the cells the quads point into. The content
 * root, the system font folder and the text scale are set through static calls, so a test that
 * changes them has to put them back or let its world end.
 */
#include <gtest/gtest.h>

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Font.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextScale.h"
#include "engine/ui/UIRuntime.h"
#include "engine/io/ContentFolder.h"
#include "engine/ui/UiScene.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace Engine;
using namespace UiTest;

namespace {

Text& MakeText(SceneObject& parent, const std::string& text, Vec2 size = {800, 200}, int fontSize = 48) {
    Text& label = MakeBox("Label", parent, size).AddComponent<Text>();
    label.SetFontSize(fontSize);
    label.SetText(text);
    return label;
}

// Starts inside out, so the first vertex replaces all four edges. A mesh without vertices leaves
// left at 1e9 and right at -1e9, not a box of size zero.
struct Box {
    float left = 1e9f, bottom = 1e9f, right = -1e9f, top = -1e9f;
};

Box Bounds(const VertexHelper& mesh) {
    Box b;
    for (const UIVertex& v : mesh.Vertices()) {
        b.left = std::min(b.left, v.position.x);
        b.right = std::max(b.right, v.position.x);
        b.bottom = std::min(b.bottom, v.position.y);
        b.top = std::max(b.top, v.position.y);
    }
    return b;
}

// What SDL_ttf itself says a single glyph advances, at 48 px of the regular font.
int TtfAdvance(char32_t cp) {
    TTF_Font* font = TTF_OpenFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 48);
    // An EXPECT, since gtest's ASSERT macros return without a value and do not compile in a
    // function returning int. If the font fails to open, the null checks below leave the advance
    // at 0.
    EXPECT_NE(font, nullptr);
    int minX, maxX, minY, maxY, advance = 0;
    if (font) TTF_GlyphMetrics32(font, cp, &minX, &maxX, &minY, &maxY, &advance);
    if (font) TTF_CloseFont(font);
    return advance;
}

// Members are built in order of declaration, so the world has to stand above the canvas:
// MakeCanvas is handed no world and counts on one being there already.
class TextTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NE(Font::Get(48), nullptr) << "DejaVu Sans must be installed"; }
    World world;
    SceneObject& canvas = MakeCanvas("Canvas");
};

}  // namespace

TEST_F(TextTest, OneQuadPerVisibleGlyphInTextOrder) {
    Text& label = MakeText(canvas, "ȘARPE ÎN ȚARĂ");
    const VertexHelper& mesh = label.Mesh();
    // Letters are counted by character, though Ș, Î, Ț and Ă take two bytes each in UTF-8. Eleven
    // quads of four corners make 44 vertices, and two triangles apiece make 66 indices.
    ASSERT_EQ(mesh.CurrentVertCount(), 11 * 4);  // 13 letters and spaces, 2 spaces
    ASSERT_EQ(mesh.CurrentIndexCount(), 11 * 6);
    float previousLeft = -1e9f;
    for (int q = 0; q < 11; ++q) {
        const auto& v = mesh.Vertices();
        // Corners run clockwise from the top left. Other tests lean on this order when they read
        // vertex 4 * q as the top-left corner of glyph q.
        const UIVertex &tl = v[size_t(4 * q)], &tr = v[size_t(4 * q + 1)], &br = v[size_t(4 * q + 2)],
                       &bl = v[size_t(4 * q + 3)];
        EXPECT_EQ(tl.position.y, tr.position.y);
        EXPECT_EQ(bl.position.y, br.position.y);
        EXPECT_GT(tl.position.y, bl.position.y);  // y up: the top is above
        EXPECT_EQ(tl.position.x, bl.position.x);
        EXPECT_LT(tl.position.x, tr.position.x);
        EXPECT_GT(tl.position.x, previousLeft);
        previousLeft = tl.position.x;
        EXPECT_LT(tl.uv0.y, bl.uv0.y);  // atlas rows run down
        const uint32_t quad[6] = {0, 1, 2, 2, 3, 0};
        for (int k = 0; k < 6; ++k) EXPECT_EQ(mesh.Indices()[size_t(6 * q + k)], uint32_t(4 * q) + quad[k]);
    }
    EXPECT_EQ(label.MainTexture(), Font::Get(48)->Atlas());
}

TEST_F(TextTest, RomanianAndSpanishLettersHaveTheirOwnInkedGlyphs) {
    Font& font = *Font::Get(48);
    const GlyphInfo question = font.Glyph('?');
    const auto& pixels = font.Atlas()->Pixels();
    const int side = font.Atlas()->Width();
    for (char32_t cp : {0x218, 0x21A, 0x102, 0xC2, 0xCE, 0xF1, 0xBF}) {
        const GlyphInfo g = font.Glyph(cp);
        EXPECT_NE(g.uv, question.uv) << "U+" << std::hex << uint32_t(cp) << " fell back to '?'";
        ASSERT_GT(g.size.x, 0);
        int inked = 0;
        // uv holds the cell's top-left corner as a fraction of the atlas side. The product is
        // rounded because a float may land just under the whole pixel, and truncation would then
        // read one pixel off.
        int x0 = int(std::lround(g.uv.x * float(side))), y0 = int(std::lround(g.uv.y * float(side)));
        // Counts pixels by alpha, the fourth of four bytes. With a side of 1024, pixel x = 2, y =
        // 1 has its alpha at (1024 + 2) * 4 + 3 = 4107.
        for (int y = 0; y < int(g.size.y); ++y)
            for (int x = 0; x < int(g.size.x); ++x)
                inked += pixels[(size_t(y0 + y) * size_t(side) + size_t(x0 + x)) * 4 + 3] > 128;
        EXPECT_GT(inked, 20) << "U+" << std::hex << uint32_t(cp);
    }
    // Ș hangs its comma below the baseline; Â carries its hat above the capitals.
    EXPECT_GT(font.Glyph(0x218).size.y - font.Glyph(0x218).bearing.y, 5);
    // bearing.y is how far the cell's top stands above the baseline, so size.y minus bearing.y, as
    // used for Ș, is how far the cell reaches below it.
    EXPECT_GT(font.Glyph(0xC2).bearing.y, font.Glyph('A').bearing.y);
}

TEST_F(TextTest, PreferredWidthIsWhatTheFontMeasures) {
    Text& label = MakeText(canvas, "");
    EXPECT_EQ(label.PreferredWidth(), 0);
    float previous = 0;
    for (const char* text : {"Ș", "ȘA", "ȘAR", "ȘARPE", "ȘARPE ÎN ȚARĂ"}) {
        label.SetText(text);
        EXPECT_GT(label.PreferredWidth(), previous) << text;
        previous = label.PreferredWidth();
    }
    label.SetText("Ș");
    EXPECT_EQ(label.PreferredWidth(), float(TtfAdvance(0x218)));
    Font& font = *Font::Get(48);
    label.SetText("AV");
    EXPECT_EQ(label.PreferredWidth(), float(TtfAdvance('A') + TtfAdvance('V')) + font.Kerning('A', 'V'));
    EXPECT_LT(font.Kerning('A', 'V'), 0);  // the pair the font tucks together
    label.SetText("UNU\nDOUĂ\nTREI");
    EXPECT_EQ(label.PreferredWidth(), font.MeasureWidth("DOUĂ"));
    EXPECT_EQ(label.PreferredHeight(), 3 * font.LineHeight());
}

TEST_F(TextTest, AlignmentPlacesTheTextAtTheChosenAnchor) {
    // Inside an 800 × 200 rectangle centred on the pivot.
    const Rect r{-400, -100, 800, 200};
    for (int a = 0; a < 9; ++a) {
        Text& label = MakeText(canvas, "Lume");
        label.SetAlignment(TextAnchor(a));
        Box b = Bounds(label.Mesh());
        // Anchors are numbered row by row from the upper left: 5 gives column 5 % 3 = 2, right,
        // and row 5 / 3 = 1, middle. Reordering TextAnchor would break the cast above.
        const int column = a % 3, row = a / 3;
        SCOPED_TRACE("anchor " + std::to_string(a));
        // The ink starts or ends a few pixels in from the pen (side bearings).
        const float measured[3] = {b.left, (b.left + b.right) / 2, b.right};
        const float expected[3] = {r.x, r.Center().x, r.XMax()};
        EXPECT_NEAR(measured[column], expected[column], 6);
        Font& font = *Font::Get(48);
        // Baselines are worked out from the line box: its top touches the rectangle's top, or lies
        // half a line height above the centre, and the baseline is one ascent lower. In the bottom
        // row Descent is a negative number, so subtracting it lifts the baseline above the lower
        // edge.
        float baseline = row == 0 ? r.YMax() - font.Ascent()
                                  : (row == 1 ? r.Center().y + font.LineHeight() / 2 - font.Ascent()
                                              : r.y - font.Descent());
        // "Lume" has no descender: its ink sits on the baseline.
        EXPECT_NEAR(b.bottom, baseline, 1.5f);
        EXPECT_LE(b.top, r.YMax() + 0.5f);
        EXPECT_GE(b.bottom, r.y);
        label.Owner().SetActive(false);
    }
}

TEST_F(TextTest, LineBreaksAndWrapping) {
    Font& font = *Font::Get(48);
    Text& label = MakeText(canvas, "UNU\nDOI");
    label.SetAlignment(TextAnchor::UpperLeft);
    label.SetLineSpacing(1.5f);
    const auto& v = label.Mesh().Vertices();
    ASSERT_EQ(v.size(), 6u * 4);
    // The baselines under the first 'U' and the 'D' are one line advance apart.
    float firstBaseline = v[0].position.y - font.Glyph('U').bearing.y;
    float secondBaseline = v[12].position.y - font.Glyph('D').bearing.y;
    EXPECT_NEAR(firstBaseline - secondBaseline, 1.5f * font.LineHeight(), 0.01f);
    // Spacing stretches the step between lines, not the last line itself: 1.5 + 1 = 2.5 line
    // heights.
    EXPECT_EQ(label.PreferredHeight(), font.LineHeight() * 2.5f);

    // Wrapped at the space that would overflow the width, whole words kept.
    label.SetLineSpacing(1);
    label.SetText("ȘARPE ÎN ȚARĂ");
    label.SetWrap(true);
    label.Transform().SetSizeDelta({font.MeasureWidth("ȘARPE ÎN") + 2, 300});
    EXPECT_EQ(label.PreferredHeight(), 2 * font.LineHeight());
    const VertexHelper& wrapped = label.Mesh();
    ASSERT_EQ(wrapped.CurrentVertCount(), 11 * 4);
    float firstLineTop = wrapped.Vertices()[0].position.y;
    // Quads 0 to 4 are ȘARPE and 5 and 6 are ÎN, so 7 is Ț. Tops are compared, and the two letters
    // may differ in height, hence the bearing difference beside the line height.
    EXPECT_EQ(wrapped.Vertices()[7 * 4].position.y, firstLineTop - font.LineHeight() + (font.Glyph(0x21A).bearing.y - font.Glyph(0x218).bearing.y));
    EXPECT_LT(wrapped.Vertices()[7 * 4].position.x, wrapped.Vertices()[6 * 4].position.x);  // Ț starts the second line

    // A word wider than the rectangle breaks between letters, none lost.
    label.SetText("ABCDEFGHIJ");
    label.Transform().SetSizeDelta({font.MeasureWidth("ABCD") + 1, 300});
    EXPECT_EQ(label.PreferredHeight(), 3 * font.LineHeight());
    EXPECT_EQ(label.Mesh().CurrentVertCount(), 10 * 4);
    EXPECT_LE(Bounds(label.Mesh()).right, label.Transform().GetRect().XMax() + 1);
}

TEST_F(TextTest, NewGlyphsUpdateTheAtlasAndAFullAtlasRebuildsTheTexts) {
    std::shared_ptr<Font> big = Font::Get(400, true);
    ASSERT_NE(big, nullptr);
    Text& label = MakeText(canvas, "Ab", {800, 600}, 400);
    label.SetBold(true);
    // Taken before the mesh is built, because glyphs are drawn into the atlas when the mesh first
    // needs them. Asking for Mesh() earlier would leave nothing for the next check to see.
    uint64_t version = big->Atlas()->Version();
    (void)label.Mesh();
    EXPECT_GT(big->Atlas()->Version(), version);  // glyphs drawn in, to be uploaded again
    uint64_t generation = big->Generation();
    label.PrepareForDraw({1, 1});
    EXPECT_FALSE(label.VerticesDirty());

    // Letters of 400 px fill a 2048 × 2048 atlas after a few dozen.
    for (char32_t cp = 'C'; cp <= 'Z' && big->Generation() == generation; ++cp) big->Glyph(cp);
    for (char32_t cp = 'a'; cp <= 'z' && big->Generation() == generation; ++cp) big->Glyph(cp);
    ASSERT_GT(big->Generation(), generation);
    // Here the label notices that the generation has moved on: PrepareForDraw marks the vertices
    // dirty, and the next Mesh() builds them again with new uvs. Vertices kept from before would
    // point at cells of the old atlas.
    label.PrepareForDraw({1, 1});
    EXPECT_TRUE(label.VerticesDirty());
    (void)label.Mesh();
    // Rebuilt from the fresh atlas: its glyph uvs are current again.
    EXPECT_EQ(label.Mesh().Vertices()[0].uv0.x, big->Glyph('A').uv.x);
    EXPECT_EQ(label.Mesh().Vertices()[0].uv0.y, big->Glyph('A').uv.y);
}

TEST_F(TextTest, LabelsOfOneFontDrawInOneBatch) {
    MakeText(canvas, "UNU");
    MakeText(canvas, "DOI");
    DrawList list;
    DrawListBuilder::Build(world, list);
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].texture, Font::Get(48)->Atlas().get());
    // Two labels of three letters: 6 quads of 6 indices, 36 in all, merged because both sample the
    // same atlas.
    EXPECT_EQ(list.batches[0].indexCount, 6u * 6);
}

// The player's larger text: labels draw larger by the world's text scale,
// while the screen is open, and a box sized from its label makes room; a
// letter whose cell sizes it opts out and keeps its size.
TEST_F(TextTest, TheTextScaleGrowsLabelsAndTheBoxesSizedFromThem) {
    UIRuntime ui{world};
    Text& caption = MakeText(canvas, "ȘARPE");
    Text& letter = MakeText(canvas, "Ș");
    letter.SetScalesWithReading(false);
    Text& fitted = MakeText(canvas, "ȘARPE", {10, 10});
    auto& fitter = fitted.Owner().AddComponent<ContentSizeFitter>();
    fitter.horizontalFit = fitter.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    DrawList list;
    // Within a frame the step comes before the draw list is built, so a change the build makes to
    // a label can reach the layout no sooner than the next step. Two frames after a change of
    // scale leave room for that.
    auto frame = [&] {
        world.Step(1 / 60.f);
        DrawListBuilder::Build(world, list);
    };
    frame();
    const float width = caption.PreferredWidth(), letterWidth = letter.PreferredWidth();
    const Box ink = Bounds(caption.Mesh());
    const Vec2 box = fitted.Transform().Size();
    ASSERT_NEAR(box.x, width, 1);

    TextScale::SetFactor(1.5f);
    frame();
    frame();
    EXPECT_EQ(caption.DrawnSize(), 72);
    EXPECT_EQ(caption.FontSize(), 48);  // what the label was given stays as it was
    EXPECT_NEAR(caption.PreferredWidth(), 1.5f * width, 0.03f * width);
    const Box larger = Bounds(caption.Mesh());
    EXPECT_NEAR(larger.top - larger.bottom, 1.5f * (ink.top - ink.bottom), 2);
    EXPECT_EQ(letter.DrawnSize(), 48);
    EXPECT_EQ(letter.PreferredWidth(), letterWidth);
    EXPECT_NEAR(fitted.Transform().Size().x, 1.5f * box.x, 0.03f * box.x);
    EXPECT_NEAR(fitted.Transform().Size().y, 1.5f * box.y, 0.03f * box.y);

    TextScale::SetFactor(1);
    frame();
    frame();
    // Exact equality: the drawn size is derived from the given 48 and not from the last scaled
    // size, so nothing drifts on the way up and back.
    EXPECT_EQ(caption.PreferredWidth(), width);
    EXPECT_NEAR(fitted.Transform().Size().x, box.x, 1);
}

TEST(TextScale, IsEachWorldsOwnAndKeepsToItsBounds) {
    EXPECT_EQ(TextScale::Factor(), 1);  // no world
    TestSupport::LogCapture log;
    {
        World first;
        TextScale::SetFactor(1.25f);
        EXPECT_EQ(TextScale::Factor(), 1.25f);
        World second;  // the current world now
        EXPECT_EQ(TextScale::Factor(), 1);
    }
    EXPECT_FALSE(log.Contains(LogLevel::Warning, "text scale"));
    World world;
    // Requests out of range are pulled to the nearer bound and reported. NAN is neither below nor
    // above a bound, as ordered comparisons with it are false, so a plain two-sided comparison
    // would let it through; it has to end at kMin.
    const struct {
        float asked, kept;
    } cases[] = {{3, TextScale::kMax}, {0.5f, TextScale::kMin}, {-1, TextScale::kMin}, {NAN, TextScale::kMin}};
    for (const auto& c : cases) {
        log.Clear();
        TextScale::SetFactor(c.asked);
        EXPECT_EQ(TextScale::Factor(), c.kept) << c.asked;
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "text scale")) << c.asked;
    }
}

TEST(TextWithoutFont, NoFontFileMeansOneErrorAndNoTextRatherThanACrash) {
    TestSupport::TempDir empty;
    // Content root and system font folder are both pointed at an empty folder. They are
    // process-wide, so this test uses EXPECT throughout: an ASSERT would return early and leave
    // later tests without fonts.
    ContentFolder::SetRoot(empty.Path());
    Font::SetSystemFontFolder(empty.Path());
    {
        TestSupport::LogCapture log;
        World world;
        SceneObject& canvas = MakeCanvas("Canvas");
        Text& label = MakeText(canvas, "ȘARPE");
        Text& bold = MakeText(canvas, "ÎN");
        bold.SetBold(true);
        EXPECT_EQ(Font::Get(48), nullptr);
        EXPECT_EQ(label.Mesh().CurrentVertCount(), 0);
        EXPECT_EQ(bold.Mesh().CurrentVertCount(), 0);
        EXPECT_EQ(label.PreferredWidth(), 0);
        EXPECT_EQ(label.MainTexture(), nullptr);
        MakeImage("Panel", canvas, {10, 10});
        DrawList list;
        DrawListBuilder::Build(world, list);
        EXPECT_EQ(list.batches.size(), 1u);  // the panel still draws
        EXPECT_EQ(log.Count(LogLevel::Error), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "No font file found"));
    }
    ContentFolder::SetRoot({});
    Font::SetSystemFontFolder("/usr/share/fonts/truetype/dejavu");
    EXPECT_NE(Font::Get(48), nullptr);
}

TEST(TextOnAScaledCanvas, GlyphsAreDrawnAtTheirScreenSizeAndLaidOutInLocalUnits) {
    World world;
    world.SetScreenSize({540, 960});  // the canvas is drawn at half size
    SceneObject& canvas = MakeCanvas("Canvas");
    Text& label = MakeText(canvas, "ȘARPE", {800, 200}, 48);
    ASSERT_NE(Font::Get(24), nullptr);
    const float unscaledWidth = Font::Get(48)->MeasureWidth("ȘARPE");

    DrawList list;
    DrawListBuilder::Build(world, list);
    EXPECT_EQ(label.RasterSize(), 24);
    EXPECT_EQ(label.MainTexture(), Font::Get(24)->Atlas());
    ASSERT_EQ(list.batches.size(), 1u);
    EXPECT_EQ(list.batches[0].texture, Font::Get(24)->Atlas().get());
    // Local sizes stay those of a 48 px font, give or take the hinting of the small one.
    EXPECT_EQ(label.PreferredWidth(), Font::Get(24)->MeasureWidth("ȘARPE") * 2);
    EXPECT_NEAR(label.PreferredWidth(), unscaledWidth, 0.05f * unscaledWidth);
    // On screen a glyph is as tall as the 24 px font draws it.
    const auto& v = list.vertices;
    // In the draw list y runs down, unlike in a label's mesh: corner 3, bottom left, has the
    // larger y, so it comes first in the subtraction.
    EXPECT_NEAR(v[3].position.y - v[0].position.y, Font::Get(24)->Glyph(0x218).size.y, 1e-3f);

    world.SetScreenSize({1080, 1920});
    // This test takes no world step, so the canvas is told by hand to take up the new screen size
    // before drawing.
    canvas.GetComponent<Canvas>()->UpdatePlacement();
    DrawListBuilder::Build(world, list);
    EXPECT_EQ(label.RasterSize(), 48);
    EXPECT_EQ(list.batches[0].texture, Font::Get(48)->Atlas().get());
}

TEST(FontAtlas, GrowsWhenFullAndKeepsTheGlyphsItHas) {
    std::shared_ptr<Font> font = Font::Get(20);
    ASSERT_NE(font, nullptr);
    // Copies out a glyph's alpha bytes. Glyph has to be asked before the atlas is read, since it
    // may draw into the atlas or enlarge it; the uv, width and height used below must belong to
    // the same state.
    auto inkOf = [&](char32_t cp) {
        const GlyphInfo g = font->Glyph(cp);
        const Texture& atlas = *font->Atlas();
        int x0 = int(std::lround(g.uv.x * float(atlas.Width()))), y0 = int(std::lround(g.uv.y * float(atlas.Height())));
        std::vector<uint8_t> ink;
        for (int y = 0; y < int(g.size.y); ++y)
            for (int x = 0; x < int(g.size.x); ++x)
                ink.push_back(atlas.Pixels()[(size_t(y0 + y) * size_t(atlas.Width()) + size_t(x0 + x)) * 4 + 3]);
        return ink;
    };
    const std::vector<uint8_t> before = inkOf(0x218);
    const int side = font->Atlas()->Width();
    const uint64_t generation = font->Generation();
    for (char32_t cp = 0x100; cp < 0x250 && font->Atlas()->Width() == side; ++cp) font->Glyph(cp);
    ASSERT_EQ(font->Atlas()->Width(), 2 * side);
    EXPECT_EQ(font->Generation(), generation + 1);
    // The uvs are fractions of a side that has doubled, so the pixels are compared instead. The
    // generation still moves by one, which tells labels holding old uvs to rebuild.
    EXPECT_EQ(inkOf(0x218), before);
}
