/*
 * Clones a board template, fills one row per score line and returns the board together with a list
 * of row records. Each record pairs the avatar text with the Image it belongs to; no picture is
 * loaded here.
 */
#include "meta/ScoreBoardRows.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Text.h"

namespace Korvane::Dashvale {
namespace {

// A child that is missing or has no Text component is skipped silently, so the other labels of the
// row are still filled.
void SetLabel(engine::GameObject* row, const char* child, const std::string& text) {
    engine::GameObject* object = row->FindChild(child);
    engine::Text* label = object ? object->GetComponent<engine::Text>() : nullptr;
    if (!label) return;
    label->supportRichText = false;
    label->text = text;
}

}  // namespace

engine::GameObject* ScoreBoardRows::Build(const engine::GameObject& boardTemplate, engine::GameObject* parent,
                                          const std::vector<ScoreBoardAnswer::Line>& lines,
                                          glm::vec4 lineColor, std::vector<Row>& rows) {
    // Cleared before the early return, so a failed build never leaves the caller holding rows of
    // an earlier board.
    rows.clear();
    engine::GameObject* board = engine::GameObject::Instantiate(boardTemplate, parent);
    engine::GameObject* content = board->FindChild("Content");
    engine::GameObject* item = content ? content->FindChild("Item") : nullptr;
    if (!item) {
        engine::Log::Error("ScoreBoardRows: the board template has no Content/Item row");
        // The copy already hangs under parent, so it has to be removed on failure.
        engine::Object::Destroy(board);
        return nullptr;
    }
    item->SetActive(false);
    for (const ScoreBoardAnswer::Line& line : lines) {
        engine::GameObject* row = line.index == 0 ? item : engine::GameObject::Instantiate(*item, content);
        row->name = "Item";
        if (line.index % 2 == 1)
            if (auto* back = row->GetComponent<engine::Image>()) back->color = lineColor;
        SetLabel(row, "Name", line.name);
        SetLabel(row, "Score", line.score);
        SetLabel(row, "Index", std::to_string(line.index + 1));
        row->SetActive(true);
        engine::GameObject* avatar = row->FindChild("Avatar");
        rows.push_back(
            {line.index + 1, line.name, line.avatar, line.score,
             engine::Ref<engine::Image>(avatar ? avatar->GetComponent<engine::Image>() : nullptr)});
    }
    board->SetActive(true);
    return board;
}

}  // namespace Korvane::Dashvale
