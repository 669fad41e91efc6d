/*
 * Turns a JSON text into a table of linked nodes and one character buffer, then reads values back
 * out of the two. LenientJson::parse runs a JsonParser, whose handlers check that their character
 * may stand here, append to the document and set what may come next. Nodes name each other by
 * index and their text by offset, so both stores can grow while parsing. JsonValue follows those
 * links and converts text on request through readNumber and truncate. A fault in the text throws,
 * so a caller gets a whole document or none.
 */
#include "LenientJson.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace web {

namespace {

// Narrower than isNumberBlank below: a vertical tab or form feed separates nothing here, becomes
// part of a token, and is trimmed only when readNumber reads that token.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
// Blanks of the invariant number reading: tab to carriage return, and space.
bool isNumberBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
// These end a token without a blank before them, so "12]" is the token 12 and then a bracket.
bool isStructural(char c) { return c == '{' || c == '}' || c == '[' || c == ']' || c == ':' || c == ',' || c == '"'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Folds A to Z only, so the result does not depend on the locale and bytes of UTF-8 text must
// match exactly.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

std::string at(std::size_t pos) { return " at offset " + std::to_string(pos); }

// Picks the length by range: U+20AC is below 0x10000 and gives the three bytes e2 82 ac. The
// caller has replaced lone surrogates already, and a joined pair ends at 0x10ffff, so four bytes
// are enough.
void appendUtf8(std::string& out, std::uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xc0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xe0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (cp & 0x3f));
    }
}

// Needs exactly four hex digits from pos, in either case; a shorter rest of the text or any other
// character gives none. The caller moves its own position.
std::optional<std::uint32_t> hex4(std::string_view text, std::size_t pos) {
    if (pos + 4 > text.size()) return std::nullopt;
    std::uint32_t v = 0;
    for (std::size_t i = pos; i < pos + 4; ++i) {
        const char c = text[i];
        v <<= 4;
        if (isDigit(c))
            v |= static_cast<std::uint32_t>(c - '0');
        else if (c >= 'a' && c <= 'f')
            v |= static_cast<std::uint32_t>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            v |= static_cast<std::uint32_t>(c - 'A' + 10);
        else
            return std::nullopt;
    }
    return v;
}

// For a number beyond the double range: the power of ten of its first significant digit,
// plus one, so that a positive value means too large and any other too small.
long long decimalMagnitude(std::string_view s) {
    const std::size_t mark = s.find_first_of("eE");
    const std::string_view mantissa = s.substr(0, mark);
    long long exponent = 0;
    if (mark != std::string_view::npos) {
        std::string_view e = s.substr(mark + 1);
        const bool negative = !e.empty() && e[0] == '-';
        if (!e.empty() && (e[0] == '-' || e[0] == '+')) e.remove_prefix(1);
        // The cap keeps an exponent of any length from overflowing, and its sign still decides the
        // result. The subtraction of '0' relies on readNumber having checked that only digits are
        // left.
        for (const char c : e) exponent = std::min<long long>(exponent * 10 + (c - '0'), 1'000'000'000);
        if (negative) exponent = -exponent;
    }
    // Without a point, find gives npos and min puts the point at the end of the mantissa.
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_of("123456789");
    // A mantissa of zeros alone is zero under any exponent, so it must not count as too large.
    if (first == std::string_view::npos) return 0;
    // "1e400" has its first digit at 0 and its point at 1, which gives 1 + 400 = 401, too large.
    // "0.001e-400" has them at 4 and 1, which gives -2 - 400 = -402, too small.
    const auto position =
        first < point ? static_cast<long long>(point - first) : -static_cast<long long>(first - point - 1);
    return position + exponent;
}

}  // namespace

// One pass over the text with an explicit stack of open containers.
class JsonParser {
public:
    JsonParser(LenientJson& doc, std::string_view text) : doc_(doc), text_(text) {}

    void run() {
        // Each handler moves pos_ past what it read or throws, which is what ends this loop.
        while (skipBlanks()) {
            const char c = text_[pos_];
            if (c == '}' || c == ']')
                close(c);
            else if (c == '{' || c == '[')
                open(c);
            else if (c == '"')
                quoted();
            else if (c == ':')
                colon();
            else if (c == ',')
                comma();
            else
                token();
        }
        if (!stack_.empty()) throw JsonError(LenientJson::kTooManyClosing, "unclosed brackets at the end of the text");
        // With no bracket open, expect_ is still Value only if the text was empty or blank.
        if (expect_ != Expect::End) throw JsonError(LenientJson::kTooManyClosing, "no value");
    }

private:
    // What may stand next. Key and Value, set after a comma, are kept apart from KeyOrClose and
    // ValueOrClose, set after an opening bracket: that is how "[]" passes and "[1,]" fails. End
    // follows the outermost value and admits nothing but blanks.
    enum class Expect { Value, KeyOrClose, Key, Colon, CommaOrClose, ValueOrClose, End };

