#pragma once
#include <vector>

#include "deposit/BaseCell.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

namespace NetWork {

// What a list of cells needs to lay itself out: the content rectangle, the gap between cells
// and the template "CellTemp" under the content with its size.
class CellMould {
  public:
    static constexpr const char* kCellTempName = "CellTemp";

    CellMould(engine::RectTransform* content, float cellSpace);

    float cellSpace = 0.0f;
    std::vector<BaseCell> cells;
    engine::Ref<engine::GameObject> cellTemp;
    engine::Ref<engine::RectTransform> content;
    float cellWidth = 0.0f;
    float cellHeight = 0.0f;
};

}  // namespace NetWork
