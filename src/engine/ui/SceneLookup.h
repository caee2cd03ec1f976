#pragma once
// How a screen's code reaches the nodes its scene file built, by their path
// below the root ("WordGame", "Music/Track"). A node or component that is not
// there is logged with the path and answered with null, so a file that lost
// a node costs that node's behaviour, not the game.

#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Engine {

class SceneLookup {
public:
    static SceneObject* Node(const SceneObject& root, std::string_view path) {
        SceneObject* found = root.Find(path);
        if (!found) Missing(root, path, "node");
        return found;
    }

    template <class T>
    static T* Get(const SceneObject& root, std::string_view path) {
        SceneObject* node = Node(root, path);
        T* component = node ? node->GetComponent<T>() : nullptr;
        if (node && !component) Missing(root, path, "component it needs on");
        return component;
    }

private:
    static void Missing(const SceneObject& root, std::string_view path, std::string_view what) {
        Log::Warning("scene " + Log::Echo(root.Name()) + " has no " + std::string(what) + " \"" +
                     Log::Echo(path) + "\"");
    }
};

}  // namespace Engine
