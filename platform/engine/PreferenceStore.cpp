/*
 * Keeps int and string preferences in memory and saves them as one JSON file. open() chooses the
 * file and loads it; getters and setters then work on the map alone, and changes reach the disk
 * only through flush(). A flush writes and syncs a complete temporary file and renames it over the
 * old one, so an interrupted save does not leave a half-written file under the real name. A file
 * that cannot be read or parsed is renamed aside if possible, and the store starts empty.
 */
#include "PreferenceStore.h"

#include "Log.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <limits>
#include <optional>

#include <nlohmann/json.hpp>

namespace engine {

namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// Filled with a readable reason when a step fails, empty when it succeeds.
using Failure = std::optional<std::string>;

Failure describe(std::string_view step, const std::string& path, int err) {
    return std::string(step) + " " + path + ": " + std::strerror(err);
}

// Returns 0 or an errno value.
int readWhole(const fs::path& file, std::string& out) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char buffer[16384];
    int err = 0;
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            out.append(buffer, static_cast<std::size_t>(n));
        } else if (n == 0 || errno != EINTR) {
            // Saved before close(), which may set errno itself. An interrupted read (EINTR) does
            // not get here; the loop repeats it.
            err = n == 0 ? 0 : errno;
            break;
        }
    }
    ::close(fd);
    return err;
}

std::optional<std::int32_t> asInt32(const json& v) {
    using Limits = std::numeric_limits<std::int32_t>;
    // Unsigned is tested first because is_number_integer() is true for unsigned values too, and a
    // huge one would not fit the int64 read below. 2147483647 is accepted, 2147483648 is not, and
    // 3.0 is refused as a floating-point number.
    if (v.is_number_unsigned()) {
        const auto u = v.get<std::uint64_t>();
        if (u <= static_cast<std::uint64_t>(Limits::max())) return static_cast<std::int32_t>(u);
    } else if (v.is_number_integer()) {
        const auto i = v.get<std::int64_t>();
        if (i >= Limits::min() && i <= Limits::max()) return static_cast<std::int32_t>(i);
    }
    return std::nullopt;
}

using StoredValues = std::map<std::string, PreferenceStore::Value, std::less<>>;

Failure store(StoredValues& out, const std::string& key, PreferenceStore::Value value) {
    // emplace() leaves an existing entry alone and reports it, so a key present in both sections
    // is an error rather than a silent choice between them.
    if (out.emplace(key, std::move(value)).second) return std::nullopt;
    return "\"" + key + "\" is both an int and a string";
}

Failure readInts(const json& section, StoredValues& out) {
    for (const auto& [key, v] : section.items()) {
        const auto value = asInt32(v);
        if (!value) return "\"" + key + "\" is not an int32";
        if (auto failure = store(out, key, *value)) return failure;
    }
    return std::nullopt;
}

Failure readStrings(const json& section, StoredValues& out) {
    for (const auto& [key, v] : section.items()) {
        if (!v.is_string()) return "\"" + key + "\" is not a string";
        if (auto failure = store(out, key, v.get<std::string>())) return failure;
    }
    return std::nullopt;
}

// On failure `out` may already hold some of the entries, so the caller has to clear it.
Failure parse(const std::string& text, StoredValues& out) {
    const json doc = json::parse(text, nullptr, /*allow_exceptions=*/false);
    if (doc.is_discarded()) return "not valid JSON";
    if (!doc.is_object()) return "not a JSON object";
    // Unknown sections are refused rather than skipped: the next flush would silently drop them.
    for (const auto& [name, section] : doc.items()) {
        if (name != "ints" && name != "strings") return "unknown section \"" + name + "\"";
        if (!section.is_object()) return "\"" + name + "\" is not an object";
    }
    // operator[] on a const json needs the key to exist, hence contains() first. A missing section
    // counts as empty.
    if (doc.contains("ints")) {
        if (auto failure = readInts(doc["ints"], out)) return failure;
    }
    if (doc.contains("strings")) return readStrings(doc["strings"], out);
    return std::nullopt;
}

fs::path freeAsideName(const fs::path& file) {
    for (int n = 1;; ++n) {
        fs::path candidate = file.string() + ".unreadable-" + std::to_string(n);
        std::error_code ec;
        // symlink_status() does not follow links, so a dangling link also counts as taken;
        // rename() would otherwise replace it. With "-1" present, the next name tried ends in
        // "-2".
        if (!fs::exists(fs::symlink_status(candidate, ec))) return candidate;
    }
}

// Returns 0 or an errno value.
int writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        const ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        if (n == 0) return EIO;  // a regular file never legitimately accepts nothing
        // write() may take only part of the data: if 4 of 10 bytes went out, the next turn offers
        // the remaining 6.
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return 0;
}

