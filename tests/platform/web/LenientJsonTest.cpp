/*
 * Pins down how the lenient JSON reader turns text into values, which texts it refuses and with
 * what error, and how deep it lets brackets nest. Two parameterized suites run tables of cases:
 * one wraps a text in a one-element array and compares its kind and conversions, the other expects
 * a JsonError and compares its text and the start of its detail. The last test puts a corpus from
 * disk through the same parser, then walks the accepted "n_" documents to find the reading rule
 * that let them in.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "platform/web/LenientJson.h"

namespace {

using web::JsonError;
using web::JsonValue;
using web::LenientJson;
using Kind = JsonValue::Kind;

// json is a bare value as it would stand inside an array; the other fields are what the accessors
// must give for it, so one row fixes a text's kind and its conversions together.
struct ReadCase {
    std::string json;
    Kind kind;
    std::string text;
    int asInt;
    bool asBool;
};

class ReadingRules : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadingRules, ValueReadsAsTheRulesSay) {
    const ReadCase& c = GetParam();
    // The brackets let scalars and containers take the same path: "[]" becomes "[[]]", whose
    // element 0 is the empty array.
    const LenientJson doc = LenientJson::parse("[" + c.json + "]");
    const JsonValue v = doc.root().list().at(0);
    EXPECT_EQ(v.kind(), c.kind);
    EXPECT_EQ(v.text(), c.text);
    EXPECT_EQ(v.asInt(), c.asInt);
    EXPECT_EQ(v.asBool(), c.asBool);
}

// asInt cuts toward zero (90.7 gives 90, -3.9 gives -3), stops at INT_MAX or INT_MIN when the
// number is too large, and gives 0 when only part of a string is a number, as in "12abc". asBool
// is false for false in any letter case, quoted or not, and for null, "" and an empty array; a 0
// is true. A surrogate pair becomes one four-byte character, while half a pair becomes U+FFFD and
// the text after it is kept.
INSTANTIATE_TEST_SUITE_P(
    Values, ReadingRules,
    ::testing::Values(
        ReadCase{"90", Kind::Number, "90", 90, true}, ReadCase{R"("90")", Kind::String, "90", 90, true},
        ReadCase{"90.7", Kind::Number, "90.7", 90, true}, ReadCase{"-3.9", Kind::Number, "-3.9", -3, true},
        ReadCase{R"(" +12 ")", Kind::String, " +12 ", 12, true}, ReadCase{R"("1e2")", Kind::String, "1e2", 100, true},
        ReadCase{R"(".5E+1")", Kind::String, ".5E+1", 5, true}, ReadCase{R"("12abc")", Kind::String, "12abc", 0, true},
        ReadCase{R"("inf")", Kind::String, "inf", 0, true}, ReadCase{"1e400", Kind::Number, "1e400", INT_MAX, true},
        ReadCase{"-1e400", Kind::Number, "-1e400", INT_MIN, true}, ReadCase{"1e-400", Kind::Number, "1e-400", 0, true},
        // Unquoted words are numbers that keep their text.
        ReadCase{"yes", Kind::Number, "yes", 0, true}, ReadCase{"0", Kind::Number, "0", 0, true},
        ReadCase{"TRUE", Kind::Boolean, "TRUE", 0, true}, ReadCase{"fAlSe", Kind::Boolean, "fAlSe", 0, false},
        ReadCase{"null", Kind::Null, "null", 0, false}, ReadCase{R"("FALSE")", Kind::String, "FALSE", 0, false},
        ReadCase{R"("")", Kind::String, "", 0, false}, ReadCase{"[]", Kind::Array, "", 0, false},
        ReadCase{R"("a\"b\\c\/\n\u00e9")", Kind::String, "a\"b\\c/\n\xc3\xa9", 0, true},
        ReadCase{R"("\ud83d\ude00")", Kind::String, "\xf0\x9f\x98\x80", 0, true},
        ReadCase{R"("\ud83d.")", Kind::String, "\xef\xbf\xbd.", 0, true}));

TEST(LenientJsonTest, MembersWithAndWithoutDefaults) {
    const LenientJson doc = LenientJson::parse(R"({"id": 7, "nombre": "x", "flag": null, "id": "8"})");
    const JsonValue root = doc.root();
    // A repeated key: the last one counts.
    EXPECT_EQ(root.intOr("id", 1), 8);
    EXPECT_EQ(root.intOr("tiempo", 60), 60);
    EXPECT_EQ(root.stringOr("nombre", "tallora"), "x");
    EXPECT_EQ(root.stringOr("other", "tallora"), "tallora");
    // A member that is present but null is read rather than replaced: null gives false, and the
    // default counts only when the key is absent.
    EXPECT_FALSE(root.boolOr("flag", true));
    EXPECT_TRUE(root.boolOr("missing", true));
    EXPECT_EQ(root.required("nombre").text(), "x");
    // Written as a try block because the message is checked too: it has to name the missing member
    // in quotes.
    try {
        root.required("categories");
        FAIL() << "a missing required member must throw";
    } catch (const JsonError& e) {
        EXPECT_NE(std::string(e.what()).find("\"categories\""), std::string::npos) << e.what();
    }
    // Members of anything but an object are missing.
    EXPECT_FALSE(LenientJson::parse("[1]").root().find("0"));
}

TEST(LenientJsonTest, ObjectReadAsListGivesItsValuesInOrder) {
    const LenientJson doc = LenientJson::parse(R"({"b": 1, "a": "two", "c": [3]})");
    std::vector<std::string> texts;
    for (const JsonValue& v : doc.root().list()) texts.emplace_back(v.text());
    // The order is that of the text, b before a, not that of the sorted keys. The nested array has
    // no text of its own, so it gives "".
    EXPECT_EQ(texts, (std::vector<std::string>{"1", "two", ""}));
    EXPECT_EQ(doc.root().size(), 3u);
    // A scalar read as a list is empty and does not throw, which the tree walk in
    // readByALenientRule relies on.
    EXPECT_TRUE(LenientJson::parse(R"("text")").root().list().empty());
}

// error is compared whole but detail only by its beginning, so a row may leave out the offset or
// the end of the reason.
struct ErrorCase {
    std::string json;
    std::string error;
    std::string detail;  // how the detail begins
};

class ParseErrors : public ::testing::TestWithParam<ErrorCase> {};

// Only the two written texts are ever the error; the reason is its detail.
TEST_P(ParseErrors, TextThatDoesNotParseFailsWithOneOfTheTwoTextsAndItsReason) {
    try {
        LenientJson::parse(GetParam().json);
        FAIL() << "parsed: " << GetParam().json;
    } catch (const JsonError& e) {
        EXPECT_EQ(std::string(e.what()), GetParam().error);
        EXPECT_TRUE(e.detail().starts_with(GetParam().detail)) << e.detail();
    }
}

// The bracket text also covers failures that have nothing to do with closing brackets, such as an
// empty document or a missing colon; the quote text covers unclosed strings and bad escapes.
const std::string kBrackets = LenientJson::kTooManyClosing;
const std::string kQuotes = LenientJson::kBadQuotes;

// The depth row opens kMaxDepth + 1 arrays, one over the limit, and closes one; the depth must be
// reported, not the brackets left open. In the row that ends in a backslash there is no character
// left to escape, so it counts as an unclosed string and not as an unknown escape.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseErrors,
    ::testing::Values(
        ErrorCase{"]", kBrackets, "nothing is open at offset 0"},
        ErrorCase{R"({"a":1}})", kBrackets, "nothing is open"}, ErrorCase{"[}", kBrackets, "the other kind of bracket"},
        ErrorCase{R"("abc)", kQuotes, "unclosed string at offset 0"},
        ErrorCase{R"({"a":"b})", kQuotes, "unclosed string"}, ErrorCase{R"(["a\)", kQuotes, "unclosed"},
        ErrorCase{R"({"a":1)", kBrackets, "unclosed brackets"}, ErrorCase{"  ", kBrackets, "no value"},
        ErrorCase{"{a:1}", kBrackets, "unexpected 'a' at offset 1"}, ErrorCase{"[1,]", kBrackets, "unexpected ']'"},
        ErrorCase{"[1 2]", kBrackets, "unexpected '2'"}, ErrorCase{R"({"a" 1})", kBrackets, "unexpected '1'"},
        ErrorCase{R"("a" "b")", kBrackets, "unexpected '\"'"},
        ErrorCase{"[" + std::string(LenientJson::kMaxDepth, '[') + "]", kBrackets, "nested deeper"},
        ErrorCase{R"(["\x"])", kQuotes, "unknown escape"}, ErrorCase{R"(["\u12"])", kQuotes, "bad \\u escape"}));

TEST(LenientJsonTest, NestingIsLimitedWithoutExhaustingTheStack) {
    const int limit = LenientJson::kMaxDepth;
    // Exactly kMaxDepth levels are still read; the next line adds one more and must be refused.
    EXPECT_NO_THROW(LenientJson::parse(std::string(limit, '[') + std::string(limit, ']')));
    EXPECT_THROW(LenientJson::parse(std::string(limit + 1, '[') + std::string(limit + 1, ']')), JsonError);
    // The parser has to give up at the limit. One that recursed for each bracket could run out of
    // stack here and take the whole test process down.
    EXPECT_THROW(LenientJson::parse(std::string(1'000'000, '[')), JsonError);
}

// The number grammar of strict JSON. regex_match needs the whole text to fit, so "01", "+1", ".5"
// and "1." are all refused. The pattern is static because building a regex is slow and this runs
// for each number of a document.
bool strictNumber(std::string_view t) {
    static const std::regex number(R"(-?(0|[1-9][0-9]*)(\.[0-9]+)?([eE][+-]?[0-9]+)?)");
    return std::regex_match(t.begin(), t.end(), number);
}

// Whether the document holds something that only the reading rules accept: an unquoted
// token that is no JSON number, a boolean in another letter case, or a raw control
// character inside a string.
bool readByALenientRule(const LenientJson& doc) {
    // A list of values still to visit takes the place of recursion. The order does not matter, as
    // the first hit ends the search, and scalars add no children.
    std::vector<JsonValue> todo{doc.root()};
    while (!todo.empty()) {
        const JsonValue v = todo.back();
        todo.pop_back();
        const std::string_view t = v.text();
        if (v.kind() == Kind::Number && !strictNumber(t)) return true;
        if (v.kind() == Kind::Boolean && t != "true" && t != "false") return true;
        // The cast matters where char is signed: the bytes of UTF-8 text above 0x7f would be
        // negative there and pass for control characters.
        if (v.kind() == Kind::String &&
            std::any_of(t.begin(), t.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; }))
            return true;
        for (const JsonValue& child : v.list()) todo.push_back(child);
    }
    return false;
}

// The strict-JSON corpus: every file is read or refused with a JsonError, every file a
// strict reader must accept is read, and a file a strict reader must refuse is read only
// where a reading rule says so.
TEST(LenientJsonTest, JsonTestSuite) {
    const std::filesystem::path dir =
        std::filesystem::path(GM_SOURCE_DIR) / "tests/platform/web/json-test-suite/test_parsing";
    // ASSERT ends the test here; going on would make directory_iterator throw on a missing
    // directory.
    ASSERT_TRUE(std::filesystem::is_directory(dir)) << dir;
    int files = 0, lenient = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        const std::string name = entry.path().filename().string();
        // Binary mode keeps the bytes as they are on disk, with no line ending translated on the
        // way to the parser.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        ++files;
        // Stays empty when the text is refused. Only JsonError is caught, so an exception of
        // another type fails the test.
        std::optional<LenientJson> doc;
        try {
            doc = LenientJson::parse(text.str());
        } catch (const JsonError&) {
        }
        // A file with neither the y_ nor the n_ prefix may be read or refused; it only must not
        // fail in another way.
        if (name.starts_with("y_")) {
            EXPECT_TRUE(doc) << name;
        }
        if (name.starts_with("n_") && doc) {
            EXPECT_TRUE(readByALenientRule(*doc)) << name << " was read by accident";
            ++lenient;
        }
    }
    // Without these two checks an almost empty directory would pass, and so would a run in which
    // no n_ file was ever read.
    EXPECT_GT(files, 300);
    EXPECT_GT(lenient, 0);
}

}  // namespace
