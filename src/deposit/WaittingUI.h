#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneSingleton.h"
#include "net/WaittingIndicator.h"

namespace engine {
class GameObject;
class RectTransform;
class Text;
}  // namespace engine

namespace NetWork {

// The named waiting indicator of the money side. Each waiting name gets one cell, copied from
// the template child "CellTemp" under the parent given at its first Show and reused by every
// later Show of that name. While it lives it is the indicator both transports talk to.
class WaittingUI : public engine::SceneSingleton<WaittingUI>, public WaittingIndicator {
  public:
    struct Cell {
        engine::Ref<engine::RectTransform> rectTransform;
        engine::Ref<engine::GameObject> gameObject;
        engine::Ref<engine::Text> text_desc;
    };

    static constexpr const char* kCellTempName = "CellTemp";
    static constexpr const char* kCellNamePrefix = "Waitting_";
    static constexpr const char* kLabelPath = "Content/Text";

    std::vector<Cell> cells;
    std::map<std::string, Cell> usedCells;
    engine::Ref<engine::GameObject> cellTemp;

    // parent null: the cell goes under the indicator itself.
    void Show(const std::string& name, engine::GameObject* parent, const std::string& description) override;
    // Keyed by the parent's name (the indicator's own name when parent is null).
    void Show(engine::GameObject* parent, const std::string& description);
    void Hide(const std::string& name) override;
    bool HasOpenedUI() const;

    void OnDestroy() override;

  protected:
    void _OnCreated() override;

  private:
    const Cell* CellFor(const std::string& name, engine::GameObject* parent);
    Cell MakeCell(engine::GameObject* parent);
    void ForgetDestroyedCells();
};

}  // namespace NetWork
