#pragma once

#include "game/Action_Type.h"
#include "platform/engine/core/Behaviour.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/render/Sprite.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace engine {
class Button;
}

// One help button: shows how many helps of its kind are owned, spends one when pressed,
// drains a clock over itself while the help is in effect, and offers a rewarded video
// when none is left. The help's effect is the level manager's.
class ButtonAction : public engine::Behaviour {
public:
    engine::Ref<engine::Image> timeImage;
    engine::Ref<engine::Image> baseNumberImg;
    engine::Ref<engine::Text> numberItemsText;
    Action_Type type = Action_Type::LANTERN;
    float time_seconds = 0.0f;
    engine::Sprite ImageNumbersOn;
    engine::Sprite ImageNumbersOff;
    float timePassed = 0.0f;
    int numberItems = 0;
    bool incentivadoEnabled = false;

    void ButtonPressed();
    void UpdateNumberItems();
    void ActionActived();

    static void describe(engine::TypeBuilder<ButtonAction>& t);

protected:
    void started() override;
    void frame() override;

private:
    // The preference keys of one help kind.
    struct Keys {
        const char* count;
        const char* request;
    };
    // Null for the kinds that are no help (NULL, MONEY, unknown values).
    static const Keys* keysOf(Action_Type type);

    engine::Routine TimeForAction();
    engine::Routine WaitToUse();
    void lock();
    bool readFlag(const char* key) const;
    // The button's click handling is its enabled flag; an object without a Button
    // counts as switched off.
    engine::Button* clickHandling() const;
    bool clickHandlingOn() const;
    void setClickHandling(bool on);
};
