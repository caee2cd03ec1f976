#pragma once
// One web request in flight, as seen from the main thread. Made by
// WebClient::Get; poll IsDone() every frame (it is cheap), then read Error()
// and Body(). Both are empty until the request is done.
//
// Destroying the request before it is done abandons it: the transfer is
// stopped at its next progress check and its result thrown away. Moving is
// fine; copying is not.

#include <memory>
#include <string>

namespace Engine {

class WebRequest {
public:
    // The shared result slot between the worker and this handle.
    struct State;

    // A request that never ran: done, with an error saying so.
    WebRequest();
    explicit WebRequest(std::shared_ptr<State> state);
    ~WebRequest();
    WebRequest(WebRequest&&) noexcept;
    WebRequest& operator=(WebRequest&&) noexcept;
    WebRequest(const WebRequest&) = delete;
    WebRequest& operator=(const WebRequest&) = delete;

    bool IsDone() const;
    // Empty on success. Otherwise what went wrong: for an answer outside
    // 200-299 its status line ("HTTP/1.1 404 Not Found"); for a host that
    // cannot be resolved text starting "Host Not Found"; for a refused
    // connection curl's "Failed to connect ..."; "Body too large ..." over
    // the size cap; curl's message for anything else.
    const std::string& Error() const;
    // The response body, also for answers outside 200-299; empty when the
    // transfer failed or the body was over the cap.
    const std::string& Body() const;
    // The HTTP status of the last answer, 0 when none arrived.
    long Status() const;

    // For runs whose frames do not follow real time (headless, screenshots):
    // a held request makes WaitForHeldRequests() block until it is done, or
    // until `seconds` of real time from now have passed, so such a run sees
    // the answer in the next frame, however fast its frames go.
    void HoldFrameLoop(double seconds);
    // Called by such a frame loop before each frame.
    static void WaitForHeldRequests();

private:
    void Abandon();
    std::shared_ptr<State> state_;
};

}  // namespace Engine
