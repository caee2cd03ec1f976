/*
 * Makes the widgets, animation clips and tones of the quiz's scenes, and turns a scene file into
 * objects under a language root. QuizSceneBuilder registers small adapters that read a file node's
 * size, place and colour and hand them to PanelButton, Panel and SoundToggle, which code can also
 * call directly. BuildQuizScene then loads a file and builds its top-level children with such a
 * builder. The choices behind the switches are not held here: the relaxed timer goes through
 * Platform::Comfort and the sound through BRFToggleSound.
 */
#include "app/QuizSceneParts.h"

#include <algorithm>
#include <utility>

#include "app/SceneKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/AnimationClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SafeArea.h"
#include "engine/ui/SceneFile.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "platform/Captions.h"
#include "platform/Comfort.h"
#include "quiz/BRFToggleSound.h"

namespace Lexiweave::App {

using namespace Engine;
using namespace SceneKit;


// The header's extern declaration gives this const external linkage; without it the constant would
// be private to this file and its other users would not link.
const Color kAnswerColor{0.16f, 0.36f, 0.72f, 1};

// Every curve runs once from its first value at 0 to its last at `seconds`. The alpha inside
// `from` and `to` is ignored: a fade comes from alphaFrom and alphaTo alone.
std::shared_ptr<AnimationClip> ColourClip(const char* name, float seconds, Color from, Color to, float alphaFrom,
                                          float alphaTo, float scaleFrom, float scaleTo) {
    auto clip = std::make_shared<AnimationClip>(name, seconds);
    using P = AnimationClip::Property;
    clip->SetCurve(P::ColorR, {{0, from.r}, {seconds, to.r}});
    clip->SetCurve(P::ColorG, {{0, from.g}, {seconds, to.g}});
    clip->SetCurve(P::ColorB, {{0, from.b}, {seconds, to.b}});
    clip->SetCurve(P::ColorA, {{0, alphaFrom}, {seconds, alphaTo}});
    // The label fades with the button through the button's group.
    clip->SetCurve(P::CanvasGroupAlpha, {{0, alphaFrom}, {seconds, alphaTo}});
    clip->SetCurve(P::LocalScaleX, {{0, scaleFrom}, {seconds, scaleTo}}, AnimationClip::Interpolation::Smooth);
    clip->SetCurve(P::LocalScaleY, {{0, scaleFrom}, {seconds, scaleTo}}, AnimationClip::Interpolation::Smooth);
    return clip;
}

std::shared_ptr<AnimationClip> Pulse(const char* name, float seconds, float peak) {
    auto clip = std::make_shared<AnimationClip>(name, seconds);
    using P = AnimationClip::Property;
    // The peak sits halfway: 0.4 seconds with a peak of 1.2 gives scale 1 at 0, 1.2 at 0.2 and 1
    // again at 0.4. Both ends are 1, so the clip suits objects whose resting scale is 1.
    const std::vector<AnimationClip::Key> keys{{0, 1}, {seconds / 2, peak}, {seconds, 1}};
    clip->SetCurve(P::LocalScaleX, keys, AnimationClip::Interpolation::Smooth);
    clip->SetCurve(P::LocalScaleY, keys, AnimationClip::Interpolation::Smooth);
    return clip;
}

std::shared_ptr<AudioClip> Tone(const char* name, std::vector<Platform::SoundSynth::Note> notes, float seconds) {
    // The samples must carry the rate they were rendered at, or the tone's pitch and length would
    // change.
    return AudioClip::FromSamples(name, Platform::SoundSynth::Render(notes, seconds), Platform::SoundSynth::SampleRate);
}

Button& PanelButton(const std::string& name, SceneObject& parent, const std::string& caption, Vec2 size, Vec2 at,
                    Color color, std::function<void()> onClick, int fontSize) {
    Image& face = Shape(name, parent, size, at, color, Image::Shape::RoundedRectangle, QuizLayout::kPanelButtonCorner);
    Button& button = face.Owner().AddComponent<Button>();
    button.targetGraphic = &face;
    // The label's box is 40 narrower and 10 lower than the button: a 460 by 132 button leaves 420
    // by 122 for the wrapped caption.
    Label("Text", face.Owner(), caption, fontSize, {size.x - 40, size.y - 10}, {}, Color::White()).SetWrap(true);
    // An empty onClick adds no listener; buttons from a scene file start that way and are
    // connected later by name.
    if (onClick) button.onClick.AddListener(std::move(onClick));
    return button;
}

SceneObject& Panel(const std::string& name, SceneObject& root, const std::string& title) {
    SceneObject& panel = Fill(name, root);
    // Opaque, so no question shows through; it takes the touches behind it too.
    panel.AddComponent<Graphic>().SetColor({0.02f, 0.03f, 0.08f, 1});
    Label("Title", panel, title, QuizLayout::kPanelTitleFont, QuizLayout::kPanelTitle.size, QuizLayout::kPanelTitle.at,
          Color::White(), TextAnchor::MiddleCenter, true);
    return panel;
}

void ConnectRelaxedTimer(Toggle& relaxed) {
    // Set silently and before the listener is added, so showing the stored choice does not write
    // it back.
    relaxed.SetIsOnWithoutNotify(Platform::Comfort::RelaxedQuiz());
    relaxed.onValueChanged.AddListener([](bool on) { Platform::Comfort::SetRelaxedQuiz(on); });
}

void SoundToggle(SceneObject& root, Vec2 size, Vec2 at) {
    SceneObject& sound = Box("SoundToggle", root, size, at);
    sound.SetActive(false);  // wakes once its settings are in place
    Image& face = sound.AddComponent<Image>();
    face.SetShape(Image::Shape::RoundedRectangle);
    // Half the height rounds the ends fully: a square box becomes a circle, a wider one a pill.
    face.SetCornerRadius(size.y / 2);
    face.SetMaterialColor(Hex("#8E44AD"));
    // A speaker, for the sound effects it switches (the hub's MUSIC switch has the music): the cone is
    // the label, its body and the sound's wave sit beside it.
    const float unit = std::min(size.x, size.y) / 110;
    // Everything in the speaker scales with the smaller side. At 110 the unit is 1 and the cone's
    // font 46; at 88 the unit is 0.8 and the font 36, cut down from 36.8.
    Text& cone = Label("Text", sound, "◀", int(46 * unit), {44 * unit, 60 * unit}, {-4 * unit, 2 * unit}, Color::White(),
                       TextAnchor::MiddleCenter, true);
    Shape("Body", cone.Owner(), {14 * unit, 22 * unit}, {-20 * unit, -2 * unit}, Color::White(), Image::Shape::RoundedRectangle,
          3 * unit)
        .SetRaycastTarget(false);
    Label("Wave", cone.Owner(), ")", int(40 * unit), {24 * unit, 60 * unit}, {26 * unit, 0}, Color::White(),
          TextAnchor::MiddleCenter, true);
    // Shown while the sound is off: a bar across the speaker, so "off" does not rest on a shade of purple.
    const float slash = std::min(size.x, size.y) * 0.8f;
    // Only the bar's length follows the button (88 at a size of 110); its width stays 10.
    Image& off = Shape("Off", sound, {10, slash}, {}, Color::White(), Image::Shape::RoundedRectangle, 5);
    off.Transform().SetLocalRotationZ(45);
    off.Owner().SetActive(false);
    auto& toggle = sound.AddComponent<Brainfair::Types::BRFToggleSound>();
    Button& button = sound.AddComponent<Button>();
    // Without a transition the button leaves the face's colour alone when pressed.
    button.transition = Selectable::Transition::None;
    // The toggle sits on the same object as the button, so the captured reference stays valid
    // while the button can call it.
    button.onClick.AddListener([&toggle] { toggle.ToggleSound(); });
    sound.SetActive(true);
}

namespace {

// The quiz's kinds make their widgets under a parent, as every node of its
// scene files (built into a language root) has one.
SceneObject& ParentOf(const SceneNode& node, SceneObject* parent) {
    if (parent) return *parent;
    Log::Warning("scene: the quiz's \"" + Log::Echo(node.name) + "\" has no parent; built as a scene root");
    // Callers always get a parent to build under: a parentless node "Play" lands in a new root
    // called "PlayRoot".
    return SceneObject::Create(node.name + "Root");
}

// A node without a colour gets a white face, and a font size of 0 means the default. The click is
// left empty because a scene file holds no code.
SceneObject& FilePanelButton(const SceneNode& node, SceneObject* parent, const std::string& text) {
    return PanelButton(node.name, ParentOf(node, parent), text, node.size, node.at, node.color.value_or(Color::White()),
                       nullptr, node.fontSize ? node.fontSize : QuizLayout::kPanelButtonFont)
        .Owner();
}

SceneObject& FilePanel(const SceneNode& node, SceneObject* parent, const std::string& text) {
    return Panel(node.name, ParentOf(node, parent), text);
}

SceneObject& FileSoundToggle(const SceneNode& node, SceneObject* parent, const std::string&) {
    SceneObject& root = ParentOf(node, parent);
    SoundToggle(root, node.size, node.at);
    // SoundToggle returns nothing, so its object is found again by its fixed name, whatever the
    // node is called.
    return *root.Find("SoundToggle");
}

// Whether the node keeps to an edge of the screen (its anchors meet at the
// top, bottom, left or right), and so keeps clear of notches and bars.
bool AtAnEdge(const SceneNode& node) {
    if (!node.anchorMin || !node.anchorMax) return false;
    auto edge = [](float min, float max) { return min == max && (min == 0 || min == 1); };
    // One axis is enough. Anchors (0, 1) to (1, 1) stretch across x but meet at the top in y, so
    // they count; a centred node (0.5 on both axes) or one filling the screen does not.
    return edge(node.anchorMin->x, node.anchorMax->x) || edge(node.anchorMin->y, node.anchorMax->y);
}


}  // namespace

SceneBuilder QuizSceneBuilder(const std::string& code) {
    SceneBuilder builder = Builder();
    builder.SetKind("panelButton", FilePanelButton);
    builder.SetKind("panel", FilePanel);
    builder.SetKind("soundToggle", FileSoundToggle);
    // The code is captured by value because the builder keeps this function after the call, when
    // the caller's string may be gone.
    builder.SetCaptions([code](std::string_view key) { return Platform::Captions::TextIn(code, key); });
    return builder;
}

void BuildQuizScene(const SceneBuilder& builder, const std::string& path, SceneObject& root) {
    std::shared_ptr<const SceneNode> file = SceneFile::Load(path);
    if (!file) return;
    // The file's root node is not built itself; only its children are used.
    for (const SceneNode& child : file->children) {
        // An empty `when` always builds; otherwise the builder decides whether the condition
        // holds.
        if (!child.when.empty() && !builder.Holds(child.when)) continue;
        SceneObject& built = builder.Build(child, &root);
        // Only these top-level children are checked for an edge, not the nodes nested in them.
        if (AtAnEdge(child)) built.AddComponent<SafeArea>();
    }
}

}  // namespace Lexiweave::App
