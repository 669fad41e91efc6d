#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "DeviceProfile.h"

// The stand-in of the Android Java bridge: class handles by name, static fields, static
// and instance method calls, and handle release, for the few Java classes the game asks
// about. It answers from a device profile and can be told to fail at a named call; a
// failing call throws JavaException, as a Java exception reaches native code.
namespace android {

class JavaException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class JavaObject;
// A method argument: a text or an object handle.
using JavaArg = std::variant<std::string, const JavaObject*>;

// A handle to a Java object. It is released by dispose() or when it goes away.
class JavaObject {
public:
    JavaObject() = default;
    JavaObject(JavaObject&& other) noexcept;
    JavaObject& operator=(JavaObject&& other) noexcept;
    JavaObject(const JavaObject&) = delete;
    JavaObject& operator=(const JavaObject&) = delete;
    ~JavaObject() { dispose(); }

    JavaObject callObject(std::string_view method, const std::vector<JavaArg>& args = {}) const;
    std::string callString(std::string_view method, const std::vector<JavaArg>& args = {}) const;
    JavaObject getObjectField(std::string_view field) const;
    void dispose();
    bool isNull() const { return kind_ == 0; }

private:
    friend class JavaBridge;
    friend class JavaClass;
    explicit JavaObject(int kind);

    int kind_ = 0;
};

// A handle to a Java class by its name, for its static members.
class JavaClass {
public:
    explicit JavaClass(std::string name);
    JavaClass(const JavaClass&) = delete;
    JavaClass& operator=(const JavaClass&) = delete;
    ~JavaClass() { dispose(); }

    JavaObject getStaticObject(std::string_view field) const;
    JavaObject callStaticObject(std::string_view method, const std::vector<JavaArg>& args = {}) const;
    std::string callStaticString(std::string_view method, const std::vector<JavaArg>& args = {}) const;
    void dispose();
    const std::string& name() const { return name_; }

private:
    std::string name_;
    bool live_ = false;
};

class JavaBridge {
public:
    // The engine's player class, whose static field "currentActivity" is the app's activity.
    static constexpr const char* kPlayerClass = "com.ghostmaze.engine.GamePlayer";

    static DeviceProfile& profile();
    // From now on, calls of `member` (a method or field name such as "getCountry") throw
    // JavaException with `error`; an empty error text lets them pass again.
    static void failAt(std::string member, std::string error);
    // Handles made and not yet released.
    static int liveHandles();
    // The calls made since the last reset, as "Class.member" texts, oldest first.
    static const std::vector<std::string>& calls();
    // Back to a fresh process: the default profile, no failures, no handles counted.
    static void reset();

private:
    friend class JavaObject;
    friend class JavaClass;
    static JavaObject objectCall(int kind, std::string_view member, const std::vector<JavaArg>& args);
    static std::string stringCall(int kind, std::string_view member, const std::vector<JavaArg>& args);
    static void count(int delta);
};

}  // namespace android
