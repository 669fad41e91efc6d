#pragma once

namespace engine {

// A platform service that lives above the engine (the HTTP client, web views): made on
// first use through Engine::service<T>(), owned by the engine and pumped at the start of
// every frame, so that what it completes reaches behaviours on the main thread. It is
// destroyed with the engine, after the scene's objects.
class Service {
public:
    virtual ~Service() = default;
    virtual void pump() = 0;
};

}  // namespace engine
