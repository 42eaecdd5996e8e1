// The language files: one of the shipped files of assets/lang (the first byte picks it) replaced
// by the input, the whole folder read again, and texts looked up.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzFiles.h"
#include "FuzzQuiet.h"
#include "meta/AllLanguages.h"

namespace fs = std::filesystem;
using Korvane::Dashvale::AllLanguages;

namespace {

// Files() reads the shipped language files into memory once and writes a working copy of each
// under the fuzz folder. Each input then overwrites one copy, has the folder loaded again, looks
// texts up and puts the kept text back. The texts held in memory are therefore the only source for
// the restore and must stay unchanged between inputs.
struct Shipped {
    std::string name;
    std::string text;
};

const std::vector<Shipped>& Files() {
    static const std::vector<Shipped> files = [] {
        std::vector<Shipped> out;
        const fs::path from = fs::path(DASHVALE_SOURCE_DIR) / "assets" / "lang";
        fs::create_directories(fs::path(FuzzFolder()) / "lang");
        for (const auto& entry : fs::directory_iterator(from)) {
            if (entry.path().extension() != ".json") continue;
            // Binary mode keeps line ends as they are, so the working copy and every later restore
            // match the shipped bytes.
            std::ifstream in(entry.path(), std::ios::binary);
            std::ostringstream text;
            text << in.rdbuf();
            out.push_back({"lang/" + entry.path().filename().string(), text.str()});
            FuzzWrite(out.back().name, out.back().text);
        }
        return out;
    }();
    return files;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzQuiet();
    const std::vector<Shipped>& files = Files();
    if (size == 0 || files.empty()) return 0;
    // The remainder keeps the index in range: with three files, byte 7 picks index 1. Directory
    // order is unspecified, so the same byte may pick another file on another machine.
    const Shipped& replaced = files[data[0] % files.size()];
    FuzzWrite(replaced.name, std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    (void)AllLanguages::Load(FuzzFolder());
    // Starts at -1 and includes languageCount itself, so the lookups also get a negative index and
    // one equal to the count.
    for (int language = -1; language <= AllLanguages::languageCount; ++language) {
        (void)AllLanguages::Get("heroCharacters", language);
        (void)AllLanguages::Get("noSuchKey", language);
        (void)AllLanguages::Get("heroCharacters", 3, language);
    }
    FuzzWrite(replaced.name, replaced.text);  // every input starts from the shipped files
    return 0;
}
