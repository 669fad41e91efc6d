#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace android {

// What the Java bridge stand-in answers about the device.
struct DeviceProfile {
    // Locale.getCountry(): normally two capitals, empty when the locale names none.
    std::string country = "US";
    // Locale.getLanguage(): a lower-case ISO code.
    std::string language = "en";
    // Locale.getDisplayLanguage(): the language's name in the language itself.
    std::string displayLanguage = "English";
    // Settings.Secure "android_id".
    std::string androidId = "0000000000000000";
    std::string productName = "Ghost Maze";

    // The profile of a POSIX locale such as "es_ES.UTF-8" ("C" or empty: no country, English).
    static DeviceProfile fromLocale(std::string_view locale);
    // The name of an ISO language in that language ("es" gives "español"); the code itself
    // for languages not in the table.
    static std::string nativeLanguageName(std::string_view isoLanguage);
    // A 16-digit hexadecimal id kept in `file`: read when the file holds one, otherwise
    // made at random and written there (kept in memory only when it cannot be written).
    static std::string stableId(const std::filesystem::path& file);
};

}  // namespace android
