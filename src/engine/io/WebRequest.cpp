/*
 * Gives the main thread its view of a request: accessors read the shared slot only once its done
 * flag is set, and give empty values before that. A null slot means the handle was moved from and
 * counts as done. Separately, HoldFrameLoop puts requests with a deadline on one process-wide
 * list, and WaitForHeldRequests blocks until that list has drained. The list holds weak pointers,
 * so it keeps no slot alive by itself.
 */
#include "engine/io/WebRequest.h"

#include <chrono>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "engine/io/WebRequestState.h"

namespace Engine {
namespace {
// Error() and Body() return references, so what they fall back on must outlive the call.
const std::string kEmpty;
const std::string kNoRequest = "No request was made";

using Deadline = std::chrono::steady_clock::time_point;

// The requests a fixed-frame loop waits for, with the real time it waits until.
struct Held {
    std::mutex mutex;
    std::vector<std::pair<std::weak_ptr<WebRequest::State>, Deadline>> requests;
};
Held& HeldRequests() {
    static Held held;
    return held;
}
}  // namespace

void WebRequest::HoldFrameLoop(double seconds) {
    if (!state_ || IsDone() || seconds <= 0) return;
    const auto deadline = std::chrono::steady_clock::now() +
                          std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(seconds));
    Held& held = HeldRequests();
    std::lock_guard lock(held.mutex);
    // A frame loop that never waits (a window) leaves finished ones behind: drop them here.
    std::erase_if(held.requests, [](const auto& entry) {
        std::shared_ptr<State> state = entry.first.lock();
        return !state || state->done.load(std::memory_order_acquire);
    });
    held.requests.emplace_back(state_, deadline);
}

void WebRequest::WaitForHeldRequests() {
    Held& held = HeldRequests();
    for (;;) {
        {
            // Locked per pass and released before the sleep, so HoldFrameLoop on another thread
            // need not wait out the whole block.
            std::lock_guard lock(held.mutex);
            const Deadline now = std::chrono::steady_clock::now();
            std::erase_if(held.requests, [now](const auto& entry) {
                std::shared_ptr<State> state = entry.first.lock();
                return !state || state->done.load(std::memory_order_acquire) ||
                       state->abandoned.load(std::memory_order_relaxed) || now >= entry.second;
            });
            // The latest deadline decides: with holds of 1 and 3 seconds and no answers, this
            // returns after about 3.
            if (held.requests.empty()) return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

WebRequest::WebRequest() : state_(std::make_shared<State>()) {
    state_->error = kNoRequest;
    state_->done.store(true, std::memory_order_release);
}

WebRequest::WebRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}

WebRequest::~WebRequest() { Abandon(); }

// Moving leaves the source's slot null, so its destructor abandons nothing.
WebRequest::WebRequest(WebRequest&& other) noexcept = default;

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
    // Without this check a self-move would abandon its own live request.
    if (this != &other) {
        Abandon();
        state_ = std::move(other.state_);
    }
    return *this;
}

void WebRequest::Abandon() {
    if (state_) state_->abandoned.store(true, std::memory_order_relaxed);
}

bool WebRequest::IsDone() const { return !state_ || state_->done.load(std::memory_order_acquire); }

const std::string& WebRequest::Error() const {
    if (!state_) return kNoRequest;  // moved from
    return IsDone() ? state_->error : kEmpty;
}

const std::string& WebRequest::Body() const { return IsDone() && state_ ? state_->body : kEmpty; }

long WebRequest::Status() const { return IsDone() && state_ ? state_->status : 0; }

}  // namespace Engine
