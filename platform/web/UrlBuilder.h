#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace web {

// An http or https address with query parameters appended one at a time: each name and value
// is encoded on its own, so a value holding "&", "=", "#" or a blank stays one value. The
// base may hold a query and a fragment already; blanks and bytes beyond ASCII are encoded,
// what is already encoded stays, and a base holding control characters is refused.
// Written without libcurl so that building the first address loads none of it.
class UrlBuilder {
public:
    explicit UrlBuilder(const std::string& base);

    // `name` is ours and holds no "="; `value` may hold anything.
    UrlBuilder& add(std::string_view name, std::string_view value);

    // The whole address; none when the base is no http(s) address, and then error() says why.
    std::optional<std::string> address() const;
    // The query alone, without its "?".
    std::optional<std::string> query() const;
    const std::string& error() const { return error_; }

private:
    bool parse(std::string_view base);
    void fail(std::string why);

    std::string scheme_;
    std::string authority_;
    std::string path_;
    std::string query_;
    std::optional<std::string> fragment_;
    std::string error_;
};

}  // namespace web