Failure writeSynced(const std::string& path, std::string_view text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return describe("create", path, errno);
    std::string_view step = "write";
    // The first failure is the one reported: fsync is skipped after a failed write, and close()
    // runs regardless but sets the error only if there is none yet.
    int err = writeAll(fd, text);
    // The data must be on disk before the caller's rename; otherwise a power failure could leave
    // the new name pointing at missing contents.
    if (err == 0 && ::fsync(fd) != 0) {
        err = errno;
        step = "fsync";
    }
    // Delayed write errors can surface only at close.
    if (::close(fd) != 0 && err == 0) {
        err = errno;
        step = "close";
    }
    if (err == 0) return std::nullopt;
    ::unlink(path.c_str());
    return describe(step, path, err);
}

// Without this the rename itself may be lost on power failure.
Failure syncFolder(const fs::path& file) {
    fs::path folder = file.parent_path();
    if (folder.empty()) folder = ".";
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        // Copied before the strings for the message are built, since that work may change errno.
        const int err = errno;
        return describe("open folder", folder.string(), err);
    }
    const int err = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    if (err != 0) return describe("fsync folder", folder.string(), err);
    return std::nullopt;
}

Failure replaceDurably(const fs::path& file, std::string_view text) {
    // Placed beside the target because rename() cannot cross filesystems.
    const std::string temp = file.string() + ".tmp";
    if (auto failure = writeSynced(temp, text)) return failure;
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return describe("rename", temp + " to " + file.string(), err);
    }
    // A failure here comes after the new file is already in place; flush() still reports it and
    // leaves the store dirty.
    return syncFolder(file);
}

}  // namespace

PreferenceStore::PreferenceStore(Log& log) : log_(log) {}

void PreferenceStore::open(const fs::path& file) {
    file_ = file;
    values_.clear();
    dirty_ = false;
    // With an empty path the store lives in memory only, and flush() succeeds without writing.
    if (file_.empty()) return;
    std::string text;
    const int err = readWhole(file_, text);
    if (err == ENOENT || err == ENOTDIR) return;  // nothing saved yet
    Failure problem = err != 0 ? Failure(std::strerror(err)) : parse(text, values_);
    if (!problem) {
        log_.debug("preferences: loaded " + std::to_string(values_.size()) + " keys from " + file_.string());
        return;
    }
    // Parsing may have stopped halfway; a partly loaded set must not be taken for the saved one.
    values_.clear();
    setAside(*problem);
}

void PreferenceStore::setAside(std::string_view problem) {
    const fs::path aside = freeAsideName(file_);
    const std::string head = "preferences: " + file_.string() + " is unreadable (" + std::string(problem) + ")";
    if (::rename(file_.c_str(), aside.c_str()) != 0) {
        const int err = errno;
        log_.error(head + " and could not be moved to " + aside.string() + ": " + std::strerror(err) +
                   "; starting empty");
        return;
    }
    log_.error(head + "; moved it to " + aside.string() + " and starting empty");
}

std::int32_t PreferenceStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // A key that holds a string gives the default here, just as a missing key does; nothing is
    // converted.
    const auto* value = std::get_if<std::int32_t>(&it->second);
    return value ? *value : defaultValue;
}

std::string PreferenceStore::getString(std::string_view key, std::string_view defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return std::string(defaultValue);
    const auto* value = std::get_if<std::string>(&it->second);
    return value ? *value : std::string(defaultValue);
}

void PreferenceStore::setInt(std::string_view key, std::int32_t value) { set(key, value); }

void PreferenceStore::setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }

// Replaces the value together with its type: setString() on an int key makes it a string. A key
// therefore has one type at a time, which keeps it out of both sections at once when saved. The
// store becomes dirty even if the value is unchanged.
void PreferenceStore::set(std::string_view key, Value value) {
    dirty_ = true;
    const auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::vector<std::pair<std::string, PreferenceStore::Value>> PreferenceStore::entries() const {
    return {values_.begin(), values_.end()};
}

std::string PreferenceStore::serialize() const {
    json doc = {{"ints", json::object()}, {"strings", json::object()}};
    for (const auto& [key, value] : values_) {
        if (const auto* i = std::get_if<std::int32_t>(&value)) {
            doc["ints"][key] = *i;
        } else {
            doc["strings"][key] = std::get<std::string>(value);
        }
    }
    // dump() would by default throw on invalid UTF-8. With `replace`, bad bytes are saved as the
    // replacement character, so such a string reads back different from the one in memory.
    return doc.dump(-1, ' ', false, json::error_handler_t::replace) + "\n";
}

bool PreferenceStore::flush() {
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    // On failure dirty_ keeps its value, so unsaved changes still count as unsaved and a later
    // flush can try again.
    if (auto failure = replaceDurably(file_, serialize())) {
        log_.error("preferences: could not save " + file_.string() + ": " + *failure);
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
