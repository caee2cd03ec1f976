/*
 * Drives a job from Begin() to its finished mark, with flags and progress read and written under
 * their mutexes.
 */
#include "word/model/Worker.h"

namespace Lexiweave {

void Worker::Run() {
    // A stop requested before the thread starts still lets Begin() run, but DoWork() is then never
    // called.
    Begin();
    while (!Stopping()) DoWork();
    SetStopped();
}

void Worker::Stop() {
    std::lock_guard lock(stopLock);
    stopping = true;
}

void Worker::SetStopped() {
    {
        std::lock_guard lock(stopLock);
        stopped = true;
    }
    // The lock is released first, so the callback can call Stopped() without deadlocking.
    if (OnStopped) OnStopped();
}

bool Worker::Stopping() const {
    std::lock_guard lock(stopLock);
    return stopping;
}

bool Worker::Stopped() const {
    std::lock_guard lock(stopLock);
    return stopped;
}

float Worker::Progress() const {
    std::lock_guard lock(progressLock);
    return progress;
}

void Worker::SetProgress(float value) {
    std::lock_guard lock(progressLock);
    progress = value;
}

}  // namespace Lexiweave
