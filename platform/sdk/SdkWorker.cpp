#include "SdkWorker.h"

#include <exception>

namespace sdk {

SdkWorker::SdkWorker() : thread_([this] { run(); }) {}

SdkWorker::~SdkWorker() {
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void SdkWorker::post(double dueAt, Job job) {
    {
        std::lock_guard lock(mutex_);
        jobs_.post(dueAt, std::move(job));
    }
    wake_.notify_all();
}

// Jobs are ordered by due time, so only the first can be runnable before the others.
bool SdkWorker::idle() const {
    if (running_ || jobs_.empty()) return !running_;
    return jobs_.firstDue() > now_ || (synchronous_ && jobs_.firstSequence() >= released_);
}

void SdkWorker::advanceTo(double now) {
    std::unique_lock lock(mutex_);
    if (now > now_) now_ = now;
    released_ = jobs_.posted();
    // Most frames have nothing due: waking the thread only for it to sleep again costs
    // the frame a system call and a lock hand-over.
    if (!idle()) wake_.notify_all();
    // A job that waits for the host would never end here: the worker never waits for it.
    if (synchronous_ && !onWorkerThread()) settled_.wait(lock, [this] { return stopping_ || idle(); });
}

double SdkWorker::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

void SdkWorker::setSynchronous(bool on) {
    std::lock_guard lock(mutex_);
    synchronous_ = on;
}

void SdkWorker::reset() {
    std::unique_lock lock(mutex_);
    settled_.wait(lock, [this] { return !running_; });
    jobs_.clear();
    now_ = 0.0;
    released_ = jobs_.posted();
    synchronous_ = true;
    failures_.clear();
    failuresLeftOut_ = 0;
}

void SdkWorker::failed(std::string what) {
    std::lock_guard lock(mutex_);
    if (failures_.size() < kMaxFailures)
        failures_.push_back(std::move(what));
    else
        ++failuresLeftOut_;
}

std::vector<std::string> SdkWorker::takeFailures() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out = std::move(failures_);
    failures_.clear();
    if (failuresLeftOut_ > 0) out.push_back("and " + std::to_string(failuresLeftOut_) + " more SDK callbacks threw");
    failuresLeftOut_ = 0;
    return out;
}

void SdkWorker::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !idle(); });
        if (stopping_) return;
        Job job = jobs_.takeFirst();
        running_ = true;
        lock.unlock();
        // An SDK callback that throws ends that callback, not the SDK's thread.
        try {
            job();
        } catch (const std::exception& e) {
            failed(std::string("an SDK callback threw: ") + e.what());
        } catch (...) {
            failed("an SDK callback threw an unknown exception");
        }
        job = nullptr;
        lock.lock();
        running_ = false;
        settled_.notify_all();
    }
}

}  // namespace sdk
