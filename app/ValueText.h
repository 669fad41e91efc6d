#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/math/Vec3.h"
#include "platform/engine/store/PreferenceStore.h"

// How the driver writes values and compares them with what a script expects. Field values
// come already printed by their codecs (integers in decimal, floats in their shortest exact
// form, enumerations by name, references as paths); the rest is written here.
class ValueText {
public:
    static std::string boolean(bool value) { return value ? "true" : "false"; }
    // Shortest text that reads back to the same float: 7.5, 25, 0.1.
    static std::string real(double value);
    // "X Y Z", three decimals each.
    static std::string position(engine::Vec3 value);
    static std::string pref(const engine::PreferenceStore::Value& value);

    // A whole word as a number, or nullopt.
    static std::optional<double> number(std::string_view text);
    // A whole word as a whole number (no sign of a fraction), or nullopt.
    static std::optional<std::int64_t> whole(std::string_view text);
    static std::optional<bool> parseBool(std::string_view text);
    // Equal as written, or as numbers when both are ("7.50" matches 7.5).
    static bool same(std::string_view found, std::string_view expected);
};
