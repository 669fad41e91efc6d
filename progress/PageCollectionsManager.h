#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"

namespace engine {
class Button;
class GameObject;
class Text;
}  // namespace engine

// One album page: the title and every sticker of its collection, lit when owned, and the
// button that puts on the collection's costume once the page is complete.
class PageCollectionsManager : public engine::Behaviour {
public:
    engine::Ref<engine::Text> title;
    int pageNumber = 0;
    engine::Ref<engine::Button> selectKid;
    std::vector<engine::Ref<engine::GameObject>> stickers;
    int numberItemsCollected = 0;

    // Puts the page's costume on, or takes it off when it is already worn.
    void kidSelected();

    static void describe(engine::TypeBuilder<PageCollectionsManager>& t);

protected:
    void started() override;

private:
    void collectStickerObjects(engine::GameObject& object);
    void showStickers();
};
