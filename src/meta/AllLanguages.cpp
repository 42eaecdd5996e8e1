/*
 * Loads the game's texts from the JSON files in the "lang" folder into one flat table of entries
 * by language, and answers lookups from it. The first call of Text triggers Load, which reads each
 * file into a temporary Reading, fills the gaps with fallback texts and then moves the result into
 * the shared table. Problems in the files are logged and lower the result of Load, but they never
 * stop the loading. The indexing classes and both Get functions end in Text, so they share its
 * range checks.
 */
#include "meta/AllLanguages.h"

#include <algorithm>
#include <bitset>
#include <cstdlib>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/platform/AssetReader.h"

namespace Korvane::Dashvale {
namespace {

using engine::Log;
using engine::LogLevel;
using Json = nlohmann::json;

constexpr int kLanguages = AllLanguages::languageCount;
using Entry = std::array<std::string, kLanguages>;

#define DASHVALE_KEY_NAME(name) std::string_view(#name),
// The position of a name in DASHVALE_TEXT_KEYS is its entry number, so names and numbers come from
// one list and cannot drift apart.
constexpr std::string_view kKeyNames[] = {DASHVALE_TEXT_KEYS(DASHVALE_KEY_NAME)};
#undef DASHVALE_KEY_NAME

// A list of lists: its key in the files and the number of items the game expects there, each item
// taking one entry.
struct TableSpec {
    std::string_view name;
    int items;
};
#define DASHVALE_TABLE_SPEC(name, count) TableSpec{#name, count},
constexpr TableSpec kTables[] = {DASHVALE_TEXT_TABLES(DASHVALE_TABLE_SPEC)};
#undef DASHVALE_TABLE_SPEC

constexpr int kKeyCount = static_cast<int>(std::size(kKeyNames));
constexpr int kTableCount = static_cast<int>(std::size(kTables));

// Entries hold the single keys first, then the items of each table in turn. With 100 keys and
// tables of 3 and 5 items, the tables start at 100 and 103, and TableFirst(2) gives 108, the
// total.
constexpr int TableFirst(int table) {
    int first = kKeyCount;
    for (int t = 0; t < table; ++t) first += kTables[t].items;
    return first;
}
constexpr int kEntryCount = TableFirst(kTableCount);

// A broken file could otherwise flood the log with one line per text.
constexpr int kMaxReports = 30;

struct Tables {
    std::vector<Entry> entries = std::vector<Entry>(kEntryCount);
    bool loaded = false;
};

// Built on first use, and its entries are never resized afterwards, which lets Text hand out
// references into them.
Tables& TheTables() {
    static Tables tables;
    return tables;
}

const std::string& Empty() {
    static const std::string empty;
    return empty;
}

// Keyed by the whole message, so two different bad items of the same table are each logged once.
std::set<std::string, std::less<>>& Reported() {
    static std::set<std::string, std::less<>> reported;
    return reported;
}

// Logs a problem with a lookup the first time it is seen.
void ReportOnce(const std::string& text) {
    if (Reported().insert(text).second) Log::Warning("texts: " + text);
}

int KeyIndexOf(std::string_view name) {
    for (int k = 0; k < kKeyCount; ++k)
        if (kKeyNames[k] == name) return k;
    return -1;
}

int TableIndexOf(std::string_view name) {
    for (int t = 0; t < kTableCount; ++t)
        if (kTables[t].name == name) return t;
    return -1;
}

int LanguageOf(std::string_view code) {
    for (int l = 0; l < kLanguages; ++l)
        if (AllLanguages::listLangShort[static_cast<size_t>(l)] == code) return l;
    return -1;
}

// Turns an entry number back into a name for messages and fallback texts. In a layout of 100 keys
// and tables of 3 and 5 items, entry 104 is past the second table's start at 103 and becomes that
// table's name with "[1]".
std::string EntryName(int entry) {
    if (entry < kKeyCount) return std::string(kKeyNames[entry]);
    int table = kTableCount - 1;
    while (table > 0 && TableFirst(table) > entry) --table;
    return std::string(kTables[table].name) + "[" + std::to_string(entry - TableFirst(table)) + "]";
}

// One reading of the text folder: what was found, and the problems met on the way.
struct Reading {
    std::vector<Entry> texts = std::vector<Entry>(kEntryCount);
    // One bit per language, set only when a file gave a text that is not empty; FillGaps relies on
    // it to tell real texts from gaps.
    std::vector<std::bitset<kLanguages>> found = std::vector<std::bitset<kLanguages>>(kEntryCount);
    std::vector<std::string> readFrom = std::vector<std::string>(kEntryCount);
    int reports = 0;
    int suppressed = 0;
    bool complete = true;

