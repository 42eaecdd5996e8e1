/*
 * Gathers facts about the machine from system files, uname and the environment, and carries
 * addresses, clipboard text and window state between the game and the system. The device
 * identifier is kept across runs through the PreferenceStore given to the constructor. OpenURL
 * checks and encodes an address before it reaches the injected opener or SDL. Focus and pause
 * listeners share one list, told apart by a flag. Time is read through Now, so a clock set by
 * SetClock also governs LocalTime and the notifications.
 */
#include "engine/platform/Device.h"

#include <SDL.h>
#include <openssl/rand.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>

#include "engine/core/Log.h"
#include "engine/platform/PreferenceStore.h"

namespace engine {
namespace {

// Changing this key would give existing installs a new identifier, since UniqueIdentifier looks
// nowhere else.
constexpr const char* kDeviceIdKey = "engine.deviceUniqueIdentifier";

struct LanguageName {
    const char* code;
    const char* name;
};

// Codes must be lower case, as LanguageOfLocale returns them; the lookup is a linear search, so
// the order does not matter to it.
constexpr LanguageName kLanguages[] = {
    {"af", "Afrikaans"},  {"ar", "Arabic"},     {"be", "Belarusian"}, {"bg", "Bulgarian"},
    {"ca", "Catalan"},    {"cs", "Czech"},      {"da", "Danish"},     {"de", "German"},
    {"el", "Greek"},      {"en", "English"},    {"es", "Spanish"},    {"et", "Estonian"},
    {"eu", "Basque"},     {"fa", "Persian"},    {"fi", "Finnish"},    {"fo", "Faroese"},
    {"fr", "French"},     {"he", "Hebrew"},     {"hi", "Hindi"},      {"hr", "Croatian"},
    {"hu", "Hungarian"},  {"id", "Indonesian"}, {"is", "Icelandic"},  {"it", "Italian"},
    {"ja", "Japanese"},   {"ko", "Korean"},     {"lt", "Lithuanian"}, {"lv", "Latvian"},
    {"ms", "Malay"},      {"nb", "Norwegian"},  {"nl", "Dutch"},      {"nn", "Norwegian"},
    {"no", "Norwegian"},  {"pl", "Polish"},     {"pt", "Portuguese"}, {"ro", "Romanian"},
    {"ru", "Russian"},    {"sk", "Slovak"},     {"sl", "Slovenian"},  {"sr", "Serbian"},
    {"sv", "Swedish"},    {"th", "Thai"},       {"tr", "Turkish"},    {"uk", "Ukrainian"},
    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

// A file that is missing or unreadable gives an empty string, which Model takes as "not known".
std::string ReadFirstLine(const char* path) {
    std::ifstream in(path);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
    return line;
}

std::string OsReleaseName() {
    std::ifstream in("/etc/os-release");
    std::string line;
    while (std::getline(in, line)) {
        if (line.rfind("PRETTY_NAME=", 0) != 0) continue;
        // 12 is the length of "PRETTY_NAME=".
        std::string value = line.substr(12);
        // The size test matters for a lone quote, where size() - 2 would wrap around.
        if (value.size() >= 2 && (value.front() == '"' || value.front() == '\''))
            value = value.substr(1, value.size() - 2);
        return value;
    }
    return {};
}

// "de_DE.UTF-8" → "de"; "C", "POSIX" and anything not starting with a two-letter code → "".
std::string LanguageOfLocale(const char* locale) {
    if (!locale) return {};
    std::string_view text(locale);
    // Without a separator `end` is npos and substr takes the whole text, so a plain "de" works
    // too.
    size_t end = text.find_first_of("_-.@");
    std::string_view code = text.substr(0, end);
    if (code.size() != 2 || !std::isalpha(static_cast<unsigned char>(code[0])) ||
        !std::isalpha(static_cast<unsigned char>(code[1])))
        return {};
    std::string lower(code);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

// The result is a view into `url` and lives no longer than it does; empty means no valid scheme.
std::string_view SchemeOf(std::string_view url) {
    if (url.empty() || !std::isalpha(static_cast<unsigned char>(url[0]))) return {};
    size_t colon = url.find(':');
    if (colon == url.npos || colon > 16) return {};
    for (char c : url.substr(0, colon))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.') return {};
    return url.substr(0, colon);
}

bool EqualsNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

bool AllowedAddress(std::string_view url) {
    std::string_view scheme = SchemeOf(url);
    if (EqualsNoCase(scheme, "mailto")) return true;
    if (!EqualsNoCase(scheme, "http") && !EqualsNoCase(scheme, "https")) return false;
    std::string_view rest = url.substr(scheme.size() + 1);
    return rest.size() > 2 && rest.substr(0, 2) == "//" && rest[2] != '/';
}

std::string PercentEncodeUnsafe(std::string_view url) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : url) {
        // Printable ASCII stays as it is, '%' included, so an address that is already encoded is
        // not encoded twice. A space becomes "%20".
        if (c > 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else {
            out += '%';
            out += kHex[c >> 4];
            out += kHex[c & 0x0F];
        }
    }
    return out;
}

bool OnPath(const char* program) {
    const char* path = std::getenv("PATH");
    std::string_view dirs(path ? path : "");
    while (!dirs.empty()) {
        const size_t colon = dirs.find(':');
        const std::string_view dir = dirs.substr(0, colon);
        if (!dir.empty() && ::access((std::string(dir) + "/" + program).c_str(), X_OK) == 0) return true;
        // The last entry has no colon; going on would compute npos + 1, which wraps to 0, removes
        // nothing and loops forever.
        if (colon == std::string_view::npos) break;
        dirs.remove_prefix(colon + 1);
    }
    return false;
}

std::string NewIdentifier() {
    unsigned char bytes[16];
    // Any result but 1 means the bytes are not random, so no identifier is built from them.
    if (RAND_bytes(bytes, sizeof bytes) != 1) return {};
    static constexpr char kHex[] = "0123456789abcdef";
    std::string id;
    for (unsigned char b : bytes) {
        // High half first: the byte 0x0F gives "0f", so 16 bytes always make 32 digits.
        id += kHex[b >> 4];
        id += kHex[b & 0x0F];
    }
    return id;
}

}  // namespace

#ifndef DASHVALE_VERSION
#error "the build gives DASHVALE_VERSION, the CMake project version"
#endif

Device::Device(PreferenceStore& store) : store_(store), appVersion_(DASHVALE_VERSION) {}

Device& Device::Instance() {
    static Device device(PreferenceStore::Default());
    return device;
}

std::string Device::UniqueIdentifier() {
    std::string id = store_.GetString(kDeviceIdKey);
    if (!id.empty()) return id;
    id = NewIdentifier();
    // Nothing is stored on failure, so the next call tries again.
    if (id.empty()) {
        Log::Error("Device: the secure random source failed; no device identifier was made");
        return id;
    }
    store_.SetString(kDeviceIdKey, id);
    // Saved at once, because an identifier lost before a later save would be replaced by a
    // different one in the next run.
    store_.Save();
    return id;
}

std::string Device::Model() const {
    std::string vendor = ReadFirstLine("/sys/devices/virtual/dmi/id/sys_vendor");
    std::string product = ReadFirstLine("/sys/devices/virtual/dmi/id/product_name");
    // With only one of the two known, it stands alone without a stray space; with neither, uname's
    // machine name serves, as in "PC (x86_64)".
    std::string model = vendor.empty() ? product : product.empty() ? vendor : vendor + " " + product;
    if (!model.empty()) return model;
    utsname info{};
    return ::uname(&info) == 0 ? std::string("PC (") + info.machine + ")" : "PC";
}

std::string Device::OperatingSystem() const {
    utsname info{};
    std::string kernel =
        ::uname(&info) == 0 ? std::string(info.sysname) + " " + info.release + " " + info.machine : "";
    std::string release = OsReleaseName();
    // The release name comes first with the kernel in brackets; if one is missing the other stands
    // alone, and "Linux" is left when both are.
    if (release.empty()) return kernel.empty() ? "Linux" : kernel;
    return kernel.empty() ? release : release + " (" + kernel + ")";
}

std::string Device::SystemLanguage() const {
    // The POSIX order: LC_ALL overrides LC_MESSAGES, which overrides LANG.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        // The first variable that is set decides, even when it names no language: LC_ALL=C with
        // LANG=de_DE gives "en", not "de".
        std::string code = LanguageOfLocale(value);
        return code.empty() ? "en" : code;
    }
    return "en";
}

std::string Device::SystemLanguageName() const {
    std::string code = SystemLanguage();
    for (const LanguageName& language : kLanguages)
        if (code == language.code) return language.name;
    return "Unknown";
}

std::time_t Device::Now() const {
    return clock_ ? clock_() : std::time(nullptr);
}

std::tm Device::LocalTime() const {
    std::time_t now = Now();
    std::tm local{};
    // localtime_r fills the caller's own struct, where localtime would use a static one that later
    // calls overwrite.
    localtime_r(&now, &local);
    return local;
}

bool Device::OpenURL(const std::string& url) {
    if (!AllowedAddress(url)) {
        std::string_view scheme = SchemeOf(url);
        // The log names the scheme but not the address, which may carry private parameters.
        Log::Warning(
            "Device: refused to open an address with " +
            (scheme.empty() ? std::string("no valid scheme") : "the scheme \"" + std::string(scheme) + "\"") +
            "; only http, https and mailto addresses are opened");
        return false;
    }
    // The check above still holds after encoding: an accepted scheme consists of letters, which
    // the encoder leaves alone.
    const std::string address = PercentEncodeUnsafe(url);
    // A set opener replaces SystemOpenURL entirely, including its search for xdg-open, and
    // receives the encoded address.
    return opener_ ? opener_(address) : SystemOpenURL(address);
}

bool Device::SystemOpenURL(const std::string& address) {
#if defined(__linux__) && !defined(__ANDROID__)
    // SDL hands the address to xdg-open as one argument (no shell) from a detached child that
    // reports success before the program starts: a missing xdg-open is caught here instead.
    if (!OnPath("xdg-open")) {
        Log::Error("Device: cannot open the address: xdg-open is not installed (package xdg-utils)");
        return false;
    }
#endif
    if (SDL_OpenURL(address.c_str()) != 0) {
        Log::Error(std::string("Device: the address could not be opened (") + SDL_GetError() + ")");
        return false;
    }
    return true;
}

std::string Device::Clipboard() const {
    // SDL's clipboard belongs to its video subsystem, so the process's own buffer answers until
    // that is running.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return clipboard_;
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void Device::SetClipboard(const std::string& text) {
    // SDL is tried only while video runs; the buffer takes the text when video is off or SDL
    // reports a failure.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_SetClipboardText(text.c_str()) != 0) clipboard_ = text;
}

// Both kinds of listener draw their ids from one counter, so RemoveListener needs only the id and
// not the kind.
int Device::AddFocusListener(Listener listener) {
    listeners_.push_back({nextListenerId_, true, std::move(listener)});
    return nextListenerId_++;
}

int Device::AddPauseListener(Listener listener) {
    listeners_.push_back({nextListenerId_, false, std::move(listener)});
    return nextListenerId_++;
}

void Device::RemoveListener(int id) {
    // An id that is unknown or already removed changes nothing.
    std::erase_if(listeners_, [id](const Subscription& s) { return s.id == id; });
}

void Device::NotifyFocus(bool hasFocus) {
    // Set before the listeners are told, so one that calls HasFocus sees the new state;
    // NotifyPause keeps the same order for IsPaused.
    hasFocus_ = hasFocus;
    Notify(true, hasFocus);
}

void Device::NotifyPause(bool paused) {
    paused_ = paused;
    Notify(false, paused);
}

void Device::Notify(bool focus, bool value) {
    // A copy: listeners may add or remove listeners while being told.
    std::vector<Subscription> listeners = listeners_;
    // A listener removed during this round is still called in it if its turn has not come, so what
    // it captured must outlive the round. One added now first hears the next change.
    for (const Subscription& s : listeners)
        if (s.focus == focus && s.listener) s.listener(value);
}

Device::PermissionState Device::Permission(const std::string&) const {
    return PermissionState::NotAvailable;
}

Device::PermissionState Device::RequestPermission(const std::string&) {
    return PermissionState::NotAvailable;
}

}  // namespace engine
