/*
 * Checks how Settings turns a JSON file, an environment variable or a secrets file into typed
 * values, and what it logs on the way. The tests write their input into a temporary folder, load
 * it, and compare getter results with expected values or fallbacks. LogCapture gathers the log
 * lines meanwhile, so where it is created decides which messages a count covers. The location
 * tests redirect environment variables before calling LoadDefault, because the lookup depends on
 * them.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/platform/PlatformTestSupport.h"
#include "engine/platform/Settings.h"

namespace engine {
namespace {

using platformtest::LogCapture;
using platformtest::ScopedEnv;
using platformtest::TempDir;
using platformtest::WriteFile;

TEST(Settings, ReadsAFlatObjectThroughTypedGetters) {
    TempDir dir;
    WriteFile(dir.File("settings.json"),
              R"({"payCenterUrl": "http://127.0.0.1:8080", "timeout": 30, "ratio": 0.25, "whole": 5.0,
                  "isPayCenter": true, "nested": {"a": 1}, "list": [1], "nothing": null})");
    Settings settings;
    LogCapture log;
    ASSERT_TRUE(settings.Load(dir.File("settings.json")));
    EXPECT_EQ(settings.GetString("payCenterUrl"), "http://127.0.0.1:8080");
    EXPECT_EQ(settings.GetInt("timeout"), 30);
    EXPECT_DOUBLE_EQ(settings.GetDouble("timeout"), 30.0);
    EXPECT_DOUBLE_EQ(settings.GetDouble("ratio"), 0.25);
    // 5.0 has no fraction, so it reads as the integer 5; 0.25 is not cut down to 0 but gives the
    // caller's default, as checked further down.
    EXPECT_EQ(settings.GetInt("whole"), 5);
    EXPECT_TRUE(settings.GetBool("isPayCenter"));
    EXPECT_TRUE(settings.Has("payCenterUrl"));
    EXPECT_FALSE(settings.Has("missing"));
    EXPECT_EQ(settings.GetString("missing", "fallback"), "fallback");
    // Values that are not flat are left out, each named once.
    EXPECT_FALSE(settings.Has("nested") || settings.Has("list") || settings.Has("nothing"));
    // One warning each for the object, the list and the null, all raised by Load before any getter
    // runs into a mismatch.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    // A getter of another type gives the default; the mismatch is reported once per key.
    EXPECT_EQ(settings.GetInt("payCenterUrl", 7), 7);
    EXPECT_EQ(settings.GetInt("payCenterUrl", 7), 7);
    EXPECT_EQ(settings.GetInt("ratio", 9), 9);
    EXPECT_FALSE(settings.GetBool("timeout", false));
    EXPECT_EQ(settings.GetString("isPayCenter", "d"), "d");
    // Three warnings from loading plus four mismatched keys: payCenterUrl, ratio, timeout and
    // isPayCenter. The second read of payCenterUrl adds nothing, or this would be 8.
    EXPECT_EQ(log.Count(LogLevel::Warning), 7);
}

TEST(Settings, UnusableNamedFileIsReportedOnceAndDefaultsAreUsed) {
    TempDir dir;
    WriteFile(dir.File("malformed.json"), "{\"timeout\": 30,,\n}");
    WriteFile(dir.File("array.json"), "[1, 2]");
    WriteFile(dir.File("empty.json"), "");
    // Found by fuzz_settings_file: a number beyond a double's range threw past the parser's catch.
    WriteFile(dir.File("huge.json"), "{\"timeout\": 30, \"scale\": 444444e4443}");
    // The last entry is the temporary folder itself: a path that exists but cannot be read as a
    // file must fail like a missing one.
    const std::vector<std::string> files = {dir.File("malformed.json"), dir.File("array.json"),
                                            dir.File("empty.json"),     dir.File("huge.json"),
                                            dir.File("missing.json"),   dir.path()};
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        Settings settings;
        // Made anew for each file, so the count of one line below belongs to this file alone.
        LogCapture log;
        EXPECT_FALSE(settings.Load(file));
        // Must be an ASSERT, since the next line indexes the first entry; a failure here also ends
        // the loop for the remaining files.
        ASSERT_EQ(log.lines.size(), 1u);
        EXPECT_EQ(log.lines[0].level, LogLevel::Error);
        EXPECT_TRUE(log.AnyContains(file));
        // In malformed.json and huge.json a valid timeout of 30 stands before the error, so this
        // shows that nothing parsed ahead of a failure is kept.
        EXPECT_FALSE(settings.Has("timeout"));
        EXPECT_EQ(settings.GetInt("timeout", 60), 60);
    }
}

TEST(Settings, DefaultLocationIsSilentWhenAbsentAndReadWhenPresent) {
    TempDir dir;
    // Points the lookup at the temporary folder, so that settings of whoever runs the tests cannot
    // change the result.
    ScopedEnv configHome("XDG_CONFIG_HOME", dir.path());
    EXPECT_EQ(Settings::DefaultPath(), dir.File("dashvale/settings.json"));
    {
        Settings settings;
        LogCapture log;
        EXPECT_FALSE(settings.LoadDefault());
        EXPECT_TRUE(log.lines.empty());
    }
    // Created only now, because the first half needs the location to be absent.
    std::filesystem::create_directories(dir.File("dashvale"));
    WriteFile(dir.File("dashvale/settings.json"), R"({"serverEmail": "help@example.com"})");
    Settings settings;
    EXPECT_TRUE(settings.LoadDefault());
    EXPECT_EQ(settings.GetString("serverEmail"), "help@example.com");
}

// A phone has no home folder and no environment: its settings and the secrets file they name
// are packaged among the assets and read through the asset reader.
TEST(Settings, WithoutAUserFileThePackagedSettingsAndTheirSecretsAreRead) {
    // Two separate folders: the config one starts without a settings file, which makes LoadDefault
    // go on to the packaged one.
    TempDir config, assets;
    ScopedEnv configHome("XDG_CONFIG_HOME", config.path());
    ScopedEnv assetRoot("DASHVALE_ASSETS", assets.path());
    ScopedEnv noSecret("DASHVALE_TEST_PACKAGED_KEY", "");
    std::filesystem::create_directories(assets.File("deploy"));
    WriteFile(assets.File("deploy/settings.json"),
              R"({"serverEmail": "pack@example.com", "secretsFile": "secrets.env"})");
    WriteFile(assets.File("deploy/secrets.env"), "authKey=packaged\n");
    Settings settings;
    ASSERT_TRUE(settings.LoadDefault());
    // Path tells which of the two candidates was loaded. The secrets file is named without a
    // folder and is found beside these settings, in deploy.
    EXPECT_EQ(settings.Path(), assets.File("deploy/settings.json"));
    EXPECT_EQ(settings.GetString("serverEmail"), "pack@example.com");
    EXPECT_EQ(settings.GetSecret("authKey", "DASHVALE_TEST_PACKAGED_KEY"), "packaged");

    // The user's own file, where there is one, comes first.
    std::filesystem::create_directories(config.File("dashvale"));
    WriteFile(config.File("dashvale/settings.json"), R"({"serverEmail": "mine@example.com"})");
    // Loads into the same object again: the user's address must replace the packaged one read
    // before.
    ASSERT_TRUE(settings.LoadDefault());
    EXPECT_EQ(settings.GetString("serverEmail"), "mine@example.com");
}

TEST(Settings, EnvironmentBeatsTheSecretsFile) {
    TempDir dir;
    WriteFile(dir.File("settings.json"), R"({"secretsFile": "secrets.env"})");
    // Covers the accepted line forms: a comment, a blank line, spaces around the equals sign, a
    // carriage return at the end, and single quotes that are stripped from the value.
    WriteFile(dir.File("secrets.env"),
              "# deployment secrets\n\nauthKey = from-file\r\nmessageEncryptKey='quoted value'\nplain=a=b\n");
    Settings settings;
    ASSERT_TRUE(settings.Load(dir.File("settings.json")));
    {
        ScopedEnv unset("DV_TEST_AUTH_KEY", std::nullopt);
        EXPECT_EQ(settings.GetSecret("authKey", "DV_TEST_AUTH_KEY"), "from-file");
    }
    {
        // Settings was loaded once, before this variable was set, so the environment has to be
        // consulted on each GetSecret call and not remembered from Load.
        ScopedEnv set("DV_TEST_AUTH_KEY", "from-env");
        EXPECT_EQ(settings.GetSecret("authKey", "DV_TEST_AUTH_KEY"), "from-env");
    }
    {
        ScopedEnv empty("DV_TEST_AUTH_KEY", "");
        EXPECT_EQ(settings.GetSecret("authKey", "DV_TEST_AUTH_KEY"), "from-file");
    }
    EXPECT_EQ(settings.GetSecret("messageEncryptKey", "DV_TEST_UNSET_VAR"), "quoted value");
    // Only the first equals sign separates key from value; the second one belongs to the value.
    EXPECT_EQ(settings.GetSecret("plain", ""), "a=b");
    // Started after the successful lookups, so that the count covers the missing secret alone.
    LogCapture log;
    EXPECT_EQ(settings.GetSecret("payCenterAppSecret", "DV_TEST_UNSET_VAR"), "");
    EXPECT_EQ(settings.GetSecret("payCenterAppSecret", "DV_TEST_UNSET_VAR"), "");
    // Two failed lookups give one line, which has to name both the key and the variable so that a
    // reader knows where the secret can be set.
    ASSERT_EQ(log.lines.size(), 1u);
    EXPECT_TRUE(log.AnyContains("payCenterAppSecret"));
    EXPECT_TRUE(log.AnyContains("DV_TEST_UNSET_VAR"));
}

TEST(Settings, SecretValuesNeverReachTheLog) {
    TempDir dir;
    // One marker for each route by which a value could slip into a message; s3cr3t-line serves
    // both the nested value and the bad lines of the secrets file.
    const std::vector<std::string> secrets = {"s3cr3t-line", "s3cr3t-file", "s3cr3t-in-settings",
                                              "s3cr3t-env", "s3cr3t-near-error"};
    WriteFile(
        dir.File("settings.json"),
        R"({"secretsFile": "secrets.env", "authKey": "s3cr3t-in-settings", "nested": {"k": "s3cr3t-line"}})");
    // The first line has no equals sign and the second has no key, so both are rejected, and the
    // complaints must not quote them.
    WriteFile(dir.File("secrets.env"),
              "not a pair s3cr3t-line\n=s3cr3t-line\nmessageEncryptKey=s3cr3t-file\n");
    // The comma is missing between two strings, so the parser stops right beside the secret, where
    // an error message might quote the nearby text.
    WriteFile(dir.File("broken.json"), R"({"authKey": "s3cr3t-near-error" "s3cr3t-near-error"})");
    LogCapture log;
    {
        ScopedEnv env("DV_TEST_SECRET", "s3cr3t-env");
        Settings settings;
        settings.Load(dir.File("settings.json"));
        settings.GetSecret("authKey", "DV_TEST_UNSET_VAR");  // misplaced in the settings file
        settings.GetSecret("messageEncryptKey", "DV_TEST_UNSET_VAR");
        settings.GetSecret("payCenterAppSecret", "DV_TEST_SECRET");
        // Asks for a string as a number to provoke the mismatch warning, which may name the key
        // but not its value.
        settings.GetInt("authKey");
        settings.Load(dir.File("broken.json"));
    }
    // Without a minimum the search below would pass on an empty log and prove nothing.
    ASSERT_GE(log.lines.size(),
              5u);  // two bad lines, the nested value, the misplaced secret, the wrong type...
    for (const auto& line : log.lines)
        for (const std::string& secret : secrets)
            EXPECT_EQ(line.text.find(secret), std::string::npos) << line.text;
}

}  // namespace
}  // namespace engine
