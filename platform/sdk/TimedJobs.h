#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

namespace sdk {

// Jobs due at a time of a sandbox clock, taken in order of due time, then of posting.
// It holds no lock: an owner that shares it between threads guards it.
class TimedJobs {
public:
    using Job = std::function<void()>;

    void post(double dueAt, Job job);
    // The earliest job if it is due by `now`, taken out; an empty job when none is.
    Job takeDue(double now);
    // The earliest job whatever its time, taken out; empty when there is none.
    Job takeFirst();
    void clear() { jobs_.clear(); }

    bool empty() const { return jobs_.empty(); }
    // Of the earliest job; only when there is one.
    double firstDue() const { return jobs_.begin()->first.first; }
    std::uint64_t firstSequence() const { return jobs_.begin()->first.second; }
    // Jobs posted so far, a count that never goes back: the sequence the next post gets.
    std::uint64_t posted() const { return posted_; }

private:
    std::map<std::pair<double, std::uint64_t>, Job> jobs_;
    std::uint64_t posted_ = 0;
};

}  // namespace sdk
