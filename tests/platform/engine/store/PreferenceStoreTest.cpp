/*
 * These tests drive a PreferenceStore through open, set, flush and a second open, and judge it by
 * what a fresh store reads back, by the bytes left on disk and by the error lines caught in the
 * log. The fixture gives each test its own temporary folder and one log, which tests that loop
 * over several cases clear before each case. Most follow one pattern: prepare a path, open a store
 * on it, change values, flush, then check. The last group forks a child that saves without pause,
 * kills it at random moments and checks that the file holds one complete set of values.
 */
#include "platform/engine/store/PreferenceStore.h"

#include "platform/engine/core/Log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using engine::LogLevel;
using engine::PreferenceStore;
using Entries = std::vector<std::pair<std::string, PreferenceStore::Value>>;

void writeText(const fs::path& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }

// A file that cannot be opened gives an empty string, the same result as an empty file, so only a
// comparison with non-empty text also proves that the file is there.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

// Appends to the whole name instead of replacing the extension: "game.prefs" with ".tmp" becomes
// "game.prefs.tmp".
fs::path withSuffix(const fs::path& path, const std::string& suffix) { return path.string() + suffix; }

class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters in place, so the pattern has to be
        // a mutable string that outlives the call.
        std::string pattern = (fs::temp_directory_path() / "prefs-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr) << std::strerror(errno);
        dir_ = pattern;
        file_ = dir_ / "game.prefs";
    }
    // The error_code overload keeps a failed clean-up from throwing out of the fixture.
    void TearDown() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }

    // Returns the text of the error-level lines captured since the last clearCaptured, in order;
    // other levels are skipped, so tests can count errors exactly.
    std::vector<std::string> errors() const {
        std::vector<std::string> out;
        for (const auto& line : log_.captured()) {
            if (line.level == LogLevel::Error) out.push_back(line.text);
        }
        return out;
    }

    engine::Log log_;
    fs::path dir_;
    fs::path file_;
};

TEST_F(PreferenceStoreTest, ValuesSurviveAReopen) {
    PreferenceStore store(log_);
    store.open(file_);
    EXPECT_TRUE(store.entries().empty());
    EXPECT_FALSE(store.dirty());

    const std::int32_t lowest = std::numeric_limits<std::int32_t>::min();
    const std::int32_t highest = std::numeric_limits<std::int32_t>::max();
    store.setInt("coins", 5);
    // Differs from "coins" only in case, so both must survive as separate keys.
    store.setInt("Coins", -1);
    store.setInt("min", lowest);
    store.setInt("max", highest);
    // Mixes characters that JSON must escape (quote, newline, tab, backslash) with two- and
    // three-byte UTF-8 sequences.
    store.setString("name", "Zo\u00eb \"ghost\"\n\t\\ \u2603");
    store.setString("empty", "");
    store.setString("swap", "was a string");
    // Writing an int over a string must replace the entry, type included, so only the 9 is
    // expected after the reopen.
    store.setInt("swap", 9);
    EXPECT_TRUE(store.dirty());
    ASSERT_TRUE(store.flush());
    EXPECT_FALSE(store.dirty());
    EXPECT_FALSE(fs::exists(withSuffix(file_, ".tmp")));

    PreferenceStore reopened(log_);
    reopened.open(file_);
    // The expected list is in byte order of the keys, where upper case sorts first, so "Coins"
    // comes before "coins". The comparison depends on entries() returning that order, not the
    // order of the set calls.
    const Entries expected = {
        {"Coins", -1},    {"coins", 5},    {"empty", std::string()},
        {"max", highest}, {"min", lowest}, {"name", std::string("Zo\u00eb \"ghost\"\n\t\\ \u2603")},
        {"swap", 9}};
    EXPECT_EQ(reopened.entries(), expected);
    EXPECT_FALSE(reopened.dirty());
    EXPECT_EQ(reopened.file(), file_);
    EXPECT_TRUE(errors().empty());
}

