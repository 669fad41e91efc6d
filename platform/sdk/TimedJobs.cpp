#include "TimedJobs.h"

namespace sdk {

void TimedJobs::post(double dueAt, Job job) {
    // Nothing to run; kept out so that an empty job always means "none is due".
    if (!job) return;
    jobs_.emplace(std::pair{dueAt, posted_++}, std::move(job));
}

TimedJobs::Job TimedJobs::takeDue(double now) {
    if (jobs_.empty() || firstDue() > now) return {};
    return takeFirst();
}

TimedJobs::Job TimedJobs::takeFirst() {
    if (jobs_.empty()) return {};
    Job job = std::move(jobs_.begin()->second);
    jobs_.erase(jobs_.begin());
    return job;
}

}  // namespace sdk
