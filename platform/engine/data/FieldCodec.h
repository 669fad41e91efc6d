/*
 * Chooses at compile time, from a field's C++ type, how its value is read from JSON and printed.
 * Basic types have their own specialisations, and templates cover enums, lists, component
 * references and records, calling FieldCodec again for what they contain, so that lists of records
 * or records of lists need no extra code. Records get their fields from a RecordBuilder, filled
 * once per type by T::describe. Errors climb the same path: a list adds the index and a record
 * adds the key before passing a ContentError on.
 */
#pragma once

#include <array>
#include <charconv>
#include <concepts>
#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "ContentError.h"
#include "LoadContext.h"
#include "TemplateRef.h"
#include "TypeRegistryFwd.h"
#include "platform/engine/audio/AudioClip.h"
#include "platform/engine/core/Component.h"
#include "platform/engine/core/GameObject.h"
#include "platform/engine/core/Ref.h"
#include "platform/engine/math/EasingCurve.h"
#include "platform/engine/math/Vec3.h"
#include "platform/engine/render/Color.h"
#include "platform/engine/render/Sprite.h"

namespace engine {

// How one kind of field value is read from authored data and printed for the driver.
// Every codec has:  static void read(const nlohmann::json&, T&, const LoadContext&);
//                   static std::string print(const T&);
// Errors throw ContentError with a message saying what was expected; the caller adds
// the file, object path and field. FieldCodec, EnumNames and RecordBuilder are declared
// in TypeRegistryFwd.h.

template <class T>
concept Record = requires(RecordBuilder<T>& b) {
    // Any type whose describe can be called with a RecordBuilder satisfies this, which is all it
    // takes to select the record codec at the end.
    T::describe(b);
};

std::string printFloat(double value);
// Marked noreturn so that a read can end with it, or go on past a failed check, with the compiler
// knowing that control does not come back.
[[noreturn]] void throwExpected(std::string_view what, const nlohmann::json& got);

// What the codec templates below ask of an authored value. They live in the codec's source,
// so that a header that describes fields needs JSON's declarations only.
std::optional<long long> jsonInteger(const nlohmann::json& j);
// Null when `j` is not a text. Otherwise it points into `j` and is valid only as long as `j` is.
const std::string* jsonText(const nlohmann::json& j);
// The elements of a list; anything else throws, expecting a list.
std::vector<const nlohmann::json*> jsonList(const nlohmann::json& j);
// The members of an object, in their order; anything else throws, expecting `what`.
std::vector<std::pair<std::string, const nlohmann::json*>> jsonMembers(const nlohmann::json& j, std::string_view what);

template <>
struct FieldCodec<int> {
    static void read(const nlohmann::json& j, int& out, const LoadContext&);
    static std::string print(int v) { return std::to_string(v); }
};
template <>
struct FieldCodec<float> {
    static void read(const nlohmann::json& j, float& out, const LoadContext&);
    static std::string print(float v) { return printFloat(v); }
};
template <>
struct FieldCodec<double> {
    static void read(const nlohmann::json& j, double& out, const LoadContext&);
    // Shown with a float's digits, so 0.123456789012 prints as 0.12345679, while the field itself
    // keeps the full double.
    static std::string print(double v) { return printFloat(v); }
};
template <>
struct FieldCodec<bool> {
    static void read(const nlohmann::json& j, bool& out, const LoadContext&);
    static std::string print(bool v) { return v ? "true" : "false"; }
};
template <>
struct FieldCodec<std::string> {
    static void read(const nlohmann::json& j, std::string& out, const LoadContext&);
    static std::string print(const std::string& v) { return v; }
};
template <>
struct FieldCodec<Vec3> {
    static void read(const nlohmann::json& j, Vec3& out, const LoadContext&);
    static std::string print(Vec3 v);
};
template <>
struct FieldCodec<Color> {
    static void read(const nlohmann::json& j, Color& out, const LoadContext&);
    static std::string print(Color v);
};
template <>
struct FieldCodec<Sprite> {
    static void read(const nlohmann::json& j, Sprite& out, const LoadContext&);
    static std::string print(const Sprite& v) { return v.path; }
};
template <>
struct FieldCodec<ClipRef> {
    static void read(const nlohmann::json& j, ClipRef& out, const LoadContext& ctx);
    // Null references print as "null", the same word that read accepts as JSON null.
    static std::string print(const ClipRef& v) { return v ? v->path : "null"; }
};
template <>
struct FieldCodec<TemplateRef> {
    static void read(const nlohmann::json& j, TemplateRef& out, const LoadContext& ctx);
    static std::string print(const TemplateRef& v);
};
template <>
struct FieldCodec<EasingCurve> {
    static void read(const nlohmann::json& j, EasingCurve& out, const LoadContext&);
    static std::string print(const EasingCurve& v);
};

// Throws when the path names no object, and returns null only for an authored null.
GameObject* readObjectPath(const nlohmann::json& j, const LoadContext& ctx);

template <>
struct FieldCodec<Ref<GameObject>> {
    static void read(const nlohmann::json& j, Ref<GameObject>& out, const LoadContext& ctx) {
        out = readObjectPath(j, ctx);
    }
    static std::string print(const Ref<GameObject>& v) { return v ? v->path() : "null"; }
};

// A component reference is authored as the path of its object, and the field's own type T decides
// which component is taken from it. The object existing is not enough: without a T on it the read
// throws instead of leaving the reference null. Printing gives the object's path again, not the
// component's type.
template <class T>
requires std::derived_from<T, Component>
struct FieldCodec<Ref<T>> {
    static void read(const nlohmann::json& j, Ref<T>& out, const LoadContext& ctx) {
        GameObject* object = readObjectPath(j, ctx);
        if (object == nullptr) {
            out = nullptr;
            return;
        }
        T* component = object->getComponent<T>();
        if (component == nullptr)
            throw ContentError("object \"" + object->path() + "\" has no component of the field's type");
        out = component;
    }
    static std::string print(const Ref<T>& v) { return v ? v->gameObject().path() : "null"; }
};

// Authored either as a number or as one of the names in EnumNames<E>::values. A number is cast
// directly, without a look at the names. A text must match a name exactly, including case, and the
// first match wins.
template <class E>
requires std::is_enum_v<E>
struct FieldCodec<E> {
    static void read(const nlohmann::json& j, E& out, const LoadContext&) {
        if (const std::optional<long long> number = jsonInteger(j)) {
            out = static_cast<E>(*number);
            return;
        }
        if (const std::string* name = jsonText(j)) {
            for (const auto& [value, text] : EnumNames<E>::values)
                if (*name == text) {
                    out = value;
                    return;
                }
        }
        throwExpected("one of the enumeration's names", j);
    }
    static std::string print(E v) {
        for (const auto& [value, text] : EnumNames<E>::values)
            if (value == v) return std::string(text);
        // A value without a name prints as its number, a form that read accepts.
        return std::to_string(static_cast<long long>(v));
    }
};

// Reads into a fresh vector and moves it over at the end, so the authored list replaces the old
// one instead of adding to it, and a bad element leaves the old list untouched. Elements start out
// value-initialised, so T must be default constructible.
template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(const nlohmann::json& j, std::vector<T>& out, const LoadContext& ctx) {
        const std::vector<const nlohmann::json*> elements = jsonList(j);
        std::vector<T> values(elements.size());
        for (std::size_t i = 0; i < elements.size(); ++i) {
            try {
                FieldCodec<T>::read(*elements[i], values[i], ctx);
            } catch (const ContentError& e) {
                // Indexes count from 0. With the keys that records add, a nested error reads like:
                // levels: [2]: level: expected a 32-bit integer, got "x".
                throw ContentError("[" + std::to_string(i) + "]: " + e.what());
            }
        }
        out = std::move(values);
    }
    static std::string print(const std::vector<T>& v) {
        std::string s = "[";
        for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + FieldCodec<T>::print(v[i]);
        return s + "]";
    }
};