TEST_F(PreferenceStoreTest, IntsAndStringsShareOneKeySpace) {
    PreferenceStore store(log_);
    store.open(file_);
    store.setString("k", "x");
    // A key that holds the other type answers with the caller's default; "x" is not converted and
    // no error value is returned.
    EXPECT_EQ(store.getInt("k", 7), 7);
    EXPECT_EQ(store.getString("k", "d"), "x");

    store.setInt("k", 3);
    EXPECT_EQ(store.getInt("k", 7), 3);
    EXPECT_EQ(store.getString("k", "d"), "d");
    // One entry remains, not an int beside a leftover string of the same name.
    EXPECT_EQ(store.entries(), (Entries{{"k", 3}}));

    EXPECT_FALSE(store.hasKey("K"));
    EXPECT_FALSE(store.hasKey("absent"));
    EXPECT_EQ(store.getInt("absent", 4), 4);
    EXPECT_EQ(store.getInt("absent"), 0);
    EXPECT_EQ(store.getString("absent", "dflt"), "dflt");
    EXPECT_EQ(store.getString("absent"), "");
}

TEST_F(PreferenceStoreTest, OpenReplacesEarlierContentsAndEmptyPathStaysInMemory) {
    PreferenceStore store(log_);
    store.open(file_);
    store.setInt("coins", 5);
    // The unsaved coins value is dropped here, not flushed to the first path. The check at the end
    // that the folder is empty confirms that no file was written for either path.
    store.open(dir_ / "other.prefs");
    EXPECT_FALSE(store.hasKey("coins"));
    EXPECT_FALSE(store.dirty());

    // With an empty path, flush still reports success and clears the dirty state although nothing
    // reaches the disk, so callers need no special case for a store that lives in memory.
    store.open("");
    store.setInt("coins", 5);
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(store.dirty());
    EXPECT_TRUE(store.file().empty());
    EXPECT_EQ(store.getInt("coins"), 5);
    EXPECT_TRUE(fs::is_empty(dir_));
}

// A reader that polls a key every frame skips the look-up while the revision stays: every
// write must change it, the same value written again included, and so must an open, which
// replaces every value; reads and saves change nothing.
TEST_F(PreferenceStoreTest, RevisionChangesWithEveryWriteAndOpenOnly) {
    writeText(file_, "");
    PreferenceStore store(log_);
    // A new store starts above zero, so a reader that remembers 0 sees a change on its first poll.
    EXPECT_NE(store.revision(), 0u);
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"open", [&] { store.open(file_); }},           {"int", [&] { store.setInt("HIDE", 1); }},
        {"same int", [&] { store.setInt("HIDE", 1); }}, {"string", [&] { store.setString("HIDE", "x"); }},
        {"open again", [&] { store.open(file_); }},
    };
    // The last case reloads the value that the flush before it saved. The contents are then the
    // same, yet the revision must still move, because it counts replacements and does not compare
    // values.
    for (const auto& [what, change] : changes) {
        const auto before = store.revision();
        change();
        EXPECT_NE(store.revision(), before) << what;
        const auto after = store.revision();
        store.getInt("HIDE");
        store.hasKey("HIDE");
        store.flush();
        EXPECT_EQ(store.revision(), after) << what << ", then reads and a save";
    }
}

TEST_F(PreferenceStoreTest, BytesThatAreNotUtf8DoNotBreakTheSave) {
    PreferenceStore store(log_);
    store.open(file_);
    // The byte 0xFF cannot occur anywhere in valid UTF-8, so this string cannot go into a JSON
    // file unchanged.
    store.setString("name", "ok\xff");
    store.setInt("coins", 5);
    ASSERT_TRUE(store.flush());

    PreferenceStore reopened(log_);
    reopened.open(file_);
    EXPECT_EQ(reopened.getInt("coins"), 5);
    // The bad byte comes back as the replacement character U+FFFD; the rest of the string and the
    // other key are unaffected.
    EXPECT_EQ(reopened.getString("name"), "ok\uFFFD");
    EXPECT_TRUE(errors().empty());
}

