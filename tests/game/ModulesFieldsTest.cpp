/*
 * Checks ModulesFields, which reads and writes the static fields of Modules as JSON values under
 * names such as Modules.totalCoin. The first test compares its names with the declarations found
 * in the header's text, and the others go through Set and Get with accepted and refused values.
 * The fields are global, so Written puts back what an accepted write changed.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/ModulesFields.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using NetWork::JsonValue;

// The names declared in Modules.h, read from the header itself: a field added to Modules and
// forgotten in the table fails here.
std::vector<std::string> DeclaredFields() {
    // If the header cannot be opened the text is empty and no name is found, which the size check
    // in the first test reports.
    std::ifstream in(std::string(DASHVALE_SOURCE_DIR) + "/src/meta/Modules.h");
    std::stringstream text;
    text << in.rdbuf();
    const std::string header = text.str();
    std::vector<std::string> names;
    // The capture runs up to the first semicolon and may cross line breaks, so a declaration
    // spread over several lines is matched too.
    const std::regex statement(R"(static inline ([^;]*);)");
    const std::regex last(R"((\w+)\s*$)");
    for (std::sregex_iterator it(header.begin(), header.end(), statement), end; it != end; ++it) {
        std::string declaration = (*it)[1].str();
        // Cutting at the first = or { drops the initializer, so its commas are not taken for
        // separators: "int a = 1" leaves "int a ", which yields a.
        declaration = declaration.substr(0, declaration.find_first_of("={"));
        // "Type a, b, c": the last word before each comma, and the last word.
        std::stringstream parts(declaration);
        for (std::string part; std::getline(parts, part, ',');) {
            std::smatch m;
            if (std::regex_search(part, m, last)) names.push_back(m[1].str());
        }
    }
    return names;
}

TEST(ModulesFields, EveryFieldOfModulesIsThereByItsName) {
    const std::vector<std::string> declared = DeclaredFields();
    ASSERT_GT(declared.size(), 150u) << "the header was read";
    const auto& names = ModulesFields::Names();
    // The search below finds names missing from the table; the equal count catches surplus ones.
    EXPECT_EQ(names.size(), declared.size());
    for (const std::string& field : declared)
        EXPECT_NE(std::find(names.begin(), names.end(), "Modules." + field), names.end()) << field;
    JsonValue dump = JsonValue::MakeObject();
    ModulesFields::AppendTo(dump);
    EXPECT_EQ(dump.Size(), names.size());
}

// Writes a field and puts the old value back when it ends.
class Written {
  public:
    // Members are initialized in declaration order, so name_ is ready when Get uses it for old_.
    // The name must be one that Get knows, because its optional result is dereferenced unchecked.
    explicit Written(std::string name) : name_(std::move(name)), old_(*ModulesFields::Get(name_)) {}
    ~Written() {
        std::string ignored;
        ModulesFields::Set(name_, old_, ignored);
    }

  private:
    std::string name_;
    JsonValue old_;
};

TEST(ModulesFields, WritesEveryKindAndReadsItBack) {
    struct Case {
        const char* field;
        JsonValue written;
        JsonValue read;
    };
    JsonValue heroes = JsonValue::MakeArray();
    heroes.Append("001");
    heroes.Append("004");
    JsonValue pair = JsonValue::MakeArray();
    pair.Append(3);
    pair.Append(4.5);
    // The field gives back floats, so the expected array is built apart from the written one,
    // which holds the integer 3.
    JsonValue pairRead = JsonValue::MakeArray();
    pairRead.Append(3.0f);
    pairRead.Append(4.5f);
    // The last two rows show that a flow state can be written as a name or as a number, and reads
    // back as a name: 5 gives "over".
    const Case cases[] = {
        {"Modules.totalCoin", 250, 250},
        {"Modules.speedGame", 1.25, 1.25f},
        {"Modules.useMagnet", true, true},
        {"Modules.gameGuide", "NO", "NO"},
        {"Modules.listHeroUnlock", heroes, heroes},
        {"Modules.timeUseSkis", pair, pairRead},
        {"Modules.statusGame", "play", "play"},
        {"Modules.statusGame", 5, "over"},
    };
    for (const Case& c : cases) {
        // Lives for one pass of the loop, so the second statusGame row starts from the original
        // state and not from "play".
        Written restore(c.field);
        std::string error;
        EXPECT_TRUE(ModulesFields::Set(c.field, c.written, error)) << c.field << ": " << error;
        EXPECT_EQ(ModulesFields::Get(c.field)->Dump(), c.read.Dump()) << c.field;
    }
}

TEST(ModulesFields, RefusesUnknownAndReadOnlyNamesAndValuesOfTheWrongKind) {
    struct Case {
        const char* field;
        JsonValue value;
        const char* reason;
    };
    JsonValue one = JsonValue::MakeArray();
    one.Append(1);
    // The shift gives 1,099,511,627,776, a whole number too large for 32 bits, so it has to fail
    // on range and not on kind. A name without the Modules prefix is unknown.
    const Case cases[] = {
        {"Modules.noSuchField", 1, "there is no field"},
        {"totalCoin", 1, "there is no field"},
        {"Modules.containMainGame", "x", "is shown, not written"},
        {"Modules.audioButton", nullptr, "is shown, not written"},
        {"Modules.totalCoin", "12", "needs a whole number"},
        {"Modules.totalCoin", 1.5, "needs a whole number"},
        {"Modules.totalCoin", JsonValue(std::int64_t{1} << 40), "out of the range"},
        {"Modules.statusGame", "flying", "needs a flow state"},
        {"Modules.timeUseSkis", one, "needs two numbers"},
        {"Modules.listSkisUnlock", "001", "needs a list of texts"},
    };
    for (const Case& c : cases) {
        // Empty for an unknown name, in which case there is no old value to compare after the
        // refusal.
        const std::optional<JsonValue> before = ModulesFields::Get(c.field);
        std::string error;
        EXPECT_FALSE(ModulesFields::Set(c.field, c.value, error)) << c.field;
        EXPECT_NE(error.find(c.reason), std::string::npos) << c.field << ": " << error;
        if (before) {
            EXPECT_EQ(ModulesFields::Get(c.field)->Dump(), before->Dump()) << c.field << " kept its value";
        }
    }
}

}  // namespace
}  // namespace Korvane::Dashvale
