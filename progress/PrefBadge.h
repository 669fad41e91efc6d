#pragma once

#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"

// A badge that follows one saved number every frame: the menu's ticket and new-sticker
// alerts differ only in the key and in when a value shows the badge.
class PrefBadge : public engine::Behaviour {
public:
    engine::Ref<engine::GameObject> alert;

protected:
    explicit PrefBadge(const char* key) : key_(key) {}
    virtual bool shows(int value) const = 0;

    void frame() override { alert->setActive(shows(saved())); }
    int saved() const;

private:
    const char* key_;
};
