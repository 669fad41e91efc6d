#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

class IncentivadoEventArgs;

// Counts the rewarded ads the networks announce during the run and restarts rewarded
// loading on every network (the AdMob adapter retries through it).
class ControladorIncentivado : public engine::Behaviour {
public:
    static inline engine::Ref<ControladorIncentivado> _Instance;

    int incentivados_cargados = 0;

    static void recargarIncentivados();
    int getIncentivadosCargados() const { return incentivados_cargados; }
    void incentivadoCargado(engine::Component* sender, const IncentivadoEventArgs& args);

    static void describe(engine::TypeBuilder<ControladorIncentivado>& t);

protected:
    void started() override;
};
