/*
 * Adds the script commands that print the state of the running game and those that compare it with
 * an expected value. Handlers read the engine when their command runs, not when it is added, and
 * both groups share the same readers, so an expectation sees what the matching print shows. A
 * value that differs is thrown as a failed ScriptError, while a request that makes no sense, such
 * as an unknown sound kind, is unrunnable. Printing the log or the sounds clears them; the
 * expectations leave them in place, so several can check the same stretch.
 */
#include "app/ReportCommands.h"

#include <algorithm>
#include <cmath>

#include "app/ScriptContext.h"
#include "app/ScriptError.h"
#include "app/ValueText.h"
#include "platform/engine/audio/AudioSystem.h"
#include "platform/engine/core/Engine.h"
#include "platform/engine/data/EntryPoints.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/Text.h"
#include "platform/sdk/AppEvents.h"

namespace {

constexpr float kPositionTolerance = 0.01f;
const std::vector<std::string> kSoundKinds = {"one-shot", "continue", "loop", "stop", "music"};

std::string quote(const std::string& s) { return "\"" + s + "\""; }

// Equality is left to ValueText::same(), whereas the text and pref expectations compare the
// strings exactly. The caller's words go straight into the message, as in: expected exists A to be
// "true", found "false".
void expectSame(const std::string& what, const std::string& found, const std::string& expected) {
    if (!ValueText::same(found, expected))
        throw ScriptError::failed("expected " + what + " " + quote(expected) + ", found " + quote(found));
}

// The latest few, so that a long session does not bury the message.
std::string joined(const std::vector<std::string>& items) {
    constexpr std::size_t kShown = 10;
    if (items.empty()) return "nothing";
    // With 13 items first is 3, giving "3 earlier, then " and the items at 3 to 12; with 10 or
    // fewer all are shown and nothing is put in front.
    const std::size_t first = items.size() > kShown ? items.size() - kShown : 0;
    std::string out = first > 0 ? std::to_string(first) + " earlier, then " : "";
    for (std::size_t i = first; i < items.size(); ++i) out += (i > first ? ", " : "") + quote(items[i]);
    return out;
}

}  // namespace

void ReportCommands::addTo(CommandTable& table) {
    addPrints(table);
    addExpects(table);
}

void ReportCommands::addPrints(CommandTable& t) {
    // Capturing this reference by reference binds the handlers to the context itself, not to the
    // local name, so they still work after this method returns. The context, and this object for
    // handlers that capture it, must outlive the table.
    auto& c = context_;
    // The empty usage means that the command takes no arguments; the table derives the counts from
    // this text, so the handlers index their arguments without checking.
    t.add("print scene", "", [&c](const Args&) { c.print("scene " + c.engine().sceneName()); });
    // Uses tryObject() because a path that finds nothing is an answer here, not an error.
    t.add("print exists", "PATH",
          [&c](const Args& a) { c.print("exists " + a[0] + "=" + ValueText::boolean(c.tryObject(a[0]) != nullptr)); });
    t.add("print active", "PATH",
          [this](const Args& a) { context_.print("active " + a[0] + "=" + ValueText::boolean(active(a[0]))); });
    t.add("print text", "PATH", [this](const Args& a) { context_.print("text " + a[0] + "=" + quote(text(a[0]))); });
    t.add("print position", "PATH", [&c](const Args& a) {
        c.print("position " + a[0] + "=" + ValueText::position(c.object(a[0]).transform().position()));
    });
    t.add("get", "PATH Type.field",
          [this](const Args& a) { context_.print("field " + a[0] + " " + a[1] + "=" + field(a[0], a[1])); });
    // A missing key prints "pref KEY absent" without an equals sign, which keeps it apart from a
    // stored value.
    t.add("pref get", "KEY", [this](const Args& a) {
        const auto value = pref(a[0]);
        context_.print("pref " + a[0] + (value ? "=" + *value : " absent"));
    });
    t.add("pref dump", "", [&c](const Args&) {
        for (const auto& [key, value] : c.engine().prefs().entries())
            c.print("pref " + key + "=" + ValueText::pref(value));
    });
    t.add("print events", "", [&c](const Args&) {
        for (const auto& name : sdk::AppEvents::take()) c.print("event " + name);
    });
    // The whole capture is cleared, even when PREFIX let only some lines print. Lines that were
    // filtered out are gone for later log commands too.
    t.add("print log", "[PREFIX]", [this](const Args& a) {
        for (const auto& line : logLines(a.empty() ? "" : a[0])) context_.print("log " + line);
        context_.engine().log().clearCaptured();
    });
    t.add("print sounds", "", [&c](const Args&) {
        for (const auto& sound : c.engine().audio().traced()) c.print("sound " + sound);
        c.engine().audio().clearTrace();
    });
}

