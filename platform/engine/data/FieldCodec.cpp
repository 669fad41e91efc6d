/*
 * Turns authored JSON into the engine's basic field types and formats floats, vectors, colours and
 * references for display. Each read checks the JSON's kind first and throws through throwExpected
 * when it does not fit, so the conversions after it work on a known kind. References go further
 * and use the LoadContext: clips come from the engine's resources, templates from its content
 * library and objects from whatever scene the context searches. The json helpers near the top
 * serve the templates in the header.
 */
#include "FieldCodec.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

#include "ContentLibrary.h"
#include "Resources.h"
#include "platform/engine/core/Engine.h"

namespace engine {

// Narrowing to float first keeps the text short: the float nearest 0.1, widened to double, would
// otherwise print as 0.10000000149011612. Values that are not finite are spelled out by hand.
std::string printFloat(double value) {
    if (!std::isfinite(value)) return std::isnan(value) ? "nan" : (value > 0 ? "inf" : "-inf");
    char buffer[64];
    // Shortest text that reads back to the same float: 7.5, 25, 0.1.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(value));
    return std::string(buffer, result.ptr);
}

// The offending value is quoted in the message, cut to 57 bytes plus "..." so that a large list or
// object does not flood it.
void throwExpected(std::string_view what, const nlohmann::json& got) {
    std::string shown = got.dump();
    if (shown.size() > 60) shown = shown.substr(0, 57) + "...";
    throw ContentError("expected " + std::string(what) + ", got " + shown);
}

// Looks at how the number is stored, not at its value: 7 is an integer, while 7.0 was parsed as
// floating and gives nullopt.
std::optional<long long> jsonInteger(const nlohmann::json& j) {
    if (!j.is_number_integer()) return std::nullopt;
    return j.get<long long>();
}

const std::string* jsonText(const nlohmann::json& j) {
    return j.is_string() ? &j.get_ref<const std::string&>() : nullptr;
}

// The pointers lead into `j`, which must outlive the returned list and stay unchanged meanwhile.
std::vector<const nlohmann::json*> jsonList(const nlohmann::json& j) {
    if (!j.is_array()) throwExpected("a list", j);
    std::vector<const nlohmann::json*> elements;
    elements.reserve(j.size());
    for (const nlohmann::json& element : j) elements.push_back(&element);
    return elements;
}

// Keys are copied but values are pointers into `j`. The default nlohmann object keeps its keys
// sorted, so members come in key order and not in the order of the file.
std::vector<std::pair<std::string, const nlohmann::json*>> jsonMembers(const nlohmann::json& j, std::string_view what) {
    if (!j.is_object()) throwExpected(what, j);
    std::vector<std::pair<std::string, const nlohmann::json*>> members;
    members.reserve(j.size());
    for (const auto& [key, value] : j.items()) members.emplace_back(key, &value);
    return members;
}

void FieldCodec<int>::read(const nlohmann::json& j, int& out, const LoadContext&) {
    if (j.is_number_integer()) {
        // Read wide and then compared, so that 2147483648 is refused instead of wrapping to a
        // negative int. A floating 3.0 never gets here and is refused as well.
        const auto v = j.get<long long>();
        if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) {
            out = static_cast<int>(v);
            return;
        }
    }
    throwExpected("a 32-bit integer", j);
}

void FieldCodec<float>::read(const nlohmann::json& j, float& out, const LoadContext&) {
    // Integers pass too, so a field can be authored as 7 as well as 7.5.
    if (!j.is_number()) throwExpected("a number", j);
    out = j.get<float>();
}

void FieldCodec<double>::read(const nlohmann::json& j, double& out, const LoadContext&) {
    if (!j.is_number()) throwExpected("a number", j);
    out = j.get<double>();
}

void FieldCodec<bool>::read(const nlohmann::json& j, bool& out, const LoadContext&) {
    if (!j.is_boolean()) throwExpected("true or false", j);
    out = j.get<bool>();
}

void FieldCodec<std::string>::read(const nlohmann::json& j, std::string& out, const LoadContext&) {
    if (j.is_string()) {
        out = j.get<std::string>();
        return;
    }
    throwExpected("a text", j);
}

namespace {
float numberAt(const nlohmann::json& j, std::size_t i) {
    // The error shows the whole list `j`, not the one bad element, so the author can find the
    // spot.
    if (!j[i].is_number()) throwExpected("numbers", j);
    return j[i].get<float>();
}
}  // namespace

void FieldCodec<Vec3>::read(const nlohmann::json& j, Vec3& out, const LoadContext&) {
    if (!j.is_array() || j.size() != 3) throwExpected("[x, y, z]", j);
    out = {numberAt(j, 0), numberAt(j, 1), numberAt(j, 2)};
}

// Spaces separate the parts, as in "1 2.5 0". That is display text and not the [x, y, z] list that
// read takes.
std::string FieldCodec<Vec3>::print(Vec3 v) { return printFloat(v.x) + " " + printFloat(v.y) + " " + printFloat(v.z); }

