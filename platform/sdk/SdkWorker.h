#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "TimedJobs.h"

namespace sdk {

// The thread on which a sandbox SDK raises its callbacks, as a real SDK may. Jobs are
// due at a time of the sandbox clock, which the host moves once a frame; they run in
// order of due time, then of posting. In synchronous mode (the default) advanceTo()
// returns once every job due by then has run, so scripts and tests see the same frames
// on every machine; otherwise the thread runs on its own while the host goes on.
class SdkWorker {
public:
    using Job = std::function<void()>;

    SdkWorker();
    SdkWorker(const SdkWorker&) = delete;
    SdkWorker& operator=(const SdkWorker&) = delete;
    ~SdkWorker();

    // From any thread, the worker's own included. A job runs at the first advance that
    // reaches its due time after it was posted (in free-running mode, as soon as it is due).
    void post(double dueAt, Job job);
    void advanceTo(double now);
    double now() const;
    void setSynchronous(bool on);
    // Drops the waiting jobs and sets the clock back to 0 (a fresh process, for tests).
    void reset();
    bool onWorkerThread() const { return std::this_thread::get_id() == thread_.get_id(); }
    // What the jobs that threw said, oldest first, since the last call: the host logs it on
    // its own thread. A flood keeps the first kMaxFailures and counts the rest in one line.
    std::vector<std::string> takeFailures();
    static constexpr std::size_t kMaxFailures = 64;

private:
    void run();
    bool idle() const;
    void failed(std::string what);

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable settled_;
    TimedJobs jobs_;
    std::uint64_t released_ = 0;  // jobs posted before the last advance may run
    double now_ = 0.0;
    bool running_ = false;
    bool stopping_ = false;
    bool synchronous_ = true;
    std::vector<std::string> failures_;
    std::size_t failuresLeftOut_ = 0;
    std::thread thread_;
};

}  // namespace sdk
