/*
 * Checks how addresses are percent-encoded and decoded and how their scheme is recognised, with
 * each rule pinned by literal input and output.
 */
#include <gtest/gtest.h>

#include "platform/web/Address.h"

namespace {

using web::Address;

TEST(AddressTest, EncodesWhatMayNotStandInAnAddressAndKeepsItsStructure) {
    // Separators such as ? & = # stay, and an existing %20 does not become %2520. Other text is
    // encoded byte by byte, so the two UTF-8 bytes c3 b1 give %C3%B1.
    const struct {
        const char* raw;
        const char* encoded;
    } cases[] = {
        {"https://h/p/a b.html?x=1&y=2#top", "https://h/p/a%20b.html?x=1&y=2#top"},
        {"https://h/p?q=\"it's\"<b>", "https://h/p?q=%22it%27s%22%3Cb%3E"},
        {"https://h/espa\xc3\xb1ol.html", "https://h/espa%C3%B1ol.html"},
        {"https://h/already%20done", "https://h/already%20done"},
        {"https://h/tab\there\nline", "https://h/tab%09here%0Aline"},
    };
    for (const auto& c : cases) EXPECT_EQ(Address::encoded(c.raw), c.encoded) << c.raw;
}

TEST(AddressTest, DecodesPercentTriplesAndKeepsStrayPercents) {
    EXPECT_EQ(Address::decoded("/a%20b/%C3%B1"), "/a b/\xc3\xb1");
    EXPECT_EQ(Address::decoded("100%"), "100%");
    EXPECT_EQ(Address::decoded("%2"), "%2");
    // "zz" is no hex pair, so its percent stays, and reading goes on to turn %41 into A.
    EXPECT_EQ(Address::decoded("%zz%41"), "%zzA");
}

TEST(AddressTest, SchemesMatchInAnyCaseOnlyWithTheirSeparator) {
    EXPECT_TRUE(Address::hasScheme("HTTPS://h/", "https"));
    EXPECT_TRUE(Address::hasScheme("file:///tmp/x", "file"));
    EXPECT_FALSE(Address::hasScheme("https:/h", "https"));
    // Starting with "http" is not enough: "://" has to follow directly.
    EXPECT_FALSE(Address::hasScheme("httpx://h", "http"));
    EXPECT_FALSE(Address::hasScheme("http", "http"));
}

}  // namespace
