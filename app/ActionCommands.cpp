/*
 * Carries out the script commands that drive the game. `addTo` binds each command name and its
 * usage text to a lambda, which calls the session directly or one of the private methods.
 * Arguments arrive as text; ScriptContext turns them into numbers and finds objects by path. A
 * command that cannot be carried out throws `ScriptError::unrunnable` with the reason. The lambdas
 * keep references to this object and its context, so both must outlive the table.
 */
#include "app/ActionCommands.h"

#include <cmath>
#include <limits>

#include "app/GameSession.h"
#include "app/ScriptContext.h"
#include "app/ScriptError.h"
#include "app/ValueText.h"
#include "platform/engine/data/EntryPoints.h"
#include "platform/engine/data/TypeRegistry.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/input/Input.h"
#include "platform/engine/physics/Body.h"
#include "platform/engine/store/PreferenceStore.h"
#include "platform/engine/ui/Button.h"

namespace {
// Kept in 64 bits, the type `ScriptContext::whole` is given its limits in, so a number can be
// compared with them before it is narrowed.
constexpr std::int64_t kInt32Min = std::numeric_limits<std::int32_t>::min();
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();
}  // namespace

void ActionCommands::addTo(CommandTable& t) {
    // Capturing this reference by reference binds the lambdas to the context itself, not to the
    // local name, so they stay valid after `addTo` returns.
    auto& c = context_;
    t.add("start", "", [&c](const Args&) {
        if (const auto started = c.session().start(); !started) throw ScriptError::unrunnable(started.error());
    });
    t.add("screenshot", "FILE", [&c](const Args& a) {
        // The session's screenshot function can be unset. Testing it first gives the script the
        // real reason instead of a failed call.
        if (!c.session().screenshot)
            throw ScriptError::unrunnable("screenshot needs the window: run without --headless");
        if (!c.session().screenshot(a.at(0)))
            throw ScriptError::unrunnable("could not write the screenshot " + a.at(0));
    });
    t.add("load", "SCENE", [&c](const Args& a) {
        if (const auto loaded = c.session().load(a[0]); !loaded) throw ScriptError::unrunnable(loaded.error());
    });
    t.add("frames", "N", [this](const Args& a) { frames(a); });
    t.add("seconds", "S", [this](const Args& a) { seconds(a); });
    t.add("axis", "H V", [&c](const Args& a) {
        c.engine().input().setStick(static_cast<float>(ScriptContext::number(a[0], "H")),
                                    static_cast<float>(ScriptContext::number(a[1], "V")));
    });
    t.add("key", "NAME down|up|press", [this](const Args& a) { key(a); });
    t.add("pointer down", "X Y", [this](const Args& a) { pointer(a, "down"); });
    t.add("pointer up", "X Y", [this](const Args& a) { pointer(a, "up"); });
    t.add("pointer move", "X Y", [this](const Args& a) { pointer(a, "move"); });
    t.add("click", "PATH", [this](const Args& a) { click(a); });
    t.add("call", "PATH Type.method [ARG]", [this](const Args& a) { call(a); });
    t.add("set", "PATH Type.field VALUE", [this](const Args& a) { set(a); });
    t.add("move", "PATH X Z", [this](const Args& a) { move(a); });
    t.add("pref set", "KEY INT", [this](const Args& a) { prefSet(a, false); });
    t.add("pref set-string", "KEY TEXT", [this](const Args& a) { prefSet(a, true); });
    t.add("device language", "NAME", [this](const Args& a) { language(a); });
    t.add("device screen", "W H", [this](const Args& a) { screen(a); });
    t.add("clock set", "EPOCH", [this](const Args& a) { clock(a, "set"); });
    t.add("clock advance", "S", [this](const Args& a) { clock(a, "advance"); });
    t.add("clock zone", "MINUTES", [this](const Args& a) { clock(a, "zone"); });
}

void ActionCommands::frames(const Args& a) {
    // N may be 0, which runs no frame.
    const auto n = ScriptContext::whole(a[0], "N", 0, kInt32Max);
    for (std::int64_t i = 0; i < n; ++i) context_.step();
}

// Counts game time, not frames, so that a slowed game still gets S seconds; a tiny
// tolerance keeps float frame lengths from costing an extra frame.
void ActionCommands::seconds(const Args& a) {
    const double wanted = ScriptContext::number(a[0], "S");
    if (wanted < 0) throw ScriptError::unrunnable("S must not be negative");
    // A reference on purpose: its values move on with each `step`, while `start` and the two
    // values below are copies to measure against.
    const auto& time = context_.engine().time();
    const double start = time.time;
    double lastGameTime = time.time;
    double stalledSince = time.unscaledTime;
    // For S = 0.5, float frames may add up to 0.4999998; with the tolerance that is 0.5000008, no
    // longer below 0.5, and the loop ends instead of running one more frame. S = 0 runs none.
    while (time.time - start + 1e-6 < wanted) {
        // Any progress of game time, however small, restarts the stall count, so slow motion does
        // not trip it. Two pauses of 6 s with movement between them pass as well; one unbroken
        // pause of 10 s throws.
        if (time.time > lastGameTime) {
            lastGameTime = time.time;
            stalledSince = time.unscaledTime;
        } else if (time.unscaledTime - stalledSince >= kStallSeconds) {
            throw ScriptError::unrunnable("game time stood still for " + ValueText::real(kStallSeconds) +
                                          " s of real time (time scale " + ValueText::real(time.timeScale) +
                                          ") after " + ValueText::real(time.time - start) + " of " + a[0] + " seconds");
        }
        context_.step();
    }
}

