/*
 * Builds an address, or only its query, by letting libcurl parse the base and append the
 * parameters in turn. When a step fails, build() fills `error` and returns nullopt. The URL handle
 * and the texts libcurl returns are freed by their owners on every way out.
 */
#include "CurlAddressBuilder.h"

#include <curl/curl.h>

#include <memory>
#include <string_view>

namespace desktop {

namespace {

struct FreeUrl {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// A text libcurl hands out, freed with its own allocator.
struct CurlText {
    char* text = nullptr;
    CurlText() = default;
    CurlText(const CurlText&) = delete;
    CurlText& operator=(const CurlText&) = delete;
    ~CurlText() { curl_free(text); }
};

bool webScheme(CURLU* url) {
    CurlText scheme;
    if (curl_url_get(url, CURLUPART_SCHEME, &scheme.text, 0) != CURLUE_OK) return false;
    const std::string_view s(scheme.text);
    return s == "http" || s == "https";
}

}  // namespace

std::optional<std::string> CurlAddressBuilder::build(const std::string& base, const Parameters& parameters,
                                                     bool queryOnly, std::string& error) const {
    const std::unique_ptr<CURLU, FreeUrl> url(curl_url());
    if (!url) {
        error = "out of memory";
        return std::nullopt;
    }
    // The two flags let a base with spaces through and have them encoded, where libcurl would
    // otherwise refuse it.
    const CURLUcode set = curl_url_set(url.get(), CURLUPART_URL, base.c_str(), CURLU_ALLOW_SPACE | CURLU_URLENCODE);
    if (set != CURLUE_OK) {
        error = "\"" + base + "\" is no address: " + curl_url_strerror(set);
        return std::nullopt;
    }
    if (!webScheme(url.get())) {
        error = "\"" + base + "\" is no http or https address";
        return std::nullopt;
    }
    for (const auto& [name, value] : parameters) {
        // libcurl adds the "&" where needed and leaves only the first "=" unencoded: name "a" with
        // value "b=c" becomes "a=b%3Dc". A name must therefore hold no "=" itself.
        const std::string part = name + "=" + value;
        const CURLUcode added =
            curl_url_set(url.get(), CURLUPART_QUERY, part.c_str(), CURLU_APPENDQUERY | CURLU_URLENCODE);
        if (added != CURLUE_OK) {
            error = "the parameter \"" + name + "\" was refused: " + curl_url_strerror(added);
            return std::nullopt;
        }
    }
    CurlText text;
    const CURLUcode got = curl_url_get(url.get(), queryOnly ? CURLUPART_QUERY : CURLUPART_URL, &text.text, 0);
    // A base without a query and no parameters is a success with an empty text, distinct from
    // nullopt.
    if (got == CURLUE_NO_QUERY) return std::string();
    if (got != CURLUE_OK) {
        error = curl_url_strerror(got);
        return std::nullopt;
    }
    return std::string(text.text);
}

}  // namespace desktop
