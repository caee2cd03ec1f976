#pragma once
// HTTP GET on a worker thread, polled from the main thread:
//
//     auto request = WebClient::Get(url);
//     ... every frame: if (request.IsDone()) use request.Error(), request.Body()
//
// Safety is not optional: TLS certificates and host names are always
// verified, only http and https are spoken (also across redirects), the
// number of redirects is limited, the whole transfer has a timeout and the
// body a size cap. Each request runs on its own thread; threads still
// running when the program ends are stopped and joined.

#include <cstddef>
#include <string>

#include "engine/io/WebRequest.h"

namespace Engine {

struct WebRequestOptions {
    double timeoutSeconds = 10;                  // whole transfer, connection included; at most an hour,
                                                 // and not positive means the default
    std::size_t maxBodyBytes = 4 * 1024 * 1024;  // a larger body fails the request
    long maxRedirects = 5;                       // 0 to 50
};

class WebClient {
public:
    static WebRequest Get(const std::string& url, const WebRequestOptions& options = {});
};

}  // namespace Engine