// Plain value records (Level, Prize, ...) describe their members:
//     static void describe(engine::RecordBuilder<Level>& r) { r.field("level", &Level::level); ... }
template <class T>
class RecordBuilder {
public:
    // Hides the member's own type behind two functions, so that fields of different types can
    // stand in one vector.
    struct Member {
        std::string name;
        std::function<void(const nlohmann::json&, T&, const LoadContext&)> read;
        std::function<std::string(const T&)> print;
    };

    // V is deduced from the member pointer and selects the codec, so a field whose type has no
    // FieldCodec fails to compile. The lambdas capture only the pointer to member, not an object,
    // so one description serves every T. Returning *this lets calls be chained.
    template <class V>
    RecordBuilder& field(std::string name, V T::*member) {
        members_.push_back({std::move(name),
                            [member](const nlohmann::json& j, T& obj, const LoadContext& ctx) {
                                FieldCodec<V>::read(j, obj.*member, ctx);
                            },
                            [member](const T& obj) { return FieldCodec<V>::print(obj.*member); }});
        return *this;
    }
    const std::vector<Member>& members() const { return members_; }

    // Built on first use and shared from then on. describe therefore runs once per type and must
    // not depend on a particular object. The members do not change afterwards, so pointers to them
    // stay valid.
    static const RecordBuilder& instance() {
        static const RecordBuilder built = [] {
            RecordBuilder b;
            T::describe(b);
            return b;
        }();
        return built;
    }

private:
    std::vector<Member> members_;
};

// Fields are written straight into `out`, and those the JSON does not name keep the value they
// had. Within a list the record is new, so they keep the type's own defaults. A key that describe
// did not register is an error, which catches misspelt fields.
template <Record T>
struct FieldCodec<T> {
    static void read(const nlohmann::json& j, T& out, const LoadContext& ctx) {
        const auto& b = RecordBuilder<T>::instance();
        for (const auto& [key, value] : jsonMembers(j, "an object with the record's fields")) {
            const auto* m = find(b, key);
            if (m == nullptr) throw ContentError("unknown field \"" + key + "\"");
            try {
                m->read(*value, out, ctx);
            } catch (const ContentError& e) {
                throw ContentError(key + ": " + e.what());
            }
        }
    }
    // Prints in the order of describe, as in {level: 3, name: x}. Texts are not quoted, so this is
    // for people to read and not JSON to load again.
    static std::string print(const T& v) {
        std::string s = "{";
        bool first = true;
        for (const auto& m : RecordBuilder<T>::instance().members()) {
            s += (first ? "" : ", ") + m.name + ": " + m.print(v);
            first = false;
        }
        return s + "}";
    }

private:
    static const typename RecordBuilder<T>::Member* find(const RecordBuilder<T>& b, const std::string& key) {
        for (const auto& m : b.members())
            if (m.name == key) return &m;
        return nullptr;
    }
};

}  // namespace engine
