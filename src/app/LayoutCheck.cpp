#include "app/LayoutCheck.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/DrawOrder.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace Lexiweave::App::LayoutCheck {

using namespace Engine;

namespace {

struct Box {
    float x0, y0, x1, y1;  // screen pixels, y up
    float Width() const { return x1 - x0; }
    float Height() const { return y1 - y0; }
};

struct Item {
    const SceneObject* object;
    Box box;
    bool text;
    std::string name;
    Box laidOut{};  // a text's own rectangle, where its glyphs were meant to go
};

Box Through(const Matrix2D& m, float x0, float y0, float x1, float y1) {
    Box b{1e9f, 1e9f, -1e9f, -1e9f};
    for (Vec2 p : {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x0, y1}, Vec2{x1, y1}}) {
        const Vec2 s = m.Apply(p);
        b = {std::min(b.x0, s.x), std::min(b.y0, s.y), std::max(b.x1, s.x), std::max(b.y1, s.y)};
    }
    return b;
}

// The glyphs' bounds, from the text's mesh.
bool InkBox(Graphic& text, const Matrix2D& m, Box& out) {
    const auto& vertices = text.Mesh().Vertices();
    if (vertices.empty()) return false;
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    for (const UIVertex& v : vertices) {
        x0 = std::min(x0, v.position.x), y0 = std::min(y0, v.position.y);
        x1 = std::max(x1, v.position.x), y1 = std::max(y1, v.position.y);
    }
    out = Through(m, x0, y0, x1, y1);
    return true;
}

bool IsControlFace(const Graphic& graphic) {
    const auto* control = graphic.Owner().GetComponent<Selectable>();
    if (!control || !control->IsActiveAndEnabled() || !control->IsInteractable()) return false;
    const Graphic* face = control->targetGraphic.Get();
    return face ? face == &graphic : graphic.Owner().GetComponent<Graphic>() == &graphic;
}

bool Inside(const SceneObject& child, const SceneObject& parent) {
    for (const SceneObject* p = &child; p; p = p->Parent())
        if (p == &parent) return true;
    return false;
}

// The nearest control an object belongs to (itself included), or null.
const SceneObject* OwningControl(const SceneObject& o) {
    for (const SceneObject* p = &o; p; p = p->Parent())
        if (const auto* s = p->GetComponent<Selectable>(); s && s->IsInteractable()) return p;
    return nullptr;
}

bool Overlap(const Box& a, const Box& b, float slack) {
    return a.x0 + slack < b.x1 && b.x0 + slack < a.x1 && a.y0 + slack < b.y1 && b.y0 + slack < a.y1;
}

std::string Describe(const Item& item) { return (item.text ? "text \"" : "control ") + item.name + (item.text ? "\"" : ""); }

std::string Figure(float v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.0f", v);
    return buffer;
}

void Collect(World& world, std::vector<Item>& items, std::vector<std::string>& problems) {
    const Vec2 screen = world.ScreenSize();
    ForEachGraphicInDrawOrder(world, [&](const GraphicInDrawOrder& g) {
        Graphic& graphic = g.graphic;
        if (g.groupAlpha * graphic.GetColor().a <= 0.01f) return;
        const float scale = g.canvas.ScaleFactor();
        if (auto* text = dynamic_cast<Text*>(&graphic)) {
            Box ink{};
            if (text->GetText().empty() || !InkBox(graphic, g.localToWorld, ink)) return;
            const Rect r = graphic.Transform().GetRect();
            items.push_back({&graphic.Owner(), ink, true, text->GetText(), Through(g.localToWorld, r.x, r.y, r.XMax(), r.YMax())});
            const float worldScale = std::sqrt(g.localToWorld.a * g.localToWorld.a + g.localToWorld.b * g.localToWorld.b);
            const float font = float(text->DrawnSize()) * worldScale / std::max(scale, 1e-6f);
            if (font + 0.5f < kMinFont)
                problems.push_back("text \"" + text->GetText() + "\" is " + Figure(font) + " units high, under " +
                                   Figure(kMinFont));
            return;
        }
        const bool control = IsControlFace(graphic);
        if (!control && !graphic.RaycastTarget()) return;
        const Rect r = graphic.Transform().GetRect();
        const Box face = Through(g.localToWorld, r.x, r.y, r.XMax(), r.YMax());
        // A backdrop (a popup's veil) takes every touch behind it: what it
        // covers is out of reach, and overlaps nothing drawn over it.
        // Its own screen's check has seen it.
        // Within a pixel: a canvas of a shape not quite its reference's rounds its edges.
        if (face.x0 <= 1 && face.y0 <= 1 && face.x1 >= screen.x - 1 && face.y1 >= screen.y - 1) {
            items.clear();
            problems.clear();
            return;
        }
        if (!control) return;
        items.push_back({&graphic.Owner(), face, false, graphic.Owner().Path()});
        const float side = std::min(face.Width(), face.Height()) / std::max(scale, 1e-6f);
        if (side + 0.5f < kMinControl)
            problems.push_back("control " + graphic.Owner().Path() + " is " + Figure(side) + " units across, under " +
                               Figure(kMinControl));
    });
}

}  // namespace

