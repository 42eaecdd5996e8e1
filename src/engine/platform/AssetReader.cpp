/*
 * Finds the root folder of the shipped assets, refuses names that would leave it, and reads files
 * whole into strings. Open and Read pass the name through SafeRelative before PathOf joins it to
 * the root, and Exists is an Open that closes again. Read ends in the static ReadFile, which
 * checks no names, and List uses it to fetch a folder's index before falling back to walking the
 * directory. Failures come back as null, nullopt or an empty list, while a failed root lookup is
 * also logged.
 */
#include "engine/platform/AssetReader.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// An asset name stays inside its root: relative, no ".." part, no empty name.
bool SafeRelative(std::string_view relative) {
    if (relative.empty() || relative.front() == '/' || relative.front() == '\\') return false;
    size_t start = 0;
    // The <= also visits the part after a final slash: "lang/" gives "lang" and then an empty
    // part, which passes, so List can check its prefix with the slash on.
    while (start <= relative.size()) {
        size_t end = relative.find_first_of("/\\", start);
        if (end == std::string_view::npos) end = relative.size();
        // Only a whole part equal to ".." is refused, so "a..b" passes while "a/../b" and "a\..\b"
        // do not.
        if (relative.substr(start, end - start) == "..") return false;
        start = end + 1;
    }
    // The path reaches SDL as a C string, so a NUL inside would cut it short and open another file
    // than the one checked.
    return relative.find('\0') == std::string_view::npos;
}

bool IsFolder(const std::string& path) {
    std::error_code ec;
    return !path.empty() && fs::is_directory(path, ec);
}

// An empty folder stays empty: a slash added to it would turn "paths as SDL takes them" into the
// root of the file system.
std::string WithSlash(std::string folder) {
    if (!folder.empty() && folder.back() != '/') folder += '/';
    return folder;
}

// The set lives as long as the process, so each distinct text is logged once however often the
// root is looked up.
void ReportOnce(const std::string& message) {
    static std::set<std::string> reported;
    if (reported.insert(message).second) Log::Error(message);
}

// Takes over `rw` and closes it on both ways out, so the caller must not close it again.
std::optional<std::string> ReadAll(SDL_RWops* rw, const std::string& name, std::string* error) {
    std::string text;
    char buffer[16384];
    for (;;) {
        const size_t n = SDL_RWread(rw, buffer, 1, sizeof buffer);
        if (n == 0) break;
        // Tested before the append, so `text` never grows past the limit; a file of exactly 64 MiB
        // still passes.
        if (text.size() + n > AssetReader::kMaxReadBytes) {
            SDL_RWclose(rw);
            if (error)
                *error =
                    name + " is larger than " + std::to_string(AssetReader::kMaxReadBytes >> 20) + " MiB";
            return std::nullopt;
        }
        text.append(buffer, n);
    }
    SDL_RWclose(rw);
    return text;
}

// The lines of an index file, each a file name of its folder.
std::vector<std::string> IndexLines(const std::string& text) {
    std::vector<std::string> names;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        // getline strips only the '\n', so an index with CRLF line ends would otherwise give names
        // that match no extension.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line.find('/') == std::string::npos) names.push_back(line);
    }
    return names;
}

}  // namespace

AssetReader::AssetReader(std::string root) : root_(WithSlash(std::move(root))) {}

AssetReader AssetReader::Shipped() {
    return AssetReader(FindRoot());
}

