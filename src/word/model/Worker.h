#pragma once
// A background job run on its own thread: Run() calls Begin(), then
// DoWork() until a stop is requested, then SetStopped(). Another thread
// learns that the job is over by reading Stopped(); once it reads true, the
// job's results are complete and the job no longer touches them.
// stopLock guards the stopping and stopped flags, progressLock the progress
// value; the two are never held together.

#include <functional>
#include <mutex>

namespace Lexiweave {

class Worker {
public:
    virtual ~Worker() = default;

    // The thread's entry point.
    void Run();
    // Asks the job to stop after the current DoWork(); any thread.
    void Stop();
    // Marks the job finished, then calls OnStopped (outside the lock).
    virtual void SetStopped();

    bool Stopping() const;
    bool Stopped() const;
    float Progress() const;

    // Called once on the worker's thread right after the job is marked
    // finished; set it before the thread starts.
    std::function<void()> OnStopped;

protected:
    virtual void DoWork() = 0;
    virtual void Begin() = 0;
    void SetProgress(float value);

    mutable std::mutex stopLock;
    mutable std::mutex progressLock;

private:
    bool stopping = false;
    bool stopped = false;
    float progress = 0;
};

}  // namespace Lexiweave
