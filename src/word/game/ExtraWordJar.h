#pragma once
// The jar behind the extra-words badge: every extra word found, in any level,
// adds one to it, and a ring round the badge fills with them. Once it holds
// `capacity` words a tap opens it: `coinsPerJar` coins fly to the counter
// through the coin counter's flights and the jar starts again. A full jar
// takes no more words until it is opened (a saved count past it reads as a
// full jar), so a tap pays one jar at most; while the balance is at its top
// a tap pays nothing and the jar stays full. This is on top of the coin each
// extra word earns when its level is completed.
//
// The count is this component's own member of the save file (save id "jar");
// every change of it is a save point, on disk at the end of its frame.
// Set-up runs when the component wakes, after the word game's controller.

#include "engine/core/Component.h"
#include "engine/ui/Image.h"
#include "platform/SaveRegistry.h"

namespace Lexiweave {

class ExtraWordJar : public Engine::Component, public Platform::Saveable {
public:
    std::string_view TypeName() const override { return "Lexiweave.ExtraWordJar"; }

    // ---- settings authored in the scene --------------------------------------
    std::string saveId = "jar";
    int capacity = 10;
    int coinsPerJar = 25;
    int coinsToFly = 5;
    Engine::Handle<Engine::Image> ring;               // filled radially with the count
    Engine::Handle<Engine::SceneObject> fullMarker;   // shown while the jar is full
    Engine::Handle<Engine::SceneObject> coinsFrom;    // where the coins start

    int Count() const { return count_; }
    bool IsFull() const { return count_ >= capacity; }

    void AddWord();
    // The badge's tap: opens a full jar; nothing otherwise.
    void Open();

    std::string SaveId() const override { return saveId; }
    Platform::Record Save() override;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void Show();

    int count_ = 0;
    unsigned listener_ = 0;
    bool listening_ = false;
};

}  // namespace Lexiweave
