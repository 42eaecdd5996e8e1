// The deployment settings (a flat JSON object) and the secrets file they name (KEY=VALUE lines).
// The first byte picks which of the two gets the input.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFiles.h"
#include "FuzzQuiet.h"
#include "engine/platform/Settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    if (size == 0) return 0;
    std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);
    std::string settingsPath;
    if (data[0] & 1) {
        FuzzWrite("secrets.env", text);
        settingsPath =
            FuzzWrite("settings.json", R"({"secretsFile":"secrets.env","serviceUrl":"https://a.test"})");
    } else {
        settingsPath = FuzzWrite("settings.json", text);
    }
    engine::Settings settings;
    settings.Load(settingsPath);
    for (const char* key :
         {"serviceUrl", "useSandbox", "payCenterUrl", "isOpenMessageEncrypt", "secretsFile"}) {
        (void)settings.Has(key);
        (void)settings.GetString(key, "x");
        (void)settings.GetInt(key, 1);
        (void)settings.GetDouble(key, 1.5);
        (void)settings.GetBool(key, true);
    }
    for (const char* name : {"authKey", "messageEncryptKey", "payCenterAppSecret", ""}) {
        const std::string secret = settings.GetSecret(name, "DASHVALE_FUZZ_NO_SUCH_VARIABLE");
        // A secret is a value taken up to its line end: it never spans two lines.
        if (secret.find('\n') != std::string::npos) std::abort();
    }
    return 0;
}
