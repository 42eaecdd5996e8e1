/*
 * Shows and hides named blocking cells copied from one inactive template. Show gets a cell through
 * CellFor, which returns the live one for that name or has MakeCell copy a new one, then sets its
 * order and label. usedCells finds a cell by name, while cells is the list HasOpenedUI searches;
 * both refer to the same scene objects. Hide switches a cell off and keeps it for the next Show.
 */
#include "deposit/WaittingUI.h"

#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace NetWork {

void WaittingUI::_OnCreated() {
    cells.clear();
    usedCells.clear();
    cellTemp = gameObject()->FindChild(kCellTempName);
    if (cellTemp)
        cellTemp->SetActive(false);
    else
        engine::Log::Error(
            "WaittingUI: the indicator has no \"CellTemp\" child; no waiting cell can be shown");
    // From here on the transports reach this object through WaittingIndicator; OnDestroy withdraws
    // it again before the base class cleans up.
    WaittingIndicator::Install(this);
}

void WaittingUI::OnDestroy() {
    WaittingIndicator::Uninstall(this);
    SceneSingleton<WaittingUI>::OnDestroy();
}

void WaittingUI::Show(const std::string& name, engine::GameObject* parent, const std::string& description) {
    const Cell* cell = CellFor(name, parent);
    if (!cell) return;
    engine::GameObject* object = cell->gameObject.get();
    object->SetActive(true);
    // Content added to the parent after the cell was made must not cover the blocker.
    object->SetSiblingIndex(std::numeric_limits<int>::max());
    engine::Text* label = cell->text_desc.get();
    if (!label) return;
    // A reused cell still holds the text of its last Show, so an empty description hides the label
    // instead of leaving old words visible.
    label->gameObject()->SetActive(!description.empty());
    if (!description.empty()) label->text = description;
}

void WaittingUI::Show(engine::GameObject* parent, const std::string& description) {
    // There is no Hide by parent: to close this cell, pass Hide the name chosen here.
    Show(parent ? parent->name : gameObject()->name, parent, description);
}

void WaittingUI::Hide(const std::string& name) {
    auto it = usedCells.find(name);
    // An unknown name or a destroyed cell is ignored, so Hide may be called without a matching
    // Show.
    if (it == usedCells.end() || !it->second.gameObject) return;
    it->second.gameObject->SetActive(false);
}

bool WaittingUI::HasOpenedUI() const {
    return std::any_of(cells.begin(), cells.end(),
                       [](const Cell& cell) { return cell.gameObject && cell.gameObject->activeSelf(); });
}

// A cell whose parent (or the cell itself) was destroyed is made again under this call's parent.
const WaittingUI::Cell* WaittingUI::CellFor(const std::string& name, engine::GameObject* parent) {
    auto it = usedCells.find(name);
    // The entry can outlive its scene object, so finding the name is not enough; the Ref must
    // still be alive.
    if (it != usedCells.end() && it->second.gameObject) return &it->second;
    if (!cellTemp) return nullptr;
    ForgetDestroyedCells();
    Cell cell = MakeCell(parent ? parent : gameObject());
    cells.push_back(cell);
    // Overwrites the entry of a destroyed cell. The pointer leads into the map, whose elements do
    // not move when others are added, so it outlasts growth of the cells vector.
    return &(usedCells[name] = std::move(cell));
}

WaittingUI::Cell WaittingUI::MakeCell(engine::GameObject* parent) {
    engine::GameObject* copy = engine::GameObject::Instantiate(*cellTemp, parent);
    copy->name = kCellNamePrefix + parent->name;
    // The template was switched off in _OnCreated, so its copy is switched on explicitly.
    copy->SetActive(true);
    Cell cell;
    cell.gameObject = copy;
    cell.rectTransform = copy->GetComponent<engine::RectTransform>();
    engine::GameObject* label = copy->FindChild(kLabelPath);
    cell.text_desc = label ? label->GetComponent<engine::Text>() : nullptr;
    return cell;
}

// Only gone cells are dropped, so the list cannot grow with every parent that comes and goes.
void WaittingUI::ForgetDestroyedCells() {
    std::erase_if(cells, [](const Cell& cell) { return !cell.gameObject; });
}

}  // namespace NetWork
