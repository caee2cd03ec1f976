/*
 * Builds one screen that shows the engine's widgets side by side, from plain shapes to layout
 * groups and motion. BuildUiDemo creates the canvas with its background and titles, then calls one
 * function per card, and each of those makes a Panel and places its contents around the panel's
 * centre. The cards do not depend on each other. Once built, movement comes from components on the
 * objects, and the controls react through listeners that hold Handles and check them before use.
 */
#include "app/UiDemoScene.h"

#include <cmath>
#include <memory>
#include <string>

#include "app/FillSweep.h"
#include "app/SceneKit.h"
#include "app/StarGraphic.h"
#include "common/Tween.h"
#include "common/UIAnimation.h"
#include "engine/core/World.h"
#include "engine/ui/Animation.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace Lexiweave::App {
namespace {

using Engine::Color;
using Engine::Image;
using Engine::SceneObject;
using Engine::Text;
using Engine::TextAnchor;
using Engine::Vec2;
using SceneKit::Box;
using SceneKit::Shape;

// One palette for the whole screen, so it reads as designed.
constexpr Color kBackground{0.086f, 0.106f, 0.149f, 1};
constexpr Color kPanel{0.141f, 0.169f, 0.231f, 1};
constexpr Color kCaption{0.56f, 0.63f, 0.76f, 1};
constexpr Color kInk{0.95f, 0.96f, 0.98f, 1};
constexpr Color kCoral{1.0f, 0.42f, 0.38f, 1};
constexpr Color kAmber{1.0f, 0.76f, 0.28f, 1};
constexpr Color kMint{0.30f, 0.85f, 0.65f, 1};
constexpr Color kSky{0.34f, 0.62f, 1.0f, 1};
constexpr Color kViolet{0.66f, 0.50f, 1.0f, 1};

// The bottom row of three cards.
constexpr Vec2 kCardSize{320, 380};
// Cards 380 tall centred here reach from -540 down to -920. That leaves 30 units below the layout
// card's edge at -510 and 40 above the bottom of the screen at -960. At x -340, 0 and 340 they
// span the same 1000 units as the wide panels.
constexpr float kBottomRowY = -730;

// The kit's label, in this screen's ink unless told otherwise.
Text& Label(const std::string& name, SceneObject& parent, const std::string& text, int size, Vec2 boxSize,
            Vec2 position, Color color = kInk, TextAnchor alignment = TextAnchor::MiddleCenter) {
    return SceneKit::Label(name, parent, text, size, boxSize, position, color, alignment);
}

// A rounded card with a caption in its top-left corner.
SceneObject& Panel(const std::string& name, SceneObject& parent, Vec2 size, Vec2 position, const std::string& caption) {
    Image& card = Shape(name, parent, size, position, kPanel, Image::Shape::RoundedRectangle);
    card.SetCornerRadius(28);
    SceneObject& o = card.Owner();
    // Half the height less 38 sets the caption's centre 38 units below the top edge: y 102 in a
    // panel 280 tall, 152 in a card 380 tall. Taking 56 off the width leaves 28 at each side.
    Label("Caption", o, caption, 30, {size.x - 56, 40}, {0, size.y / 2 - 38}, kCaption, TextAnchor::MiddleLeft);
    return o;
}

void BuildShapes(SceneObject& canvas) {
    SceneObject& panel = Panel("Shapes", canvas, {1000, 280}, {0, 560}, "Shapes");
    // The shapes are 150 wide with centres 230 apart, so 80 units lie between neighbours. At y -25
    // their tops reach 50, clear of the panel's caption, whose box ends at 82.
    Shape("Rectangle", panel, {150, 150}, {-345, -25}, kCoral);
    Shape("Rounded", panel, {150, 150}, {-115, -25}, kAmber, Image::Shape::RoundedRectangle).SetCornerRadius(36);
    Shape("Circle", panel, {150, 150}, {115, -25}, kMint, Image::Shape::Circle);
    Shape("Ring", panel, {150, 150}, {345, -25}, kSky, Image::Shape::Ring).SetRingThickness(22);
}

void BuildText(SceneObject& canvas) {
    SceneObject& panel = Panel("Text", canvas, {1000, 280}, {0, 250}, "Text");
    // Both samples hold letters outside ASCII, so a font that lacks the Romanian or Spanish ones
    // shows up here.
    Label("Romanian", panel, "Ș Ț Ă Â Î", 80, {900, 96}, {0, 10}).SetBold(true);
    Label("Spanish", panel, "¿Qué tal? ñ", 56, {900, 70}, {0, -85}, kAmber);
}

// Unlike the kit's TextButton, this takes the ink colour, gives the label the whole face and
// attaches no listener. BuildControls adds the listeners once the things they act on exist.
Engine::Button& MakeButton(const std::string& name, SceneObject& parent, const std::string& text, Vec2 size,
                           Vec2 position, Color fill, Color ink) {
    Image& face = Shape(name, parent, size, position, fill, Image::Shape::RoundedRectangle);
    face.SetCornerRadius(size.y / 2);
    Engine::Button& button = face.Owner().AddComponent<Engine::Button>();
    Label("Label", face.Owner(), text, 40, size, {}, ink).SetBold(true);
    return button;
}

// The named clip the play button breathes with: a slow, smooth swell.
std::shared_ptr<Engine::AnimationClip> PulseClip() {
    using Engine::AnimationClip;
    auto clip = std::make_shared<AnimationClip>("Pulse", 1.6f);
    clip->wrapMode = AnimationClip::WrapMode::Loop;
    // The first and last keys are both 1 and the last falls on the clip's length of 1.6, so the
    // loop restarts without a jump. X and Y share the keys to keep the proportions: at 0.8 a
    // button 400 wide measures 424.
    const std::vector<AnimationClip::Key> keys{{0, 1}, {0.8f, 1.06f}, {1.6f, 1}};
    clip->SetCurve(AnimationClip::Property::LocalScaleX, keys, AnimationClip::Interpolation::Smooth);
    clip->SetCurve(AnimationClip::Property::LocalScaleY, keys, AnimationClip::Interpolation::Smooth);
    return clip;
}

void BuildControls(SceneObject& canvas) {
    SceneObject& panel = Panel("Controls", canvas, {1000, 280}, {0, -60}, "Buttons, slider and switch");

    Engine::Button& play = MakeButton("Play", panel, "Joacă", {400, 88}, {-250, 10}, kMint, kBackground);
    auto& pulse = play.Owner().AddComponent<Engine::Animation>();
    pulse.AddClip(PulseClip(), "Pulse");
    pulse.Play("Pulse");
    Engine::Button& settings =
        MakeButton("Settings", panel, "Setări", {400, 76}, {-250, -90}, {0.22f, 0.26f, 0.35f, 1}, kInk);

    // Slider: a track with a fill up to the value and a round handle on it.
    SceneObject& sliderObject = Box("Volume", panel, {330, 56}, {180, 10});
    auto& slider = sliderObject.AddComponent<Engine::Slider>();
    Image& track = Shape("Track", sliderObject, {330, 16}, {}, kBackground, Image::Shape::RoundedRectangle);
    track.SetCornerRadius(8);
    Image& fill = Shape("Fill", track.Owner(), {0, 16}, {}, kAmber, Image::Shape::RoundedRectangle);
    fill.SetCornerRadius(8);
    fill.SetRaycastTarget(false);
    Image& knob = Shape("Handle", track.Owner(), {52, 52}, {}, kInk, Image::Shape::Circle);
    slider.fillRect = &fill.Owner();
    slider.handleRect = &knob.Owner();
    slider.targetGraphic = &knob;
    // The text is written out to match the starting value of 0.7 set below, because
    // SetValueWithoutNotify does not run the listener that would write it.
    Text& percent = Label("Percent", panel, "70%", 36, {110, 50}, {420, 10}, kInk, TextAnchor::MiddleRight);
    slider.onValueChanged.AddListener([label = Engine::Handle<Text>(&percent)](float v) {
        if (Text* t = label.Get()) t->SetText(std::to_string(int(std::lround(v * 100))) + "%");
    });
    slider.SetValueWithoutNotify(0.7f);

    // Switch: a pill whose knob slides over and whose colour turns on.
    Label("SoundLabel", panel, "Sunet", 36, {200, 50}, {150, -90}, kInk, TextAnchor::MiddleLeft);
    Image& pill = Shape("Sound", panel, {120, 64}, {400, -90}, kCaption, Image::Shape::RoundedRectangle);
    pill.SetCornerRadius(32);
    auto& toggle = pill.Owner().AddComponent<Engine::Toggle>();
    // The thumb begins at 28, the on position, to agree with SetIsOnWithoutNotify(true) below. Its
    // edge is then at 53 of the pill's 60, the same margin of 7 it has above and below.
    Image& thumb = Shape("Knob", pill.Owner(), {50, 50}, {28, 0}, kInk, Image::Shape::Circle);
    thumb.SetRaycastTarget(false);
    toggle.handle = &thumb.Owner();
    toggle.background = &pill;
    toggle.handleOffPosition = {-28, 0};
    toggle.handleOnPosition = {28, 0};
    toggle.offColor = {0.35f, 0.39f, 0.48f, 1};
    toggle.onColor = kMint;
    toggle.SetIsOnWithoutNotify(true);

    // The buttons do something you can see: play pulses again, settings flips the switch.
    play.onClick.AddListener([a = Engine::Handle<Engine::Animation>(&pulse)] {
        if (auto* animation = a.Get()) animation->Play("Pulse");
    });
    settings.onClick.AddListener([t = Engine::Handle<Engine::Toggle>(&toggle)] {
        if (auto* sw = t.Get()) sw->SetIsOn(!sw->IsOn());
    });
}

void BuildLayouts(SceneObject& canvas) {
    SceneObject& panel = Panel("Layout", canvas, {1000, 280}, {0, -370}, "Grid, row and column layouts");

    // Grid: letter tiles, three to a row, filled from the top-left.
    SceneObject& grid = Box("Grid", panel, {3 * 70 + 2 * 10, 2 * 70 + 10}, {-300, -25});
    auto& g = grid.AddComponent<Engine::GridLayoutGroup>();
    // Cell and gap repeat the numbers in the box's size: three columns need 3 × 70 + 2 × 10 = 230
    // and two rows need 150. A seventh letter would start a third row outside the box.
    g.cellSize = {70, 70};
    g.spacing = {10, 10};
    g.constraint = Engine::GridLayoutGroup::Constraint::FixedColumnCount;
    g.constraintCount = 3;
    const char* letters[] = {"C", "A", "S", "Ă", "Ș", "I"};
    for (const char* letter : letters) {
        Image& tile = Shape(std::string("Tile") + letter, grid, {70, 70}, {}, kSky, Image::Shape::RoundedRectangle);
        tile.SetCornerRadius(14);
        Text& t = Label("Letter", tile.Owner(), letter, 40, {70, 70}, {});
        t.SetBold(true);
    }

    // Row: bars sized by the group, wider where they ask for more.
    SceneObject& row = Box("Row", panel, {280, 150}, {20, -25});
    auto& h = row.AddComponent<Engine::HorizontalLayoutGroup>();
    h.spacing = 12;
    // Without forced height each bar keeps its preferredHeight, and LowerLeft stands them on a
    // common base line. The tallest, 150, just fills the row.
    h.childForceExpandHeight = false;
    h.childAlignment = Engine::TextAnchor::LowerLeft;
    const float heights[] = {60, 110, 150, 90};
    const Color colours[] = {kCoral, kAmber, kMint, kViolet};
    for (int i = 0; i < 4; ++i) {
        Image& bar = Shape("Bar" + std::to_string(i), row, {10, 10}, {}, colours[i], Image::Shape::RoundedRectangle);
        bar.SetCornerRadius(10);
        auto& e = bar.Owner().AddComponent<Engine::LayoutElement>();
        e.preferredHeight = heights[i];
        // The three gaps of 12 take 36 of the row's 280 units. Spare width is shared 1 : 1 : 2 :
        // 1, which makes the third bar the widest.
        e.flexibleWidth = i == 2 ? 2.f : 1.f;
    }

    // Column: list rows stacked with even gaps.
    SceneObject& column = Box("Column", panel, {260, 170}, {340, -25});
    auto& v = column.AddComponent<Engine::VerticalLayoutGroup>();
    // Two gaps of 10 leave 150 of the column's 170 units, or 50 for each of three items: the
    // height of the label box inside them.
    v.spacing = 10;
    for (int i = 0; i < 3; ++i) {
        Image& item = Shape("Item" + std::to_string(i), column, {10, 10}, {}, kBackground, Image::Shape::RoundedRectangle);
        item.SetCornerRadius(12);
        Label("Text", item.Owner(), std::string("Nivelul ") + std::to_string(i + 1), 30, {220, 50}, {}, kInk,
              TextAnchor::MiddleLeft);
    }
}

void BuildFill(SceneObject& canvas) {
    SceneObject& panel = Panel("Fill", canvas, kCardSize, {-340, kBottomRowY}, "Radial fill");
    Shape("Track", panel, {190, 190}, {0, 0}, kBackground, Image::Shape::Ring).SetRingThickness(26);
    // Lies exactly over Track, with the same size, position and ring thickness, so the unfilled
    // part of the timer shows the track's darker ring.
    Image& timer = Shape("Timer", panel, {190, 190}, {0, 0}, kCoral, Image::Shape::Ring);
    timer.SetRingThickness(26);
    timer.SetType(Image::Type::Filled);
    timer.SetFillMethod(Image::FillMethod::Radial360);
    timer.SetFillAmount(0.3f);
    timer.Owner().AddComponent<FillSweep>().phase = 0.3f;
    Label("Seconds", panel, "12", 52, {120, 70}, {0, 0}).SetBold(true);
    Shape("BarTrack", panel, {240, 24}, {0, -135}, kBackground, Image::Shape::RoundedRectangle).SetCornerRadius(12);
    Image& bar = Shape("Bar", panel, {240, 24}, {0, -135}, kMint, Image::Shape::RoundedRectangle);
    bar.SetCornerRadius(12);
    bar.SetType(Image::Type::Filled);
    bar.SetFillMethod(Image::FillMethod::Horizontal);
    // Of the bar's 240 units 156 are filled, and BarTrack shows through in the rest.
    bar.SetFillAmount(0.65f);
}

void BuildGroup(SceneObject& canvas) {
    SceneObject& panel = Panel("Group", canvas, kCardSize, {0, kBottomRowY}, "Group at 50%");
    SceneObject& group = Box("Faded", panel, {280, 280}, {0, -20});
    // The children keep opaque colours and the fading comes from the group alone. Back and Front
    // overlap between x -10 and 50, where its effect on stacked graphics can be seen.
    group.AddComponent<Engine::CanvasGroup>().alpha = 0.5f;
    Shape("Back", group, {170, 170}, {-35, 35}, kViolet, Image::Shape::RoundedRectangle).SetCornerRadius(24);
    Shape("Front", group, {120, 120}, {50, -10}, kAmber, Image::Shape::Circle);
    Label("Word", group, "CASĂ", 44, {240, 56}, {0, -115}).SetBold(true);
}

void BuildMotion(SceneObject& canvas) {
    SceneObject& panel = Panel("Motion", canvas, kCardSize, {340, kBottomRowY}, "Motion and mesh");
    // The default five points and ratio of 0.45 give, in a box of 180, outer points at a radius of
    // 90 and inner ones at 40.5.
    StarGraphic& star = Box("Star", panel, {180, 180}, {0, 5}).AddComponent<StarGraphic>();
    star.SetColor(kAmber);
    star.centerColor = {1, 0.95f, 0.75f, 1};
    // UIAnimation: the star turns for ever.
    UIAnimation& spin = UIAnimation::RotationZ(star.Transform(), 0, -360, 6);
    // A turn of 360 degrees ends in the pose it began with, so repeating it shows no jump.
    spin.loopType = UIAnimation::LoopType::Repeat;
    spin.Play();
    // Tween: a dot slides to and fro under it, on wall-clock time.
    Image& dot = Shape("Dot", panel, {32, 32}, {-100, -130}, kMint, Image::Shape::Circle);
    // The range starts at -100, where Shape placed the dot, so it does not jump as it sets off.
    // Reverse plays the way back from 100.
    Tween& slide = Tween::PositionX(dot.Owner(), Tween::TweenStyle::EaseOut, -100, 100, 1500, false,
                                    Tween::LoopType::Reverse);
    slide.SetUseRectTransform(true);
}

}  // namespace

void BuildUiDemo(Engine::World&) {
    SceneObject& canvas = SceneObject::Create("Canvas");
    canvas.AddComponent<Engine::Canvas>();
    // The background is a graphic on the canvas object itself, so the cards, which are its
    // children, are drawn over it.
    Image& background = canvas.AddComponent<Image>();
    background.SetColor(kBackground);

    Label("Title", canvas, "Lexiweave UI", 76, {1000, 100}, {0, 840}).SetBold(true);
    Label("Subtitle", canvas, "every widget, drawn by our own engine", 34, {1000, 50}, {0, 770}, kCaption);
    BuildShapes(canvas);
    BuildText(canvas);
    BuildControls(canvas);
    BuildLayouts(canvas);
    BuildFill(canvas);
    BuildGroup(canvas);
    BuildMotion(canvas);
}

}  // namespace Lexiweave::App
