#pragma once
// A tiny HTTP/1.1 server on 127.0.0.1 for tests of the web client. It listens
// on an ephemeral port, answers each connection on a thread of its own from a
// table of fixed routes, and closes the connection after each answer. Unknown
// paths get 404 Not Found. Slow answers are cut short when the server stops.

#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace TestSupport {

class HttpTestServer {
public:
    struct Response {
        int status = 200;
        std::string reason = "OK";
        std::string body;
        std::vector<std::pair<std::string, std::string>> headers;
        // Waits this long before answering (cut short when the server stops).
        double delaySeconds = 0;
        // Without Content-Length the body ends when the connection closes.
        bool sendLength = true;
    };
    static Response Answer(int status, std::string reason, std::string body);
    static Response Redirect(std::string location);
    static Response Slow(double delaySeconds, std::string body);

    HttpTestServer();
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    void Route(const std::string& path, Response response);
    int Port() const { return port_; }
    // "http://127.0.0.1:<port><path>"
    std::string Url(const std::string& path) const;
    int RequestCount() const { return requests_.load(); }

    // A port on 127.0.0.1 that nobody listens on (connections are refused).
    static int UnusedPort();

private:
    void Serve();
    void Serve(int connection);
    bool Wait(double seconds);

    int listener_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> requests_{0};
    std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::string, Response> routes_;
    std::thread thread_;
    std::vector<std::thread> connections_;  // only touched by thread_
};

}  // namespace TestSupport
