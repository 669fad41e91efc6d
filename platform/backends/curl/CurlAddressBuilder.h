#pragma once

#include "platform/web/AddressBuilder.h"

namespace desktop {

// Addresses built with libcurl's URL API (curl_url, CURLU_APPENDQUERY | CURLU_URLENCODE).
class CurlAddressBuilder final : public web::AddressBuilder {
public:
    std::optional<std::string> build(const std::string& base, const Parameters& parameters, bool queryOnly,
                                     std::string& error) const override;
};

}  // namespace desktop
