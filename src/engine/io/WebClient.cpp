/*
 * Runs each web request on its own thread with curl and hands the caller a WebRequest that shares
 * a State with that thread. Get checks the address, starts Run and registers the thread with
 * Workers, which joins it later. Run fills in status, error and body and sets `done` last, so
 * those fields may be read only once `done` is seen. In the other direction `abandoned` asks a
 * running transfer to stop, which OnProgress passes on to curl.
 */
#include "engine/io/WebClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <list>
#include <mutex>
#include <system_error>
#include <thread>

#include "engine/core/World.h"
#include "engine/io/WebAddress.h"
#include "engine/io/WebRequestState.h"

namespace Engine {
namespace {

using State = WebRequest::State;

// The worker threads of one world, so none outlives it: when the world goes
// the running ones are told to stop and joined. Finished ones are joined on
// the next Get.
class Workers {
public:
    ~Workers() {
        std::lock_guard lock(mutex_);
        // All workers are told to stop before the first join, so they wind down together instead
        // of one after another.
        for (auto& worker : workers_) worker.state->abandoned.store(true);
        for (auto& worker : workers_) worker.thread.join();
    }

    // Takes a thread that is already running. Joining a finished worker hardly waits, since
    // setting `done` is the last thing Run does with the state.
    void Start(std::shared_ptr<State> state, std::thread thread) {
        std::lock_guard lock(mutex_);
        for (auto it = workers_.begin(); it != workers_.end();) {
            if (it->state->done.load(std::memory_order_acquire)) {
                it->thread.join();
                it = workers_.erase(it);
            } else {
                ++it;
            }
        }
        workers_.push_back({std::move(state), std::move(thread)});
    }

private:
    struct Worker {
        std::shared_ptr<State> state;
        std::thread thread;
    };
    std::mutex mutex_;
    std::list<Worker> workers_;
};

// Workers belong to the world that is current when the request is made.
Workers& AllWorkers() {
    if (World* world = World::CurrentOrNull()) return world->Services().Keep<Workers>();
    // A request made with no world alive (a tool) is joined when the program ends.
    static Workers unattached;
    return unattached;
}

// What the curl callbacks of one transfer share; lives on the worker's stack.
struct Transfer {
    // A plain pointer is enough: Run holds a shared_ptr to the state for as long as the transfer
    // exists.
    State* state = nullptr;
    std::size_t maxBodyBytes = 0;
    std::string body;
    std::string statusLine;  // of the last answer, when there were redirects
    bool tooLarge = false;
};

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    size_t n = size * count;
    // Compares with the room left, which cannot overflow because the body never grows past the
    // cap. With a cap of 10 and 8 bytes held, 2 more fit exactly and 3 stop the transfer.
    if (n > transfer.maxBodyBytes - transfer.body.size()) {
        transfer.tooLarge = true;
        return 0;  // anything but n stops the transfer
    }
    transfer.body.append(data, n);
    return n;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    std::string_view line(data, size * count);
    // Curl calls this once per header line, and every answer in a redirect chain begins with a
    // status line, so the last one overwrites the others. "HTTP/1.1 404 Not Found" is kept without
    // its line ending.
    if (line.starts_with("HTTP/")) {
        while (!line.empty() && (line.back() == '\r' || line.back() == '\n' || line.back() == ' '))
            line.remove_suffix(1);
        transfer.statusLine = line;
    }
    // Any other count would make curl abort the transfer.
    return size * count;
}

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    auto& transfer = *static_cast<Transfer*>(user);
    // A non-zero answer makes curl abort. Relaxed order is enough, as no other data is read on the
    // strength of this flag.
    return transfer.state->abandoned.load(std::memory_order_relaxed) ? 1 : 0;
}

std::string Describe(CURLcode code, const char* detailBuffer, const Transfer& transfer,
                     const WebRequestOptions& options) {
    // The buffer stays empty when curl wrote no details, and then the general text for the code is
    // used.
    std::string detail = detailBuffer[0] ? detailBuffer : curl_easy_strerror(code);
    switch (code) {
        case CURLE_WRITE_ERROR:
            // Curl reports a write error whenever OnBody returns short; only the flag tells that
            // the cap was the cause. CURLE_FILESIZE_EXCEEDED is the same refusal made from the
            // size the server announced.
            if (!transfer.tooLarge) break;
            [[fallthrough]];
        case CURLE_FILESIZE_EXCEEDED:
            return "Body too large: more than " + std::to_string(options.maxBodyBytes) + " bytes";
        case CURLE_COULDNT_RESOLVE_HOST:
        case CURLE_COULDNT_RESOLVE_PROXY:
            return "Host Not Found: " + detail;
        case CURLE_COULDNT_CONNECT:
            // Adds the prefix only when curl's own text does not already say "Failed".
            if (detail.find("Failed") == std::string::npos) return "Failed to connect: " + detail;
            break;
        default: break;
    }
    return detail;
}

