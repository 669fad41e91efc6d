#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// A JSON reader for server answers with lenient value reading:
// - unquoted tokens: "true" and "false" in any letter case are booleans, "null" is null,
//   anything else is a number held as a double (0 when its text is no number), keeping
//   its text;
// - conversions read a value's text: as an integer, a decimal floating-point number
//   (blanks, a sign, a point and an exponent allowed; 0 when it does not read) truncated
//   toward zero; as a boolean, true/false by their text in any case, null false, any
//   other non-empty text true;
// - an object read as a list gives its member values in order.
// The structure itself must be JSON: keys are quoted, brackets match, commas and colons
// stand where JSON puts them. Nesting is limited and parsing is iterative, so no input can
// exhaust the stack; the tree is a flat table, so destroying it recurses neither.
namespace web {

class JsonError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
    // A text that does not parse: `text` is one of the parser's two failure texts, `detail`
    // where and why, for a debug line of its own.
    JsonError(const char* text, std::string detail) : std::runtime_error(text), detail_(std::move(detail)) {}

    const std::string& detail() const { return detail_; }

private:
    std::string detail_;
};

class LenientJson;

// A view of one value inside a LenientJson document; valid while the document lives.
class JsonValue {
public:
    enum class Kind : std::uint8_t { Null, Boolean, Number, String, Array, Object };

    Kind kind() const;
    bool isNull() const { return kind() == Kind::Null; }
    bool isContainer() const { return kind() == Kind::Array || kind() == Kind::Object; }

    // A string's characters, a number's token, "true"/"false" as written, "null"; empty for
    // arrays and objects.
    std::string_view text() const;
    double asDouble() const;
    int asInt() const;
    bool asBool() const;

    // Elements of an array, or the member values of an object, in order; empty otherwise.
    std::vector<JsonValue> list() const;
    std::size_t size() const;

    // The member of an object (the last one when a key is repeated); none for a missing
    // key or a value that is no object.
    std::optional<JsonValue> find(std::string_view key) const;
    // The same for a member that has no default: throws JsonError when it is missing.
    JsonValue required(std::string_view key) const;
    int intOr(std::string_view key, int whenAbsent) const;
    std::string stringOr(std::string_view key, std::string_view whenAbsent) const;
    bool boolOr(std::string_view key, bool whenAbsent) const;

private:
    friend class LenientJson;
    JsonValue(const LenientJson* doc, std::uint32_t index) : doc_(doc), index_(index) {}

    const LenientJson* doc_;
    std::uint32_t index_;
};

class LenientJson {
public:
    static constexpr int kMaxDepth = 256;
    static constexpr const char* kTooManyClosing = "JSON Parse: Too many closing brackets";
    static constexpr const char* kBadQuotes = "JSON Parse: Quotation marks seems to be messed up.";
    // Every text that does not parse fails with one of the two: a string's fault with the
    // quotation text, any other with the brackets text.

    // Throws JsonError with the reason when the text does not parse.
    static LenientJson parse(std::string_view text);

    JsonValue root() const { return JsonValue(this, 0); }

    // The text read as an invariant decimal floating-point number; none when it is not one.
    static std::optional<double> readNumber(std::string_view text);
    // Truncated toward zero into the int range (NaN gives 0, beyond the range its end).
    static int truncate(double value);

private:
    friend class JsonValue;
    friend class JsonParser;

    struct Node {
        JsonValue::Kind kind = JsonValue::Kind::Null;
        std::uint32_t textBegin = 0, textSize = 0;
        std::uint32_t keyBegin = 0, keySize = 0;
        std::uint32_t firstChild = kNone, lastChild = kNone, nextSibling = kNone;
        std::uint32_t count = 0;
        double number = 0.0;
    };
    static constexpr std::uint32_t kNone = 0xffffffffu;

    std::string_view slice(std::uint32_t begin, std::uint32_t size) const { return {chars_.data() + begin, size}; }

    std::vector<Node> nodes_;
    // Every decoded string, key and token, back to back.
    std::string chars_;
};

}  // namespace web
