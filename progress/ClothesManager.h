#pragma once

#include <vector>

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "progress/Costume.h"

namespace engine {
class GameObject;
class ShapeRenderer;
}  // namespace engine

// Puts a costume on a character: its accessories and the texture of its body. The worn
// costume is the saved "Costume" index into `costumes`.
class ClothesManager : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> tail;
    engine::Ref<engine::GameObject> catHat;
    engine::Ref<engine::GameObject> pirateHat;
    engine::Ref<engine::GameObject> wizardHat;
    // The character's drawing; its picture is the body's texture.
    engine::Ref<engine::ShapeRenderer> mat;
    std::vector<Costume> costumes;
    bool isDressingMode = false;
    int costumeIndex = 1;

    void setCostume(const Costume& costume);
    void saveCurrentlyClothes();

    static void describe(engine::TypeBuilder<ClothesManager>& t);

protected:
    void started() override;
    void frame() override;

private:
    void wearSaved();
    void showAccessories(bool tailOn, bool catHatOn, bool pirateHatOn, bool wizardHatOn);
    // The costume of costumeIndex; the plain look (with a warning) for an index the list
    // does not hold, which only bad saved data can give.
    const Costume* costumeToWear() const;
};
