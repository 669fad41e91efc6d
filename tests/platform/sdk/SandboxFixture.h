#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/sdk/Sandbox.h"

// A fresh sandbox for each test, and a few frames' worth of its clock.
class SandboxFixture : public ::testing::Test {
protected:
    SandboxFixture() { sdk::Sandbox::reset(); }
    ~SandboxFixture() override { sdk::Sandbox::reset(); }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) sdk::Sandbox::advance(1.0 / 60.0);
    }
    static void seconds(double s) {
        for (double t = 0.0; t + 1e-9 < s; t += 1.0 / 60.0) sdk::Sandbox::advance(1.0 / 60.0);
    }
    static void steer(const std::string& network, const std::string& format, const std::string& setting,
                      const std::string& value = "") {
        ASSERT_EQ(sdk::Sandbox::steer(network, format, setting, value).error(), "");
    }
    static std::vector<std::string> calls(const std::string& network) {
        std::vector<std::string> out;
        for (const auto& c : sdk::Sandbox::takeCalls(network).value()) out.push_back(c.text());
        return out;
    }
};
