// The browser build's WebClient: the browser's own HTTP stack through
// emscripten_fetch, under the desktop client's rules. Only http and https
// addresses are requested, the transfer has the same time limit, a body
// over the cap fails the request (the transfer is stopped as soon as its
// announced or received size passes the cap), and the errors read as the
// desktop's: the status line for an answer outside 200-299, "Body too
// large: ..." over the cap, "Host Not Found: ..." when the browser is
// offline, "Failed to connect ..." when no answer came otherwise.
// The browser verifies TLS and follows redirects itself (only to http and
// https, at most 20 of them).
//
// The request runs on the browser's network thread; its callbacks come on
// the main thread, which polls the request as on the desktop.

#include <emscripten.h>
#include <emscripten/fetch.h>

#include <algorithm>
#include <cstring>
#include <memory>

#include "engine/core/Clock.h"
#include "engine/io/WebAddress.h"
#include "engine/io/WebClient.h"
#include "engine/io/WebRequestState.h"

namespace Engine {
namespace {

using State = WebRequest::State;

// What one transfer's callbacks share; freed when the transfer ends.
struct Transfer {
    std::shared_ptr<State> state;
    WebRequestOptions options;
    long timeoutMs = 0;
    double startMs = 0;
    bool stopping = false;  // we are closing it: its last callback is ours to ignore
};

void Finish(State& state, std::string error, std::string body, long status) {
    state.error = std::move(error);
    state.body = std::move(body);
    state.status = status;
    state.done.store(true, std::memory_order_release);
}

std::string StatusLine(const emscripten_fetch_t* fetch) {
    std::string line = "HTTP/1.1 " + std::to_string(fetch->status);
    if (fetch->statusText[0]) line += std::string(" ") + fetch->statusText;
    return line;
}

// Stops a transfer from inside one of its callbacks: the request is
// aborted first, so no later browser event refers to the freed fetch.
void Stop(emscripten_fetch_t* fetch, Transfer* transfer) {
    transfer->stopping = true;
    EM_ASM({ var xhr = Fetch.xhrs[$0 - 1]; if (xhr) xhr.abort(); }, fetch->id);
    emscripten_fetch_close(fetch);
    delete transfer;
}

void OnSuccess(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<Transfer*>(fetch->userData);
    State& state = *transfer->state;
    if (fetch->numBytes > transfer->options.maxBodyBytes)
        Finish(state, "Body too large: more than " + std::to_string(transfer->options.maxBodyBytes) + " bytes", {},
               fetch->status);
    else
        Finish(state, {}, std::string(fetch->data, std::size_t(fetch->numBytes)), fetch->status);
    emscripten_fetch_close(fetch);
    delete transfer;
}

void OnError(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<Transfer*>(fetch->userData);
    if (transfer->stopping) return;  // our own close; Stop frees it
    State& state = *transfer->state;
    if (state.abandoned.load(std::memory_order_relaxed)) {
        Finish(state, "Abandoned", {}, 0);
    } else if (fetch->status >= 100) {
        // An answer outside 200-299: its body is kept, as on the desktop.
        std::string body;
        if (fetch->data && fetch->numBytes <= transfer->options.maxBodyBytes)
            body.assign(fetch->data, std::size_t(fetch->numBytes));
        Finish(state, StatusLine(fetch), std::move(body), fetch->status);
    } else if (Clock::NowMilliseconds() - transfer->startMs >= transfer->timeoutMs * 0.9) {
        Finish(state, "Operation timed out after " + std::to_string(transfer->timeoutMs) + " milliseconds", {}, 0);
    } else if (!EM_ASM_INT({ return navigator.onLine; })) {
        // The browser knows it has no network: the desktop's words for a name that cannot be looked up.
        Finish(state, "Host Not Found: " + std::string(fetch->url) + ": the browser is offline", {}, 0);
    } else {
        Finish(state, "Failed to connect to " + std::string(fetch->url) + ": no answer", {}, 0);
    }
    emscripten_fetch_close(fetch);
    delete transfer;
}

void OnProgress(emscripten_fetch_t* fetch) {
    auto* transfer = static_cast<Transfer*>(fetch->userData);
    State& state = *transfer->state;
    if (state.abandoned.load(std::memory_order_relaxed)) {
        Finish(state, "Abandoned", {}, 0);
        Stop(fetch, transfer);
        return;
    }
    uint64_t size = std::max<uint64_t>(fetch->totalBytes, fetch->dataOffset + fetch->numBytes);
    if (size > transfer->options.maxBodyBytes) {
        Finish(state, "Body too large: more than " + std::to_string(transfer->options.maxBodyBytes) + " bytes", {},
               fetch->status);
        Stop(fetch, transfer);
    }
}

}  // namespace

WebRequest WebClient::Get(const std::string& url, const WebRequestOptions& options) {
    auto state = std::make_shared<State>();
    if (!WebAddress::IsHttpOrHttps(url)) {
        state->error = "Only http and https addresses can be requested: '" + url + "'";
        state->done.store(true, std::memory_order_release);
        return WebRequest(state);
    }
    auto* transfer = new Transfer;
    transfer->state = state;
    transfer->options = options;
    double seconds =
        options.timeoutSeconds > 0 ? std::min(options.timeoutSeconds, 3600.0) : WebRequestOptions{}.timeoutSeconds;
    transfer->timeoutMs = std::max(1L, long(seconds * 1000));
    transfer->startMs = Clock::NowMilliseconds();

    emscripten_fetch_attr_t attr;
    emscripten_fetch_attr_init(&attr);
    std::strcpy(attr.requestMethod, "GET");
    attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
    attr.timeoutMSecs = unsigned(transfer->timeoutMs);
    attr.userData = transfer;
    attr.onsuccess = OnSuccess;
    attr.onerror = OnError;
    attr.onprogress = OnProgress;
    if (!emscripten_fetch(&attr, url.c_str())) {
        delete transfer;
        state->error = "Could not start the request";
        state->done.store(true, std::memory_order_release);
    }
    return WebRequest(std::move(state));
}

}  // namespace Engine