TEST_F(PreferenceStoreTest, BoundaryValuesAndEmptySectionsLoad) {
    // The lowest int is spelled -2147483647 - 1 because 2147483648 alone does not fit an int, so
    // putting a minus before it would give a wider type.
    const struct {
        const char* text;
        Entries expected;
    } cases[] = {
        {R"({"ints":{"lo":-2147483648,"hi":2147483647}})", {{"hi", 2147483647}, {"lo", -2147483647 - 1}}},
        {R"({})", {}},
        {R"({"ints":{},"strings":{}})", {}},
        {R"( {"strings":{"s":"v"}} )", {{"s", std::string("v")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        writeText(file_, c.text);
        PreferenceStore store(log_);
        store.open(file_);
        EXPECT_EQ(store.entries(), c.expected);
        // The file still being in place shows that it was accepted and not moved aside as damaged.
        EXPECT_TRUE(fs::exists(file_));
    }
    EXPECT_TRUE(errors().empty());
}

TEST_F(PreferenceStoreTest, UnreadableFileIsKeptAsideWhole) {
    // Well-formed JSON with 5 << 20 = 5,242,880 filler characters, so its size is the only reason
    // to reject it, and even the good coins entry must not be loaded.
    const std::string tooBig = R"({"ints":{"coins":5},"strings":{"s":")" + std::string(5u << 20, 'x') + "\"}}";
    // In turn: not JSON at all, an empty file, an object cut off before its closing braces, valid
    // JSON whose top level is an array, and the oversized file.
    const std::string cases[] = {"this is not json", "", R"({"ints":{"coins":5)", R"([1,2])", tooBig};
    int n = 0;
    for (const std::string& text : cases) {
        // Only the start of the text goes into the trace, so a failure in the last case does not
        // print megabytes.
        SCOPED_TRACE(text.substr(0, 40));
        const fs::path file = dir_ / ("case" + std::to_string(n++) + ".prefs");
        const fs::path aside = withSuffix(file, ".unreadable-1");
        writeText(file, text);
        log_.clearCaptured();

        PreferenceStore store(log_);
        // Open succeeds although nothing was loaded: once the original is set aside, the path is
        // free for a new file. Contrast this with paths that are not files, where open returns
        // false.
        EXPECT_TRUE(store.open(file));
        EXPECT_TRUE(store.entries().empty());
        EXPECT_FALSE(store.dirty());
        EXPECT_FALSE(fs::exists(file));
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both strings on failure, and
        // one of them is over five megabytes.
        EXPECT_TRUE(readText(aside) == text);
        const auto lines = errors();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(aside.string()), std::string::npos) << lines[0];
    }
}

// A file that parses keeps every good entry; each bad one is dropped with a line naming it,
// and the original is kept aside as it was.
TEST_F(PreferenceStoreTest, DamagedFileKeepsEveryGoodEntry) {
    // Each string in named must appear in some error line, and there must be as many lines as
    // names. 4294967296 is 2^32, which would wrap to 0 if cut to 32 bits, and -2147483649 is one
    // below the lowest int. "t" and "n" are searched with their quotes because a bare letter would
    // match almost any message. A key present in both sections is dropped from both, since neither
    // value can be preferred. A string with a bad byte is kept in repaired form but still
    // reported.
    const struct {
        std::string text;
        Entries kept;
        std::vector<std::string> named;
    } cases[] = {
        {R"({"ints":{"level":4,"NUMBER_LANTERN":"9","coins":120}})",
         {{"coins", 120}, {"level", 4}},
         {"NUMBER_LANTERN"}},
        {R"({"ints":{"coins":5,"speed":1.5,"big":4294967296,"neg":-2147483649,"t":true,"n":null}})",
         {{"coins", 5}},
         {"speed", "big", "neg", "\"t\"", "\"n\""}},
        {R"({"ints":{"coins":5},"floats":{"speed":1.5}})", {{"coins", 5}}, {"floats"}},
        {R"({"ints":[1],"strings":{"s":"v"}})", {{"s", std::string("v")}}, {"ints"}},
        {R"({"ints":{"coins":5},"strings":{"bad":5,"list":["x"],"ok":"y"}})",
         {{"coins", 5}, {"ok", std::string("y")}},
         {"bad", "list"}},
        {R"({"ints":{"coins":5,"both":1},"strings":{"both":"x"}})", {{"coins", 5}}, {"both"}},
        {"{\"ints\":{\"coins\":5},\"strings\":{\"name\":\"ok\xff\",\"other\":\"fine\"}}",
         {{"coins", 5}, {"name", std::string("ok\uFFFD")}, {"other", std::string("fine")}},
         {"name"}},
        // Nesting far past any real entry is damage too, however deep it goes.
        {R"({"ints":{"coins":5,"x":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(},"strings":{"y":)" +
             std::string(50'000, '[') + "{}" + std::string(50'000, ']') + R"(,"ok":"v"}})",
         {{"coins", 5}, {"ok", std::string("v")}},
         {"\"x\" is nested", "\"y\" is nested"}},
        {R"({"ints":)" + std::string(100'000, '[') + std::string(100'000, ']') + R"(,"strings":{"ok":"v"}})",
         {{"ok", std::string("v")}},
         {"\"ints\" is not an object"}},
    };
    int n = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 80));
        const fs::path file = dir_ / ("case" + std::to_string(n++) + ".prefs");
        writeText(file, c.text);
        log_.clearCaptured();

        PreferenceStore store(log_);
        EXPECT_TRUE(store.open(file));
        EXPECT_EQ(store.entries(), c.kept);
        EXPECT_EQ(readText(withSuffix(file, ".unreadable-1")), c.text);
        const auto lines = errors();
        // Exactly one line per bad entry: the second case has five bad ints and so expects five
        // errors. This also catches an extra summary line or a message logged twice.
        EXPECT_EQ(lines.size(), c.named.size());
        for (const auto& name : c.named) {
            // The same line must hold both the entry name and the file path; finding them in two
            // different lines is not enough.
            const bool named = std::any_of(lines.begin(), lines.end(), [&](const std::string& line) {
                return line.find(name) != std::string::npos && line.find(file.string()) != std::string::npos;
            });
            EXPECT_TRUE(named) << name;
        }
        // The kept entries are what the next save writes; the copy stays as it was.
        ASSERT_TRUE(store.flush());
        // No set call came before the save, so finding the kept entries here shows that they reach
        // the file even when the caller changed nothing after the open.
        PreferenceStore reopened(log_);
        reopened.open(file);
        EXPECT_EQ(reopened.entries(), c.kept);
        EXPECT_EQ(readText(withSuffix(file, ".unreadable-1")), c.text);
        // Reading back the saved file must not find damage again, which would have produced a
        // second copy.
        EXPECT_FALSE(fs::exists(withSuffix(file, ".unreadable-2")));
    }
}

