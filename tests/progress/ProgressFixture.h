#pragma once

#include <cmath>
#include <string>

#include "app/SystemTypes.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/store/PreferenceStore.h"
#include "tests/support/EngineFixture.h"

// An engine with every system type over a throw-away content folder, for the wheel, the
// album and the costumes.
class ProgressFixture : public EngineFixture {
protected:
    ProgressFixture() { registerSystemTypes(engine().types()); }

    void writeScene(const std::string& name, const std::string& json) { writeFile("scenes/" + name + ".json", json); }
    void load(const std::string& name) { ASSERT_TRUE(engine().loadSceneNow(name)) << name; }
    void seconds(double s) { frames(static_cast<int>(std::lround(s * 60.0))); }

    template <class T>
    T& component(const std::string& path) {
        engine::GameObject* object = engine().find(path);
        if (object == nullptr) throw std::runtime_error("no object " + path);
        T* c = object->getComponent<T>();
        if (c == nullptr) throw std::runtime_error("no such component on " + path);
        return *c;
    }
    bool shown(const std::string& path) { return engine().find(path)->activeInHierarchy(); }
    engine::PreferenceStore& prefs() { return engine().prefs(); }
    int pref(const char* key) { return engine().prefs().getInt(key, 0); }
};

// Two collections of three stickers (NORMAL, PREMIUM, VIP), as scene data writes them.
inline const char* kTwoCollections = R"([
  {"type": "PIJAMA", "name": "Pyjamas", "nombre": "Pijamas",
   "stickers": [{"type": "NORMAL"}, {"type": "PREMIUM"}, {"type": "VIP"}]},
  {"type": "WIZARD", "name": "Wizards", "nombre": "Magos",
   "stickers": [{"type": "NORMAL"}, {"type": "PREMIUM"}, {"type": "VIP"}]}])";
