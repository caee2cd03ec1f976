#pragma once
// What the engine accepts as a web address, for the browser and the web
// client alike: http:// or https:// (any letter case), a host after it, and
// no spaces or control characters anywhere.

#include <string_view>

namespace Engine {

class WebAddress {
public:
    static bool IsHttpOrHttps(std::string_view url);
};

}  // namespace Engine
