/*
 * Turns replay text into a list of events sorted by frame, then pushes the events of a given frame
 * into the engine's input. Load reads the file and hands its text to Parse, which gives back a
 * whole replay or stops at the first malformed line. Feed keeps no cursor between calls: it finds
 * its frame by binary search, so it depends on the sort Parse does last. Positions stay in the
 * reference layout until Feed places them for the screen size it is given.
 */
#include "app/InputReplay.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/io/FileRead.h"

namespace Lexiweave::App {
namespace {

// Words of the file as they appear in an error: cut short, control characters hidden.
std::string Echo(std::string_view word) { return Engine::Log::Echo(word); }

// The words are views into the line's own storage, so they hold only while the text given to Parse
// does. A carriage return counts as a blank, so files with Windows line endings read the same.
std::vector<std::string_view> SplitWords(std::string_view line) {
    std::vector<std::string_view> words;
    size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == '\r')) ++i;
        size_t start = i;
        while (i < line.size() && line[i] != ' ' && line[i] != '\t' && line[i] != '\r') ++i;
        // After trailing blanks both indexes stand at the end of the line, and without this test
        // an empty word would be added.
        if (i > start) words.push_back(line.substr(start, i - start));
    }
    return words;
}

// The whole word has to be used up: "12x" stops at the x and is refused, as is a number too large
// for an int.
bool ParseInt(std::string_view text, int& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc{} && end == text.data() + text.size();
}

bool ParseCoordinate(std::string_view text, float& out) {
#if defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 14000
    // An older C++ library (the web build's) has no floating-point
    // from_chars; strtof reads the same numbers once what from_chars
    // refuses (leading space or plus, hexadecimal) is refused first.
    if (text.empty() || text.front() == '+' || text.front() == ' ' || text.find_first_of("xX") != text.npos)
        return false;
    // strtof needs a terminated string, and the view ends in the middle of the file's text.
    std::string copy(text);
    char* end = nullptr;
    out = std::strtof(copy.c_str(), &end);
    // An empty word would pass this comparison, with the end equal to the start, which is why it
    // is refused above.
    return end == copy.c_str() + copy.size() && std::isfinite(out);
#else
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars also accepts "inf" and "nan"; the finite test keeps them out of the positions.
    return ec == std::errc{} && end == text.data() + text.size() && std::isfinite(out);
#endif
}

// Names match exactly, in lower case. Parse's error message lists them by hand, so a name added
// here belongs there too.
std::optional<Engine::Key> KeyNamed(std::string_view name) {
    struct Named {
        std::string_view name;
        Engine::Key key;
    };
    static constexpr Named kKeys[] = {
        {"left", Engine::Key::Left}, {"right", Engine::Key::Right},   {"up", Engine::Key::Up},
        {"down", Engine::Key::Down}, {"submit", Engine::Key::Submit}, {"back", Engine::Key::Back},
        {"tab", Engine::Key::Tab},   {"pause", Engine::Key::Pause},
    };
    for (const Named& k : kKeys)
        if (k.name == name) return k.key;
    return std::nullopt;
}

}  // namespace

std::optional<InputReplay> InputReplay::Parse(std::string_view text, std::string& error) {
    InputReplay replay;
    int lineNumber = 0;
    while (!text.empty()) {
        size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        // The last line may lack a newline. Adding 1 to npos would wrap to 0 and read that line
        // again forever, so the text is emptied instead.
        text = eol == std::string_view::npos ? std::string_view{} : text.substr(eol + 1);
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the file.
        ++lineNumber;
        // The cut comes before the split, wherever the # stands, so a node path can hold neither a
        // # nor a blank.
        if (size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        std::vector<std::string_view> words = SplitWords(line);
        if (words.empty()) continue;

        auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(lineNumber) + ": " + why;
            return std::nullopt;
        };
        // Messages are appended rather than built with "'" + std::string(…):
        // GCC 12 at -O3 reports a false -Wrestrict on that, failing the release build.
        ReplayEvent e;
        if (!ParseInt(words[0], e.frame) || e.frame < 0)
            return fail(std::string("'").append(Echo(words[0])).append("' is not a frame number (0 or more)"));
        if (words.size() < 2) return fail("an event is missing after the frame number");
        std::string_view verb = words[1];
        if (verb == "key") {
            if (words.size() != 4) return fail("a key event reads FRAME key NAME down|up");
            std::optional<Engine::Key> key = KeyNamed(words[2]);
            if (!key) return fail("unknown key '" + Echo(words[2]) +
                                  "' (left right up down submit back tab pause)");
            if (words[3] != "down" && words[3] != "up") return fail("a key goes down or up, not '" +
                                                                    Echo(words[3]) + "'");
            // Feed reads either the key fields or the pointer fields by this flag; the others keep
            // their defaults.
            e.isKey = true;
            e.key = *key;
            e.keyDown = words[3] == "down";
        } else if (verb == "down" || verb == "move" || verb == "up") {
            float number = 0;
            // A lone number is not taken as a path: "5 down 300" is a position missing its Y and
            // falls to the error below, while "5 down Canvas/Play" names a node.
            if (words.size() == 3 && !ParseCoordinate(words[2], number)) e.node = std::string(words[2]);
            else if (words.size() != 4) return fail("a pointer event reads FRAME down|move|up X Y or FRAME down|move|up PATH");
            else if (!ParseCoordinate(words[2], e.position.x) || !ParseCoordinate(words[3], e.position.y))
                return fail(std::string("'").append(Echo(std::string(words[2]) + " " + std::string(words[3])))
                                .append("' is not a position X Y"));
            e.pointer = verb == "down"   ? Engine::PointerEvent::Kind::Down
                        : verb == "move" ? Engine::PointerEvent::Kind::Move
                                         : Engine::PointerEvent::Kind::Up;
        } else {
            return fail("unknown event '" + Echo(verb) + "' (down, move, up or key)");
        }
        replay.events_.push_back(e);
    }
    // Lines may come in any frame order. A plain sort could put an up before the down of the same
    // frame.
    std::stable_sort(replay.events_.begin(), replay.events_.end(),
                     [](const ReplayEvent& a, const ReplayEvent& b) { return a.frame < b.frame; });
    return replay;
}

