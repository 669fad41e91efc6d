/*
 * Holds preferences in memory: open() loads them from a file, setters change only the memory, and
 * flush() writes the whole set back. A file that is unreadable or damaged is kept aside before a
 * save may replace it. When that fails during open(), unmoved_ or uncopied_ stays set, and flush()
 * tries again and refuses to save until it succeeds.
 */
#include "PreferenceStore.h"

#include "RegularFile.h"
#include "StoreFile.h"
#include "platform/engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
// Far above any real store; a bigger file is damage, not a store.
constexpr std::size_t kMaxBytes = 4u << 20;
}  // namespace

PreferenceStore::PreferenceStore(Log& log) : log_(log) {}

bool PreferenceStore::open(const fs::path& file) {
    file_ = file;
    // File operations use this resolved place, so a save replaces the file a link leads to and not
    // the link; messages name the path as given.
    target_ = StoreFile::resolveLinks(file);
    values_.clear();
    dirty_ = false;
    // Raised, not reset, so a revision seen before open() does not come back for different values.
    ++revision_;
    refusal_.clear();
    unmoved_ = false;
    uncopied_.reset();
    // Without a path the store lives in memory only, and flush() succeeds without writing.
    if (file_.empty()) return true;
    const RegularFile::Contents contents = RegularFile::read(target_, kMaxBytes);
    using Kind = RegularFile::Contents::Kind;
    switch (contents.kind) {
        case Kind::Missing:
            return true;  // nothing saved yet
        case Kind::NotAFile:
            // Blocks every flush() until the next open(), so that whatever stands at this path is
            // not replaced.
            refusal_ = file_.string() + " is " + contents.problem + ", not a preferences file";
            log_.error("preferences: " + refusal_ + "; nothing will be saved");
            return false;
        case Kind::TooBig:
        case Kind::Failed:
            // Handled like text that does not parse: the file is moved away and the store starts
            // empty.
            setAside(contents.problem);
            return true;
        case Kind::Text:
            load(contents.text);
            return true;
    }
    return true;
}

void PreferenceStore::load(const std::string& text) {
    PreferenceFormat::Reading reading = PreferenceFormat::read(text);
    if (reading.unreadable) {
        setAside(*reading.unreadable);
        return;
    }
    values_ = std::move(reading.values);
    for (const auto& line : reading.damage) log_.error("preferences: " + file_.string() + ": " + line);
    if (!reading.damage.empty()) {
        // The text as read, with the entries that were dropped or repaired. The file itself stays
        // in place until the next save, so a copy is enough; if writing it fails here, flush()
        // tries again.
        uncopied_ = text;
        keepDamagedCopy();
    }
    log_.debug("preferences: loaded " + std::to_string(values_.size()) + " keys from " + file_.string());
}

void PreferenceStore::setAside(std::string_view problem) {
    const fs::path aside = StoreFile::asideName(target_);
    const std::string head = "preferences: " + file_.string() + " is unreadable (" + std::string(problem) + ")";
    if (auto failure = StoreFile::moveAside(target_, aside)) {
        // The file stays where it is; a later save must not replace it before it is kept.
        unmoved_ = true;
        log_.error(head + " and could not be kept aside: " + *failure + "; starting empty");
        return;
    }
    log_.error(head + "; moved it to " + aside.string() + " and starting empty");
}

bool PreferenceStore::keepUnreadableFile() {
    // The name is asked for again on each attempt, not remembered from the failed one.
    const fs::path aside = StoreFile::asideName(target_);
    if (auto failure = StoreFile::moveAside(target_, aside)) {
        log_.error("preferences: could not keep the unreadable " + file_.string() + " aside: " + *failure);
        return false;
    }
    log_.warning("preferences: moved the unreadable " + file_.string() + " to " + aside.string());
    unmoved_ = false;
    return true;
}

bool PreferenceStore::keepDamagedCopy() {
    const fs::path aside = StoreFile::asideName(target_);
    if (auto failure = StoreFile::writeCopy(aside, *uncopied_)) {
        log_.error("preferences: could not keep a copy of the damaged " + file_.string() + ": " + *failure);
        return false;
    }
    log_.warning("preferences: kept a copy of the damaged " + file_.string() + " as " + aside.string());
    uncopied_.reset();
    return true;
}

std::int32_t PreferenceStore::getInt(std::string_view key, std::int32_t defaultValue) const {
    const auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    // Kinds are not converted: after setString("n", "5"), getInt("n", 0) gives 0.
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

void PreferenceStore::set(std::string_view key, Value value) {
    // Marked even when the new value equals the old one.
    dirty_ = true;
    ++revision_;
    const auto it = values_.find(key);
    if (it != values_.end()) {
        // May change the kind as well: an int written over a string replaces it, so a key holds
        // one value of one kind.
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

bool PreferenceStore::hasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

std::vector<std::pair<std::string, PreferenceStore::Value>> PreferenceStore::entries() const {
    return {values_.begin(), values_.end()};
}

bool PreferenceStore::flush() {
    if (file_.empty()) {
        dirty_ = false;
        return true;
    }
    if (!refusal_.empty()) {
        log_.error("preferences: not saving: " + refusal_);
        return false;
    }
    // Must come before the save, which would destroy the only remaining original. Each attempt
    // runs only while its flag is set.
    if ((unmoved_ && !keepUnreadableFile()) || (uncopied_ && !keepDamagedCopy())) {
        log_.error("preferences: not saving over " + file_.string() + " until a copy of it can be kept");
        return false;
    }
    // On failure dirty_ stays set, so the changes still count as unsaved.
    if (auto failure = StoreFile::replace(target_, PreferenceFormat::write(values_))) {
        log_.error("preferences: could not save " + file_.string() + ": " + *failure);
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
