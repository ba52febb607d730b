/*
 * Runs a table of addresses through URL and checks the five parts it reports, naming the failing
 * input in each failure message.
 */
#include <gtest/gtest.h>

#include "analytics/URL.h"

using namespace analytics;

TEST(URLTest, AddressPartsTable) {
    // Host and path come back lower-cased, and the search keeps the fragment. A co.uk host keeps
    // three labels in its domain, while a.b.c.d.e gets no domain. A file address or one without a
    // scheme has no host and reads wholly as a path.
    struct Case {
        const char* in;
        const char* host;
        const char* domain;
        const char* sub;
        const char* path;
        const char* search;
    } cases[] = {
        {"http://www.Example.com/A/b?q=1#x", "www.example.com", "example.com", "www", "/a/b", "q=1#x"},
        {"https://shop.example.co.uk/x", "shop.example.co.uk", "example.co.uk", "shop", "/x", ""},
        {"http://a.b.c.d.e/", "a.b.c.d.e", "", "", "/", ""},
        {"file:///home/me/page.html", "", "", "", "/home/me/page.html", ""},
        {"example.com/x", "", "", "", "/example.com/x", ""},
    };
    for (auto& c : cases) {
        const URL url(c.in);
        EXPECT_EQ(url.hostName(), c.host) << c.in;
        EXPECT_EQ(url.domain(), c.domain) << c.in;
        EXPECT_EQ(url.subDomain(), c.sub) << c.in;
        EXPECT_EQ(url.path(), c.path) << c.in;
        EXPECT_EQ(url.search(), c.search) << c.in;
    }
}