std::optional<InputReplay> InputReplay::Load(const std::string& path, std::string& error) {
    // Never blocks (a FIFO, /dev/zero) and never takes in more than a replay can be.
    Engine::FileRead read = Engine::ReadRegularFile(path, Engine::kMaxDataFileBytes);
    if (!read.Ok()) {
        error = "cannot read the replay file '" + Echo(path) + "'";
        if (!read.error.empty()) error += ": " + read.error;
        return std::nullopt;
    }
    std::optional<InputReplay> replay = Parse(read.text, error);
    if (!replay) error = Echo(path) + ", " + error;
    return replay;
}

namespace {

// The reference area for a screen, and where it sits on it: the same fit as
// the canvas (turned on a screen wider than tall, uniform scale, centred, so
// letterboxing shifts the origin).
struct ReferenceFit {
    Engine::Vec2 area;
    float scale;
    Engine::Vec2 offset;
};

// Both sides of the screen must be above zero, since ScreenToReference divides by the scale. A
// 1080 × 2400 screen gives scale min(1, 1.25) = 1 and offset (0, 240).
ReferenceFit FitFor(Engine::Vec2 screenSize) {
    const Engine::Vec2 upright = InputReplay::kReferenceResolution;
    const Engine::Vec2 area = Engine::OrientationOf(screenSize) == Engine::Orientation::Landscape
                                  ? Engine::Vec2{upright.y, upright.x}
                                  : upright;
    const float scale = std::min(screenSize.x / area.x, screenSize.y / area.y);
    return {area, scale, (screenSize - area * scale) / 2};
}

}  // namespace

Engine::Vec2 InputReplay::ReferenceToScreen(Engine::Vec2 reference, Engine::Vec2 screenSize) {
    const ReferenceFit fit = FitFor(screenSize);
    // On 1080 × 2400, the point (540, 480) lands at y = 240 + (1920 - 480) × 1 = 1680.
    return {fit.offset.x + reference.x * fit.scale, fit.offset.y + (fit.area.y - reference.y) * fit.scale};
}

Engine::Vec2 InputReplay::ScreenToReference(Engine::Vec2 screen, Engine::Vec2 screenSize) {
    const ReferenceFit fit = FitFor(screenSize);
    // A pixel in the letterbox bars gives a point outside the reference area: on 1080 × 2400, y 0
    // becomes 1920 + 240 = 2160.
    return {(screen.x - fit.offset.x) / fit.scale, fit.area.y - (screen.y - fit.offset.y) / fit.scale};
}

namespace {

// The screen point at the centre of the node at `path`, if it is on show.
std::optional<Engine::Vec2> CentreOf(const Engine::World* world, const std::string& path) {
    const Engine::SceneObject* node = world ? world->Find(path) : nullptr;
    if (!node || !node->ActiveInHierarchy()) return std::nullopt;
    const Engine::RectTransform& t = node->Transform();
    return t.LocalToWorld().Apply(t.GetRect().Center());
}

}  // namespace

void InputReplay::Feed(int frame, Engine::Input& input, Engine::Vec2 screenSize, const Engine::World* world) const {
    // Frames the caller skips are not caught up later, and feeding a frame twice queues its events
    // twice.
    auto first = std::lower_bound(events_.begin(), events_.end(), frame,
                                  [](const ReplayEvent& e, int f) { return e.frame < f; });
    for (auto it = first; it != events_.end() && it->frame == frame; ++it) {
        if (it->isKey) {
            input.PushKey({it->key, it->keyDown});
        } else {
            Engine::PointerEvent p;
            p.kind = it->pointer;
            p.pointerId = 0;  // the mouse: one pointer, as a player with one finger
            if (it->node.empty()) {
                p.position = ReferenceToScreen(it->position, screenSize);
            } else if (std::optional<Engine::Vec2> centre = CentreOf(world, it->node)) {
                // Already in screen pixels, so it needs no conversion. The node is looked up anew
                // for each event, so a down and its up follow a control that moves between them.
                p.position = *centre;
            } else {
                Engine::Log::Warning("replay: frame " + std::to_string(frame) + ": no node " + Echo(it->node) +
                                     " on show; its event is left out");
                continue;
            }
            input.PushPointer(p);
        }
    }
}

}  // namespace Lexiweave::App
