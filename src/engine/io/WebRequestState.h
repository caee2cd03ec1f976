#pragma once
// Shared between a WebRequest handle and the worker thread running it. The
// worker fills error/body/status and then sets `done` (release); the handle
// reads them only after seeing `done` (acquire), so they are never touched
// by both at once. Shared ownership keeps the slot alive for a worker whose
// handle was destroyed.

#include <atomic>
#include <string>

#include "engine/io/WebRequest.h"

namespace Engine {

struct WebRequest::State {
    std::atomic<bool> done{false};
    std::atomic<bool> abandoned{false};
    std::string error;
    std::string body;
    long status = 0;
};

}  // namespace Engine
