#pragma once

#include <optional>
#include <string>

#include "platform/engine/Device.h"
#include "platform/engine/FieldCodec.h"

// Device languages are authored by the platform's names ("English", "Spanish").
template <>
struct engine::FieldCodec<engine::SystemLanguage> {
    static void read(const nlohmann::json& j, engine::SystemLanguage& out, const engine::LoadContext&) {
        const auto language = j.is_string() ? engine::languageFromName(j.get_ref<const std::string&>()) : std::nullopt;
        if (language) {
            out = *language;
            return;
        }
        engine::throwExpected("a system language name such as \"English\" or \"Spanish\"", j);
    }
    static std::string print(engine::SystemLanguage v) { return std::string(engine::languageName(v)); }
};

// One authored text of a localized label, for one device language.
struct String_loc {
    engine::SystemLanguage lang = engine::SystemLanguage::English;
    std::string txt;

    static void describe(engine::RecordBuilder<String_loc>& r) {
        r.field("lang", &String_loc::lang).field("txt", &String_loc::txt);
    }
};
