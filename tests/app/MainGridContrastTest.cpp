// Text on the pack list and the level list stays readable, locked entries
// included: at least 4.5 : 1 between a text's colour and what lies under it
// (WCAG AA), computed from the colours the scene builds. Under a picture
// (the backgrounds) anything may show, so a text must hold over black and
// over white there.

#include <gtest/gtest.h>

#include <cmath>

#include "MainGridPlaying.h"
#include "app/WordTemplates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"

using namespace Engine;

namespace Lexiweave::App {
namespace {

double Linear(double c) { return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4); }
double Luminance(Color c) { return 0.2126 * Linear(c.r) + 0.7152 * Linear(c.g) + 0.0722 * Linear(c.b); }
double Ratio(Color a, Color b) {
    double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
Color Over(Color top, Color under) {
    auto mix = [&](float t, float u) { return t * top.a + u * (1 - top.a); };
    return {mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b), 1};
}

struct DrawnText {
    std::string path;  // for messages: the text and its object's names
    double ratio;
};

struct MainGridContrast : MainGridPlaying {
    // The lowest contrast of every text under `screen` that is showing, at three points along its middle.
    std::vector<DrawnText> TextsOf(SceneObject& screen) {
        struct Drawn {
            Graphic* graphic;
            Color color;  // as drawn: its colour × material × tint, alpha × its groups'
        };
        std::vector<Drawn> order;
        ForEachGraphicInDrawOrder(world, [&](const GraphicInDrawOrder& g) {
            Color c = g.graphic.GetColor(), m = g.graphic.DrawnMaterialColor();
            order.push_back({&g.graphic, {c.r * m.r, c.g * m.g, c.b * m.b, c.a * m.a * g.groupAlpha}});
        });
        std::vector<DrawnText> texts;
        for (size_t i = 0; i < order.size(); ++i) {
            auto* text = dynamic_cast<Text*>(order[i].graphic);
            if (!text || text->GetText().empty() || !IsUnder(text->Owner(), screen)) continue;
            const RectTransform& t = text->Owner().Transform();
            Rect r = t.GetRect();
            double worst = 1e9;
            for (float along : {0.15f, 0.5f, 0.85f}) {
                Vec2 point = t.LocalToWorld().Apply({r.x + r.width * along, r.y + r.height / 2});
                // What is drawn there before the text, over black and over white where a picture shows.
                Color onBlack{0, 0, 0, 1}, onWhite{1, 1, 1, 1};
                for (size_t k = 0; k < i; ++k) {
                    Graphic& g = *order[k].graphic;
                    if (dynamic_cast<Text*>(&g) || !g.HitTest(g.Owner().Transform().WorldToLocal(point))) continue;
                    auto* image = dynamic_cast<Image*>(&g);
                    if (image && image->GetSprite()) {  // a picture: anything may show
                        onBlack = {0, 0, 0, 1};
                        onWhite = {1, 1, 1, 1};
                        continue;
                    }
                    onBlack = Over(order[k].color, onBlack);
                    onWhite = Over(order[k].color, onWhite);
                }
                for (Color under : {onBlack, onWhite})
                    worst = std::min(worst, Ratio(Over(order[i].color, under), under));
            }
            texts.push_back({Path(text->Owner()) + " \"" + text->GetText() + "\"", worst});
        }
        return texts;
    }
    static bool IsUnder(const SceneObject& o, const SceneObject& root) {
        for (const SceneObject* p = &o; p; p = p->Parent())
            if (p == &root) return true;
        return false;
    }
    static std::string Path(const SceneObject& o) {
        std::string path = o.Name();
        for (const SceneObject* p = o.Parent(); p && p->Parent(); p = p->Parent()) path = p->Name() + "/" + path;
        return path;
    }
    // Every text of the pack entries (with their categories) or of the level tiles at `listPath`.
    void ExpectReadable(const std::string& listPath, size_t atLeast) {
        SceneObject* screen = world.Find(listPath);
        ASSERT_NE(screen, nullptr) << listPath;
        std::vector<DrawnText> texts = TextsOf(*screen);
        EXPECT_GE(texts.size(), atLeast) << listPath;
        for (const DrawnText& t : texts) EXPECT_GE(t.ratio, 4.5) << t.path;
    }
};

// A new player: the first pack open, the other packs and the first pack's later categories locked,
// and in the first category every level after the first locked.
TEST_F(MainGridContrast, PackCategoryAndLevelTextsKeepAAContrastLockedOrNot) {
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    Tap("Canvas/Screens/home/PacksButton");
    Wait(0.6f);
    ExpectReadable("Canvas/Screens/pack/PackList", 3 + 2 * 12);
    Tap("Canvas/Screens/pack/PackList/Pack/Categories/Category");
    Wait(0.6f);
    ExpectReadable("Canvas/Screens/level/LevelList", 25);
}

// A level tile's number keeps clear of the tile's rounded corners, the five-digit
// numbers of a large catalogue included: its drawn width stays within the
// tile less 12 units a side, and a short caption keeps its authored size.
TEST_F(MainGridContrast, LevelTileCaptionsStayClearOfTheTilesCorners) {
    SceneOptions options;
    options.advertsAvailable = false;
    Open(options);
    Tap("Canvas/Screens/home/PacksButton");
    Wait(0.6f);
    Tap("Canvas/Screens/pack/PackList/Pack/Categories/Category");
    Wait(0.6f);
    SceneObject* name = world.Find("Canvas/Screens/level/LevelList/Level/Name");
    ASSERT_NE(name, nullptr);
    auto* text = name->GetComponent<Text>();
    ASSERT_NE(text, nullptr);
    const int authored = text->FontSize();
    const float limit = name->Parent()->Transform().SizeDelta().x - 2 * 12;
    for (const char* caption : {"1", "25", "999", "1000", "10000"}) {
        text->SetText(caption);
        Wait(0.05f);
        const float scale = text->GetCanvas() ? text->GetCanvas()->ScaleFactor() : 1;
        const int raster = std::max(1, int(std::lround(float(text->FontSize()) * scale)));
        auto font = Font::Get(raster, text->Bold());
        ASSERT_TRUE(font);
        const float width = font->MeasureWidth(caption) * float(text->FontSize()) / float(raster);
        EXPECT_LE(width, limit) << caption;
        if (std::string(caption).size() <= 4) {
            EXPECT_EQ(text->FontSize(), authored) << caption;
        }
    }
}

}  // namespace
}  // namespace Lexiweave::App
