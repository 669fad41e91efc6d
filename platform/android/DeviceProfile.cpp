/*
 * Works out the language, country and id that a device profile reports. fromLocale() takes a
 * locale text apart and gets the display name from nativeLanguageName(); stableId() reuses the id
 * in a file or makes a new one. An unknown language or an unusable file leads to a fallback, not
 * to an error.
 */
#include "DeviceProfile.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <fstream>
#include <random>
#include <utility>

#include "platform/engine/core/AsciiCase.h"

namespace android {

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 30> kNativeNames{{
    {"ar", "العربية"},   {"ca", "català"},  {"cs", "čeština"},    {"da", "dansk"},      {"de", "Deutsch"},
    {"el", "Ελληνικά"},  {"en", "English"}, {"es", "español"},    {"eu", "euskara"},    {"fi", "suomi"},
    {"fr", "français"},  {"he", "עברית"},   {"hu", "magyar"},     {"id", "Indonesia"},  {"it", "italiano"},
    {"ja", "日本語"},    {"ko", "한국어"},  {"nl", "Nederlands"}, {"no", "norsk"},      {"pl", "polski"},
    {"pt", "português"}, {"ro", "română"},  {"ru", "русский"},    {"sk", "slovenčina"}, {"sv", "svenska"},
    {"th", "ไทย"},       {"tr", "Türkçe"},  {"uk", "українська"}, {"vi", "Tiếng Việt"}, {"zh", "中文"},
}};

// Upper and lower case digits both pass. The cast is needed because std::isxdigit is undefined for
// negative char values.
bool validId(const std::string& id) {
    if (id.size() != 16) return false;
    for (const char c : id)
        if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
    return true;
}

}  // namespace

std::string DeviceProfile::nativeLanguageName(std::string_view isoLanguage) {
    for (const auto& [code, name] : kNativeNames)
        if (code == isoLanguage) return std::string(name);
    return std::string(isoLanguage);
}

DeviceProfile DeviceProfile::fromLocale(std::string_view locale) {
    // language[_COUNTRY][.codeset][@modifier]
    const std::size_t end = locale.find_first_of(".@");
    // Without a codeset or modifier `end` is npos and the whole text is taken. "es_ES.UTF-8" gives
    // "es_ES", hence language "es" and country "ES".
    const std::string_view name = locale.substr(0, end);
    const std::size_t underscore = name.find('_');
    std::string language = engine::AsciiCase::lower(name.substr(0, underscore));
    DeviceProfile p;
    p.country = underscore == std::string_view::npos ? "" : std::string(name.substr(underscore + 1));
    // The text is already lower-cased, so "C" and "POSIX" match here too.
    if (language.empty() || language == "c" || language == "posix") language = "en";
    p.language = language;
    p.displayLanguage = nativeLanguageName(language);
    return p;
}

std::string DeviceProfile::stableId(const std::filesystem::path& file) {
    std::string id;
    if (!file.empty()) {
        std::ifstream in(file);
        // Extraction stops at white space, so the newline written below never becomes part of the
        // id.
        if (in >> id && validId(id)) return id;
    }
    std::random_device rd;
    std::mt19937_64 gen((static_cast<std::uint64_t>(rd()) << 32) ^ rd());
    static constexpr char kHex[] = "0123456789abcdef";
    const std::uint64_t bits = gen();
    id.clear();
    // Sixteen steps of four bits use up all 64 bits, lowest first: bits ending in 0x2a give an id
    // starting "a2".
    for (int i = 0; i < 16; ++i) id += kHex[(bits >> (i * 4)) & 0xf];
    if (!file.empty()) std::ofstream(file) << id << '\n';
    return id;
}

}  // namespace android
