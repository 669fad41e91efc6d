#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace web {

// Builds http(s) addresses with libcurl's URL API, which the transport module carries: each
// query parameter's name and value encoded on its own, appended to the base's own query.
class AddressBuilder {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    virtual ~AddressBuilder() = default;

    // The whole address, or with `queryOnly` its query alone (without "?"); none, with the
    // reason, when the base is no http(s) address or a parameter is refused.
    virtual std::optional<std::string> build(const std::string& base, const Parameters& parameters, bool queryOnly,
                                             std::string& error) const = 0;
};

}  // namespace web

// The transport module's address builder, by this name.
extern "C" web::AddressBuilder* gm_open_address_builder();
