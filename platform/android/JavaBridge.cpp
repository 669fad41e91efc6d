/*
 * Answers a small set of Java calls from a device profile held in the process, without a Java
 * machine. Objects carry only a kind number, and a call is resolved by comparing kind or class
 * name with the member name. One shared State holds the profile, the failures to inject, the count
 * of live handles and the call log. Member lookups pass through enter(), so they are logged and
 * can be made to fail before anything is resolved.
 */
#include "JavaBridge.h"

#include <map>
#include <utility>

namespace android {

namespace {

// The Java objects the stand-in knows; 0 is null.
enum Kind : int { Null = 0, Activity, Resources, Configuration, Locale, ContentResolver };

// These names appear in the call log and in error texts; null and unknown kinds read as "null".
constexpr std::string_view kindName(int kind) {
    switch (kind) {
        case Activity:
            return "android.app.Activity";
        case Resources:
            return "android.content.res.Resources";
        case Configuration:
            return "android.content.res.Configuration";
        case Locale:
            return "java.util.Locale";
        case ContentResolver:
            return "android.content.ContentResolver";
        default:
            return "null";
    }
}

// Failures are keyed by member name alone, so one entry hits that member on whichever class or
// object it is called. The transparent comparison lets a string_view be looked up without building
// a string.
struct State {
    DeviceProfile profile;
    std::map<std::string, std::string, std::less<>> failures;
    int live = 0;
    std::vector<std::string> calls;
};

State& state() {
    // Built on first use, so it does not depend on the order in which other statics are set up.
    static State s;
    return s;
}

// Records the call and throws when it was told to fail.
void enter(std::string_view owner, std::string_view member) {
    State& s = state();
    // Logged before the throw, so a call made to fail still shows in calls().
    s.calls.push_back(std::string(owner) + "." + std::string(member));
    const auto it = s.failures.find(member);
    if (it != s.failures.end()) throw JavaException(it->second);
}

// Being noreturn, it can end functions that return a value without a return after it.
[[noreturn]] void noSuch(std::string_view owner, std::string_view member) {
    throw JavaException("java.lang.NoSuchMethodError: no member " + std::string(member) + " in " + std::string(owner));
}

const JavaObject* objectArg(const std::vector<JavaArg>& args, std::size_t i) {
    // A missing argument and one of another type both give null, so callers need a single check.
    if (i >= args.size() || !std::holds_alternative<const JavaObject*>(args[i])) return nullptr;
    return std::get<const JavaObject*>(args[i]);
}

const std::string* textArg(const std::vector<JavaArg>& args, std::size_t i) {
    if (i >= args.size() || !std::holds_alternative<std::string>(args[i])) return nullptr;
    return &std::get<std::string>(args[i]);
}

}  // namespace

// JavaObject ------------------------------------------------------------------------

JavaObject::JavaObject(int kind) : kind_(kind) {
    // Null objects are not counted as live handles, here or in dispose().
    if (kind_ != Null) JavaBridge::count(1);
}

// The handle changes owner and the source becomes null, so the count stays right without being
// touched.
JavaObject::JavaObject(JavaObject&& other) noexcept : kind_(std::exchange(other.kind_, 0)) {}

JavaObject& JavaObject::operator=(JavaObject&& other) noexcept {
    if (this != &other) {
        // The old handle is released first, or its count would never be taken back. The self check
        // above keeps an object from disposing of what it is about to take.
        dispose();
        kind_ = std::exchange(other.kind_, 0);
    }
    return *this;
}

void JavaObject::dispose() {
    if (kind_ != Null) JavaBridge::count(-1);
    // Becoming null makes a second dispose() count nothing.
    kind_ = Null;
}

JavaObject JavaObject::callObject(std::string_view method, const std::vector<JavaArg>& args) const {
    return JavaBridge::objectCall(kind_, method, args);
}

std::string JavaObject::callString(std::string_view method, const std::vector<JavaArg>& args) const {
    return JavaBridge::stringCall(kind_, method, args);
}

JavaObject JavaObject::getObjectField(std::string_view field) const {
    enter(kindName(kind_), field);
    // The last object step towards the locale: activity, resources, configuration, then this
    // field.
    if (kind_ == Configuration && field == "locale") return JavaObject(Locale);
    noSuch(kindName(kind_), field);
}

// JavaClass -------------------------------------------------------------------------

JavaClass::JavaClass(std::string name) : name_(std::move(name)), live_(true) { JavaBridge::count(1); }

void JavaClass::dispose() {
    // `live_` ensures that a class is taken off the count just once, however often it is disposed.
    if (live_) JavaBridge::count(-1);
    live_ = false;
}

JavaObject JavaClass::getStaticObject(std::string_view field) const {
    enter(name_, field);
    if (name_ == JavaBridge::kPlayerClass && field == "currentActivity") return JavaObject(Activity);
    noSuch(name_, field);
}

JavaObject JavaClass::callStaticObject(std::string_view method, const std::vector<JavaArg>& args) const {
    enter(name_, method);
    // Arguments must be absent; with any given, the call ends as an unknown member.
    if (name_ == "java.util.Locale" && method == "getDefault" && args.empty()) return JavaObject(Locale);
    noSuch(name_, method);
}

std::string JavaClass::callStaticString(std::string_view method, const std::vector<JavaArg>& args) const {
    enter(name_, method);
    if (name_ == "android.provider.Settings$Secure" && method == "getString") {
        const JavaObject* resolver = objectArg(args, 0);
        const std::string* key = textArg(args, 1);
        // A null resolver, one of another kind or a key that is not text is refused before the key
        // is looked at.
        if (resolver == nullptr || resolver->kind_ != ContentResolver || key == nullptr)
            throw JavaException("java.lang.IllegalArgumentException: getString(ContentResolver, String)");
        // Any other key gives an empty string, not an error.
        return *key == "android_id" ? JavaBridge::profile().androidId : std::string();
    }
    noSuch(name_, method);
}

// JavaBridge ------------------------------------------------------------------------

JavaObject JavaBridge::objectCall(int kind, std::string_view member, const std::vector<JavaArg>& args) {
    // Comes before the null test, so an injected failure wins over the null pointer error, and
    // calls on null are logged too, as "null.getResources" for example.
    enter(kindName(kind), member);
    if (kind == Null) throw JavaException("java.lang.NullPointerException: " + std::string(member) + " on null");
    // None of the known members takes arguments, so a call with some falls through to the unknown
    // member error.
    if (args.empty()) {
        if (kind == Activity && member == "getResources") return JavaObject(Resources);
        if (kind == Activity && member == "getContentResolver") return JavaObject(ContentResolver);
        if (kind == Resources && member == "getConfiguration") return JavaObject(Configuration);
    }
    noSuch(kindName(kind), member);
}

std::string JavaBridge::stringCall(int kind, std::string_view member, const std::vector<JavaArg>& args) {
    enter(kindName(kind), member);
    if (kind == Null) throw JavaException("java.lang.NullPointerException: " + std::string(member) + " on null");
    // Read at each call, so a change made through profile() shows in the next answer.
    const DeviceProfile& p = profile();
    if (kind == Locale && args.empty()) {
        if (member == "getCountry") return p.country;
        if (member == "getLanguage") return p.language;
        if (member == "getDisplayLanguage") return p.displayLanguage;
    }
    noSuch(kindName(kind), member);
}

DeviceProfile& JavaBridge::profile() { return state().profile; }

void JavaBridge::failAt(std::string member, std::string error) {
    // An empty error lifts the failure. After failAt("getCountry", "x"), a getCountry call throws
    // "x" until failAt("getCountry", "") is called.
    if (error.empty())
        state().failures.erase(member);
    else
        state().failures[std::move(member)] = std::move(error);
}

int JavaBridge::liveHandles() { return state().live; }

// A reference to the log itself: it grows with later calls and is emptied by reset().
const std::vector<std::string>& JavaBridge::calls() { return state().calls; }

// Restores the default profile and clears failures, log and count. Dispose of handles first: one
// released afterwards would take the fresh count to -1.
void JavaBridge::reset() { state() = State{}; }

void JavaBridge::count(int delta) { state().live += delta; }

}  // namespace android
