#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace engine {

class Log;

// Named settings and progress that must survive a crash or a pulled battery. Every value is
// either an int32 or a string; both share one key space, so a write of either kind replaces the
// key's old value. Reads never touch the disk.
class PreferenceStore {
public:
    using Value = std::variant<std::int32_t, std::string>;

    explicit PreferenceStore(Log& log);

    // Replaces the contents with the file's (a missing file gives an empty store). A file that
    // cannot be read or fails validation is renamed to "<file>.unreadable-<N>" and kept, an error
    // is logged and the store starts empty: a partial load would hide the damage. An empty path
    // keeps the store in memory only.
    void open(const std::filesystem::path& file);
    const std::filesystem::path& file() const { return file_; }

    // The default is returned when the key is absent or holds the other kind of value.
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void setInt(std::string_view key, std::int32_t value);
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;

    // Every key, sorted by key.
    std::vector<std::pair<std::string, Value>> entries() const;

    // Writes "<file>.tmp", syncs it, renames it over the file and syncs the folder, so the file
    // always holds one complete state. On failure an error is logged, false is returned and the
    // store stays dirty; a failure before the rename leaves the old file as it was. Strings that are not valid UTF-8
    // have the bad bytes replaced with U+FFFD, since JSON cannot hold them.
    bool flush();
    // True after any write since the last successful flush.
    bool dirty() const { return dirty_; }

private:
    using Values = std::map<std::string, Value, std::less<>>;

    void set(std::string_view key, Value value);
    void setAside(std::string_view problem);
    std::string serialize() const;

    Log& log_;
    std::filesystem::path file_;
    Values values_;
    bool dirty_ = false;
};

}  // namespace engine