// Built here: a FIFO, a device and a folder cannot live in git.
TEST_F(PreferenceStoreTest, PathsThatAreNotFilesAreRefusedAndNeverWritten) {
    // A plain blocking open of a FIFO waits for a writer, and /dev/zero has no end, so a store
    // that simply read these paths would hang here instead of failing a check.
    const fs::path fifo = dir_ / "fifo.prefs";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const fs::path zero = dir_ / "zero.prefs";
    fs::create_symlink("/dev/zero", zero);
    const fs::path folder = dir_ / "folder.prefs";
    fs::create_directory(folder);
    for (const auto& [file, kind] : {std::pair{fifo, "a FIFO"}, {zero, "a device"}, {folder, "a folder"}}) {
        SCOPED_TRACE(file.string());
        log_.clearCaptured();
        PreferenceStore store(log_);
        EXPECT_FALSE(store.open(file));
        EXPECT_NE(store.refusal().find(kind), std::string::npos) << store.refusal();
        EXPECT_TRUE(store.entries().empty());
        store.setInt("coins", 1);
        EXPECT_FALSE(store.flush());
        // The count covers both the refused open and the failed flush.
        EXPECT_EQ(errors().size(), 2u);
        EXPECT_FALSE(fs::exists(withSuffix(file, ".tmp")));
        EXPECT_FALSE(fs::exists(withSuffix(file, ".unreadable-1")));
    }
    // Renaming a finished temp file onto the path would replace the FIFO or the link with a
    // regular file, so the type of each path is checked after all the attempts.
    EXPECT_EQ(fs::status(fifo).type(), fs::file_type::fifo);
    EXPECT_TRUE(fs::is_symlink(zero));
    EXPECT_TRUE(fs::is_directory(folder));
}

TEST_F(PreferenceStoreTest, SavesGoThroughASymbolicLinkToItsTarget) {
    fs::create_directory(dir_ / "real");
    const fs::path target = dir_ / "real" / "game.prefs";
    writeText(target, R"({"ints":{"coins":1}})");
    // Builds a chain of two relative links, game.prefs to hop to real/game.prefs. Following only
    // the first link would end at another link, and each relative target is resolved from the
    // folder that holds the link.
    fs::create_symlink("real/game.prefs", dir_ / "hop");
    fs::create_symlink("hop", file_);

    PreferenceStore store(log_);
    ASSERT_TRUE(store.open(file_));
    EXPECT_EQ(store.getInt("coins"), 1);
    store.setInt("coins", 2);
    ASSERT_TRUE(store.flush());
    // A rename onto the link's own path would leave a regular file here and the old value in the
    // target, so both links are checked and the target is then opened directly.
    EXPECT_TRUE(fs::is_symlink(file_));
    EXPECT_TRUE(fs::is_symlink(dir_ / "hop"));
    PreferenceStore direct(log_);
    direct.open(target);
    EXPECT_EQ(direct.getInt("coins"), 2);
    EXPECT_TRUE(errors().empty());
}

