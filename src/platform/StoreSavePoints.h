#pragma once
// The save points of the data folder's small stores: the settings and the
// quiz's level map (see Engine::DataFile). While this component lives, what
// they ask to have written in a frame is handed at the frame's end to a
// writing thread, one per file, through the same atomic writer as the save
// registry's save points (SaveFileWriter), so a frame that changes them
// does not wait for the disk; their writes that cannot wait go through the
// same writer, in order. When the app pauses, and when this goes away, what
// is asked for is written before the answer. One per app.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/World.h"
#include "engine/io/SavePointWriter.h"
#include "platform/SaveFileWriter.h"

namespace Platform {

class StoreSavePoints : public Engine::Component, public Engine::SavePointWriter {
public:
    std::string_view TypeName() const override { return "Platform.StoreSavePoints"; }

    bool WriteNow(const std::string& name, std::string text) override;
    void WriteLater(const std::string& name, std::string text) override;
    // Waits until every write handed over so far is on disk.
    void WaitUntilIdle();
    // Writes handed over so far, now or later, to every file.
    uint64_t WritesHandedOver() const;

protected:
    void Awake() override;
    void OnPause(bool paused) override;
    void OnDestroy() override;

private:
    // Runs after every component and routine of the frame, so one write holds all of its changes.
    struct EndOfFrame : Engine::System {
        void AfterUpdate() override;
    };
    SaveFileWriter& WriterFor(const std::string& name);

    bool installed_ = false;
    EndOfFrame endOfFrame_;
    std::map<std::string, std::unique_ptr<SaveFileWriter>> writers_;
};

}  // namespace Platform
