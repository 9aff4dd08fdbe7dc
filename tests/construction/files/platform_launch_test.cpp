/*
 * Checks the launch helpers. IsWebAddress accepts only http and https addresses that have a host
 * and contain no blank or control character. With a ScopedLaunchHook installed, LaunchBrowser and
 * OpenPdfViewer hand the targets they accept to the hook, which records them here.
 */
#include <gtest/gtest.h>

#include "temp_base_folder.h"
#include "ui/platform_launch.h"

TEST(PlatformLaunch, OnlyWebAddressesCountAsSuch)
{
    struct Case {
        const char* url;
        bool web;
    };
    // The scheme match ignores case. An empty host, a single slash, a leading blank, any
    // whitespace inside, and other schemes are all refused.
    const Case cases[] = {
        {"http://shop.example", true},
        {"https://shop.example/path?q=1#top", true},
        {"HtTpS://shop.example", true},
        {"https://192.0.2.7:8080/x", true},
        {"", false},
        {"shop.example", false},
        {"ftp://shop.example", false},
        {"file:///home/user/model.zmd", false},
        {"javascript:alert(1)", false},
        {"-h", false},
        {"http:/shop.example", false},
        {"https://", false},
        {"https:///path", false},
        {"https://shop.example/ x", false},
        {"https://shop.example/\tx", false},
        {"https://shop.example/\nx", false},
        {" https://shop.example", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        EXPECT_EQ(IsWebAddress(c.url), c.web);
    }
}

TEST(PlatformLaunch, HookReceivesWhatWouldBeLaunched)
{
    TempBaseFolder base;
    base.Write("data/temp/temp0.pdf", "%PDF");
    base.Write("data/temp/notes.txt", "text");
    std::vector<std::pair<LaunchKind, wxString>> calls;
    ScopedLaunchHook hook([&](LaunchKind kind, const wxString& target) {
        calls.emplace_back(kind, target);
        return true;
    });

    EXPECT_TRUE(LaunchBrowser("https://shop.example/"));
    // A file address is refused before the hook, so it adds no recorded call.
    EXPECT_FALSE(LaunchBrowser("file:///etc/passwd"));
    // A relative path reaches the viewer made absolute, so it can never pass for an option.
    EXPECT_TRUE(OpenPdfViewer("data/temp/temp0.pdf"));
    EXPECT_FALSE(OpenPdfViewer("data/temp/missing.pdf"));
    // A missing file and a text file are both refused without reaching the hook, leaving two calls
    // in all.
    EXPECT_FALSE(OpenPdfViewer("data/temp/notes.txt"));

    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].first, LaunchKind::Browser);
    EXPECT_EQ(calls[0].second, "https://shop.example/");
    EXPECT_EQ(calls[1].first, LaunchKind::PdfViewer);
    EXPECT_EQ(calls[1].second, base.File("data/temp/temp0.pdf"));
}
