#pragma once

#include "platform/engine/device/Device.h"

// The one language rule of texts and pictures chosen in code: Spanish on a Spanish
// device, English on every other. Nothing about language is saved.
inline bool usesSpanish(const engine::Device& device) {
    return device.systemLanguage == engine::SystemLanguage::Spanish;
}