// Runs in a child that drops root's rights first, since root may write in any folder.
TEST_F(PreferenceStoreTest, DamagedFileInAReadOnlyFolderIsNotSavedOverUntilItIsKept) {
    // In this style the child re-runs the test binary, so it passes through SetUp again and works
    // in a temporary folder of its own.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Returns an empty string on success and otherwise a description of what went wrong.
    // Expectations that fail inside the child would not reach the parent, so the result has to
    // travel through the exit code and stderr.
    const auto scenario = [&](const std::string& text) -> std::string {
        writeText(file_, text);
        // Without write permission the folder can still be listed and its files opened, but no
        // entry can be created, renamed or removed, so the damaged original cannot be set aside.
        fs::permissions(dir_, fs::perms::owner_read | fs::perms::owner_exec);
        PreferenceStore store(log_);
        store.open(file_);
        store.setInt("level", 3);
        if (store.flush()) return "saved over the damaged file";
        if (readText(file_) != text) return "the damaged file changed";
        // Once the folder can be written, the original is kept first, then the save goes on.
        fs::permissions(dir_, fs::perms::owner_all);
        if (!store.flush()) return "no save once the folder is writable";
        if (readText(withSuffix(file_, ".unreadable-1")) != text) return "the original was not kept";
        // Frees the first copy name, so that the next text is again expected at ".unreadable-1"
        // and not at the next number.
        fs::remove(withSuffix(file_, ".unreadable-1"));
        return "";
    };
    // As root, the child gives the folder to the unprivileged user while it still can, then drops
    // the group before the user, because setgid would be refused once the user id has changed.
    // Exit code 3 means the rights could not be dropped, 1 that a scenario failed, and 0 that both
    // passed.
    EXPECT_EXIT(
        {
            const uid_t nobody = 65534;
            if (::geteuid() == 0 &&
                (::chown(dir_.c_str(), nobody, nobody) != 0 || ::setgid(nobody) != 0 || ::setuid(nobody) != 0))
                std::_Exit(3);
            for (const std::string text : {R"({"ints":{"coins":5,"bad":"x"}})", "not json"}) {
                // Runs once for a file that parses but has a bad entry and once for one that does
                // not parse at all, since both must be protected from the save.
                const std::string failure = scenario(text);
                if (!failure.empty()) {
                    std::fprintf(stderr, "%s: %s\n", text.c_str(), failure.c_str());
                    std::_Exit(1);
                }
            }
            std::_Exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST_F(PreferenceStoreTest, SetAsideNeverOverwritesEarlierCopies) {
    writeText(withSuffix(file_, ".unreadable-1"), "first");
    writeText(withSuffix(file_, ".unreadable-2"), "second");
    writeText(file_, "third");

    PreferenceStore store(log_);
    // Copies 1 and 2 are taken, so the damaged file has to go to 3.
    store.open(file_);
    EXPECT_EQ(readText(withSuffix(file_, ".unreadable-1")), "first");
    EXPECT_EQ(readText(withSuffix(file_, ".unreadable-2")), "second");
    EXPECT_EQ(readText(withSuffix(file_, ".unreadable-3")), "third");

    // The store carries on normally in the freed slot.
    store.setInt("coins", 1);
    ASSERT_TRUE(store.flush());
    PreferenceStore reopened(log_);
    reopened.open(file_);
    EXPECT_EQ(reopened.getInt("coins"), 1);
    EXPECT_EQ(readText(withSuffix(file_, ".unreadable-3")), "third");
}

TEST_F(PreferenceStoreTest, FailedFlushLogsAndKeepsTheOldFile) {
    const std::string oldText = R"({"ints":{"coins":1}})";
    // Each setUp arranges the disk and returns the path to open; err is the errno whose message
    // must appear in the single error line.
    const struct {
        const char* name;
        std::function<fs::path()> setUp;
        int err;
    } cases[] = {
        {"missing folder", [&] { return dir_ / "missing" / "game.prefs"; }, ENOENT},
        {"parent is a file",
         [&] {
             // Using a regular file as a folder makes the system report ENOTDIR, not ENOENT.
             writeText(dir_ / "blocker", "x");
             return dir_ / "blocker" / "game.prefs";
         },
         ENOTDIR},
        {"temp path is a folder",
         [&] {
             fs::path file = dir_ / "a.prefs";
             writeText(file, oldText);
             // A folder cannot be opened for writing, so the save fails before any byte is
             // written.
             fs::create_directory(withSuffix(file, ".tmp"));
             return file;
         },
         EISDIR},
        {"disk full",
         [&] {
             fs::path file = dir_ / "b.prefs";
             writeText(file, oldText);
             // /dev/full opens normally but refuses writes with ENOSPC, so this failure comes
             // after the temp path has been opened.
             fs::create_symlink("/dev/full", withSuffix(file, ".tmp"));
             return file;
         },
         ENOSPC},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const fs::path file = c.setUp();
        // Taken before the store runs: false for the first two cases, true for the two that write
        // oldText.
        const bool hadFile = fs::exists(file);
        log_.clearCaptured();

        PreferenceStore store(log_);
        store.open(file);
        store.setInt("coins", 7);
        EXPECT_FALSE(store.flush());
        // The changes must stay marked as unsaved so that a later flush tries again.
        EXPECT_TRUE(store.dirty());
        const auto lines = errors();
        // One line in total, so opening a path with no file behind it must not count as an error;
        // only the failed flush does.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_NE(lines[0].find(file.string()), std::string::npos) << lines[0];
        EXPECT_NE(lines[0].find(std::strerror(c.err)), std::string::npos) << lines[0];
        if (hadFile) {
            EXPECT_EQ(readText(file), oldText);
        }
    }
}

TEST_F(PreferenceStoreTest, FlushRemovesItsHalfWrittenTemp) {
    writeText(file_, R"({"ints":{"coins":1}})");
    const fs::path temp = withSuffix(file_, ".tmp");
    fs::create_symlink("/dev/full", temp);

    PreferenceStore store(log_);
    store.open(file_);
    store.setInt("coins", 7);
    ASSERT_FALSE(store.flush());
    // symlink_status examines the link itself and not the device behind it, so this checks that
    // the entry in the folder is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(temp)));

    // With the temp gone the next attempt goes through.
    ASSERT_TRUE(store.flush());
    PreferenceStore reopened(log_);
    reopened.open(file_);
    EXPECT_EQ(reopened.getInt("coins"), 7);
}

// The child rewrites every key with a new generation number, forever; whenever it is killed the
// file must hold one whole generation or, if no flush had finished, not exist at all.
constexpr char kStarted = 'S';
// Sent once, after the first flush has returned; it tells the parent that a complete file must
// exist from then on.
constexpr char kFlushed = 'F';

std::vector<std::string> crashKeys() {
    std::vector<std::string> keys;
    keys.reserve(300);
    for (int i = 0; i < 300; ++i) keys.push_back("key" + std::to_string(i));
    return keys;
}

// Stamps the same number on every int key and on one string, so both kinds of entry show whether a
// file mixes two generations.
void setGeneration(PreferenceStore& store, const std::vector<std::string>& keys, std::int32_t gen) {
    for (const auto& key : keys) store.setInt(key, gen);
    store.setString("gen", std::to_string(gen));
}

// Leaves only through _exit or a kill, so the forked copy never returns into the test or runs the
// fixture's clean-up on the parent's folder.
[[noreturn]] void flushForever(const fs::path& file, const std::vector<std::string>& keys, int reportFd) {
    engine::Log log;
    PreferenceStore store(log);
    store.open(file);
    // Reported after the open, so the parent's delay is measured from the moment the save loop is
    // about to begin.
    if (::write(reportFd, &kStarted, 1) != 1) ::_exit(3);
    for (std::int32_t gen = 1;; ++gen) {
        setGeneration(store, keys, gen);
        if (!store.flush()) ::_exit(4);
        // Only the first save is reported: the parent does not read while it sleeps, and one byte
        // per save could in time fill the pipe and block the loop.
        if (gen == 1 && ::write(reportFd, &kFlushed, 1) != 1) ::_exit(3);
    }
}

// Returns the generation found in the file, 0 when there is no file.
std::int32_t expectOneGeneration(const fs::path& file, const std::vector<std::string>& keys) {
    engine::Log log;
    PreferenceStore store(log);
    store.open(file);
    // Checked before the test for a missing file. A torn file would be set aside by open and then
    // look as if no save had happened, so the error line is what tells the two apart.
    for (const auto& line : log.captured()) {
        if (line.level == LogLevel::Error) ADD_FAILURE() << line.text;
    }
    if (!fs::exists(file)) return 0;
    // The default of -1 lies outside the generations, which start at 1, so a missing key fails the
    // checks and cannot pass for a real value.
    const std::int32_t gen = store.getInt(keys.front(), -1);
    EXPECT_GE(gen, 1);
    // The extra entry is the "gen" string: 300 keys make 301 entries.
    EXPECT_EQ(store.entries().size(), keys.size() + 1);
    EXPECT_EQ(store.getString("gen"), std::to_string(gen));
    for (const auto& key : keys) {
        EXPECT_EQ(store.getInt(key, -1), gen) << key;
    }
    return gen;
}

// The quickest of a few, since the first save to a new file is often much slower.
std::chrono::microseconds timeOneFlush(const fs::path& file, const std::vector<std::string>& keys) {
    engine::Log log;
    PreferenceStore store(log);
    store.open(file);
    // Starts at the largest duration so that the first sample replaces it.
    auto best = std::chrono::steady_clock::duration::max();
    for (std::int32_t gen = 1; gen <= 3; ++gen) {
        setGeneration(store, keys, gen);
        // The clock starts after the values are set, so only the save itself is measured.
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(store.flush());
        best = std::min(best, std::chrono::steady_clock::now() - start);
    }
    return std::chrono::duration_cast<std::chrono::microseconds>(best);
}

TEST_F(PreferenceStoreTest, KillDuringFlushLeavesOneWholeGeneration) {
    const auto keys = crashKeys();
    // Kills are spread over a few flush cycles of this machine, so that they land before the
    // first save, inside a save and between saves however fast the disk is.
    const auto cycle = timeOneFlush(dir_ / "timing.prefs", keys);
    // Two cycles in microseconds, held between 500 and 20000: a cycle of 3000 gives delays up to
    // 6000, one of 100 gives 200 and is raised to 500, and one of 15000 gives 30000 and is cut to
    // 20000.
    const auto longest = std::clamp<std::int64_t>(2 * cycle.count(), 500, 20000);
    // The fixed seed repeats the same random sequence on every run, although the range still
    // depends on the measured cycle.
    std::mt19937 rng(12345);
    std::uniform_int_distribution<std::int64_t> delay(0, longest);
    int sawSave = 0;

    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Both paths are cleared because the previous child may have left a saved file or a
        // half-written temp, and this round must judge only its own child.
        fs::remove(file_);
        fs::remove(withSuffix(file_, ".tmp"));
        int pipeFds[2];
        ASSERT_EQ(::pipe2(pipeFds, O_CLOEXEC), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipeFds[0]);
            flushForever(file_, keys, pipeFds[1]);
        }
        ::close(pipeFds[1]);
        char report = 0;
        // Blocks until the child has opened its store. If the child dies first, the read returns 0
        // and the round fails here.
        ASSERT_EQ(::read(pipeFds[0], &report, 1), 1);
        ASSERT_EQ(report, kStarted);
        std::this_thread::sleep_for(std::chrono::microseconds(delay(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        // Waiting also makes certain that the child is gone before the file is examined.
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        // The child must have died from the kill; an exit with code 3 or 4 means its pipe or a
        // flush failed on its own.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "child failed, status " << status;
        // A byte written before the kill stays in the pipe. If there is none, the read returns 0
        // at once, because the parent has closed its write end and the child's went with it.
        const bool flushed = ::read(pipeFds[0], &report, 1) == 1;
        ::close(pipeFds[0]);

        const std::int32_t gen = expectOneGeneration(file_, keys);
        // The rule holds in one direction only: a kill between the end of the save and the report
        // leaves a good file with no byte sent, so a file without a report is not a failure.
        if (flushed) {
            EXPECT_GE(gen, 1) << "a finished save was lost";
        }
        if (gen > 0) ++sawSave;
        // Stops at the first bad round so that one fault is not reported hundreds of times.
        if (HasFailure()) break;
    }
    // Guards against a run in which every kill came too early to prove anything.
    EXPECT_GT(sawSave, 0);
}

}  // namespace
