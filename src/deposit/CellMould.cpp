/*
 * Measures the template cell once, at construction, so that a list can place its cells from a
 * fixed size. With no content or no template rectangle, both sizes stay 0.
 */
#include "deposit/CellMould.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"

namespace NetWork {

CellMould::CellMould(engine::RectTransform* contentRect, float space)
    : cellSpace(space), content(contentRect) {
    if (contentRect) cellTemp = contentRect->gameObject()->FindChild(kCellTempName);
    auto* tempRect = cellTemp ? cellTemp->GetComponent<engine::RectTransform>() : nullptr;
    if (!tempRect) {
        engine::Log::Error("CellMould: the content has no \"CellTemp\" rectangle; cells have no size");
        return;
    }
    const glm::vec4 rect = tempRect->rect();
    // z and w hold the rectangle's width and height.
    cellWidth = rect.z;
    cellHeight = rect.w;
}

}  // namespace NetWork