void ReportCommands::addExpects(CommandTable& t) {
    auto& c = context_;
    t.add("expect scene", "NAME", [&c](const Args& a) { expectSame("scene", c.engine().sceneName(), a[0]); });
    t.add("expect exists", "PATH true|false", [&c](const Args& a) {
        // The expected word is parsed and written back by ValueText::boolean(), so both sides of
        // the comparison are spelled alike.
        const bool wanted = ScriptContext::boolean(a[1], "the expected value");
        expectSame("exists " + a[0] + " to be", ValueText::boolean(c.tryObject(a[0]) != nullptr),
                   ValueText::boolean(wanted));
    });
    t.add("expect active", "PATH true|false", [this](const Args& a) {
        const bool wanted = ScriptContext::boolean(a[1], "the expected value");
        expectSame("active " + a[0] + " to be", ValueText::boolean(active(a[0])), ValueText::boolean(wanted));
    });
    t.add("expect text", "PATH TEXT", [this](const Args& a) {
        const std::string found = text(a[0]);
        // The label must match to the letter, spaces and case included.
        if (found != a[1])
            throw ScriptError::failed("expected text " + a[0] + " " + quote(a[1]) + ", found " + quote(found));
    });
    t.add("expect position", "PATH X Y Z", [this](const Args& a) { expectPosition(a); });
    t.add("expect field", "PATH Type.field VALUE",
          [this](const Args& a) { expectSame("field " + a[0] + " " + a[1], field(a[0], a[1]), a[2]); });
    t.add("expect pref", "KEY VALUE|absent", [this](const Args& a) {
        const auto value = pref(a[0]);
        // The word "absent" is reserved: it asks for the key to be missing, so any stored value
        // fails it, even the text "absent".
        if (a[1] == "absent" && !value) return;
        if (!value) throw ScriptError::failed("expected pref " + a[0] + " " + quote(a[1]) + ", found it absent");
        if (a[1] == "absent") throw ScriptError::failed("expected pref " + a[0] + " absent, found " + quote(*value));
        if (*value != a[1])
            throw ScriptError::failed("expected pref " + a[0] + " " + quote(a[1]) + ", found " + quote(*value));
    });
    // Reads pending() where print events uses take(), so checking one event leaves the others for
    // the next line.
    t.add("expect event", "NAME",
          [this](const Args& a) { expectArrived("event", sdk::AppEvents::pending(), a[0], true); });
    t.add("expect no-event", "NAME",
          [this](const Args& a) { expectArrived("event", sdk::AppEvents::pending(), a[0], false); });
    t.add("expect log", "TEXT", [this](const Args& a) {
        // TEXT is compared with the start of the message alone; the level word that print log puts
        // in front is not part of the match.
        const auto lines = logLines(a[0]);
        if (lines.empty())
            throw ScriptError::failed("expected a log line starting " + quote(a[0]) +
                                      " since the last print log, found " + joined(logLines("")));
    });
    t.add("expect sound", "KIND CLIP", [this](const Args& a) {
        // Checked first, since a mistyped kind would otherwise look like a sound that did not
        // play. Such a line is unrunnable rather than failed.
        if (std::find(kSoundKinds.begin(), kSoundKinds.end(), a[0]) == kSoundKinds.end())
            throw ScriptError::unrunnable("a sound kind is one-shot, continue, loop, stop or music, not " +
                                          quote(a[0]));
        // Kind and clip are joined by one space to match a whole trace entry, so a partial clip
        // name is not found.
        expectArrived("sound", context_.engine().audio().traced(), a[0] + " " + a[1], true);
    });
}

bool ReportCommands::active(const std::string& path) const { return context_.object(path).activeInHierarchy(); }

// The label on the object itself, else the first one below it (a button's caption).
std::string ReportCommands::text(const std::string& path) const {
    engine::GameObject& object = context_.object(path);
    const auto* label = object.getComponent<engine::Text>();
    // Hidden children count as well, so a caption can be read while its part of the tree is
    // switched off.
    if (label == nullptr) label = object.getComponentInChildren<engine::Text>(/*includeHidden=*/true);
    if (label == nullptr) throw ScriptError::unrunnable("\"" + path + "\" has no Text on it or below it");
    return label->text;
}

std::string ReportCommands::field(const std::string& path, const std::string& typeAndField) const {
    auto value = engine::getField(context_.object(path), typeAndField);
    // A field that cannot be read is a fault in the script line, so it is not reported as a value
    // that differs.
    if (!value) throw ScriptError::unrunnable(value.error());
    return std::move(*value);
}

std::optional<std::string> ReportCommands::pref(const std::string& key) const {
    // Goes through the same entries and text form as pref dump, so a dumped value can be copied
    // into expect pref.
    for (const auto& [k, value] : context_.engine().prefs().entries())
        if (k == key) return ValueText::pref(value);
    return std::nullopt;
}

std::vector<std::string> ReportCommands::logLines(const std::string& prefix) const {
    std::vector<std::string> out;
    // An empty prefix matches every line, which is how print log without an argument and the
    // failure message of expect log get the full list.
    for (const auto& line : context_.engine().log().captured())
        if (line.text.starts_with(prefix))
            out.push_back(std::string(engine::logLevelName(line.level)) + " " + line.text);
    return out;
}

void ReportCommands::expectPosition(const Args& a) const {
    const engine::Vec3 found = context_.object(a[0]).transform().position();
    const engine::Vec3 wanted{static_cast<float>(ScriptContext::number(a[1], "X")),
                              static_cast<float>(ScriptContext::number(a[2], "Y")),
                              static_cast<float>(ScriptContext::number(a[3], "Z"))};
    // Each axis is judged by itself, not the distance: being off by 0.009 on all three passes,
    // although the points are about 0.016 apart.
    const engine::Vec3 d = found - wanted;
    if (std::fabs(d.x) > kPositionTolerance || std::fabs(d.y) > kPositionTolerance ||
        std::fabs(d.z) > kPositionTolerance)
        throw ScriptError::failed("expected position " + a[0] + " " + ValueText::position(wanted) +
                                  " (within 0.01), found " + ValueText::position(found));
}

void ReportCommands::expectArrived(const std::string& kind, const std::vector<std::string>& arrived,
                                   const std::string& wanted, bool present) const {
    // Only a whole entry equal to the wanted one counts. One test serves both directions: with
    // present false, finding the entry is the failure, and the message begins "expected no event".
    const bool found = std::find(arrived.begin(), arrived.end(), wanted) != arrived.end();
    if (found == present) return;
    throw ScriptError::failed("expected " + std::string(present ? "" : "no ") + kind + " " + quote(wanted) +
                              " since the last print " + (kind == "event" ? "events" : "sounds") + ", found " +
                              joined(arrived));
}
