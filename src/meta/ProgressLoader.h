#pragma once
#include <string>
#include <string_view>

namespace Korvane::Dashvale {

// The load of the saved progress into Modules (Modules::LoadDataSave), step by step in the
// order of the key table: a default stands in for every value that is missing or fails to
// verify.
class ProgressLoader {
  public:
    ProgressLoader() = delete;
    static void Run();

  private:
    static std::string Text(std::string_view key, std::string_view defaultText);
    static int Number(std::string_view key, std::string_view defaultText);
    static float Thousandths(std::string_view key);
    static void LoadTotals();
    static void LoadLanguage();
    static void LoadSettings();
    static void ClearTerrainAfterUpdate();
    static void LoadTerrain();
    static void CheckNewDay();
    static void LoadRecords();
};

}  // namespace Korvane::Dashvale
