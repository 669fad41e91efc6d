/*
 * Keeps one counter of announced rewarded ads alive across scenes and offers a static call to load
 * them afresh. The first instance to start claims _Instance and subscribes to the controller; the
 * static recargarIncentivados() works through that instance.
 */
#include "ads/mediation/ControladorIncentivado.h"

#include "ads/mediation/IncentivadoEventArgs.h"
#include "ads/mediation/PubliController.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"

void ControladorIncentivado::describe(engine::TypeBuilder<ControladorIncentivado>& t) {
    t.field("incentivados_cargados", &ControladorIncentivado::incentivados_cargados);
}

void ControladorIncentivado::started() {
    // A later copy (the start-up scene entered again) stands down: a second subscription
    // would count every announcement twice.
    if (_Instance && _Instance.get() != this) return;
    // Claimed before the controller is looked up, so a reload can still reach this object when the
    // subscription below is not made.
    _Instance = this;
    engine().keepAcrossScenes(gameObject());
    engine().log().debug("aaab: Coinscontroller-16: Agregando callbacks a PubliController... ");
    PubliController* ads = PubliController::publiController.get();
    if (ads == nullptr) {
        engine().log().error("ControladorIncentivado: there is no PubliController to listen to");
        return;
    }
    ads->OnIncentivadoCargado.add(*this, [this](engine::Component* sender, const IncentivadoEventArgs& args) {
        incentivadoCargado(sender, args);
    });
}

void ControladorIncentivado::incentivadoCargado(engine::Component* /*sender*/, const IncentivadoEventArgs& args) {
    engine().log().debug("aaab: Incentivado Cargado: " + args.Red);
    ++incentivados_cargados;
}

void ControladorIncentivado::recargarIncentivados() {
    ControladorIncentivado* self = _Instance.get();
    if (self == nullptr) return;
    // Set to 0 before loading starts: an adapter may announce its ad during cargarIncentivado(),
    // and a later reset would lose that announcement.
    self->incentivados_cargados = 0;
    if (PubliController* ads = PubliController::publiController.get()) ads->cargarIncentivado();
    self->engine().log().debug("aaab: Recargando Incentivados");
}
