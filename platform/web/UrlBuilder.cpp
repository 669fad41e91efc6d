#include "UrlBuilder.h"

#include <algorithm>
#include <cassert>

namespace web {

namespace {

constexpr char hex[] = "0123456789abcdef";

void percent(std::string& out, unsigned char c) {
    out += '%';
    out += hex[c >> 4];
    out += hex[c & 15];
}

bool unreserved(unsigned char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
           c == '_' || c == '~';
}

// One name or value of a query: all but the unreserved characters encoded, a blank as "+".
void appendQueryPart(std::string& out, std::string_view part) {
    for (const unsigned char c : part) {
        if (unreserved(c))
            out += static_cast<char>(c);
        else if (c == ' ')
            out += '+';
        else
            percent(out, c);
    }
}

// A part of the base as given: only blanks and bytes beyond ASCII are encoded.
std::string encodedAsGiven(std::string_view part, const char* blank) {
    std::string out;
    for (const unsigned char c : part) {
        if (c == ' ')
            out += blank;
        else if (c >= 0x80)
            percent(out, c);
        else
            out += static_cast<char>(c);
    }
    return out;
}

bool controlIn(std::string_view text) {
    return std::any_of(text.begin(), text.end(), [](unsigned char c) { return c < 0x20 || c == 0x7f; });
}

std::string lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// A host (a name, an IPv4 or a bracketed IPv6 address), an optional user and a numeric port.
bool validAuthority(std::string_view authority) {
    const std::size_t at = authority.rfind('@');
    const std::string_view hostPort = at == std::string_view::npos ? authority : authority.substr(at + 1);
    std::string_view host = hostPort;
    std::string_view port;
    if (hostPort.starts_with('[')) {
        const std::size_t close = hostPort.find(']');
        if (close == std::string_view::npos) return false;
        host = hostPort.substr(0, close + 1);
        port = hostPort.substr(close + 1);
        if (!port.empty() && !port.starts_with(':')) return false;
    } else if (const std::size_t colon = hostPort.find(':'); colon != std::string_view::npos) {
        host = hostPort.substr(0, colon);
        port = hostPort.substr(colon);
    }
    if (!port.empty()) {
        port.remove_prefix(1);
        if (port.empty() || port.size() > 5 ||
            !std::all_of(port.begin(), port.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return false;
    }
    if (host.empty()) return false;
    return std::all_of(host.begin(), host.end(),
                       [](unsigned char c) { return unreserved(c) || c == '[' || c == ']' || c == ':' || c == '%'; });
}

}  // namespace

UrlBuilder::UrlBuilder(const std::string& base) {
    if (!parse(base)) fail(error_.empty() ? "\"" + base + "\" is no address" : error_);
}

bool UrlBuilder::parse(std::string_view base) {
    if (controlIn(base)) {
        error_ = "an address holds a control character";
        return false;
    }
    const std::size_t schemeEnd = base.find("://");
    if (schemeEnd == std::string_view::npos) return false;
    scheme_ = lower(base.substr(0, schemeEnd));
    if (scheme_ != "http" && scheme_ != "https") {
        error_ = "\"" + std::string(base) + "\" is no http or https address";
        return false;
    }
    std::string_view rest = base.substr(schemeEnd + 3);
    if (const std::size_t hash = rest.find('#'); hash != std::string_view::npos) {
        fragment_ = encodedAsGiven(rest.substr(hash + 1), "%20");
        rest = rest.substr(0, hash);
    }
    if (const std::size_t question = rest.find('?'); question != std::string_view::npos) {
        query_ = encodedAsGiven(rest.substr(question + 1), "+");
        rest = rest.substr(0, question);
    }
    const std::size_t slash = rest.find('/');
    authority_ = std::string(rest.substr(0, slash));
    if (!validAuthority(authority_)) return false;
    path_ = slash == std::string_view::npos ? "/" : encodedAsGiven(rest.substr(slash), "%20");
    return true;
}

UrlBuilder& UrlBuilder::add(std::string_view name, std::string_view value) {
    assert(name.find('=') == std::string_view::npos && "a parameter's name holds no '='");
    if (!error_.empty()) return *this;
    if (!query_.empty()) query_ += '&';
    appendQueryPart(query_, name);
    query_ += '=';
    appendQueryPart(query_, value);
    return *this;
}

std::optional<std::string> UrlBuilder::address() const {
    if (!error_.empty()) return std::nullopt;
    std::string out = scheme_ + "://" + authority_ + path_;
    if (!query_.empty()) out += "?" + query_;
    if (fragment_) out += "#" + *fragment_;
    return out;
}

std::optional<std::string> UrlBuilder::query() const {
    if (!error_.empty()) return std::nullopt;
    return query_;
}

void UrlBuilder::fail(std::string why) { error_ = std::move(why); }

}  // namespace web
