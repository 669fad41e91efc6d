#pragma once

#include <memory>
#include <stdexcept>

namespace engine {

// A handle to an object or component that reads as empty once its target has been
// destroyed. Objects never keep raw pointers to each other across frames; they keep these.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : target_(target) {
        if (target_ != nullptr) life_ = target_->lifeToken();
    }
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return life_.expired() ? nullptr : target_; }
    explicit operator bool() const { return get() != nullptr; }
    bool alive() const { return get() != nullptr; }

    // Dereferencing an empty handle is a fault in the caller; it throws so that the
    // engine logs it and goes on, instead of touching freed memory.
    T& operator*() const { return checked(); }
    T* operator->() const { return &checked(); }

    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* p) const { return get() == p; }

private:
    T& checked() const {
        T* p = get();
        if (p == nullptr) throw std::runtime_error("use of a reference whose object is unset or destroyed");
        return *p;
    }

    T* target_ = nullptr;
    std::weak_ptr<const void> life_;
};

// Owned by every object and component; Refs watch it.
class LifeToken {
public:
    LifeToken() : token_(std::make_shared<char>(0)) {}
    LifeToken(const LifeToken&) = delete;
    LifeToken& operator=(const LifeToken&) = delete;
    std::weak_ptr<const void> watch() const { return token_; }
    void end() { token_.reset(); }

private:
    std::shared_ptr<char> token_;
};

}  // namespace engine
