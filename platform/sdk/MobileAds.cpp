/*
 * Logs the initialisation and posts the completion callback to the worker, due at the current
 * time; without a callback nothing is posted.
 */
#include "MobileAds.h"

#include "AdmobSandbox.h"

namespace sdk::admob {

void MobileAds::Initialize(std::function<void(const InitializationStatus&)> onComplete) {
    AdmobSandbox& sandbox = AdmobSandbox::instance();
    sandbox.calls().record({"initialize", "", {}});
    if (!onComplete) return;
    sandbox.worker().post(sandbox.now(), [done = std::move(onComplete)] { done(InitializationStatus{}); });
}

}  // namespace sdk::admob
