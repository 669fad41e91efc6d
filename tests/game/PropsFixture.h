/*
 * Builds the scene parts that prop tests share: a SoundManager with its clips filled in, tagged
 * walkers that wait at (50, 0, 50), and box triggers. A test moves a walker into a trigger, by
 * hand or with step, then reads the prop's state and counts the sounds in the audio trace.
 */
#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "frontend/SoundManager.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/physics/Body.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CircleCollider.h"
#include "tests/support/EngineFixture.h"

// An engine with a sound manager whose every clip is set, so that sounds show in the
// trace, and helpers to walk a tagged body into a trigger.
class PropsFixture : public EngineFixture {
protected:
    PropsFixture() {
        auto& services = engine().createObject("Services");
        sounds = &services.addComponent<SoundManager>();
        // Goes through the clips by member pointer, so a clip added to SoundManager stays unset
        // until it is listed here. The two opening sounds last 0.2 s, or 12 frames at 60 per
        // second, and the others 0.5 s, or 30 frames.
        for (auto clip : {&SoundManager::acInicioWardrobe, &SoundManager::acMoveWardrobe,
                          &SoundManager::acFinalWardrobe, &SoundManager::acPuertaInicial, &SoundManager::acPuertaMedia,
                          &SoundManager::acPuertaFinal, &SoundManager::acBotonSuelo, &SoundManager::acMovePlank,
                          &SoundManager::acLaser, &SoundManager::acLaserDeath, &SoundManager::acWin})
            sounds->*clip = clip == &SoundManager::acInicioWardrobe || clip == &SoundManager::acPuertaInicial
                                ? makeClip(0.2)
                                : makeClip(0.5);
        for (int i = 0; i < 3; ++i) sounds->acTruenos.push_back(makeClip(1.0));
        for (int i = 0; i < 4; ++i) sounds->acFootSeps.push_back(makeClip(0.2));
    }

    // Each call makes a separate clip object, though all share one path.
    static engine::ClipRef makeClip(double seconds) {
        return std::make_shared<engine::AudioClip>(engine::AudioClip{"sounds/test", seconds, {}});
    }

    // A dynamic body with a circle, tagged, far from everything.
    engine::GameObject& walker(const std::string& name, const std::string& tag) {
        auto& o = engine().createObject(name);
        o.setTag(tag);
        o.transform().setPosition({50, 0, 50});
        o.addComponent<engine::Body>();
        o.addComponent<engine::CircleCollider>().setRadius(0.3f);
        return o;
    }
    // The size sets the width along x and z, while the height stays 1. No body is added; the
    // walker brings one.
    engine::GameObject& trigger(const std::string& name, engine::Vec3 at, float size = 1.0f) {
        auto& o = engine().createObject(name);
        o.transform().setPosition(at);
        auto& box = o.addComponent<engine::BoxCollider>();
        box.setTrigger(true);
        box.setSize({size, 1, size});
        return o;
    }
    // Into the trigger and out again, two frames each way.
    void step(engine::GameObject& who, engine::Vec3 at) {
        who.transform().setPosition(at);
        frames(2);
        // Leaving matters, since a trigger reports an entry only when an overlap begins; without
        // it the next step would go unnoticed.
        who.transform().setPosition({50, 0, 50});
        frames(2);
    }
    // Counts entries equal to the whole text, such as "continue acBotonSuelo", since the trace was
    // last cleared.
    int traced(const std::string& action) {
        const auto& t = engine().audio().traced();
        return static_cast<int>(std::count(t.begin(), t.end(), action));
    }

    SoundManager* sounds = nullptr;
};
