#pragma once

#include <map>
#include <string>

namespace sdk {

// One call a sandbox SDK received, as the driver and tests read it back:
// "rewarded.load ca-app-pub-3940256099942544/5224354917 npa=1".
struct SdkCall {
    std::string call;
    std::string unit;
    std::map<std::string, std::string> extras;

    std::string text() const {
        std::string out = call;
        if (!unit.empty()) out += " " + unit;
        for (const auto& [k, v] : extras) out += " " + k + "=" + v;
        return out;
    }
};

}  // namespace sdk
