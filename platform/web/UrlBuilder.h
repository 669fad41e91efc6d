#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace web {

// An http or https address with query parameters appended one at a time through libcurl's
// URL API: each name and value is encoded on its own, so a value holding "&", "=", "#" or a
// blank stays one value. The base may hold a query already; blanks and bytes that may not
// stand in an address are encoded, what is already encoded stays.
class UrlBuilder {
public:
    explicit UrlBuilder(const std::string& base);
    ~UrlBuilder();
    UrlBuilder(const UrlBuilder&) = delete;
    UrlBuilder& operator=(const UrlBuilder&) = delete;

    // `name` is ours and holds no "="; `value` may hold anything.
    UrlBuilder& add(std::string_view name, std::string_view value);

    // The whole address; none when the base is no http(s) address or a part was refused,
    // and then error() says why.
    std::optional<std::string> address() const;
    // The query alone, without its "?".
    std::optional<std::string> query() const;
    const std::string& error() const { return error_; }

private:
    void fail(std::string why) const;
    std::optional<std::string> part(int which) const;

    void* url_ = nullptr;
    mutable std::string error_;
};

}  // namespace web
