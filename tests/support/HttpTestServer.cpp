/*
 * Answers HTTP requests on a loopback port with responses prepared by the test. The constructor
 * starts an accept thread, which gives each connection its own thread; that one reads a request
 * head, looks up the path, sits out any delay, replies and closes. One mutex guards the routes and
 * the waiting. The destructor raises the stop flag, wakes delayed replies and joins the threads
 * before it closes the listener.
 */
#include "support/HttpTestServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>

namespace TestSupport {
namespace {

int ListenOnLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) throw std::runtime_error("socket failed");
    int yes = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which getsockname reads back below.
    address.sin_port = 0;
    if (::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        ::close(fd);
        throw std::runtime_error("bind failed");
    }
    socklen_t length = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
    port = ntohs(address.sin_port);
    return fd;
}

void SendAll(int fd, const std::string& data) {
    size_t sent = 0;
    while (sent < data.size()) {
        // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a closed
        // connection into an error return; otherwise SIGPIPE could end the test process.
        ssize_t n = ::send(fd, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;  // the client went away; nothing more to do
        sent += size_t(n);
    }
}

}  // namespace

HttpTestServer::Response HttpTestServer::Answer(int status, std::string reason, std::string body) {
    Response response;
    response.status = status;
    response.reason = std::move(reason);
    response.body = std::move(body);
    return response;
}

HttpTestServer::Response HttpTestServer::Redirect(std::string location) {
    auto response = Answer(302, "Found", "");
    response.headers.emplace_back("Location", std::move(location));
    return response;
}

HttpTestServer::Response HttpTestServer::Slow(double delaySeconds, std::string body) {
    auto response = Answer(200, "OK", std::move(body));
    response.delaySeconds = delaySeconds;
    return response;
}

HttpTestServer::HttpTestServer() {
    listener_ = ListenOnLoopback(port_);
    ::listen(listener_, 16);
    // Started last, when the listener is ready. Clients that connect before the first poll wait in
    // the listen queue.
    thread_ = std::thread([this] { Serve(); });
}

HttpTestServer::~HttpTestServer() {
    {
        // Setting the flag under the lock keeps a thread in Wait from missing the wake-up between
        // its check and its sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
    ::close(listener_);
}

void HttpTestServer::Route(const std::string& path, Response response) {
    std::lock_guard lock(mutex_);
    routes_[path] = std::move(response);
}

std::string HttpTestServer::Url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
}

int HttpTestServer::UnusedPort() {
    int port = 0;
    int fd = ListenOnLoopback(port);
    ::close(fd);  // bound but never listening, and now closed: refused
    return port;
}

// True when the full delay has passed, false when the server is stopping, so a slow reply does not
// hold up the destructor.
bool HttpTestServer::Wait(double seconds) {
    std::unique_lock lock(mutex_);
    return !wake_.wait_for(lock, std::chrono::duration<double>(seconds), [this] { return stopping_.load(); });
}

void HttpTestServer::Serve() {
    while (!stopping_) {
        pollfd waiting{listener_, POLLIN, 0};
        // The 20 ms timeout bounds how long a stop request can go unnoticed.
        if (::poll(&waiting, 1, 20) <= 0) continue;
        int connection = ::accept4(listener_, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        connections_.emplace_back([this, connection] {
            Serve(connection);
            ::close(connection);
        });
    }
    for (auto& thread : connections_) thread.join();
}

void HttpTestServer::Serve(int connection) {
    std::string request;
    char buffer[4096];
    // The blank line ending the head may arrive split over several reads, so the whole text so far
    // is searched.
    while (request.find("\r\n\r\n") == std::string::npos && !stopping_) {
        pollfd readable{connection, POLLIN, 0};
        if (::poll(&readable, 1, 20) <= 0) continue;
        ssize_t n = ::recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return;
        request.append(buffer, size_t(n));
    }
    ++requests_;
    // "GET /path HTTP/1.1"
    auto firstSpace = request.find(' ');
    auto secondSpace = request.find(' ', firstSpace + 1);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, so two characters from 4 give "/a".
    std::string path = firstSpace == std::string::npos ? "" : request.substr(firstSpace + 1, secondSpace - firstSpace - 1);

    Response response = Answer(404, "Not Found", "no such page");
    {
        std::lock_guard lock(mutex_);
        // Copied so that the lock is released before the delay; Wait takes the same mutex and
        // would otherwise deadlock.
        if (auto it = routes_.find(path); it != routes_.end()) response = it->second;
    }
    if (response.delaySeconds > 0 && !Wait(response.delaySeconds)) return;

    std::string head = "HTTP/1.1 " + std::to_string(response.status) + " " + response.reason + "\r\n";
    // Without a length, the client has to take the closing of the connection as the end of the
    // body.
    if (response.sendLength) head += "Content-Length: " + std::to_string(response.body.size()) + "\r\n";
    for (auto& [name, value] : response.headers) head += name + ": " + value + "\r\n";
    head += "Connection: close\r\n\r\n";
    SendAll(connection, head);
    SendAll(connection, response.body);
}

}  // namespace TestSupport
