/*
 * Loads end on the sandbox worker while Destroy may come from another thread, so one mutex guards
 * the destroyed flag and the screen id. A load that ends after Destroy shows nothing and raises
 * nothing.
 */
#include "BannerView.h"

#include "AdmobSandbox.h"
#include "TestAdScreen.h"

namespace sdk::admob {

BannerView::BannerView(std::string adUnitId, AdSize, AdPosition) : unit_(std::move(adUnitId)) {}

// A view dropped without Destroy() leaves the screen with it.
BannerView::~BannerView() { takeOffScreen(); }

void BannerView::LoadAd(const AdRequest& request) {
    AdmobSandbox& sandbox = AdmobSandbox::instance();
    sandbox.calls().record({"banner.load", unit_, request.extras()});
    const AdSteering steering = sandbox.steering(Format::Banner);
    sandbox.worker().post(sandbox.now() + steering.delaySeconds, [self = shared_from_this(), steering] {
        if (self->isDestroyed()) return;
        if (steering.load != AdSteering::Load::Fill) {
            self->OnAdFailedToLoad.raise({steering.loadError()});
        } else if (self->putOnScreen()) {
            self->OnAdLoaded.raise();
        }
    });
}

bool BannerView::isDestroyed() {
    std::lock_guard lock(mutex_);
    return destroyed_;
}

bool BannerView::putOnScreen() {
    std::lock_guard lock(mutex_);
    // Checked again under the lock, since Destroy may have run after LoadAd's callback asked
    // isDestroyed.
    if (destroyed_) return false;
    if (screenId_ == 0) screenId_ = TestAdScreen::instance().showBanner(AdmobSandbox::kNetwork, unit_);
    return true;
}

void BannerView::takeOffScreen() {
    std::lock_guard lock(mutex_);
    if (screenId_ != 0) TestAdScreen::instance().hideBanner(screenId_);
    screenId_ = 0;
}

void BannerView::Destroy() {
    AdmobSandbox::instance().calls().record({"banner.destroy", unit_, {}});
    {
        // The flag is set first, so no load can put the banner back after its removal. The block
        // releases the mutex, which takeOffScreen locks again and which is not recursive.
        std::lock_guard lock(mutex_);
        destroyed_ = true;
    }
    takeOffScreen();
}

}  // namespace sdk::admob