    bool skipBlanks() {
        while (pos_ < text_.size() && isBlank(text_[pos_])) ++pos_;
        return pos_ < text_.size();
    }

    bool valueExpected() const { return expect_ == Expect::Value || expect_ == Expect::ValueOrClose; }

    // Reads the character at pos_, so a handler must call this before it moves on, with pos_
    // inside the text.
    [[noreturn]] void unexpected() const {
        throw JsonError(LenientJson::kTooManyClosing, std::string("unexpected '") + text_[pos_] + "'" + at(pos_));
    }

    std::uint32_t addNode(JsonValue::Kind kind) {
        if (!valueExpected()) unexpected();
        // The index is the node's lasting name. The references below hold only because nothing is
        // added to nodes_ after this emplace_back until the method returns.
        const auto index = static_cast<std::uint32_t>(doc_.nodes_.size());
        doc_.nodes_.emplace_back();
        LenientJson::Node& node = doc_.nodes_.back();
        node.kind = kind;
        if (!stack_.empty()) {
            LenientJson::Node& parent = doc_.nodes_[stack_.back()];
            if (parent.kind == JsonValue::Kind::Object) {
                // The key's range is copied now, so a nested object may overwrite the pending one
                // with its own keys.
                node.keyBegin = pendingKeyBegin_;
                node.keySize = pendingKeySize_;
            }
            // Keeping lastChild lets a child be appended in source order without walking its
            // siblings.
            if (parent.lastChild == LenientJson::kNone)
                parent.firstChild = index;
            else
                doc_.nodes_[parent.lastChild].nextSibling = index;
            parent.lastChild = index;
            ++parent.count;
        }
        afterValue();
        return index;
    }

    void afterValue() { expect_ = stack_.empty() ? Expect::End : Expect::CommaOrClose; }

    void open(char c) {
        // Tested before the push: 256 open containers are allowed and the 257th is refused.
        if (static_cast<int>(stack_.size()) >= LenientJson::kMaxDepth)
            throw JsonError(LenientJson::kTooManyClosing,
                            "nested deeper than " + std::to_string(LenientJson::kMaxDepth) + at(pos_));
        const std::uint32_t index = addNode(c == '{' ? JsonValue::Kind::Object : JsonValue::Kind::Array);
        stack_.push_back(index);
        // Must follow addNode, which has set the expectation for a finished value; the container
        // has only begun.
        expect_ = c == '{' ? Expect::KeyOrClose : Expect::ValueOrClose;
        ++pos_;
    }

    void close(char c) {
        if (stack_.empty()) throw JsonError(LenientJson::kTooManyClosing, "nothing is open" + at(pos_));
        const JsonValue::Kind kind = doc_.nodes_[stack_.back()].kind;
        // A bracket of the other kind closes nothing that is open.
        if ((c == '}') != (kind == JsonValue::Kind::Object))
            throw JsonError(LenientJson::kTooManyClosing, "the other kind of bracket is open" + at(pos_));
        // Refuses a bracket after a comma, after a colon, or after a key without its value, as in
        // {"a"}.
        if (expect_ != Expect::CommaOrClose && expect_ != Expect::KeyOrClose && expect_ != Expect::ValueOrClose)
            unexpected();
        stack_.pop_back();
        // After the pop the closed container counts as a finished value of its parent, or ends the
        // document.
        afterValue();
        ++pos_;
    }

    void colon() {
        if (expect_ != Expect::Colon) unexpected();
        expect_ = Expect::Value;
        ++pos_;
    }

    void comma() {
        if (expect_ != Expect::CommaOrClose) unexpected();
        // stack_.back() exists here, because CommaOrClose is set only while a container is open.
        expect_ = doc_.nodes_[stack_.back()].kind == JsonValue::Kind::Object ? Expect::Key : Expect::Value;
        ++pos_;
    }

    void quoted() {
        // The same quoted text is a key or a value depending on the expectation alone. A key makes
        // no node: its range waits in the pending fields until addNode makes the value after the
        // colon.
        const bool key = expect_ == Expect::KeyOrClose || expect_ == Expect::Key;
        if (!key && !valueExpected()) unexpected();
        const auto begin = static_cast<std::uint32_t>(doc_.chars_.size());
        readString();
        const auto size = static_cast<std::uint32_t>(doc_.chars_.size() - begin);
        if (key) {
            pendingKeyBegin_ = begin;
            pendingKeySize_ = size;
            expect_ = Expect::Colon;
            return;
        }
        const std::uint32_t index = addNode(JsonValue::Kind::String);
        doc_.nodes_[index].textBegin = begin;
        doc_.nodes_[index].textSize = size;
    }

