#include "UrlBuilder.h"

#include <curl/curl.h>

#include <cassert>

namespace web {

namespace {

CURLU* handleOf(void* p) { return static_cast<CURLU*>(p); }

// A text libcurl hands out, freed with its own allocator.
struct CurlText {
    char* text = nullptr;
    ~CurlText() { curl_free(text); }
};

}  // namespace

UrlBuilder::UrlBuilder(const std::string& base) : url_(curl_url()) {
    if (url_ == nullptr) {
        fail("out of memory");
        return;
    }
    const CURLUcode set =
        curl_url_set(handleOf(url_), CURLUPART_URL, base.c_str(), CURLU_ALLOW_SPACE | CURLU_URLENCODE);
    if (set != CURLUE_OK) {
        fail("\"" + base + "\" is no address: " + curl_url_strerror(set));
        return;
    }
    CurlText scheme;
    if (curl_url_get(handleOf(url_), CURLUPART_SCHEME, &scheme.text, 0) != CURLUE_OK ||
        (std::string_view(scheme.text) != "http" && std::string_view(scheme.text) != "https"))
        fail("\"" + base + "\" is no http or https address");
}

UrlBuilder::~UrlBuilder() { curl_url_cleanup(handleOf(url_)); }

UrlBuilder& UrlBuilder::add(std::string_view name, std::string_view value) {
    assert(name.find('=') == std::string_view::npos && "a parameter's name holds no '='");
    if (!error_.empty()) return *this;
    std::string part;
    part.reserve(name.size() + value.size() + 1);
    part.append(name).append("=").append(value);
    const CURLUcode set =
        curl_url_set(handleOf(url_), CURLUPART_QUERY, part.c_str(), CURLU_APPENDQUERY | CURLU_URLENCODE);
    if (set != CURLUE_OK) fail("the parameter \"" + std::string(name) + "\" was refused: " + curl_url_strerror(set));
    return *this;
}

std::optional<std::string> UrlBuilder::address() const { return part(CURLUPART_URL); }

std::optional<std::string> UrlBuilder::query() const { return part(CURLUPART_QUERY); }

std::optional<std::string> UrlBuilder::part(int which) const {
    if (!error_.empty()) return std::nullopt;
    CurlText text;
    const CURLUcode got = curl_url_get(handleOf(url_), static_cast<CURLUPart>(which), &text.text, 0);
    if (got == CURLUE_NO_QUERY) return std::string();
    if (got != CURLUE_OK) {
        fail(curl_url_strerror(got));
        return std::nullopt;
    }
    return std::string(text.text);
}

void UrlBuilder::fail(std::string why) const {
    if (error_.empty()) error_ = std::move(why);
}

}  // namespace web
