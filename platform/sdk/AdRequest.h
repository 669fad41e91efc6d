#pragma once

#include <map>
#include <string>

namespace sdk::admob {

// An ad request of the AdMob SDK, built fresh for every load.
class AdRequest {
public:
    class Builder {
    public:
        Builder& AddExtra(std::string key, std::string value) {
            extras_[std::move(key)] = std::move(value);
            return *this;
        }
        AdRequest Build() const { return AdRequest(extras_); }

    private:
        std::map<std::string, std::string> extras_;
    };

    const std::map<std::string, std::string>& extras() const { return extras_; }

private:
    explicit AdRequest(std::map<std::string, std::string> extras) : extras_(std::move(extras)) {}

    std::map<std::string, std::string> extras_;
};

// The argument of the failure events.
struct AdErrorEventArgs {
    std::string Message;
};

// The argument of the earned-reward event.
struct Reward {
    std::string Type;
    double Amount = 0.0;
};

}  // namespace sdk::admob
