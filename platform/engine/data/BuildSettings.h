#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/core/Result.h"

// The build settings (server hosts, identifiers, versions, links): one flat JSON object in
// content/settings.json whose values are texts, numbers or true/false. QA overrides any of
// them on the command line; an override keeps the key's kind, so a typo cannot turn a
// number into a text unnoticed.
namespace engine {

class BuildSettings {
public:
    static constexpr const char* kFileName = "settings.json";

    BuildSettings();
    ~BuildSettings();
    BuildSettings(const BuildSettings& other);
    BuildSettings& operator=(const BuildSettings& other);
    // A moved-from settings object holds no values.
    BuildSettings(BuildSettings&& other) noexcept;
    BuildSettings& operator=(BuildSettings&& other) noexcept;

    // Replaces the contents with the file's. On failure (missing, not JSON, not flat)
    // gives the reason and keeps the old contents.
    Result<void> load(const std::filesystem::path& file);
    // The same from text; `origin` names it in errors.
    Result<void> loadText(std::string_view text, const std::string& origin);
    // Refuses a key the file does not have and a value of another kind.
    Result<void> override(std::string_view key, std::string_view value);

    std::vector<std::string> keys() const;
    // The reader's default when the key is absent or holds another kind of value.
    std::string text(std::string_view key, std::string_view defaultValue = "") const;
    long long integer(std::string_view key, long long defaultValue = 0) const;
    double number(std::string_view key, double defaultValue = 0.0) const;
    bool flag(std::string_view key, bool defaultValue = false) const;

private:
    // The values keep their JSON kinds; held apart so that the settings' users need no JSON.
    struct Values;
    const Values& values() const;
    Values& values();

    std::unique_ptr<Values> values_;
};

}  // namespace engine