std::vector<std::string> EdgeBars(int width, int height, const std::function<uint32_t(int, int)>& pixel,
                                  uint32_t clearColor) {
    std::vector<std::string> problems;
    // Within one step of each channel: the renderer and a PNG may round the colour apart.
    auto near = [clearColor](uint32_t p) {
        for (int shift = 8; shift < 32; shift += 8)
            if (std::abs(int((p >> shift) & 0xFF) - int((clearColor >> shift) & 0xFF)) > 1) return false;
        return true;
    };
    auto bar = [&](int x0, int y0, int dx, int dy, int count) {
        for (int i = 0; i < count; ++i)
            if (!near(pixel(x0 + dx * i, y0 + dy * i))) return false;
        return count > 0;
    };
    if (bar(0, 0, 1, 0, width)) problems.push_back("the top row is a bar of the clear colour");
    if (bar(0, height - 1, 1, 0, width)) problems.push_back("the bottom row is a bar of the clear colour");
    if (bar(0, 0, 0, 1, height)) problems.push_back("the left column is a bar of the clear colour");
    if (bar(width - 1, 0, 0, 1, height)) problems.push_back("the right column is a bar of the clear colour");
    return problems;
}

namespace {

bool Within(const Box& inner, const Box& outer, float slack) {
    return inner.x0 + slack >= outer.x0 && inner.y0 + slack >= outer.y0 && inner.x1 <= outer.x1 + slack &&
           inner.y1 <= outer.y1 + slack;
}

// A text laid out inside its control's face whose glyphs reach past it: a
// caption too long or too large for its button. (A price tag or badge hung
// on a control's edge is laid out past the face, and is no such fault.)
void SpilledCaptions(const std::vector<Item>& items, float slack, std::vector<std::string>& problems) {
    for (const Item& text : items) {
        if (!text.text) continue;
        const SceneObject* control = OwningControl(*text.object);
        if (!control) continue;
        for (const Item& face : items)
            if (!face.text && face.object == control && Within(text.laidOut, face.box, slack) &&
                !Within(text.box, face.box, slack))
                problems.push_back(Describe(text) + " spills out of " + Describe(face));
    }
}

}  // namespace

std::vector<std::string> Problems(World& world) {
    std::vector<Item> items;
    std::vector<std::string> problems;
    Collect(world, items, problems);
    const Vec2 screen = world.ScreenSize();
    constexpr float kSlack = 1;  // pixels: anti-aliased edges may touch
    for (const Item& item : items)
        if (item.box.x0 < -kSlack || item.box.y0 < -kSlack || item.box.x1 > screen.x + kSlack ||
            item.box.y1 > screen.y + kSlack)
            problems.push_back(Describe(item) + " leaves the screen");
    for (size_t i = 0; i < items.size(); ++i)
        for (size_t j = i + 1; j < items.size(); ++j) {
            const Item& a = items[i];
            const Item& b = items[j];
            if (Inside(*a.object, *b.object) || Inside(*b.object, *a.object)) continue;
            // A text belongs to the control it sits in: its caption, price or badge.
            const SceneObject* ca = OwningControl(*a.object);
            const SceneObject* cb = OwningControl(*b.object);
            if (ca && ca == cb) continue;
            if (a.text != b.text && ((a.text && ca && Inside(*ca, *b.object)) || (b.text && cb && Inside(*cb, *a.object))))
                continue;
            if (Overlap(a.box, b.box, kSlack)) problems.push_back(Describe(a) + " overlaps " + Describe(b));
        }
    SpilledCaptions(items, kSlack, problems);
    return problems;
}

}  // namespace Lexiweave::App::LayoutCheck
