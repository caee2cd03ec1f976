/*
 * Installs itself as the data files' save-point writer and passes each file's text to a
 * SaveFileWriter of its own. The AfterUpdate hook triggers the collected writes, and a pause
 * triggers them early. An instance that finds the place taken stays uninstalled, and its pause and
 * destroy hooks then do nothing.
 */
#include "platform/StoreSavePoints.h"

#include "engine/core/Log.h"
#include "engine/io/DataFile.h"

namespace Platform {

void StoreSavePoints::Awake() {
    if (Engine::DataFile::SavePoints()) {
        Engine::Log::Warning("[StoreSavePoints] The stores' save points are already taken; this one stays idle");
        return;
    }
    installed_ = true;
    Engine::DataFile::UseSavePoints(this);
    Owner().GetWorld().AddSystem(endOfFrame_);
}

void StoreSavePoints::OnDestroy() {
    if (!installed_) return;
    Owner().GetWorld().RemoveSystem(endOfFrame_);
    Engine::DataFile::UseSavePoints(nullptr);  // writes what is still asked for first
    installed_ = false;
    // Uninstalling may have handed over more writes, so the wait has to come after it.
    WaitUntilIdle();
}

void StoreSavePoints::OnPause(bool paused) {
    if (paused && installed_) Engine::DataFile::WriteSavePointsNow();
}

void StoreSavePoints::EndOfFrame::AfterUpdate() { Engine::DataFile::WriteSavePoints(); }

SaveFileWriter& StoreSavePoints::WriterFor(const std::string& name) {
    // Indexing adds an empty slot for a new name; after that the name keeps the same writer, which
    // keeps its writes in order.
    std::unique_ptr<SaveFileWriter>& writer = writers_[name];
    if (!writer) writer = std::make_unique<SaveFileWriter>();
    return *writer;
}

bool StoreSavePoints::WriteNow(const std::string& name, std::string text) { return WriterFor(name).WriteNow(name, std::move(text)); }

void StoreSavePoints::WriteLater(const std::string& name, std::string text) { WriterFor(name).WriteLater(name, std::move(text)); }

void StoreSavePoints::WaitUntilIdle() {
    for (auto& [name, writer] : writers_) writer->WaitUntilIdle();
}

}  // namespace Platform

namespace Platform {

uint64_t StoreSavePoints::WritesHandedOver() const {
    uint64_t writes = 0;
    for (const auto& [name, writer] : writers_) writes += writer->Requested();
    return writes;
}

}  // namespace Platform