    // From the opening quote to past the closing one, decoding escapes into the document.
    void readString() {
        const std::size_t start = pos_++;
        std::string& out = doc_.chars_;
        while (true) {
            // Copies whole runs up to the next quote or backslash. Everything between is taken as
            // it is, including raw line breaks and bytes that are not valid UTF-8.
            const std::size_t stop = text_.find_first_of("\"\\", pos_);
            if (stop == std::string_view::npos) throw JsonError(LenientJson::kBadQuotes, "unclosed string" + at(start));
            out.append(text_.substr(pos_, stop - pos_));
            pos_ = stop + 1;
            if (text_[stop] == '"') return;
            if (pos_ >= text_.size()) throw JsonError(LenientJson::kBadQuotes, "unclosed string" + at(start));
            escape(start);
        }
    }

    // Entered with pos_ just past the backslash and still inside the text. stringStart serves the
    // error detail only, which names the string's opening quote rather than the escape.
    void escape(std::size_t stringStart) {
        std::string& out = doc_.chars_;
        const char e = text_[pos_++];
        switch (e) {
            case '"':
                out += '"';
                return;
            case '\\':
                out += '\\';
                return;
            case '/':
                out += '/';
                return;
            case 'b':
                out += '\b';
                return;
            case 'f':
                out += '\f';
                return;
            case 'n':
                out += '\n';
                return;
            case 'r':
                out += '\r';
                return;
            case 't':
                out += '\t';
                return;
            case 'u':
                break;
            default:
                throw JsonError(LenientJson::kBadQuotes, "unknown escape in the string" + at(stringStart));
        }
        const auto unit = hex4(text_, pos_);
        if (!unit) throw JsonError(LenientJson::kBadQuotes, "bad \\u escape in the string" + at(stringStart));
        pos_ += 4;
        std::uint32_t cp = *unit;
        // Characters above U+FFFF come as two escapes. If the second is no low surrogate, pos_
        // stays before it and readString decodes it on its own.
        if (cp >= 0xd800 && cp < 0xdc00 && text_.substr(pos_, 2) == "\\u") {
            const auto low = hex4(text_, pos_ + 2);
            if (low && *low >= 0xdc00 && *low < 0xe000) {
                cp = 0x10000 + ((cp - 0xd800) << 10) + (*low - 0xdc00);
                pos_ += 6;
            }
        }
        // A surrogate without its partner stands for no character.
        if (cp >= 0xd800 && cp < 0xe000) cp = 0xfffd;
        appendUtf8(out, cp);
    }

    void token() {
        const std::size_t begin = pos_;
        while (pos_ < text_.size() && !isBlank(text_[pos_]) && !isStructural(text_[pos_])) ++pos_;
        const std::string_view tok = text_.substr(begin, pos_ - begin);
        // The token has been scanned by now, so pos_ goes back to its first character for the
        // message: "[1 2]" reports the 2.
        if (!valueExpected()) {
            pos_ = begin;
            unexpected();
        }
        JsonValue::Kind kind = JsonValue::Kind::Number;
        // Only the booleans ignore case. "NULL" falls through to Number, with the value 0 and its
        // text kept.
        if (equalsIgnoringCase(tok, "true") || equalsIgnoringCase(tok, "false"))
            kind = JsonValue::Kind::Boolean;
        else if (tok == "null")
            kind = JsonValue::Kind::Null;
        const auto textBegin = static_cast<std::uint32_t>(doc_.chars_.size());
        doc_.chars_.append(tok);
        const std::uint32_t index = addNode(kind);
        LenientJson::Node& node = doc_.nodes_[index];
        node.textBegin = textBegin;
        node.textSize = static_cast<std::uint32_t>(tok.size());
        // A word that is no number is not an error here: abc becomes the number 0 whose text is
        // still "abc".
        if (kind == JsonValue::Kind::Number) node.number = LenientJson::readNumber(tok).value_or(0.0);
    }

    LenientJson& doc_;
    std::string_view text_;
    std::size_t pos_ = 0;
    Expect expect_ = Expect::Value;
    // Node indexes of the open containers, innermost last; new values are linked under the last
    // one.
    std::vector<std::uint32_t> stack_;
    std::uint32_t pendingKeyBegin_ = 0, pendingKeySize_ = 0;
};

LenientJson LenientJson::parse(std::string_view text) {
    // Offsets and indexes are 32 bits wide. Each node uses up at least one character of the text,
    // so this limit also keeps every index clear of kNone.
    if (text.size() >= kNone / 2) throw JsonError(LenientJson::kTooManyClosing, "text too long");
    LenientJson doc;
    doc.chars_.reserve(text.size());
    JsonParser(doc, text).run();
    return doc;
}

