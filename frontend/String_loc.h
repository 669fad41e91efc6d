#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>

#include "platform/engine/data/LoadContext.h"
#include "platform/engine/data/TypeRegistryFwd.h"
#include "platform/engine/device/Device.h"

// Device languages are authored by the platform's names ("English", "Spanish").
template <>
struct engine::FieldCodec<engine::SystemLanguage> {
    static void read(const nlohmann::json& j, engine::SystemLanguage& out, const engine::LoadContext&);
    static std::string print(engine::SystemLanguage v);
};

// One authored text of a localized label, for one device language.
struct String_loc {
    engine::SystemLanguage lang = engine::SystemLanguage::English;
    std::string txt;

    static void describe(engine::RecordBuilder<String_loc>& r);
};
