#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace web {

// An http or https address with query parameters appended one at a time: each name and value
// is encoded on its own by libcurl's URL API, so a value holding "&", "=", "#" or a blank
// stays one value. The base may hold a query and a fragment already. The parameters are kept
// until the address is asked for, and libcurl (in the HTTP transport's module) is loaded then,
// not before.
class UrlBuilder {
public:
    explicit UrlBuilder(std::string base) : base_(std::move(base)) {}

    // `name` is ours and holds no "="; `value` may hold anything.
    UrlBuilder& add(std::string_view name, std::string_view value);

    // The whole address; none when the base is no http(s) address, a parameter is refused or
    // the transport's module cannot be loaded, and then error() says why.
    std::optional<std::string> address() const { return build(false); }
    // The query alone, without its "?".
    std::optional<std::string> query() const { return build(true); }
    const std::string& error() const { return error_; }
    const std::string& base() const { return base_; }

private:
    std::optional<std::string> build(bool queryOnly) const;

    std::string base_;
    std::vector<std::pair<std::string, std::string>> parameters_;
    mutable std::string error_;
};

}  // namespace web
