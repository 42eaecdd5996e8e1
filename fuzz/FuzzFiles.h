#pragma once
#include <stdlib.h>

#include <fstream>
#include <string>
#include <string_view>

// Parsers that read files get their input through a folder of this process's own (every
// target runs in a process of its own, several at once).
inline const std::string& FuzzFolder() {
    static const std::string folder = [] {
        std::string pattern =
            std::string(getenv("TMPDIR") ? getenv("TMPDIR") : "/tmp") + "/dashvale-fuzz-XXXXXX";
        char* made = mkdtemp(pattern.data());
        return std::string(made ? made : "/tmp");
    }();
    return folder;
}

inline std::string FuzzWrite(const std::string& name, std::string_view bytes) {
    const std::string path = FuzzFolder() + "/" + name;
    std::ofstream(path, std::ios::binary | std::ios::trunc)
        .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path;
}
