/*
 * Keeps settings as JSON scalars in a sorted map behind a pointer, so each value carries its own
 * kind. Loading parses and checks a text, then replaces the whole map; an override changes one
 * value that is already there. The typed readers look a key up and fall back to the caller's
 * default without reporting a wrong kind. Access goes through values(), which copes with the null
 * pointer a move leaves behind.
 */
#include "BuildSettings.h"

#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "EntryPoints.h"

namespace engine {

namespace {

// Null, arrays and objects fail this, which keeps the settings flat.
bool scalar(const nlohmann::json& v) { return v.is_string() || v.is_number() || v.is_boolean(); }

std::string kindName(const nlohmann::json& v) {
    if (v.is_string()) return "a text";
    if (v.is_boolean()) return "true or false";
    if (v.is_number_integer()) return "a whole number";
    return "a number";
}

}  // namespace

struct BuildSettings::Values {
    // std::less<> lets find() compare a string_view directly, without building a string for each
    // lookup.
    std::map<std::string, nlohmann::json, std::less<>> byKey;

    const nlohmann::json* find(std::string_view key) const {
        const auto it = byKey.find(key);
        return it == byKey.end() ? nullptr : &it->second;
    }
};

BuildSettings::BuildSettings() : values_(std::make_unique<Values>()) {}
// Defined here, where Values is complete, because unique_ptr needs the full type to delete it; the
// defaulted moves below depend on this too.
BuildSettings::~BuildSettings() = default;
BuildSettings::BuildSettings(const BuildSettings& other)
    : values_(std::make_unique<Values>(other.values_ ? *other.values_ : Values{})) {}
BuildSettings& BuildSettings::operator=(const BuildSettings& other) {
    // The copy is built before the old values go, so an exception while copying leaves this object
    // as it was.
    if (this != &other) values_ = std::make_unique<Values>(other.values_ ? *other.values_ : Values{});
    return *this;
}
BuildSettings::BuildSettings(BuildSettings&& other) noexcept = default;
BuildSettings& BuildSettings::operator=(BuildSettings&& other) noexcept = default;

// Readers of a moved-from object share one empty set, so this overload need not allocate.
const BuildSettings::Values& BuildSettings::values() const {
    static const Values none;
    return values_ ? *values_ : none;
}

BuildSettings::Values& BuildSettings::values() {
    if (!values_) values_ = std::make_unique<Values>();
    return *values_;
}

Result<void> BuildSettings::load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) return fail(file.string() + ": cannot open the settings file");
    std::stringstream text;
    text << in.rdbuf();
    return loadText(text.str(), file.string());
}

Result<void> BuildSettings::loadText(std::string_view text, const std::string& origin) {
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded() || !doc.is_object()) return fail(origin + ": the settings are not a JSON object");
    // Collected apart and moved in only once the last value has passed, so a bad setting halfway
    // through leaves the current contents alone.
    std::map<std::string, nlohmann::json, std::less<>> read;
    for (const auto& [key, value] : doc.items()) {
        if (!scalar(value)) return fail(origin + ": setting \"" + key + "\" must be a text, a number or true/false");
        read.emplace(key, value);
    }
    values().byKey = std::move(read);
    return {};
}

Result<void> BuildSettings::override(std::string_view key, std::string_view value) {
    const auto it = values().byKey.find(key);
    if (it == values().byKey.end())
        return fail("unknown setting \"" + std::string(key) + "\" (it is not in " + kFileName + ")");
    nlohmann::json& old = it->second;
    // A text setting takes the argument as it stands: "123" stays a text and is not parsed.
    if (old.is_string()) {
        old = std::string(value);
        return {};
    }
    const nlohmann::json typed = valueFromText(value);
    const bool fits = old.is_boolean()          ? typed.is_boolean()
                      : old.is_number_integer() ? typed.is_number_integer()
                                                : typed.is_number();
    if (!fits)
        return fail("setting \"" + std::string(key) + "\" must be " + kindName(old) + ", not \"" + std::string(value) +
                    "\"");
    old = typed;
    return {};
}

std::vector<std::string> BuildSettings::keys() const {
    std::vector<std::string> out;
    for (const auto& [key, value] : values().byKey) out.push_back(key);
    return out;
}

std::string BuildSettings::text(std::string_view key, std::string_view defaultValue) const {
    const nlohmann::json* v = values().find(key);
    return v != nullptr && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

// Only a JSON integer counts: 2.5, and 2.0 as well, gives the default.
long long BuildSettings::integer(std::string_view key, long long defaultValue) const {
    const nlohmann::json* v = values().find(key);
    return v != nullptr && v->is_number_integer() ? v->get<long long>() : defaultValue;
}

// Whole numbers count too: 30 reads as 30.0, while the text "30" gives the default.
double BuildSettings::number(std::string_view key, double defaultValue) const {
    const nlohmann::json* v = values().find(key);
    return v != nullptr && v->is_number() ? v->get<double>() : defaultValue;
}

bool BuildSettings::flag(std::string_view key, bool defaultValue) const {
    const nlohmann::json* v = values().find(key);
    return v != nullptr && v->is_boolean() ? v->get<bool>() : defaultValue;
}

}  // namespace engine
