/*
 * Checks Device over preference stores that are mostly files in temporary folders: the stored
 * identifier, the version, the opening of addresses and the language. Opening is observed in two
 * ways: a recorder given to SetOpener keeps the address in memory, while two tests leave the real
 * opener in place and steer it through PATH. Environment changes and log captures are scoped
 * objects, so they must be alive during the calls they are meant to affect.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>

#include "engine/platform/DesktopWebView.h"
#include "engine/platform/Device.h"
#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {
namespace {

using platformtest::LogCapture;
using platformtest::ScopedEnv;
using platformtest::TempDir;

// The length is tested as well because an empty string contains no wrong character and would pass
// the second test alone. Capital letters and dashes are rejected.
bool IsHexIdentifier(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(Device, UniqueIdentifierIsMadeOnceAndSurvivesReopeningTheStore) {
    TempDir dir;
    std::string first;
    {
        // The inner block destroys this store before the file is opened again, so a matching
        // identifier later can only have come through the file.
        PreferenceStore store(dir.File("prefs.sqlite"));
        Device device(store);
        first = device.UniqueIdentifier();
        EXPECT_TRUE(IsHexIdentifier(first)) << first;
        EXPECT_EQ(device.UniqueIdentifier(), first);
    }
    for (int reopen = 0; reopen < 2; ++reopen) {
        PreferenceStore store(dir.File("prefs.sqlite"));
        EXPECT_EQ(Device(store).UniqueIdentifier(), first);
    }
    // A fresh store file must give another identifier, so the value cannot be derived from the
    // machine alone.
    PreferenceStore otherInstall(dir.File("other.sqlite"));
    EXPECT_NE(Device(otherInstall).UniqueIdentifier(), first);
}

// Every program (the game, dashvale-net, the sandbox) reports the project's version unless told
// otherwise: it is what the AppVer header and the support mail carry.
TEST(Device, ApplicationVersionIsTheProjectVersion) {
    const std::string cmake = platformtest::ReadFile(std::string(DASHVALE_SOURCE_DIR) + "/CMakeLists.txt");
    const size_t at = cmake.find("project(Dashvale VERSION ");
    ASSERT_NE(at, std::string::npos);
    const size_t start = at + std::string("project(Dashvale VERSION ").size();
    // The version runs from just after the prefix to the first space or closing bracket:
    // "project(Dashvale VERSION 1.2.3 LANGUAGES CXX)" would give "1.2.3".
    const std::string version = cmake.substr(start, cmake.find_first_of(" )", start) - start);
    PreferenceStore store(":memory:");
    EXPECT_EQ(Device(store).ApplicationVersion(), version);
    EXPECT_FALSE(version.empty());
}

// What the recorder saw: the number of calls, and the address of the latest one only.
struct Opened {
    int calls = 0;
    std::string address;
};

// The returned opener holds a reference, so the Opened object must be alive whenever the opener is
// called. It returns true to report success, which lets OpenURL succeed without starting a
// program.
Device::Opener Recorder(Opened& opened) {
    return [&opened](const std::string& address) {
        ++opened.calls;
        opened.address = address;
        return true;
    };
}

TEST(Device, OpenURLRefusesEverySchemeButHttpHttpsAndMailto) {
    TempDir dir;
    PreferenceStore store(dir.File("prefs.sqlite"));
    Device device(store);
    Opened opened;
    device.SetOpener(Recorder(opened));
    const std::vector<std::string> refused = {"file:///etc/passwd",
                                              "javascript:alert(1)",
                                              "ftp://example.com/",
                                              "",
                                              " https://example.com",
                                              "-h",
                                              "--help",
                                              "xdg-open",
                                              "https:relative",
                                              "http:///etc/passwd",
                                              "intent://scan#Intent;end",
                                              "data:text/html,<script>x</script>"};
    for (const std::string& url : refused) {
        // A new capture for each address makes the count of one apply to that refusal alone.
        LogCapture log;
        EXPECT_FALSE(device.OpenURL(url)) << url;
        EXPECT_EQ(log.Count(LogLevel::Warning), 1) << url;
    }
    EXPECT_EQ(opened.calls, 0);

    // Each pair is the address given and the address the opener must receive. The scheme matches
    // in any letter case without being rewritten. A space becomes %20 and a newline %0A, while the
    // separators "?", "&" and ":" stay as they are.
    const std::vector<std::pair<std::string, std::string>> allowed = {
        {"https://example.com/store?index=0", "https://example.com/store?index=0"},
        {"HTTP://Example.com/", "HTTP://Example.com/"},
        {"mailto:help@example.com?subject=Contact us&body=ID:1\nVersion:2",
         "mailto:help@example.com?subject=Contact%20us&body=ID:1%0AVersion:2"},
    };
    for (const auto& [url, passed] : allowed) {
        EXPECT_TRUE(device.OpenURL(url)) << url;
        EXPECT_EQ(opened.address, passed);
    }
}

// The real opener (SDL_OpenURL), against a stand-in xdg-open on PATH that writes down its
// arguments: shell syntax in the address must arrive as one literal argument and run nothing.
TEST(Device, OpenURLStartsTheOpenerWithAnArgumentVectorNeverThroughAShell) {
    TempDir dir;
    const std::string out = dir.File("args.txt"), marker = dir.File("marker");
    const std::string script = dir.File("xdg-open");
    // The script writes to a temporary name and then renames it, so the wait below cannot see a
    // half-written file. Each argument gets its own line, which makes a split address visible.
    platformtest::WriteFile(script, "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + out +
                                        ".tmp'\nmv '" + out + ".tmp' '" + out + "'\n");
    ::chmod(script.c_str(), 0755);
    ScopedEnv path("PATH", dir.path() + ":/usr/bin:/bin");
    PreferenceStore store(dir.File("prefs.sqlite"));
    Device device(store);
    // ${IFS} makes a shell separate the words without a literal space, which OpenURL would have
    // encoded. If a shell did evaluate the address, touch would create the marker file.
    const std::string touch = "touch${IFS}" + marker;
    // Command substitution bare, in backquotes, after a separator and breaking out of single quotes.
    const std::string url =
        "https://example.com/?a=$(" + touch + ")&b=`" + touch + "`;" + touch + ";c='$(" + touch + ")'";
    ASSERT_TRUE(device.OpenURL(url));
    // The opener is a separate process that may still be running when OpenURL returns, so its
    // output has to be waited for.
    ASSERT_TRUE(platformtest::RunUntil([&] { return std::filesystem::exists(out); }, [] {}, 10.0));
    EXPECT_EQ(platformtest::ReadFile(out), url + "\n");
    EXPECT_FALSE(std::filesystem::exists(marker));
}

TEST(Device, MissingOpenerProgramIsReportedNotHidden) {
    TempDir dir;
    // PATH holds only this temporary folder, which contains no programs, so the real opener cannot
    // find xdg-open.
    ScopedEnv path("PATH", dir.path());
    PreferenceStore store(dir.File("prefs.sqlite"));
    Device device(store);
    LogCapture log;
    EXPECT_FALSE(device.OpenURL("https://example.com/"));
    EXPECT_TRUE(log.AnyContains("xdg-open"));
}

TEST(Device, DesktopWebViewHandsTheAddressToTheBrowserAndRunsNoScripts) {
    TempDir dir;
    PreferenceStore store(dir.File("prefs.sqlite"));
    Device device(store);
    Opened opened;
    device.SetOpener(Recorder(opened));
    DesktopWebView view(device);
    view.Load("https://pay.example.com/checkout?order=7");
    EXPECT_EQ(opened.address, "https://pay.example.com/checkout?order=7");
    EXPECT_EQ(view.Url(), "https://pay.example.com/checkout?order=7");
    std::string code;
    // The result is read straight after the call, so the callback has to run before EvaluateScript
    // returns. Any non-empty code other than "0" counts as a failure here.
    view.EvaluateScript("all();", [&](const std::string& c) { code = c; });
    EXPECT_FALSE(code.empty());
    EXPECT_NE(code, "0");
}

TEST(Device, SystemLanguageFollowsTheLocaleVariables) {
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* code;
        const char* name;
    };
    // LC_ALL outranks LC_MESSAGES, which outranks LANG, and an empty value counts as unset, as the
    // "ja" row shows. Region and encoding are cut off and letters are lowered. C, POSIX and no
    // locale at all mean English, while an unlisted language keeps its code and is named
    // "Unknown".
    const Case cases[] = {
        {nullptr, nullptr, "de_DE.UTF-8", "de", "German"},
        {"fr_FR.UTF-8", nullptr, "de_DE", "fr", "French"},
        {nullptr, "pt_BR", "en_US.UTF-8", "pt", "Portuguese"},
        {"", "", "ja_JP.eucJP", "ja", "Japanese"},
        {nullptr, nullptr, "C.UTF-8", "en", "English"},
        {nullptr, nullptr, "POSIX", "en", "English"},
        {nullptr, nullptr, nullptr, "en", "English"},
        {nullptr, nullptr, "VI", "vi", "Vietnamese"},
        {nullptr, nullptr, "xx_YY", "xx", "Unknown"},
        {nullptr, nullptr, "english", "en", "English"},
    };
    TempDir dir;
    PreferenceStore store(dir.File("prefs.sqlite"));
    Device device(store);
    // Keeps null and "" apart, because the table uses both: null becomes an empty optional, "" an
    // optional holding an empty string.
    auto value = [](const char* v) { return v ? std::optional<std::string>(v) : std::nullopt; };
    for (const Case& c : cases) {
        ScopedEnv lcAll("LC_ALL", value(c.lcAll));
        ScopedEnv lcMessages("LC_MESSAGES", value(c.lcMessages));
        ScopedEnv lang("LANG", value(c.lang));
        // One Device serves every row, so the language must be worked out from the environment at
        // each call, not remembered from the first.
        EXPECT_EQ(device.SystemLanguage(), c.code) << (c.lang ? c.lang : "(none)");
        EXPECT_EQ(device.SystemLanguageName(), c.name) << (c.lang ? c.lang : "(none)");
    }
}

}  // namespace
}  // namespace engine
