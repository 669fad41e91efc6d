// Any text given to the lenient JSON reader: it is read or refused with a JsonError, never a
// crash or a hang; every value of what it read answers every question; and a text that a
// strict reader accepts (within the nesting limit) is read with the same structure, strings
// and whole numbers.
#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/web/LenientJson.h"
#include "tests/fuzz/FuzzScratch.h"

namespace {

using web::JsonValue;
using web::LenientJson;
using Kind = JsonValue::Kind;

// The deepest nesting of brackets outside strings.
int depthOf(std::string_view text) {
    int depth = 0, deepest = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Every value answers every question without failing; containers agree on their size.
void walk(const LenientJson& doc) {
    std::vector<JsonValue> todo{doc.root()};
    while (!todo.empty()) {
        const JsonValue v = todo.back();
        todo.pop_back();
        (void)v.text();
        (void)v.asBool();
        const double d = v.asDouble();
        const int i = v.asInt();
        if (std::isfinite(d) && std::abs(d) < 2e9 && i != static_cast<int>(d)) fuzzFailure("asInt does not truncate");
        (void)v.intOr("id", 1);
        (void)v.stringOr("nombre", "x");
        (void)v.boolOr("ignorarTiempos", false);
        const std::vector<JsonValue> children = v.list();
        if (children.size() != v.size()) fuzzFailure("size() and list() disagree");
        if (!v.isContainer() && !children.empty()) fuzzFailure("a scalar has children");
        for (const JsonValue& child : children) todo.push_back(child);
    }
}

Kind kindOf(const nlohmann::json& j) {
    switch (j.type()) {
        case nlohmann::json::value_t::null:
            return Kind::Null;
        case nlohmann::json::value_t::boolean:
            return Kind::Boolean;
        case nlohmann::json::value_t::string:
            return Kind::String;
        case nlohmann::json::value_t::array:
            return Kind::Array;
        case nlohmann::json::value_t::object:
            return Kind::Object;
        default:
            return Kind::Number;
    }
}

// The strict reading and the lenient one hold the same tree.
void compare(const nlohmann::json& strict, const JsonValue& lenient) {
    std::vector<std::pair<const nlohmann::json*, JsonValue>> todo{{&strict, lenient}};
    while (!todo.empty()) {
        const auto [s, l] = todo.back();
        todo.pop_back();
        if (kindOf(*s) != l.kind()) fuzzFailure("a value of another kind than the strict reader's");
        if (s->is_string() && s->get_ref<const std::string&>() != l.text()) fuzzFailure("a string read differently");
        if (s->is_boolean() && s->get<bool>() != l.asBool()) fuzzFailure("a boolean read differently");
        if (s->is_number_integer() && s->get<double>() > -2e9 && s->get<double>() < 2e9 &&
            s->get<long long>() != l.asInt())
            fuzzFailure("a whole number read differently");
        if (s->is_array()) {
            const auto children = l.list();
            if (children.size() != s->size()) fuzzFailure("an array of another length");
            for (std::size_t i = 0; i < children.size(); ++i) todo.emplace_back(&(*s)[i], children[i]);
        }
        if (s->is_object()) {
            // Repeated keys: both keep the last.
            for (const auto& [key, value] : s->items()) {
                const auto member = l.find(key);
                if (!member) fuzzFailure("a member the strict reader has is missing");
                todo.emplace_back(&value, *member);
            }
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::optional<LenientJson> doc;
    try {
        doc.emplace(LenientJson::parse(text));
    } catch (const web::JsonError&) {
    }
    if (doc) walk(*doc);
    // The strict reader takes a NUL byte for the end of the text.
    if (text.find('\0') != std::string_view::npos || depthOf(text) > LenientJson::kMaxDepth ||
        !nlohmann::json::accept(text))
        return 0;
    if (!doc) fuzzFailure("strict JSON was refused");
    compare(nlohmann::json::parse(text), doc->root());
    return 0;
}
