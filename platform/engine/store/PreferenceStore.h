#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "PreferenceFormat.h"

namespace engine {

class Log;

// Named settings and progress that must survive a crash or a pulled battery. Every value is
// either an int32 or a string; both share one key space, so a write of either kind replaces the
// key's old value. Reads never touch the disk.
class PreferenceStore {
public:
    using Value = PreferenceFormat::Value;

    explicit PreferenceStore(Log& log);

    // Replaces the contents with the file's (a missing file gives an empty store); a symbolic
    // link is followed, and saves go to its target. Damage never costs more than it must:
    // - a file that parses keeps every good entry; each dropped one is logged and a copy of
    //   the original is kept as "<file>.unreadable-<N>";
    // - a file that does not parse (or is over 4 MiB) is renamed to that name,
    //   an error is logged and the store starts empty.
    // Until the copy is kept (a read-only folder), flush() refuses to save over the original.
    // A path that is not a regular file (a folder, a FIFO, a device) is refused: false, an
    // error is logged, the store starts empty and never writes there. An empty path keeps the
    // store in memory only.
    bool open(const std::filesystem::path& file);
    const std::filesystem::path& file() const { return file_; }
    // Why open() refused the file; empty when it did not.
    const std::string& refusal() const { return refusal_; }

    // The default is returned when the key is absent or holds the other kind of value.
    std::int32_t getInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void setInt(std::string_view key, std::int32_t value);
    std::string getString(std::string_view key, std::string_view defaultValue = "") const;
    void setString(std::string_view key, std::string_view value);
    bool hasKey(std::string_view key) const;

    // Changes with every write and every open, so that a reader that polls a key every frame
    // can tell that nothing changed without looking it up. Never 0, which a reader may keep
    // for "not looked yet".
    std::uint64_t revision() const { return revision_; }

    // Every key, sorted by key.
    std::vector<std::pair<std::string, Value>> entries() const;

    // Saves the whole state so that the file always holds one complete state (StoreFile::replace). On failure an error
    // is logged, false is returned and the store stays dirty; the old file is left as it was. Strings that are not
    // valid UTF-8 have the bad bytes replaced with U+FFFD, since JSON cannot hold them.
    bool flush();
    // True after any write since the last successful flush.
    bool dirty() const { return dirty_; }

private:
    void set(std::string_view key, Value value);
    void load(const std::string& text);
    void setAside(std::string_view problem);
    bool keepUnreadableFile();
    bool keepDamagedCopy();

    Log& log_;
    std::filesystem::path file_;
    std::filesystem::path target_;  // file_ with its links followed
    PreferenceFormat::Values values_;
    bool dirty_ = false;
    std::uint64_t revision_ = 1;
    std::string refusal_;
    // An unreadable file that could not be moved aside, or the text of a damaged one that
    // could not be copied: either must be kept before a save replaces it.
    bool unmoved_ = false;
    std::optional<std::string> uncopied_;
};

}  // namespace engine
