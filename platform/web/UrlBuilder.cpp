/*
 * Collects query parameters and has the transport module's address builder join them to the base
 * when asked.
 */
#include "UrlBuilder.h"

#include <cassert>

#include "TransportModule.h"

namespace web {

UrlBuilder& UrlBuilder::add(std::string_view name, std::string_view value) {
    assert(name.find('=') == std::string_view::npos && "a parameter's name holds no '='");
    parameters_.emplace_back(name, value);
    return *this;
}

std::optional<std::string> UrlBuilder::build(bool queryOnly) const {
    std::string why;
    const AddressBuilder* builder = TransportModule::addresses(why);
    if (builder == nullptr) {
        // Failures alone write error_, so it means something only after a call that returned none;
        // a later success leaves it standing.
        error_ = "no address can be built: " + why;
        return std::nullopt;
    }
    std::optional<std::string> built = builder->build(base_, parameters_, queryOnly, why);
    if (!built) error_ = why;
    return built;
}

}  // namespace web
