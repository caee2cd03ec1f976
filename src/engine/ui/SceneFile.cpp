/*
 * Turns the JSON text of a scene file into a tree of SceneNode values. Load looks in a cache
 * shared by the whole process and falls back to Read, which fetches the text and hands it to
 * Parse; Parse checks the root and starts a NodeReader, which calls itself for each level of
 * children. Constant tables pair most keys with a small function that checks the value through
 * SceneValues and stores it. A refused value is logged and leaves its field as it was. Within a
 * node the order matters: plain members first, then the name, then landscape, which copies the
 * portrait values, then children.
 */
#include "engine/ui/SceneFile.h"

#include <algorithm>
#include <array>
#include <mutex>
#include <nlohmann/json.hpp>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/io/ContentFolder.h"
#include "engine/io/TextAsset.h"
#include "engine/ui/SceneValues.h"

namespace Engine {

namespace {

using Json = nlohmann::json;
using namespace SceneValues;

// Stores a value read, or reports that it was not.
template <class T, class Store>
bool Take(std::optional<T> value, Store store) {
    // `store` is not called for a refused value, so the target keeps its default, or in a
    // landscape block the portrait value. The reader has already written the reason into
    // `problem`.
    if (!value) return false;
    store(*value);
    return true;
}

// One row of a key table: the key as written in the file and the function that reads it into a
// Target. `set` is a plain function pointer, so the lambdas in the tables may not capture; that is
// also what lets the tables be constexpr. It returns false with `problem` filled when the value is
// refused.
template <class Target>
struct Key {
    std::string_view name;
    bool (*set)(const Json& value, Target& target, std::string& problem);
};

constexpr float kUnits = SceneFile::kMaxUnits;

constexpr std::array<Key<SceneLayout>, 9> kLayoutKeys{{
    {"type", [](const Json& v, SceneLayout& l, std::string& p) {
         static constexpr std::array<std::pair<std::string_view, SceneLayout::Type>, 3> kTypes{
             {{"row", SceneLayout::Type::Row}, {"column", SceneLayout::Type::Column}, {"grid", SceneLayout::Type::Grid}}};
         // The comma expression assigns the type and then returns true. A value that is not a
         // string matches no name and falls through to the problem text.
         for (const auto& [name, type] : kTypes)
             if (v.is_string() && v.get_ref<const std::string&>() == name) return l.type = type, true;
         p = "is not row, column or grid";
         return false;
     }},
    {"spacing", [](const Json& v, SceneLayout& l, std::string& p) {
         // A single number sets both axes, so 8 gives {8, 8}, and it must be 0 or more. A pair may
         // also hold negative numbers.
         if (v.is_number()) return Take(Number(v, 0, kUnits, p), [&](float s) { l.spacing = {s, s}; });
         return Take(Pair(v, kUnits, p), [&](Vec2 s) { l.spacing = s; });
     }},
    {"padding", [](const Json& v, SceneLayout& l, std::string& p) {
         return Take(Insets(v, kUnits, p), [&](RectOffset o) { l.padding = o; });
     }},
    {"align", [](const Json& v, SceneLayout& l, std::string& p) {
         return Take(Alignment(v, p), [&](TextAnchor a) { l.align = a; });
     }},
    {"controlSize", [](const Json& v, SceneLayout& l, std::string& p) {
         // The pair is in the order width, height: [true, false] controls the width and leaves the
         // height alone.
         return Take(Flags(v, p), [&](std::pair<bool, bool> f) { l.controlWidth = f.first, l.controlHeight = f.second; });
     }},
    {"expand", [](const Json& v, SceneLayout& l, std::string& p) {
         return Take(Flags(v, p), [&](std::pair<bool, bool> f) { l.expandWidth = f.first, l.expandHeight = f.second; });
     }},
    {"cell", [](const Json& v, SceneLayout& l, std::string& p) {
         return Take(Pair(v, kUnits, p), [&](Vec2 c) { l.cell = c; });
     }},
    {"columns", [](const Json& v, SceneLayout& l, std::string& p) {
         // The count starts at 1, so the default 0, which means no fixed count, cannot be written
         // in a file. A landscape layout can therefore change a count set in portrait but not take
         // it back to 0.
         return Take(Integer(v, 1, 1000, p), [&](int c) { l.columns = c; });
     }},
    {"rows", [](const Json& v, SceneLayout& l, std::string& p) {
         return Take(Integer(v, 1, 1000, p), [&](int r) { l.rows = r; });
     }},
}};

// Pair accepts negative numbers, so a file can set one axis and leave the other at its default of
// -1: "min": [200, -1] asks for a width only.
constexpr std::array<Key<SceneLayoutElement>, 4> kElementKeys{{
    {"min", [](const Json& v, SceneLayoutElement& e, std::string& p) {
         return Take(Pair(v, kUnits, p), [&](Vec2 s) { e.min = s; });
     }},
    {"preferred", [](const Json& v, SceneLayoutElement& e, std::string& p) {
         return Take(Pair(v, kUnits, p), [&](Vec2 s) { e.preferred = s; });
     }},
    {"flexible", [](const Json& v, SceneLayoutElement& e, std::string& p) {
         return Take(Pair(v, kUnits, p), [&](Vec2 s) { e.flexible = s; });
     }},
    {"ignore", [](const Json& v, SceneLayoutElement& e, std::string& p) {
         return Take(Flag(v, p), [&](bool f) { e.ignore = f; });
     }},
}};

// Placement and structure.
constexpr std::array<Key<SceneNode>, 8> kPlacementKeys{{
    {"name", [](const Json& v, SceneNode& n, std::string& p) { return Take(String(v, p), [&](std::string s) { n.name = s; }); }},
    {"kind", [](const Json& v, SceneNode& n, std::string& p) { return Take(String(v, p), [&](std::string s) { n.kind = s; }); }},
    {"when", [](const Json& v, SceneNode& n, std::string& p) { return Take(String(v, p), [&](std::string s) { n.when = s; }); }},
    {"active", [](const Json& v, SceneNode& n, std::string& p) { return Take(Flag(v, p), [&](bool f) { n.active = f; }); }},
    {"size", [](const Json& v, SceneNode& n, std::string& p) { return Take(Pair(v, kUnits, p), [&](Vec2 s) { n.size = s; }); }},
    {"at", [](const Json& v, SceneNode& n, std::string& p) { return Take(Pair(v, kUnits, p), [&](Vec2 a) { n.at = a; }); }},
    {"anchors", [](const Json& v, SceneNode& n, std::string& p) {
         // Both ends are stored together, so reading this key never leaves a node with one anchor
         // and not the other.
         return Take(Anchors(v, p), [&](std::pair<Vec2, Vec2> a) { n.anchorMin = a.first, n.anchorMax = a.second; });
     }},
    {"margins", [](const Json& v, SceneNode& n, std::string& p) {
         return Take(Insets(v, kUnits, p), [&](RectOffset o) { n.margins = o; });
     }},
}};

// What a node may change when the screen is wider than tall ("layout" is
// read by NodeReader::Landscape, onto the portrait layout).
constexpr std::array<Key<SceneLandscape>, 5> kLandscapeKeys{{
    {"active", [](const Json& v, SceneLandscape& l, std::string& p) { return Take(Flag(v, p), [&](bool f) { l.active = f; }); }},
    {"size", [](const Json& v, SceneLandscape& l, std::string& p) { return Take(Pair(v, kUnits, p), [&](Vec2 s) { l.size = s; }); }},
    {"at", [](const Json& v, SceneLandscape& l, std::string& p) { return Take(Pair(v, kUnits, p), [&](Vec2 a) { l.at = a; }); }},
    {"anchors", [](const Json& v, SceneLandscape& l, std::string& p) {
         return Take(Anchors(v, p), [&](std::pair<Vec2, Vec2> a) { l.anchorMin = a.first, l.anchorMax = a.second; });
     }},
    {"margins", [](const Json& v, SceneLandscape& l, std::string& p) {
         return Take(Insets(v, kUnits, p), [&](RectOffset o) { l.margins = o; });
     }},
}};

// Looks and texts.
constexpr std::array<Key<SceneNode>, 14> kLookKeys{{
    {"color", [](const Json& v, SceneNode& n, std::string& p) { return Take(ColorValue(v, p), [&](Color c) { n.color = c; }); }},
    {"shape", [](const Json& v, SceneNode& n, std::string& p) { return Take(ShapeValue(v, p), [&](Image::Shape s) { n.shape = s; }); }},
    {"radius", [](const Json& v, SceneNode& n, std::string& p) { return Take(Number(v, 0, kUnits, p), [&](float r) { n.radius = r; }); }},
    {"ring", [](const Json& v, SceneNode& n, std::string& p) { return Take(Number(v, 0, kUnits, p), [&](float r) { n.ring = r; }); }},
    {"sprite", [](const Json& v, SceneNode& n, std::string& p) { return Take(String(v, p), [&](std::string s) { n.sprite = s; }); }},
    {"text", [](const Json& v, SceneNode& n, std::string& p) { return Take(String(v, p), [&](std::string s) { n.text = s; }); }},
    {"caption", [](const Json& v, SceneNode& n, std::string& p) { return Take(String(v, p), [&](std::string s) { n.caption = s; }); }},
    {"fontSize", [](const Json& v, SceneNode& n, std::string& p) { return Take(Integer(v, 1, 1000, p), [&](int s) { n.fontSize = s; }); }},
    {"bold", [](const Json& v, SceneNode& n, std::string& p) { return Take(Flag(v, p), [&](bool f) { n.bold = f; }); }},
    {"align", [](const Json& v, SceneNode& n, std::string& p) { return Take(Alignment(v, p), [&](TextAnchor a) { n.align = a; }); }},
    {"wrap", [](const Json& v, SceneNode& n, std::string& p) { return Take(Flag(v, p), [&](bool f) { n.wrap = f; }); }},
    {"raycast", [](const Json& v, SceneNode& n, std::string& p) { return Take(Flag(v, p), [&](bool f) { n.raycast = f; }); }},
    {"sortingOrder", [](const Json& v, SceneNode& n, std::string& p) {
         // The limits are those of a signed 16-bit number.
         return Take(Integer(v, -32768, 32767, p), [&](int s) { n.sortingOrder = s; });
     }},
    {"children", nullptr},  // read by NodeReader::Children
}};

// Linear search by exact name. The pointer returned leads into the table itself, which lives as
// long as the program; null means the key is not in that table.
template <class Target, std::size_t N>
const Key<Target>* FindKey(const std::array<Key<Target>, N>& keys, std::string_view name) {
    auto found = std::find_if(keys.begin(), keys.end(), [&](const Key<Target>& k) { return k.name == name; });
    return found == keys.end() ? nullptr : &*found;
}

// Reads the nodes of one file. The reader carries the file's name for log lines and a running
// count of nodes, so a new one is needed for each file; a reused one would go on counting from the
// last file.
class NodeReader {
public:
    explicit NodeReader(std::string_view where) : where_(where) {}