    void Report(LogLevel level, const std::string& text) {
        // Cleared before the limit is checked, so a problem that is not logged still makes the
        // reading incomplete.
        complete = false;
        if (reports >= kMaxReports) {
            ++suppressed;
            return;
        }
        ++reports;
        Log::Write(level, "texts: " + text);
    }
};

void ReadEntry(Reading& r, const Json& value, int entry, const std::string& where) {
    if (!value.is_object()) {
        r.Report(LogLevel::Warning, where + " is not an object of language codes; ignored");
        return;
    }
    for (const auto& [code, text] : value.items()) {
        int language = LanguageOf(code);
        if (language < 0) {
            r.Report(LogLevel::Warning, where + " has an unknown language code \"" + code + "\"; ignored");
        } else if (!text.is_string()) {
            // An empty text falls through without a message here; its bit stays unset and FillGaps
            // treats the language as missing.
            r.Report(LogLevel::Warning, where + " " + code + " is not a text; ignored");
        } else if (!text.get_ref<const std::string&>().empty()) {
            // Only the languages given here are overwritten, so when a later file repeats a key,
            // those it leaves out keep the earlier file's text.
            r.texts[static_cast<size_t>(entry)][static_cast<size_t>(language)] = text.get<std::string>();
            r.found[static_cast<size_t>(entry)].set(static_cast<size_t>(language));
        }
    }
}

void ReadTable(Reading& r, const Json& value, int table, const std::string& where) {
    const TableSpec& tableInfo = kTables[table];
    if (!value.is_array()) {
        r.Report(LogLevel::Warning, where + " is not a list; ignored");
        return;
    }
    if (static_cast<int>(value.size()) != tableInfo.items)
        r.Report(LogLevel::Warning, where + " has " + std::to_string(value.size()) + " items, " +
                                        std::to_string(tableInfo.items) + " expected");
    // A list of the wrong length is still used as far as it goes: of 7 items where 5 are expected
    // the last 2 are dropped, and of 3 items the 2 absent ones are left to FillGaps.
    int items = std::min(static_cast<int>(value.size()), tableInfo.items);
    for (int i = 0; i < items; ++i)
        ReadEntry(r, value[static_cast<size_t>(i)], TableFirst(table) + i,
                  where + "[" + std::to_string(i) + "]");
}

// Marks a key as read from `file`; a key given twice is read again (the later file wins).
void NoteSource(Reading& r, int entry, const std::string& file, const std::string& key) {
    std::string& from = r.readFrom[static_cast<size_t>(entry)];
    if (!from.empty())
        r.Report(LogLevel::Warning, file + ": " + key + " was already given in " + from + "; this one wins");
    from = file;
}

// Returns false after reporting the reason, so a file that is absent, malformed or not an object
// loses only its own texts and the other files are still read.
bool ParseFile(Reading& r, const engine::AssetReader& assets, const std::string& file, Json& root) {
    std::optional<std::string> text = assets.Read("lang/" + file);
    if (!text) {
        r.Report(LogLevel::Error, file + " cannot be read; its texts are missing");
        return false;
    }
    try {
        root = Json::parse(*text);
    } catch (const Json::exception& e) {
        r.Report(LogLevel::Error, file + " is not valid JSON (" + e.what() + "); its texts are missing");
        return false;
    }
    if (!root.is_object()) {
        r.Report(LogLevel::Error, file + " is not an object of text keys; its texts are missing");
        return false;
    }
    return true;
}

void ReadFile(Reading& r, const engine::AssetReader& assets, const std::string& file) {
    Json root;
    if (!ParseFile(r, assets, file, root)) return;
    for (const auto& [key, value] : root.items()) {
        const std::string where = file + ": " + key;
        if (int k = KeyIndexOf(key); k >= 0) {
            NoteSource(r, k, file, key);
            ReadEntry(r, value, k, where);
        } else if (int t = TableIndexOf(key); t >= 0) {
            // The source of a whole table is kept at its first entry, as a table is always given
            // as one key.
            NoteSource(r, TableFirst(t), file, key);
            ReadTable(r, value, t, where);
        } else {
            r.Report(LogLevel::Warning, where + " is not a text key of the game; ignored");
        }
    }
}

// English stands in for a missing language, the key name for a key without English.
void FillGaps(Reading& r, bool report) {
    // Runs after all files, because a language absent from one file may be given by another. An
    // entry with English and one other language shows English in the rest; one without English
    // keeps what it has and shows its name elsewhere.
    for (int e = 0; e < kEntryCount; ++e) {
        auto& found = r.found[static_cast<size_t>(e)];
        if (found.all()) continue;
        Entry& texts = r.texts[static_cast<size_t>(e)];
        const bool english = found.test(0);
        // A copy is needed for the name, which is a temporary; the English text itself is never
        // overwritten, as its bit is set.
        const std::string fallback = english ? texts[0] : EntryName(e);
        std::string missing;
        for (int l = 0; l < kLanguages; ++l) {
            if (found.test(static_cast<size_t>(l))) continue;
            texts[static_cast<size_t>(l)] = fallback;
            missing += (missing.empty() ? "" : ", ") +
                       std::string(AllLanguages::listLangShort[static_cast<size_t>(l)]);
        }
        if (!report) continue;
        if (english)
            r.Report(LogLevel::Warning, EntryName(e) + " has no " + missing + " text; English is shown");
        else if (found.none())
            r.Report(LogLevel::Warning, EntryName(e) + " has no text in any language; its key name is shown");
        else
            r.Report(LogLevel::Warning, EntryName(e) + " has no " + missing + " text; its key name is shown");
    }
}

Reading ReadFolder(const std::string& assetsFolder) {
    Reading r;
    const engine::AssetReader assets(assetsFolder);
    const std::vector<std::string> files = assets.List("lang", ".json");
    if (files.empty()) {
        r.Report(LogLevel::Error,
                 "no text files in \"" + assets.PathOf("lang") + "\"; every text shows its key name");
        // Fills without reporting, since the error above already covers every entry.
        FillGaps(r, false);
        return r;
    }
    // The order of this list decides which file wins when two give the same key.
    for (const std::string& file : files) ReadFile(r, assets, file);
    FillGaps(r, true);
    // Logged directly, because Report would only count this line as one more suppressed problem.
    if (r.suppressed > 0)
        Log::Warning("texts: ... and " + std::to_string(r.suppressed) + " more problems in " +
                     assets.PathOf("lang"));
    return r;
}

}  // namespace

const std::string& AllLanguages::TextList::operator[](int language) const {
    return Text(entry_, language);
}

AllLanguages::TextList AllLanguages::TextTable::operator[](int item) const {
    // The item is checked here because an index past the end would still be a valid entry, that of
    // the next table. The list returned for a bad item has entry -1, for which Text gives an empty
    // string.
    if (item >= 0 && item < count_) return TextList(first_ + item);
    ReportItemOutOfRange(table_, item);
    return TextList(-1);
}

const std::string& AllLanguages::FontList::operator[](int language) const {
    // Clamped before both uses below, as DefaultFont indexes its array without a check.
    if (language < 0 || language >= languageCount) language = 0;
    const auto index = static_cast<size_t>(language);
    // The assigned list may be shorter than the languages or have empty names; those languages
    // fall back to the default font.
    if (index < assigned_.size() && !assigned_[index].empty()) return assigned_[index];
    return DefaultFont(role_ == Role::titles, language);
}

void AllLanguages::FontList::Assign(std::vector<std::string> fonts) {
    assigned_ = std::move(fonts);
}

const std::string& AllLanguages::DefaultFont(bool titles, int language) {
    // The font library's names for the Noto faces of each language's script.
    static const std::array<std::string, languageCount> families{
        "Noto Sans",        "Noto Sans",        "Noto Sans",        "Noto Sans",
        "Noto Sans",        "Noto Sans",        "Noto Sans Arabic", "Noto Sans CJK JP",
        "Noto Sans CJK KR", "Noto Sans CJK SC", "Noto Sans"};
    // Derived once from the names above, so a changed family changes its bold face as well.
    static const std::array<std::string, languageCount> bold = [] {
        std::array<std::string, languageCount> names;
        for (size_t l = 0; l < names.size(); ++l) names[l] = families[l] + " Bold";
        return names;
    }();
    return (titles ? bold : families)[static_cast<size_t>(language)];
}

const std::string& AllLanguages::Text(int entry, int language) {
    // The header counts keys and tables separately from this loader; if the two layouts differed,
    // entry numbers would point at the wrong texts, so the build stops instead.
    static_assert(keyCount == kKeyCount && tableCount == kTableCount);
    static_assert(FirstEntry(TableIndex::count) == kEntryCount,
                  "the class and the loader lay the entries out alike");
    Tables& tables = TheTables();
    // Load sets the flag even when files are broken, so a failed reading is not repeated on every
    // lookup.
    if (!tables.loaded) {
        const std::string folder = AssetsFolder();
        if (Load(folder)) Log::Info("texts: read from " + folder);
    }
    // Checked before the language and without a message, since -1 arrives here for an item already
    // reported.
    if (entry < 0 || entry >= kEntryCount) return Empty();
    if (language < 0 || language >= languageCount) {
        // Once for all bad indexes: a broken index is usually asked for on every frame.
        static bool reported = false;
        if (!reported)
            Log::Warning("texts: language index " + std::to_string(language) +
                         " is outside the table; English is shown");
        reported = true;
        language = 0;
    }
    return tables.entries[static_cast<size_t>(entry)][static_cast<size_t>(language)];
}

void AllLanguages::ReportItemOutOfRange(int table, int item) {
    const TableSpec& tableInfo = kTables[table];
    ReportOnce(std::string(tableInfo.name) + " has no item " + std::to_string(item) + " (it has " +
               std::to_string(tableInfo.items) + "); its texts are empty");
}

std::string AllLanguages::Get(std::string_view key, int language) {
    // An unknown key, or a table asked for without an item, returns the key itself, so the mistake
    // shows on screen as well as in the log.
    if (int k = KeyIndexOf(key); k >= 0) return Text(k, language);
    if (TableIndexOf(key) >= 0)
        ReportOnce(std::string(key) + " is a list of lists: it needs an item index");
    else
        ReportOnce("there is no text key \"" + std::string(key) + "\"");
    return std::string(key);
}

std::string AllLanguages::Get(std::string_view key, int item, int language) {
    int t = TableIndexOf(key);
    if (t < 0) {
        ReportOnce("there is no list of lists \"" + std::string(key) + "\"");
        return std::string(key);
    }
    // Differs from an unknown table name: a bad item gives an empty text, as indexing the table
    // does.
    if (item < 0 || item >= kTables[t].items) {
        ReportItemOutOfRange(t, item);
        return {};
    }
    return Text(TableFirst(t) + item, language);
}

std::string AllLanguages::AssetsFolder() {
    return engine::AssetReader::FindRoot();
}

// Can be called again to replace all texts. The result is true only if nothing was reported, down
// to a single missing translation; after false the table is still filled, with fallbacks in the
// gaps.
bool AllLanguages::Load(const std::string& assetsFolder) {
    Tables& tables = TheTables();
    tables.loaded = true;
    Reading r = ReadFolder(assetsFolder);
    // Assigned string by string, so that references handed out earlier stay valid.
    for (size_t e = 0; e < tables.entries.size(); ++e)
        for (size_t l = 0; l < static_cast<size_t>(kLanguages); ++l)
            tables.entries[e][l] = std::move(r.texts[e][l]);
    return r.complete;
}

}  // namespace Korvane::Dashvale
