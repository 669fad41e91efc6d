/*
 * Checks that a base address and a list of names and values come out as one escaped web address,
 * and that an unusable base gives no address but a reason. Both tests use a builder in the same
 * order: construct it from the base, add the parameters, then read address() or error().
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/web/UrlBuilder.h"

namespace {

using web::UrlBuilder;

TEST(UrlBuilderTest, EachValueStaysOneValue) {
    struct Case {
        std::string base;
        std::vector<std::pair<std::string, std::string>> parameters;
        std::string address;
    };
    // In a query a space becomes "+" and reserved or non-ASCII bytes become lower-case %xx, so
    // "a&b=c#d" stays one value. In a path a space becomes %20, while escapes already written,
    // such as %41, are not escaped twice. Parameters go before the fragment, and a base without a
    // path gets "/".
    const std::vector<Case> cases{
        {"https://h/get_app_cliente",
         {{"id", "7"}, {"version", "1.0.0"}, {"user", "admin"}},
         "https://h/get_app_cliente?id=7&version=1.0.0&user=admin"},
        {"https://h/p", {{"version", "1.0 beta"}}, "https://h/p?version=1.0+beta"},
        {"https://h/p", {{"c", "a&b=c#d"}, {"n", "+%"}}, "https://h/p?c=a%26b%3dc%23d&n=%2b%25"},
        {"https://h/p", {{"idioma", "espa\xc3\xb1ol"}}, "https://h/p?idioma=espa%c3%b1ol"},
        {"https://h/p", {{"categorias[]", "kids"}}, "https://h/p?categorias%5b%5d=kids"},
        {"https://h/p", {{"empty", ""}}, "https://h/p?empty="},
        // A query of the base is kept and the new parameters follow it.
        {"http://h/a page.html?x=1", {{"y", "2"}}, "http://h/a%20page.html?x=1&y=2"},
        {"https://h/a.html#top", {{"y", "2"}}, "https://h/a.html?y=2#top"},
        {"HTTPS://127.0.0.1:8443", {{"y", "2"}}, "https://127.0.0.1:8443/?y=2"},
        {"https://[::1]:8443/p%20q?x=%41#f", {}, "https://[::1]:8443/p%20q?x=%41#f"},
        {"https://h/p?q=a b#frag", {{"y", "2"}}, "https://h/p?q=a+b&y=2#frag"},
    };
    for (const Case& c : cases) {
        UrlBuilder url(c.base);
        for (const auto& [name, value] : c.parameters) url.add(name, value);
        // When there is no address, the builder's reason takes its place and shows up in the
        // failure message.
        EXPECT_EQ(url.address().value_or("none: " + url.error()), c.address) << c.base;
    }
}

TEST(UrlBuilderTest, WhatIsNoWebAddressGivesNoneAndSaysWhy) {
    for (const char* base : {"", "not an address", "/creatives/a.html", "file:///etc/passwd", "javascript:alert(1)",
                             "ftp://h/a", "https://h/\x01", "https://", "https://h h/", "https://h:port/",
                             "https://h:123456/", "https://[::1/", "https://h<x>/"}) {
        UrlBuilder url(base);
        // Adding a parameter must not turn a refused base into an address or clear its error.
        url.add("a", "b");
        EXPECT_FALSE(url.address()) << base;
        EXPECT_FALSE(url.error().empty()) << base;
    }
}

}  // namespace