std::string AssetReader::FindRoot() {
#if defined(__ANDROID__)
    return {};
#else
    // A variable set to the empty string counts as unset and is passed over without a report.
    if (const char* env = std::getenv("DASHVALE_ASSETS"); env && *env) {
        if (IsFolder(env)) return WithSlash(env);
        ReportOnce(std::string("assets: DASHVALE_ASSETS (\"") + env +
                   "\") is not a folder; looking beside the program");
    }
    // SDL allocates this string and may return null; it is copied before being freed.
    char* base = SDL_GetBasePath();
    const std::string exe = base ? base : "";
    SDL_free(base);
    if (!exe.empty()) {
        // `exe` ends in a separator, so the first parent_path() only strips that and the second
        // goes up a folder: "/opt/game/bin/" leads to "/opt/game/share/dashvale/assets".
        const fs::path dir(exe);
        for (const fs::path& candidate :
             {dir / "assets", dir.parent_path().parent_path() / "share" / "dashvale" / "assets"})
            if (IsFolder(candidate.string())) return WithSlash(candidate.lexically_normal().string());
    }
    ReportOnce("assets: no assets folder beside the program (" +
               (exe.empty() ? std::string("unknown") : exe) +
               "assets); set DASHVALE_ASSETS to the game's assets folder");
    return {};
#endif
}

std::string AssetReader::PathOf(std::string_view relative) const {
    return root_ + std::string(relative);
}

SDL_RWops* AssetReader::Open(std::string_view relative, std::string* error) const {
    if (!SafeRelative(relative)) {
        if (error) *error = "\"" + std::string(relative) + "\" is not a name inside the assets";
        return nullptr;
    }
    const std::string path = PathOf(relative);
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw && error) *error = path + " cannot be opened (" + SDL_GetError() + ")";
    return rw;
}

std::optional<std::string> AssetReader::Read(std::string_view relative, std::string* error) const {
    if (!SafeRelative(relative)) {
        if (error) *error = "\"" + std::string(relative) + "\" is not a name inside the assets";
        return std::nullopt;
    }
    return ReadFile(PathOf(relative), error);
}

bool AssetReader::Exists(std::string_view relative) const {
    SDL_RWops* rw = Open(relative);
    if (!rw) return false;
    SDL_RWclose(rw);
    return true;
}

std::vector<std::string> AssetReader::List(std::string_view folder, std::string_view extension) const {
    std::string prefix(folder);
    if (!prefix.empty() && prefix.back() != '/') prefix += '/';
    std::vector<std::string> names;
    // The empty prefix means the root itself and needs its own test, because SafeRelative refuses
    // empty names.
    if (prefix.empty() || SafeRelative(prefix)) {
        const std::string index = prefix + kIndexFile;
        // An index that can be read is final, even an empty one; the folder is walked only when
        // the read fails.
        if (std::optional<std::string> text = ReadFile(PathOf(index))) {
            names = IndexLines(*text);
        } else {
            std::error_code ec;
            // directory_iterator cannot open an empty path, so "." takes its place. With `ec`
            // passed in, a missing folder ends the loop instead of throwing.
            for (fs::directory_iterator it(PathOf(prefix).empty() ? "." : PathOf(prefix), ec), end;
                 !ec && it != end; it.increment(ec))
                if (it->is_regular_file(ec)) names.push_back(it->path().filename().string());
        }
    }
    // Applies to both sources of names. The size test drops a file named just like the extension,
    // such as ".json" for ".json".
    std::erase_if(names, [&](const std::string& name) {
        return name == kIndexFile || !EndsWith(name, extension) || name.size() == extension.size();
    });
    // Directory order is unspecified, and unique removes only neighbouring duplicates, so the sort
    // has to come first.
    std::sort(names.begin(), names.end());
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

std::optional<std::string> AssetReader::ReadFile(const std::string& path, std::string* error) {
#if !defined(__ANDROID__)
    // stdio opens a folder for reading on Linux; only reading it fails.
    if (IsFolder(path)) {
        if (error) *error = path + " is a folder, not a file";
        return std::nullopt;
    }
#endif
    SDL_RWops* rw = SDL_RWFromFile(path.c_str(), "rb");
    if (!rw) {
        if (error) *error = path + " cannot be opened (" + SDL_GetError() + ")";
        return std::nullopt;
    }
    return ReadAll(rw, path, error);
}

}  // namespace engine