// Trims blanks, takes the sign off, checks the rest against the pattern and puts the sign back at
// the end. " -12.5e1 " leaves "12.5e1", reads as 125 and returns -125.
std::optional<double> LenientJson::readNumber(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isNumberBlank(text[b])) ++b;
    while (e > b && isNumberBlank(text[e - 1])) --e;
    std::string_view s = text.substr(b, e - b);
    bool negative = false;
    if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
        negative = s[0] == '-';
        s.remove_prefix(1);
    }
    // The pattern is checked here: from_chars alone would also take "inf" and "nan".
    std::size_t i = 0, digits = 0;
    while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i])) ++i, ++digits;
    }
    // One digit on either side of the point is enough, so "5." and ".5" pass while "." and an
    // empty text do not.
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        const std::size_t expStart = j;
        while (j < s.size() && isDigit(s[j])) ++j;
        if (j == expStart) return std::nullopt;
        i = j;
    }
    if (i != s.size()) return std::nullopt;
    double value = 0.0;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // from_chars reports too large and too small with the same code and leaves value
        // unchanged, so the text itself has to tell which it was.
        value = decimalMagnitude(s) > 0 ? std::numeric_limits<double>::infinity() : 0.0;
    } else if (ec != std::errc() || ptr != s.data() + s.size()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

int LenientJson::truncate(double value) {
    if (std::isnan(value)) return 0;
    // The ends are tested first because casting a double outside the int range is undefined
    // behaviour. Between them the cast drops the fraction: -2.9 gives -2.
    if (value >= static_cast<double>(std::numeric_limits<int>::max())) return std::numeric_limits<int>::max();
    if (value <= static_cast<double>(std::numeric_limits<int>::min())) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

// JsonValue ---------------------------------------------------------------------------

JsonValue::Kind JsonValue::kind() const { return doc_->nodes_[index_].kind; }

std::string_view JsonValue::text() const {
    const LenientJson::Node& n = doc_->nodes_[index_];
    return doc_->slice(n.textBegin, n.textSize);
}

double JsonValue::asDouble() const {
    // A number was converted during parsing. Other kinds are read from their text, so the string
    // "12" gives 12, while true and containers give 0.
    if (kind() == Kind::Number) return doc_->nodes_[index_].number;
    return LenientJson::readNumber(text()).value_or(0.0);
}

int JsonValue::asInt() const { return LenientJson::truncate(asDouble()); }

bool JsonValue::asBool() const {
    // Null's text is "null", which the last line would take as true. By that same line the number
    // 0 is true, as its text is not empty.
    if (kind() == Kind::Null) return false;
    const std::string_view t = text();
    if (equalsIgnoringCase(t, "true")) return true;
    if (equalsIgnoringCase(t, "false")) return false;
    return !t.empty();
}

std::vector<JsonValue> JsonValue::list() const {
    std::vector<JsonValue> out;
    if (!isContainer()) return out;
    out.reserve(size());
    for (std::uint32_t c = doc_->nodes_[index_].firstChild; c != LenientJson::kNone; c = doc_->nodes_[c].nextSibling)
        out.push_back(JsonValue(doc_, c));
    return out;
}

std::size_t JsonValue::size() const { return isContainer() ? doc_->nodes_[index_].count : 0; }

std::optional<JsonValue> JsonValue::find(std::string_view key) const {
    if (kind() != Kind::Object) return std::nullopt;
    std::optional<JsonValue> found;
    for (std::uint32_t c = doc_->nodes_[index_].firstChild; c != LenientJson::kNone; c = doc_->nodes_[c].nextSibling) {
        const LenientJson::Node& n = doc_->nodes_[c];
        // The scan runs on after a match, which is what makes the last of repeated keys win. Each
        // lookup costs a pass over all members.
        if (doc_->slice(n.keyBegin, n.keySize) == key) found = JsonValue(doc_, c);
    }
    return found;
}

JsonValue JsonValue::required(std::string_view key) const {
    // A member that is present as null counts as found.
    if (auto v = find(key)) return *v;
    throw JsonError("JSON: the required member \"" + std::string(key) + "\" is missing");
}

int JsonValue::intOr(std::string_view key, int whenAbsent) const {
    const auto v = find(key);
    // The default stands in for a missing key only; a null or unreadable member gives 0.
    return v ? v->asInt() : whenAbsent;
}

std::string JsonValue::stringOr(std::string_view key, std::string_view whenAbsent) const {
    const auto v = find(key);
    // Copies the text, so the result outlives the document. A member that is null gives the text
    // "null", not the default.
    return std::string(v ? v->text() : whenAbsent);
}

bool JsonValue::boolOr(std::string_view key, bool whenAbsent) const {
    const auto v = find(key);
    return v ? v->asBool() : whenAbsent;
}

}  // namespace web