void FieldCodec<Color>::read(const nlohmann::json& j, Color& out, const LoadContext&) {
    if (j.is_string()) {
        const std::string& s = j.get_ref<const std::string&>();
        // Seven characters are #rrggbb and nine are #rrggbbaa. A text of another length, such as
        // "#fff", falls through to the error at the end.
        if ((s.size() == 7 || s.size() == 9) && s[0] == '#') {
            auto channel = [&](std::size_t at) {
                unsigned v = 0;
                auto r = std::from_chars(s.data() + at, s.data() + at + 2, v, 16);
                // Both characters must be used up: "1g" parses as 1 but stops early, so it is
                // refused.
                if (r.ec != std::errc() || r.ptr != s.data() + at + 2) throwExpected("a colour \"#rrggbb\"", j);
                return static_cast<float>(v) / 255.0f;
            };
            // "#ff8000" gives 1, 128/255 (about 0.502) and 0, with alpha 1 because no fourth pair
            // is present.
            out = {channel(1), channel(3), channel(5), s.size() == 9 ? channel(7) : 1.0f};
            return;
        }
    }
    if (j.is_array() && (j.size() == 3 || j.size() == 4)) {
        // List channels are taken as written, without dividing by 255, so full red is [1, 0, 0].
        out = {numberAt(j, 0), numberAt(j, 1), numberAt(j, 2), j.size() == 4 ? numberAt(j, 3) : 1.0f};
        return;
    }
    throwExpected("a colour \"#rrggbb\" or [r, g, b, a]", j);
}

std::string FieldCodec<Color>::print(Color v) {
    return printFloat(v.r) + " " + printFloat(v.g) + " " + printFloat(v.b) + " " + printFloat(v.a);
}

// Only the path is stored here, and null gives a default Sprite. Unlike a sound, a picture is not
// looked up at this point, so a wrong path raises no error here.
void FieldCodec<Sprite>::read(const nlohmann::json& j, Sprite& out, const LoadContext&) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) throwExpected("a picture's resource path", j);
    out = Sprite{j.get<std::string>()};
}

void FieldCodec<ClipRef>::read(const nlohmann::json& j, ClipRef& out, const LoadContext& ctx) {
    if (j.is_null()) {
        out = nullptr;
        return;
    }
    if (!j.is_string()) throwExpected("a sound's resource path", j);
    const auto& path = j.get_ref<const std::string&>();
    // Looked up while loading, so a misspelt sound fails with its path in the message instead of
    // staying silent in play.
    out = ctx.engine().resources().clip(path);
    if (!out) throw ContentError("no sound \"" + path + "\"");
}

void FieldCodec<TemplateRef>::read(const nlohmann::json& j, TemplateRef& out, const LoadContext& ctx) {
    if (j.is_null()) {
        out = {};
        return;
    }
    if (!j.is_string()) throwExpected("a template name", j);
    // The pointer is borrowed from the content library, which keeps its templates once read, so it
    // holds as long as the library does. An unknown name makes templ throw.
    out.templ = &ctx.engine().content().templ(j.get<std::string>());
}

std::string FieldCodec<TemplateRef>::print(const TemplateRef& v) { return v ? v.templ->name() : "null"; }

void FieldCodec<EasingCurve>::read(const nlohmann::json& j, EasingCurve& out, const LoadContext&) {
    if (j.is_string()) {
        const auto& name = j.get_ref<const std::string&>();
        if (name == "linear")
            out = EasingCurve::linear();
        else if (name == "easeInOut")
            out = EasingCurve::easeInOut();
        else
            throwExpected("\"linear\", \"easeInOut\" or a list of keys", j);
        return;
    }
    if (!j.is_array() || j.empty()) throwExpected("a list of keys [time, value, inTangent?, outTangent?]", j);
    std::vector<EasingCurve::Key> keys;
    for (const auto& k : j) {
        // Tangents come as a pair or not at all: [0, 0] and [1, 1, 0, 2] are keys, [1, 1, 0] is
        // not. A key without them keeps the defaults of EasingCurve::Key.
        if (!k.is_array() || (k.size() != 2 && k.size() != 4))
            throwExpected("a key [time, value, inTangent?, outTangent?]", k);
        EasingCurve::Key key{numberAt(k, 0), numberAt(k, 1)};
        if (k.size() == 4) {
            key.inTangent = numberAt(k, 2);
            key.outTangent = numberAt(k, 3);
        }
        keys.push_back(key);
    }
    // Assigned only after every key has parsed, so a bad key leaves the old curve in place.
    out = EasingCurve(std::move(keys));
}

std::string FieldCodec<EasingCurve>::print(const EasingCurve& v) { return std::to_string(v.keys().size()) + " keys"; }

// Null comes back only when the author wrote null. A path that finds nothing throws, so callers
// can take a null result as "no reference" without checking further.
GameObject* readObjectPath(const nlohmann::json& j, const LoadContext& ctx) {
    if (j.is_null()) return nullptr;
    if (!j.is_string()) throwExpected("an object path", j);
    const auto& path = j.get_ref<const std::string&>();
    GameObject* object = ctx.object(path);
    if (object == nullptr) throw ContentError("no object at path \"" + path + "\"");
    return object;
}

}  // namespace engine
