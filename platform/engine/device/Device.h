#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The platform's list of system languages, by the names the driver and the game use.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    ChineseSimplified,
    ChineseTraditional,
    Hindi,
    Unknown
};

std::string_view languageName(SystemLanguage language);
std::optional<SystemLanguage> languageFromName(std::string_view name);
// The language of a locale such as "es_ES.UTF-8" (Unknown when it names none).
SystemLanguage languageFromLocale(std::string_view locale);
// The desktop user's language, read as the C library reads message locales: the first
// entry of LANGUAGE, then LC_ALL, LC_MESSAGES, LANG ("C" and "POSIX" name none); English
// when none is set. `read` stands for getenv.
SystemLanguage languageFromEnvironment(const std::function<const char*(const char*)>& read);

// Device services: language, screen, vibration, clipboard, URL opener, frame rate.
// Backends hook in what they can do; the rest is recorded for tests and the driver.
class Device {
public:
    SystemLanguage systemLanguage = SystemLanguage::English;
    int screenWidth = 1080;
    int screenHeight = 1920;
    int targetFrameRate = 60;

    void vibrate();
    int vibrations() const { return vibrations_; }

    void setClipboard(std::string text);
    const std::string& clipboard() const { return clipboard_; }

    // Opens the URL with the desktop's opener, started directly (no shell). False when
    // the backend has no way to open it, so that the caller can show the link instead.
    bool openUrl(const std::string& url);
    const std::vector<std::string>& openedUrls() const { return openedUrls_; }

    // What a backend does for these (a rumble, the system clipboard, xdg-open).
    std::function<void()> onVibrate;
    std::function<void(const std::string&)> onClipboard;
    std::function<bool(const std::string&)> onOpenUrl;

private:
    int vibrations_ = 0;
    std::string clipboard_;
    std::vector<std::string> openedUrls_;
};

}  // namespace engine
