/*
 * Converts device languages between their authored names and the enum, and registers the fields of
 * a localized text.
 */
#include "frontend/String_loc.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "platform/engine/data/FieldCodec.h"

void engine::FieldCodec<engine::SystemLanguage>::read(const nlohmann::json& j, engine::SystemLanguage& out,
                                                      const engine::LoadContext&) {
    // The type is tested first because get_ref throws its own error on a value that is not a
    // string. A wrong type and an unknown name both give an empty optional, so the throw below
    // covers both and out changes only on success.
    const auto language = j.is_string() ? engine::languageFromName(j.get_ref<const std::string&>()) : std::nullopt;
    if (language) {
        out = *language;
        return;
    }
    engine::throwExpected("a system language name such as \"English\" or \"Spanish\"", j);
}

std::string engine::FieldCodec<engine::SystemLanguage>::print(engine::SystemLanguage v) {
    return std::string(engine::languageName(v));
}

void String_loc::describe(engine::RecordBuilder<String_loc>& r) {
    r.field("lang", &String_loc::lang).field("txt", &String_loc::txt);
}
