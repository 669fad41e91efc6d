#pragma once

#include <string>
#include <utility>

// The argument of the two rewarded-ad events: which network announced or paid out.
class IncentivadoEventArgs {
public:
    std::string Red = "Unknown";

    void setRed(std::string r) { Red = std::move(r); }
    const std::string& getRed() const { return Red; }
};
