#include "ads/networks/Placeholders.h"

#include <string>

#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"

namespace placeholders {

void show(engine::GameObject& adapter, std::size_t child, bool visible) {
    const auto& children = adapter.children();
    if (child >= children.size()) {
        adapter.engine().log().warning("aaa " + adapter.name() + ": no placeholder child " + std::to_string(child));
        return;
    }
    children[child]->setActive(visible);
}

}  // namespace placeholders
