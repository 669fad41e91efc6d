#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

namespace engine {
class GameObject;
}
class PaginableScroll;

// The album's page indicator: one child per page, whose first child (the lit dot) shows on
// the current page only.
class CheckCurrentPage : public engine::Behaviour {
public:
    engine::Ref<PaginableScroll> scroll;
    std::vector<engine::Ref<engine::GameObject>> pages;
    int currentIndex = 0;

    static void describe(engine::TypeBuilder<CheckCurrentPage>& t);

protected:
    void started() override;
    void frame() override;

private:
    void lightCurrent();
};