    std::optional<SceneNode> Node(const Json& json, const std::string& path, int depth);

private:
    // Puts together one log line from file, node path and reason, such as "scenes/hub.json:
    // Hub/Play.bold is not true or false; left out". `what` must therefore read on from the path
    // and carry no full stop.
    void Problem(const std::string& path, std::string_view what) {
        Log::Warning(where_ + ": " + Log::Echo(path) + " " + std::string(what) + "; left out");
    }
    template <class Target, std::size_t N>
    void Members(const Json& json, const std::array<Key<Target>, N>& keys, Target& target, const std::string& path);
    bool NodeMember(const std::string& key, const Json& value, SceneNode& node, const std::string& path);
    void Children(const Json& json, SceneNode& node, const std::string& path, int depth);
    void Landscape(const Json& json, SceneNode& node, const std::string& path);
    void Name(SceneNode& node, const std::string& path);

    std::string where_;
    // Counts over the whole tree, not per parent, and never goes down.
    int nodes_ = 0;
};

// Reads each key of a JSON object into `target` through one table. Keys the object lacks are not
// touched, which lets Landscape use this to lay a few changes over a copied layout. `set` is
// called without a null test, so a table passed here must have a function in every row.
template <class Target, std::size_t N>
void NodeReader::Members(const Json& json, const std::array<Key<Target>, N>& keys, Target& target,
                         const std::string& path) {
    if (!json.is_object()) return Problem(path, "is not an object");
    for (const auto& [key, value] : json.items()) {
        const Key<Target>* k = FindKey(keys, key);
        // Fresh for each key, so a reason left by an earlier key cannot show up in this one's log
        // line.
        std::string problem;
        if (!k) Problem(path + "." + key, "is not a key this format knows");
        else if (!k->set(value, target, problem)) Problem(path + "." + key, problem);
    }
}

// Reads one key of a node. False means only that the key is unknown; a known key with a bad value
// is logged here and still answers true, or Node would log it a second time as unknown.
bool NodeReader::NodeMember(const std::string& key, const Json& value, SceneNode& node, const std::string& path) {
    if (key == "layout") {
        // Created before its keys are read, so an empty {} is enough to give the node a layout
        // with all defaults, a column.
        node.layout.emplace();
        Members(value, kLayoutKeys, *node.layout, path + ".layout");
        return true;
    }
    // nlohmann::json hands out object keys sorted by name, so "landscape" comes before "layout",
    // "margins" and "size". Reading it here would copy those before they were filled.
    if (key == "landscape") return true;  // read last, over the portrait values
    if (key == "element") {
        node.element.emplace();
        Members(value, kElementKeys, *node.element, path + ".element");
        return true;
    }
    // No name stands in both tables. If one did, the placement table would win.
    const Key<SceneNode>* k = FindKey(kPlacementKeys, key);
    if (!k) k = FindKey(kLookKeys, key);
    if (!k) return false;
    std::string problem;
    // A null `set` marks a key that is known but read elsewhere; without this test "children"
    // would call through a null pointer.
    if (k->set && !k->set(value, node, problem)) Problem(path + "." + key, problem);
    return true;
}

// Builds the landscape values as a full copy of the portrait ones with the file's changes on top.
// With a portrait size of [300, 80], {"at": [0, 50]} gives a landscape size of {300, 80} at {0,
// 50}. The node's own members must be complete before this runs.
void NodeReader::Landscape(const Json& json, SceneNode& node, const std::string& path) {
    const std::string where = path + ".landscape";
    if (!json.is_object()) return Problem(where, "is not an object");
    // The values are matched to SceneLandscape's fields by position. `size` and `at` have the same
    // type, so swapping those fields in the struct would still compile and mix them up here.
    SceneLandscape& l = node.landscape.emplace(
        SceneLandscape{node.size, node.at, node.anchorMin, node.anchorMax, node.margins, node.active, node.layout});
    for (const auto& [key, value] : json.items()) {
        if (key == "layout") {
            // Over the portrait layout: {"columns": 4} changes the columns alone.
            if (!value.is_object()) {
                Problem(where + ".layout", "is not an object");
                continue;
            }
            // A node with no portrait layout starts from the defaults and has a layout in
            // landscape only.
            if (!l.layout) l.layout.emplace();
            Members(value, kLayoutKeys, *l.layout, where + ".layout");
            continue;
        }
        const Key<SceneLandscape>* k = FindKey(kLandscapeKeys, key);
        std::string problem;
        // Keys that are valid on a node but not in this table, such as "text", end up here too.
        if (!k) Problem(where + "." + key, "is not a key landscape changes");
        else if (!k->set(value, l, problem)) Problem(where + "." + key, problem);
    }
}

// Makes sure the node has a name that works in a path. It runs after the members because the
// fallback is the kind, which is "box" unless the file set another. The fallback passes through
// the slash test as well: "a/b" becomes "a_b" whichever way it came.
void NodeReader::Name(SceneNode& node, const std::string& path) {
    if (node.name.empty()) {
        Problem(path + ".name", "is missing");
        node.name = node.kind;
    }
    // A slash would make the node unreachable by path.
    if (node.name.find('/') != std::string::npos) {
        Problem(path + ".name", "holds a '/'");
        std::replace(node.name.begin(), node.name.end(), '/', '_');
    }
}

void NodeReader::Children(const Json& json, SceneNode& node, const std::string& path, int depth) {
    auto children = json.find("children");
    if (children == json.end()) return;
    if (!children->is_array()) return Problem(path + ".children", "is not a list");
    // Room for the full list. Refused children are skipped without a gap, so an index in
    // `node.children` can be lower than the one in the file.
    node.children.reserve(children->size());
    for (std::size_t i = 0; i < children->size(); ++i) {
        const Json& child = (*children)[i];
        // A child that is not an object gets an empty iterator, which belongs to no container and
        // must not be compared; the next statement tests is_object() again before it does so.
        const auto name = child.is_object() ? child.find("name") : Json::const_iterator{};
        // The path is for log lines only and uses the name as the file has it, before Name changes
        // it. A child without a usable name is shown by its position from 0, as in "Hub/[2]".
        const std::string childPath = path + "/" +
            (child.is_object() && name != child.end() && name->is_string() ? name->get<std::string>()
                                                                           : "[" + std::to_string(i) + "]");
        // A refused child is dropped with everything below it, while its siblings are still read.
        if (std::optional<SceneNode> built = Node(child, childPath, depth + 1)) node.children.push_back(std::move(*built));
    }
}

// Builds one node and, through Children, all nodes below it. Returns nullopt only for a value that
// is not an object or a node past a limit; bad members cost just themselves.
std::optional<SceneNode> NodeReader::Node(const Json& json, const std::string& path, int depth) {
    if (!json.is_object()) {
        Problem(path, "is not an object");
        return std::nullopt;
    }
    // The root has depth 0, so depths 0 to 32 are taken, 33 levels in all. The depth is tested
    // first, so a node nested too deep does not use up the count. Once the count has passed 4096
    // each later node is refused, while those already read stay. The depth limit also bounds the
    // recursion.
    if (depth > SceneFile::kMaxDepth || ++nodes_ > SceneFile::kMaxNodes) {
        Problem(path, depth > SceneFile::kMaxDepth ? "is nested too deep" : "is one node too many");
        return std::nullopt;
    }
    SceneNode node;
    for (const auto& [key, value] : json.items())
        if (!NodeMember(key, value, node, path)) Problem(path + "." + key, "is not a key this format knows");
    Name(node, path);
    if (auto landscape = json.find("landscape"); landscape != json.end()) Landscape(*landscape, node, path);
    Children(json, node, path, depth);
    return node;
}

}  // namespace

// Once the root is known to be an object this returns a node, since depth 0 and a count of 1 are
// within the limits.
std::optional<SceneNode> SceneFile::Parse(std::string_view text, std::string_view where) {
    Json json;
    try {
        // Throws on malformed text, including an empty one and one with comments, which the parser
        // does not accept by default. The exception's text says where it stopped.
        json = Json::parse(text.begin(), text.end());
    } catch (const Json::exception& e) {
        Log::Warning(std::string(where) + ": not a scene file: " + Log::Echo(e.what()));
        return std::nullopt;
    }
    if (!json.is_object()) {
        Log::Warning(std::string(where) + ": not a scene file: its root is not an object");
        return std::nullopt;
    }
    // This name only starts the paths in log lines; the node's own name is read and checked in
    // Node.
    const auto name = json.find("name");
    const bool named = name != json.end() && name->is_string();
    return NodeReader(where).Node(json, named ? name->get<std::string>() : std::string("root"), 0);
}

// Reads the file anew on each call, without the cache. The limit passed on is 1 << 20, or 1048576
// bytes.
std::optional<SceneNode> SceneFile::Read(const std::string& path) {
    std::optional<std::string> text = TextAsset(path).Read(kMaxBytes);
    if (!text) return std::nullopt;  // TextAsset has said why
    return Parse(*text, path);
}

// Callers share one constant tree, and their pointers stay valid when the cache is cleared. The
// path is the cache key exactly as given, so two spellings of one file are read and kept
// separately.
std::shared_ptr<const SceneNode> SceneFile::Load(const std::string& path) {
    static std::mutex mutex;
    static std::unordered_map<std::string, std::shared_ptr<const SceneNode>> kept;
    static unsigned generation = 0;
    {
        std::lock_guard lock(mutex);
        // A changed generation means the content folder was set again, so the same path may now
        // lead to another file and everything kept is dropped.
        if (generation != ContentFolder::RootGeneration()) {
            kept.clear();
            generation = ContentFolder::RootGeneration();
        }
        if (auto found = kept.find(path); found != kept.end()) return found->second;
    }
    // Read without holding the lock, so a slow file does not hold up callers whose scene is
    // already kept.
    std::optional<SceneNode> read = Read(path);
    if (!read) return nullptr;
    auto node = std::make_shared<const SceneNode>(std::move(*read));
    // Two threads may have read the same path at once. emplace leaves an existing entry alone, and
    // the later caller still gets the tree it read itself.
    std::lock_guard lock(mutex);
    if (generation == ContentFolder::RootGeneration()) kept.emplace(path, node);
    return node;
}

}  // namespace Engine