// Runs on the worker thread and takes its arguments by value, because Get returns to its caller
// while this is still going.
void Run(std::shared_ptr<State> state, std::string url, WebRequestOptions options) {
    Transfer transfer;
    transfer.state = state.get();
    transfer.maxBodyBytes = options.maxBodyBytes;
    char detail[CURL_ERROR_SIZE] = {};

    // Stays like this when no curl handle can be made, so that case ends as an error below.
    CURLcode code = CURLE_FAILED_INIT;
    long status = 0;
    if (CURL* curl = curl_easy_init()) {
        // Out-of-range settings fall back to safe values: curl reads 0 as "no
        // timeout" and -1 as "follow redirects for ever".
        double seconds = options.timeoutSeconds > 0 ? std::min(options.timeoutSeconds, 3600.0)
                                                    : WebRequestOptions{}.timeoutSeconds;
        // Rounding down could give 0, which curl takes as no timeout: 0.0004 seconds becomes 0 and
        // is raised to 1 ms. The 3600 second cap above keeps the product at 3600000 or less.
        long timeoutMs = std::max(1L, long(seconds * 1000));
        long maxRedirects = std::clamp(options.maxRedirects, 0L, 50L);
        curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
        curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
#if LIBCURL_VERSION_NUM >= 0x075500
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
        // Get checks only the first address, so redirects need this limit of their own.
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
#else
        curl_easy_setopt(curl, CURLOPT_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS, long(CURLPROTO_HTTP | CURLPROTO_HTTPS));
#endif
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, maxRedirects);
        curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, timeoutMs);
        curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
        // Signals cannot be used for timeouts off the main thread.
        curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
        // This works only when the size is known in advance; OnBody holds the other answers to the
        // same cap.
        curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, curl_off_t(options.maxBodyBytes));
        curl_easy_setopt(curl, CURLOPT_USERAGENT, "Lexiweave");
        curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, detail);
        curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
        curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
        curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
        curl_easy_setopt(curl, CURLOPT_HEADERDATA, &transfer);
        // Curl calls the progress function only when this is switched off, and without it
        // `abandoned` would go unnoticed.
        curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
        curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
        curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &transfer);

        code = curl_easy_perform(curl);
        // Must come before the cleanup, which frees the handle. The status stays 0 when no answer
        // arrived.
        curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
        curl_easy_cleanup(curl);
    }

    state->status = status;
    if (code != CURLE_OK) {
        state->error = Describe(code, detail, transfer, options);
    } else {
        // An answer outside 200 to 299 sets the error but keeps its body, so a 404 page can still
        // be read. When curl itself fails, the partial body is dropped.
        if (status < 200 || status > 299)
            state->error = transfer.statusLine.empty() ? "HTTP " + std::to_string(status) : transfer.statusLine;
        state->body = std::move(transfer.body);
    }
    // Must stay last: the release store publishes the plain fields above to a thread that loads
    // `done` with acquire.
    state->done.store(true, std::memory_order_release);
}

}  // namespace

// Does not wait for the answer. Failures also come back through the returned request, already done
// and with its error set.
WebRequest WebClient::Get(const std::string& url, const WebRequestOptions& options) {
    auto state = std::make_shared<State>();
    if (!WebAddress::IsHttpOrHttps(url)) {
        state->error = "Only http and https addresses can be requested: '" + url + "'";
        state->done.store(true, std::memory_order_release);
        return WebRequest(state);
    }
    static std::once_flag curlReady;
    // Curl's global setup must be finished before any worker uses it; call_once also makes a
    // second simultaneous caller wait for it.
    std::call_once(curlReady, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });

    try {
        std::thread thread(Run, state, url, options);
        AllWorkers().Start(state, std::move(thread));
    } catch (const std::system_error& error) {
        // The thread constructor throws this when no thread can be started. Run will not set
        // `done` then, so it is set here, or the request would look unfinished for ever.
        state->error = std::string("Could not start the request: ") + error.what();
        state->done.store(true, std::memory_order_release);
    }
    return WebRequest(std::move(state));
}

}  // namespace Engine
