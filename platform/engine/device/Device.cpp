/*
 * Turns system languages into names and back, works out a language from a locale string or the
 * environment, and carries out the Device actions. Two constant tables hold the data: one pairs
 * languages with names, the other pairs two-letter locale codes with languages.
 * languageFromEnvironment picks the variable that decides and hands its value to
 * languageFromLocale. The Device methods record a request in the object first and then call the
 * backend's hook if one is set, so the record is there with or without a backend.
 */
#include "Device.h"

#include <array>
#include <utility>

#include "platform/engine/core/AsciiCase.h"

namespace engine {

namespace {
// Read in both directions by linear search, so each language and each name must appear once. A
// language added to SystemLanguage needs a row here, or languageName gives "Unknown" for it and
// languageFromName can't find it.
constexpr std::array kNames = {std::pair{SystemLanguage::Afrikaans, "Afrikaans"},
                               std::pair{SystemLanguage::Arabic, "Arabic"},
                               std::pair{SystemLanguage::Basque, "Basque"},
                               std::pair{SystemLanguage::Belarusian, "Belarusian"},
                               std::pair{SystemLanguage::Bulgarian, "Bulgarian"},
                               std::pair{SystemLanguage::Catalan, "Catalan"},
                               std::pair{SystemLanguage::Chinese, "Chinese"},
                               std::pair{SystemLanguage::Czech, "Czech"},
                               std::pair{SystemLanguage::Danish, "Danish"},
                               std::pair{SystemLanguage::Dutch, "Dutch"},
                               std::pair{SystemLanguage::English, "English"},
                               std::pair{SystemLanguage::Estonian, "Estonian"},
                               std::pair{SystemLanguage::Faroese, "Faroese"},
                               std::pair{SystemLanguage::Finnish, "Finnish"},
                               std::pair{SystemLanguage::French, "French"},
                               std::pair{SystemLanguage::German, "German"},
                               std::pair{SystemLanguage::Greek, "Greek"},
                               std::pair{SystemLanguage::Hebrew, "Hebrew"},
                               std::pair{SystemLanguage::Hungarian, "Hungarian"},
                               std::pair{SystemLanguage::Icelandic, "Icelandic"},
                               std::pair{SystemLanguage::Indonesian, "Indonesian"},
                               std::pair{SystemLanguage::Italian, "Italian"},
                               std::pair{SystemLanguage::Japanese, "Japanese"},
                               std::pair{SystemLanguage::Korean, "Korean"},
                               std::pair{SystemLanguage::Latvian, "Latvian"},
                               std::pair{SystemLanguage::Lithuanian, "Lithuanian"},
                               std::pair{SystemLanguage::Norwegian, "Norwegian"},
                               std::pair{SystemLanguage::Polish, "Polish"},
                               std::pair{SystemLanguage::Portuguese, "Portuguese"},
                               std::pair{SystemLanguage::Romanian, "Romanian"},
                               std::pair{SystemLanguage::Russian, "Russian"},
                               std::pair{SystemLanguage::SerboCroatian, "SerboCroatian"},
                               std::pair{SystemLanguage::Slovak, "Slovak"},
                               std::pair{SystemLanguage::Slovenian, "Slovenian"},
                               std::pair{SystemLanguage::Spanish, "Spanish"},
                               std::pair{SystemLanguage::Swedish, "Swedish"},
                               std::pair{SystemLanguage::Thai, "Thai"},
                               std::pair{SystemLanguage::Turkish, "Turkish"},
                               std::pair{SystemLanguage::Ukrainian, "Ukrainian"},
                               std::pair{SystemLanguage::Vietnamese, "Vietnamese"},
                               std::pair{SystemLanguage::ChineseSimplified, "ChineseSimplified"},
                               std::pair{SystemLanguage::ChineseTraditional, "ChineseTraditional"},
                               std::pair{SystemLanguage::Hindi, "Hindi"},
                               std::pair{SystemLanguage::Unknown, "Unknown"}};

// Codes are two lowercase letters, since languageFromLocale cuts and lowercases its input before
// comparing. SerboCroatian, ChineseSimplified and ChineseTraditional have no row, so a locale
// never yields them: "zh_TW" gives plain Chinese.
constexpr std::array kLocales = {
    std::pair{"af", SystemLanguage::Afrikaans},  std::pair{"ar", SystemLanguage::Arabic},
    std::pair{"eu", SystemLanguage::Basque},     std::pair{"be", SystemLanguage::Belarusian},
    std::pair{"bg", SystemLanguage::Bulgarian},  std::pair{"ca", SystemLanguage::Catalan},
    std::pair{"zh", SystemLanguage::Chinese},    std::pair{"cs", SystemLanguage::Czech},
    std::pair{"da", SystemLanguage::Danish},     std::pair{"nl", SystemLanguage::Dutch},
    std::pair{"en", SystemLanguage::English},    std::pair{"et", SystemLanguage::Estonian},
    std::pair{"fo", SystemLanguage::Faroese},    std::pair{"fi", SystemLanguage::Finnish},
    std::pair{"fr", SystemLanguage::French},     std::pair{"de", SystemLanguage::German},
    std::pair{"el", SystemLanguage::Greek},      std::pair{"he", SystemLanguage::Hebrew},
    std::pair{"hu", SystemLanguage::Hungarian},  std::pair{"is", SystemLanguage::Icelandic},
    std::pair{"id", SystemLanguage::Indonesian}, std::pair{"it", SystemLanguage::Italian},
    std::pair{"ja", SystemLanguage::Japanese},   std::pair{"ko", SystemLanguage::Korean},
    std::pair{"lv", SystemLanguage::Latvian},    std::pair{"lt", SystemLanguage::Lithuanian},
    std::pair{"nb", SystemLanguage::Norwegian},  std::pair{"pl", SystemLanguage::Polish},
    std::pair{"pt", SystemLanguage::Portuguese}, std::pair{"ro", SystemLanguage::Romanian},
    std::pair{"ru", SystemLanguage::Russian},    std::pair{"sk", SystemLanguage::Slovak},
    std::pair{"sl", SystemLanguage::Slovenian},  std::pair{"es", SystemLanguage::Spanish},
    std::pair{"sv", SystemLanguage::Swedish},    std::pair{"th", SystemLanguage::Thai},
    std::pair{"tr", SystemLanguage::Turkish},    std::pair{"uk", SystemLanguage::Ukrainian},
    std::pair{"vi", SystemLanguage::Vietnamese}, std::pair{"hi", SystemLanguage::Hindi}};
}  // namespace

// The view returned points at a string literal, so it stays valid for the whole run.
std::string_view languageName(SystemLanguage language) {
    for (const auto& [value, name] : kNames)
        if (value == language) return name;
    // Reached only by a value without a row in the table, such as an integer cast to the
    // enumeration.
    return "Unknown";
}

// The match is exact, including case: "French" is found and "french" is not. The name "Unknown"
// gives the value SystemLanguage::Unknown, while a name that isn't in the table gives nullopt, so
// callers can tell the two apart.
std::optional<SystemLanguage> languageFromName(std::string_view name) {
    for (const auto& [value, text] : kNames)
        if (name == text) return value;
    return std::nullopt;
}

// Looks at the first two characters alone and ignores territory and encoding: "es_ES.UTF-8"
// becomes "es" and gives Spanish.
SystemLanguage languageFromLocale(std::string_view locale) {
    if (locale.size() < 2) return SystemLanguage::Unknown;
    // Lowercased because the table's codes are lowercase, so "EN_us" is found as "en".
    const std::string code = AsciiCase::lower(locale.substr(0, 2));
    for (const auto& [prefix, value] : kLocales)
        if (code == prefix) return value;
    return SystemLanguage::Unknown;
}

// The first variable that names a locale decides, even if its language isn't in the table: the
// result is then Unknown, and later variables aren't asked.
SystemLanguage languageFromEnvironment(const std::function<const char*(const char*)>& read) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* raw = read(name);
        // A string_view must not be built from a null pointer, so an unset variable is treated as
        // an empty one.
        std::string_view value = raw != nullptr ? raw : "";
        // Keeps the first entry of a colon-separated list: "de:en" becomes "de". Without a colon,
        // find gives npos and substr keeps the whole value.
        value = value.substr(0, value.find(':'));
        // "C.UTF-8" is caught by the prefix test. A list that starts with a colon has an empty
        // first entry, so it is passed over too.
        if (value.empty() || value == "C" || value.starts_with("C.") || value == "POSIX") continue;
        return languageFromLocale(value);
    }
    return SystemLanguage::English;
}

void Device::vibrate() {
    // Counted before the hook runs, so a hook that reads vibrations() sees this one included.
    ++vibrations_;
    if (onVibrate) onVibrate();
}

void Device::setClipboard(std::string text) {
    clipboard_ = std::move(text);
    // Passes the stored copy, because `text` has been moved from by now.
    if (onClipboard) onClipboard(clipboard_);
}

// The URL is recorded whatever the outcome. With no hook set the result is true, so false comes
// only from a hook that returned it.
bool Device::openUrl(const std::string& url) {
    openedUrls_.push_back(url);
    return !onOpenUrl || onOpenUrl(url);
}

}  // namespace engine
