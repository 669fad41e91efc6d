/*
 * Converts between values and the words of a script. The readers accept a word only when all of it
 * is used and otherwise return nullopt, which leaves the error text to the caller. Comparison
 * builds on them: as text first, then as whole numbers, then as floats.
 */
#include "app/ValueText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/engine/data/FieldCodec.h"

std::string ValueText::real(double value) { return engine::printFloat(value); }

std::string ValueText::position(engine::Vec3 value) {
    std::string out;
    for (const float v : {value.x, value.y, value.z}) {
        // Wide enough for the largest float: a sign, 39 digits, the point and three decimals make
        // 44 characters.
        char buffer[48];
        // A value that rounds to zero prints as 0.000, never as -0.000.
        const double shown = std::fabs(v) < 0.0005 ? 0.0 : v;
        std::snprintf(buffer, sizeof buffer, "%.3f", shown);
        out += (out.empty() ? "" : " ") + std::string(buffer);
    }
    return out;
}

std::string ValueText::pref(const engine::PreferenceStore::Value& value) {
    if (const auto* i = std::get_if<std::int32_t>(&value)) return std::to_string(*i);
    return std::get<std::string>(value);
}

std::optional<double> ValueText::number(std::string_view text) {
    double d = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), d);
    // Stopping short of the end refuses "7.5x". from_chars also reads "inf" and "nan", which the
    // last test turns away.
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || !std::isfinite(d))
        return std::nullopt;
    return d;
}

std::optional<bool> ValueText::parseBool(std::string_view text) {
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

std::optional<std::int64_t> ValueText::whole(std::string_view text) {
    std::int64_t i = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), i);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size()) return std::nullopt;
    return i;
}

bool ValueText::same(std::string_view found, std::string_view expected) {
    if (found == expected) return true;
    // Whole numbers are compared before floats, because large ones would merge there: 16777216 and
    // 16777217 become the same float.
    const auto i = whole(found);
    const auto j = whole(expected);
    if (i && j) return *i == *j;
    const auto a = number(found);
    const auto b = number(expected);
    // Floats are held as floats: compare at that precision.
    return a && b && static_cast<float>(*a) == static_cast<float>(*b);
}
