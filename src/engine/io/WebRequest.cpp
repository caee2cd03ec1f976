#include "engine/io/WebRequest.h"

#include "engine/io/WebRequestState.h"

namespace Engine {
namespace {
const std::string kEmpty;
const std::string kNoRequest = "No request was made";
}  // namespace

WebRequest::WebRequest() : state_(std::make_shared<State>()) {
    state_->error = kNoRequest;
    state_->done.store(true, std::memory_order_release);
}

WebRequest::WebRequest(std::shared_ptr<State> state) : state_(std::move(state)) {}

WebRequest::~WebRequest() { Abandon(); }

WebRequest::WebRequest(WebRequest&& other) noexcept = default;

WebRequest& WebRequest::operator=(WebRequest&& other) noexcept {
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
