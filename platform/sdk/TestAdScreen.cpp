/*
 * Keeps the test ads on screen: a list of banner strips, and one slot for a full-screen ad with
 * the callback that waits for its outcome. present() either answers at once from the steering or
 * fills the slot through showFullScreen(); answer() later empties the slot and calls back. One
 * mutex guards the state, and callbacks run with it released, so they can call in again.
 */
#include "TestAdScreen.h"

#include <algorithm>
#include <utility>

namespace sdk {

double TestAdScreen::FullScreen::remaining(double now) const { return std::max(0.0, shownAt + videoSeconds - now); }

TestAdScreen& TestAdScreen::instance() {
    static TestAdScreen screen;
    return screen;
}

void TestAdScreen::setViewer(bool on) {
    std::lock_guard lock(mutex_);
    viewer_ = on;
}

bool TestAdScreen::hasViewer() const {
    std::lock_guard lock(mutex_);
    return viewer_;
}

void TestAdScreen::setNow(double seconds) {
    std::lock_guard lock(mutex_);
    now_ = seconds;
}

double TestAdScreen::now() const {
    std::lock_guard lock(mutex_);
    return now_;
}

int TestAdScreen::showBanner(std::string network, std::string unit) {
    std::lock_guard lock(mutex_);
    const int id = nextId_++;
    banners_.push_back({id, std::move(network), std::move(unit)});
    return id;
}

void TestAdScreen::hideBanner(int id) {
    std::lock_guard lock(mutex_);
    std::erase_if(banners_, [id](const Banner& b) { return b.id == id; });
}

std::vector<TestAdScreen::Banner> TestAdScreen::banners() const {
    std::lock_guard lock(mutex_);
    return banners_;
}

int TestAdScreen::showFullScreen(FullScreen ad, Answer answer) {
    std::lock_guard lock(mutex_);
    // Id and time are stamped here, over whatever the caller set, so a countdown starts from the
    // screen's own clock.
    ad.id = nextId_++;
    ad.shownAt = now_;
    full_ = std::move(ad);
    answer_ = std::move(answer);
    return full_->id;
}

void TestAdScreen::present(FullScreen ad, const AdSteering& steering, Answer answer) {
    const UserAction action = steering.shownAction(ad.kind == Kind::Rewarded, hasViewer());
    if (action != UserAction::Ask) {
        answer(action);
        return;
    }
    if (ad.kind == Kind::Rewarded) ad.videoSeconds = kRewardedVideoSeconds;
    showFullScreen(std::move(ad), std::move(answer));
}

std::optional<TestAdScreen::FullScreen> TestAdScreen::fullScreen() const {
    std::lock_guard lock(mutex_);
    return full_;
}

bool TestAdScreen::answer(UserAction action) {
    Answer answer;
    UserAction outcome = action;
    {
        std::lock_guard lock(mutex_);
        if (!full_ || action == UserAction::Ask) return false;
        // A rewarded video of 5 seconds shown at 10 has 3 left at 12, so Close becomes Skip; from
        // 15 on it becomes Earn. Skip and Fail pass through unchanged.
        if (full_->kind == Kind::Rewarded && (action == UserAction::Close || action == UserAction::Earn))
            outcome = full_->watched(now_) ? UserAction::Earn : UserAction::Skip;
        else if (full_->kind == Kind::Interstitial && action != UserAction::Fail)
            outcome = UserAction::Close;
        answer = std::move(answer_);
        // The slot is emptied before the callback runs, so a second answer finds no ad and returns
        // false.
        full_.reset();
    }
    // Outside the lock: the SDK may show the next ad from its answer.
    if (answer) answer(outcome);
    return true;
}

void TestAdScreen::reset() {
    // nextId_ keeps counting, so an id from before the reset cannot match a banner shown later.
    std::lock_guard lock(mutex_);
    viewer_ = false;
    now_ = 0.0;
    banners_.clear();
    full_.reset();
    answer_ = nullptr;
}

}  // namespace sdk
