/*
 * Makes up to five beam copies once at the start, then only shows, moves and hides them as input
 * changes. frame() reads the keys and the pointer and hands the matching copy to fire() or
 * cease(), which also drive the one shared Beam sound.
 */
#include "game/Shooting.h"

#include "platform/engine/core/Engine.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/input/Input.h"

namespace {
// Copies 1 to 4, in the order they are checked each frame.
constexpr std::array<const char*, 4> kKeys{"Z", "X", "C", "V"};
}  // namespace

void Shooting::describe(engine::TypeBuilder<Shooting>& t) {
    t.field("Lazer", &Shooting::Lazer)
        .field("Lazer1", &Shooting::Lazer1)
        .field("Lazer2", &Shooting::Lazer2)
        .field("Lazer3", &Shooting::Lazer3)
        .field("Lazer4", &Shooting::Lazer4)
        .field("ShootPoint", &Shooting::ShootPoint)
        .field("Beam", &Shooting::Beam)
        .field("SpawnedLazer", &Shooting::SpawnedLazer)
        .field("SpawnedLazer1", &Shooting::SpawnedLazer1)
        .field("SpawnedLazer2", &Shooting::SpawnedLazer2)
        .field("SpawnedLazer3", &Shooting::SpawnedLazer3)
        .field("SpawnedLazer4", &Shooting::SpawnedLazer4);
}

// Gives the addresses of the fields, so that started() can fill them through the array. The order
// must match `templates` there: slot 0 is the pointer's, slots 1 to 4 are the keys'.
std::array<engine::Ref<engine::GameObject>*, 5> Shooting::copies() {
    return {&SpawnedLazer, &SpawnedLazer1, &SpawnedLazer2, &SpawnedLazer3, &SpawnedLazer4};
}

void Shooting::started() {
    const std::array<const engine::TemplateRef*, 5> templates{&Lazer, &Lazer1, &Lazer2, &Lazer3, &Lazer4};
    const auto spawned = copies();
    for (std::size_t i = 0; i < templates.size(); ++i) {
        // An unset template or a missing ShootPoint leaves its slot untouched; fire() and cease()
        // accept a null copy.
        if (!*templates[i] || !ShootPoint) continue;
        engine::GameObject& copy = engine().instantiate(**templates[i], ShootPoint.get());
        copy.transform().setLocalPosition({});
        copy.setActive(false);
        *spawned[i] = &copy;
    }
    // Whatever Beam held before is overwritten with this object's own audio source.
    Beam = gameObject().getComponent<engine::AudioSource>();
    if (!ShootPoint)
        engine().log().warning("Shooting on \"" + gameObject().path() + "\": no ShootPoint; it fires nothing");
}

void Shooting::frame() {
    const engine::Input& input = engine().input();
    const auto spawned = copies();
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        // Slot 0 is skipped here: with i = 0, "Z" drives SpawnedLazer1.
        if (input.keyPressed(kKeys[i])) fire(spawned[i + 1]->get());
        if (input.keyReleased(kKeys[i])) cease(spawned[i + 1]->get());
    }
    const auto& pointer = input.pointer();
    if (pointer.pressedThisFrame) fire(SpawnedLazer.get());
    if (pointer.held && SpawnedLazer && ShootPoint)
        SpawnedLazer->transform().setPosition(ShootPoint->transform().position());
    if (pointer.releasedThisFrame) cease(SpawnedLazer.get());
}

void Shooting::fire(engine::GameObject* copy) {
    if (copy != nullptr) {
        copy->setActive(true);
        if (ShootPoint) copy->transform().setPosition(ShootPoint->transform().position());
    }
    // Outside the null check, so the sound plays even when the slot has no copy.
    if (Beam) Beam->play();
}

void Shooting::cease(engine::GameObject* copy) {
    if (copy != nullptr) copy->setActive(false);
    if (Beam) Beam->stop();
}
