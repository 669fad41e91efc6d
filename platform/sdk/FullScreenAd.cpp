/*
 * Runs the load and show cycle shared by both full-screen formats, leaving the events to the
 * subclass hooks, which are called from work posted to the sandbox worker. The atomic loaded flag
 * links the two halves: a filled load sets it and Show takes it.
 */
#include "FullScreenAd.h"

#include "TestAdScreen.h"

namespace sdk::admob {

namespace {
std::string prefix(Format format) { return format == Format::Rewarded ? "rewarded." : "interstitial."; }
}  // namespace

void FullScreenAd::LoadAd(const AdRequest& request) {
    AdmobSandbox& sandbox = AdmobSandbox::instance();
    sandbox.calls().record({prefix(format_) + "load", unit_, request.extras()});
    const AdSteering steering = sandbox.steering(format_);
    sandbox.worker().post(sandbox.now() + steering.delaySeconds, [self = shared_from_this(), steering] {
        if (steering.load != AdSteering::Load::Fill) {
            self->raiseFailedToLoad(steering.loadError());
            return;
        }
        // Set before the event, so a handler that calls Show at once finds the ad loaded.
        self->loaded_ = true;
        self->raiseLoaded();
    });
}

void FullScreenAd::Show() {
    AdmobSandbox& sandbox = AdmobSandbox::instance();
    sandbox.calls().record({prefix(format_) + "show", unit_, {}});
    auto self = shared_from_this();
    // Reads and clears the flag in one step, so two Shows after one load cannot both present the
    // ad.
    if (!loaded_.exchange(false)) {
        sandbox.worker().post(sandbox.now(), [self] { self->raiseNotShown(); });
        return;
    }
    const AdSteering& steering = sandbox.steering(format_);
    const bool rewarded = format_ == Format::Rewarded;
    // An ad steered to fail never raises the opening, only its outcome.
    if (steering.shownAction(rewarded, TestAdScreen::instance().hasViewer()) != UserAction::Fail)
        sandbox.worker().post(sandbox.now(), [self] { self->raiseOpening(); });
    TestAdScreen::FullScreen ad;
    ad.network = AdmobSandbox::kNetwork;
    ad.unit = unit_;
    ad.kind = rewarded ? TestAdScreen::Kind::Rewarded : TestAdScreen::Kind::Interstitial;
    TestAdScreen::instance().present(ad, steering, [self](UserAction action) {
        AdmobSandbox& s = AdmobSandbox::instance();
        s.worker().post(s.now(), [self, action] { self->raiseOutcome(action); });
    });
}

}  // namespace sdk::admob
