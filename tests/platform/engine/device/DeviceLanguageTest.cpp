/*
 * Checks which language is chosen from a set of locale variables, using a map in place of the real
 * environment.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/engine/device/Device.h"

namespace {

using engine::SystemLanguage;

struct LocaleCase {
    std::map<std::string, std::string> env;
    SystemLanguage expected;
};

// The desktop reads message locales in the C library's order; "C" and "POSIX" name none.
TEST(DeviceLanguageTest, DesktopLanguageFollowsTheLocaleVariablesInOrder) {
    // LANGUAGE may be a list: "es:en" gives Spanish even against an English LC_ALL. An empty
    // LANGUAGE, or an LC_ALL of "C", passes the choice on to LANG. With no locale named the result
    // is English, but an unrecognised one such as xx_YY gives Unknown.
    const LocaleCase cases[] = {
        {{}, SystemLanguage::English},
        {{{"LANG", "es_ES.UTF-8"}}, SystemLanguage::Spanish},
        {{{"LANG", "en_GB.UTF-8"}, {"LC_MESSAGES", "es_MX.UTF-8"}}, SystemLanguage::Spanish},
        {{{"LANG", "es_ES.UTF-8"}, {"LC_ALL", "fr_FR.UTF-8"}}, SystemLanguage::French},
        {{{"LC_ALL", "en_US.UTF-8"}, {"LANGUAGE", "es:en"}}, SystemLanguage::Spanish},
        {{{"LANGUAGE", ""}, {"LANG", "es_AR"}}, SystemLanguage::Spanish},
        {{{"LC_ALL", "C"}, {"LANG", "es_ES.UTF-8"}}, SystemLanguage::Spanish},
        {{{"LANG", "C.UTF-8"}}, SystemLanguage::English},
        {{{"LANG", "POSIX"}}, SystemLanguage::English},
        {{{"LANG", "xx_YY"}}, SystemLanguage::Unknown},
    };
    for (const LocaleCase& c : cases) {
        // Answers as getenv does: null for an unset variable, which differs from one set to empty
        // text.
        const auto read = [&](const char* name) -> const char* {
            const auto it = c.env.find(name);
            return it == c.env.end() ? nullptr : it->second.c_str();
        };
        std::string shown;
        for (const auto& [k, v] : c.env) shown += k + "=" + v + " ";
        EXPECT_EQ(engine::languageFromEnvironment(read), c.expected) << shown;
    }
}

}  // namespace
