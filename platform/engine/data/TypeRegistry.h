/*
 * Describes component types at run time, so that JSON and text can reach C++ members by name.
 * TypeRegistry::add makes a TypeInfo and lets the type's describe fill it through a TypeBuilder,
 * which wraps member pointers in type-erased functions. Loading code then finds the record by
 * name, creates the component and calls the read function of each field. Those functions cast the
 * Component to the described type unchecked, so a record must be used only with components of its
 * own type.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "ContentError.h"
#include "FieldCodec.h"
#include "platform/engine/core/Component.h"

namespace engine {

// A field that scene data can set and the driver can read and write.
struct FieldInfo {
    std::string name;
    std::function<void(Component&, const nlohmann::json&, const LoadContext&)> read;
    // Gives the current value as text, the counterpart of read.
    std::function<std::string(const Component&)> print;
};

// An entry point that buttons bind and the driver calls, with at most one argument.
struct EntryPointInfo {
    std::string name;
    bool takesArgument = false;
    // The argument may be null. An entry without a parameter ignores it, and one with a parameter
    // then receives a value-initialised argument.
    std::function<void(Component&, const nlohmann::json* argument, const LoadContext&)> call;
};

struct TypeInfo {
    std::string name;
    // Makes a new component owned by the caller; its fields are set separately through read.
    std::function<std::unique_ptr<Component>()> create;
    std::vector<FieldInfo> fields;
    std::vector<EntryPointInfo> entryPoints;

    const FieldInfo* field(std::string_view fieldName) const;
    const EntryPointInfo* entryPoint(std::string_view entryName) const;
};

// A component type describes itself once:
//     static void describe(engine::TypeBuilder<GameManager>& t) {
//         t.field("Levels", &GameManager::Levels).entry("NextLeve", &GameManager::NextLeve);
//     }
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    // Owner is deduced apart from T because a pointer to an inherited member has the base class in
    // its type. Decoding writes straight into the member, with no setter called.
    template <class V, class Owner>
    requires std::is_base_of_v<Owner, T> TypeBuilder& field(std::string name, V Owner::*member) {
        info_.fields.push_back(
            {std::move(name),
             [member](Component& c, const nlohmann::json& j, const LoadContext& ctx) {
                 decode(j, static_cast<T&>(c).*member, ctx);
             },
             [member](const Component& c) { return FieldCodec<V>::print(static_cast<const T&>(c).*member); }});
        return *this;
    }

    // A field read and written through accessors (of T or of a base of it).
    template <class V, class Getter, class Setter>
    requires std::is_base_of_v<Getter, T> && std::is_base_of_v<Setter, T> TypeBuilder& property(
        std::string name, V (Getter::*getter)() const, void (Setter::*setter)(V)) {
        info_.fields.push_back({std::move(name),
                                [setter](Component& c, const nlohmann::json& j, const LoadContext& ctx) {
                                    // V may be a const reference, as with a getter returning const
                                    // std::string&, so decay gives a plain object to decode into.
                                    // The setter runs only if decoding did not throw.
                                    std::decay_t<V> value{};
                                    decode(j, value, ctx);
                                    (static_cast<T&>(c).*setter)(value);
                                },
                                [getter](const Component& c) {
                                    return FieldCodec<std::decay_t<V>>::print((static_cast<const T&>(c).*getter)());
                                }});
        return *this;
    }

    template <class Owner>
    requires std::is_base_of_v<Owner, T> TypeBuilder& entry(std::string name, void (Owner::*method)()) {
        info_.entryPoints.push_back(
            {std::move(name), false,
             [method](Component& c, const nlohmann::json*, const LoadContext&) { (static_cast<T&>(c).*method)(); }});
        return *this;
    }

    // Chosen over the overload above when the method has one parameter, which also sets
    // takesArgument.
    template <class Owner, class Arg>
    requires std::is_base_of_v<Owner, T> TypeBuilder& entry(std::string name, void (Owner::*method)(Arg)) {
        using Value = std::decay_t<Arg>;
        info_.entryPoints.push_back(
            {std::move(name), true, [method](Component& c, const nlohmann::json* arg, const LoadContext& ctx) {
                 // Without an argument the method still runs, with 0 for an int or false for a
                 // bool.
                 Value value{};
                 if (arg != nullptr) decode(*arg, value, ctx);
                 (static_cast<T&>(c).*method)(value);
             }});
        return *this;
    }

private:
    // Reads a value, marking a failure as the value's own (ArgumentError).
    template <class V>
    static void decode(const nlohmann::json& j, V& out, const LoadContext& ctx) {
        try {
            // Exceptions of other kinds, such as those of the JSON library, pass through
            // unchanged; ObjectBuilder::applyFields catches those itself.
            FieldCodec<V>::read(j, out, ctx);
        } catch (const ArgumentError&) {
            // Must come before the ContentError handler: handlers are tried in order, and an error
            // already marked should go on as it is.
            throw;
        } catch (const ContentError& e) {
            throw ArgumentError(e.what());
        }
    }

    // Borrowed, so the builder must not outlive the TypeInfo it fills.
    TypeInfo& info_;
};

// Makes describe optional. A describe inherited from a base and taking TypeBuilder<Base>& does not
// satisfy this for the derived type, which would then be registered without fields or entries.
template <class T>
concept Describable = requires(TypeBuilder<T>& b) {
    T::describe(b);
};

// Every component type that scene data may name, by name and by C++ type.
class TypeRegistry {
public:
    // Call once per type, with a name not yet in use. The record is filled completely before
    // insert makes it findable.
    template <class T>
    void add(std::string name) {
        auto info = std::make_unique<TypeInfo>();
        info->name = std::move(name);
        info->create = [] { return std::unique_ptr<Component>(makeComponent<T>()); };
        if constexpr (Describable<T>) {
            TypeBuilder<T> builder(*info);
            T::describe(builder);
        }
        insert(std::type_index(typeid(T)), std::move(info));
    }

    const TypeInfo* find(std::string_view name) const;
    const TypeInfo* find(std::type_index type) const;
    std::vector<std::string> names() const;

private:
    void insert(std::type_index type, std::unique_ptr<TypeInfo> info);

    // Owns the records. std::less<> allows lookup by string_view without building a string, and
    // the ordering makes names() sorted.
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    // Points into the records owned by byName_. They live on the heap, so adding further types
    // does not move them.
    std::map<std::type_index, const TypeInfo*> byType_;
};

}  // namespace engine
