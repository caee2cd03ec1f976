#pragma once
// A display for the benchmarks that open windows: the one in DISPLAY when
// there is one, otherwise an Xvfb server (1080 x 1920, 24 bits) started on a
// free display number and stopped when the program ends. Its GL is Mesa's.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace Bench {

class XvfbDisplay {
public:
    // The display to use, "" when none can be had (no Xvfb installed).
    static const std::string& Name() {
        static XvfbDisplay display;
        return display.name_;
    }

private:
    XvfbDisplay() {
        if (const char* existing = std::getenv("DISPLAY"); existing && *existing) {
            name_ = existing;
            return;
        }
        for (int number = 90; number < 140 && name_.empty(); ++number) {
            const std::string lock = "/tmp/.X" + std::to_string(number) + "-lock";
            if (access(lock.c_str(), F_OK) == 0) continue;
            const std::string display = ":" + std::to_string(number);
            pid_t pid = fork();
            if (pid == 0) {
                execlp("Xvfb", "Xvfb", display.c_str(), "-screen", "0", "1080x1920x24", "-nolisten", "tcp",
                       static_cast<char*>(nullptr));
                std::_Exit(127);
            }
            if (pid < 0) return;
            // Ready once its socket exists; gone if it failed.
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(number);
            for (int wait = 0; wait < 100; ++wait) {
                if (access(socket.c_str(), F_OK) == 0) {
                    server_ = pid;
                    name_ = display;
                    break;
                }
                int status = 0;
                if (waitpid(pid, &status, WNOHANG) == pid) break;
                usleep(20000);
            }
            if (name_.empty() && waitpid(pid, nullptr, WNOHANG) == 0) {
                kill(pid, SIGTERM);
                waitpid(pid, nullptr, 0);
            }
        }
        if (!name_.empty()) setenv("DISPLAY", name_.c_str(), 1);
    }
    ~XvfbDisplay() {
        if (server_ > 0) {
            kill(server_, SIGTERM);
            waitpid(server_, nullptr, 0);
        }
    }

    std::string name_;
    pid_t server_ = -1;
};

}  // namespace Bench
