#pragma once

// The names a component or record header needs to declare its describe() and list an
// enumeration's names, without the builders, the codecs or the JSON library behind them.
// The .cpp that defines describe() includes TypeRegistry.h (or FieldCodec.h for a record).
namespace engine {

template <class T>
class TypeBuilder;
template <class T>
class RecordBuilder;

// Enumerations list their names:  template <> struct EnumNames<LEVEL_TYPE> {
//     static constexpr std::array values{std::pair{NORMAL, "NORMAL"}, ...}; };
template <class E>
struct EnumNames;

template <class T, class Enable = void>
struct FieldCodec;

}  // namespace engine
