/*
 * Looks up the mediation controller's single instance afresh at each call and keeps no copy, so
 * callers must test the result for null.
 */
#include "ads/mediation/TaControladorRedParent.h"

#include "ads/mediation/PubliController.h"
#include "platform/engine/core/Engine.h"

PubliController* TaControladorRedParent::controller() const {
    PubliController* found = PubliController::publiController.get();
    if (found == nullptr && !warnedNoController_) {
        warnedNoController_ = true;
        engine().log().warning("aaa " + red + ": there is no PubliController to report to");
    }
    return found;
}