// The action word is checked here, while the key name is passed on as typed. A key put down by a
// script stays down as far as this method is concerned until the script sends `up`.
void ActionCommands::key(const Args& a) {
    auto& input = context_.engine().input();
    if (a[1] == "down")
        input.keyDown(a[0]);
    else if (a[1] == "up")
        input.keyUp(a[0]);
    else if (a[1] == "press")
        context_.session().pressKey(a[0]);
    else
        throw ScriptError::unrunnable("key takes down, up or press, not \"" + a[1] + "\"");
}

void ActionCommands::pointer(const Args& a, const char* action) {
    const auto x = static_cast<float>(ScriptContext::number(a[0], "X"));
    const auto y = static_cast<float>(ScriptContext::number(a[1], "Y"));
    auto& input = context_.engine().input();
    // Compared as a string_view because `==` on two char pointers would compare addresses. The
    // word comes from `addTo`, not from the script, so the last branch can only mean a move.
    const std::string_view what = action;
    if (what == "down")
        input.pointerDown(x, y);
    else if (what == "up")
        input.pointerUp(x, y);
    else
        input.pointerMove(x, y);
}

// Hidden, switched off or not interactable: nothing happens, as for a user.
void ActionCommands::click(const Args& a) {
    engine::GameObject& object = context_.object(a[0]);
    auto* button = object.getComponent<engine::Button>();
    // An object without a Button is a mistake in the script and is reported, unlike a button that
    // merely cannot be clicked now.
    if (button == nullptr) throw ScriptError::unrunnable("\"" + a[0] + "\" has no Button");
    button->click();
}

void ActionCommands::call(const Args& a) {
    engine::GameObject& object = context_.object(a[0]);
    // "Shop.open" splits at 4 into the type "Shop" and the method "open". Without a dot, `find`
    // gives npos, the whole text is taken as the type name and `entry` stays null.
    const auto dot = a[1].find('.');
    const engine::TypeInfo* type = context_.engine().types().find(a[1].substr(0, dot));
    const engine::EntryPointInfo* entry =
        type != nullptr && dot != std::string::npos ? type->entryPoint(a[1].substr(dot + 1)) : nullptr;
    // Refuses a surplus argument only when the method is known. An unknown type or method passes
    // through, and the error comes from `callEntryPoint` below.
    if (entry != nullptr && !entry->takesArgument && a.size() > 2)
        throw ScriptError::unrunnable(a[1] + " takes no argument");
    // A null pointer means that no argument was given, which is not the same as an empty one.
    const auto called = engine::callEntryPoint(object, a[1], a.size() > 2 ? &a[2] : nullptr);
    if (!called) throw ScriptError::unrunnable(called.error());
}

void ActionCommands::set(const Args& a) {
    const auto set = engine::setField(context_.object(a[0]), a[1], a[2]);
    if (!set) throw ScriptError::unrunnable(set.error());
}

// On the floor plane: x and z change, the height stays. A body is teleported with it.
void ActionCommands::move(const Args& a) {
    engine::GameObject& object = context_.object(a[0]);
    // Starting from the present position is what keeps the height: an object at (3, 1, 4) moved to
    // 7 9 ends at (7, 1, 9).
    engine::Vec3 to = object.transform().position();
    // A second form, PATH to OTHER: the target is the other object's whole position, its height
    // included.
    if (a[1] == "to") {
        to = context_.object(a[2]).transform().position();
    } else {
        to.x = static_cast<float>(ScriptContext::number(a[1], "X"));
        to.z = static_cast<float>(ScriptContext::number(a[2], "Z"));
    }
    if (auto* body = object.getComponent<engine::Body>())
        body->setPosition(to);
    else
        object.transform().setPosition(to);
}

void ActionCommands::prefSet(const Args& a, bool text) {
    auto& prefs = context_.engine().prefs();
    // INT is checked against the 32-bit range before the cast, so 2147483648 is refused rather
    // than wrapped to a negative number.
    if (text)
        prefs.setString(a[0], a[1]);
    else
        prefs.setInt(a[0], static_cast<std::int32_t>(ScriptContext::whole(a[1], "INT", kInt32Min, kInt32Max)));
    // Saved at once, so a failure to write shows at this command and not at some later one.
    if (!prefs.flush()) throw ScriptError::unrunnable("the preferences could not be saved (see the log)");
}

void ActionCommands::language(const Args& a) {
    const auto language = engine::languageFromName(a[0]);
    // Thrown before the assignment, so an unknown name leaves the device's language as it was.
    if (!language)
        throw ScriptError::unrunnable("\"" + a[0] + "\" is not a system language name (e.g. English, Spanish)");
    context_.engine().device().systemLanguage = *language;
}

void ActionCommands::screen(const Args& a) {
    auto& device = context_.engine().device();
    // Both sizes must be at least 1; the upper limit also keeps the cast to int from losing
    // anything.
    device.screenWidth = static_cast<int>(ScriptContext::whole(a[0], "W", 1, 100000));
    device.screenHeight = static_cast<int>(ScriptContext::whole(a[1], "H", 1, 100000));
}

// Changes the wall clock alone: no frame runs, and the game time that `seconds` measures is a
// separate value. `set` takes an absolute time, `advance` a distance from the present one.
void ActionCommands::clock(const Args& a, const char* action) {
    auto& clock = context_.engine().clock();
    const std::string_view what = action;
    // The offset is in minutes and may reach one day either way: 60 is UTC+1 and -300 is UTC-5.
    if (what == "zone")
        clock.setUtcOffsetMinutes(static_cast<int>(ScriptContext::whole(a[0], "MINUTES", -1440, 1440)));
    else if (what == "set")
        clock.set(ScriptContext::number(a[0], "EPOCH"));
    else
        clock.advance(ScriptContext::number(a[0], "S"));
}
