#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "meta/ScoreBoardAnswer.h"

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// Builds one score board from its template: a copy of the template under `parent`, whose child
// "Content" holds the row template "Item" (the row's own image, then "Avatar", "Name", "Score"
// and "Index"). The first line fills the template row itself, every other line a copy of it
// added under "Content"; rows of odd lines get `lineColor` as their background; "Index" is the
// line's place + 1, so an empty line keeps its number. Names are plain text: a name that holds
// colour tags is drawn as typed. A row template left without a line stays hidden.
class ScoreBoardRows {
  public:
    struct Row {
        int index = 0;  // as shown: line + 1
        std::string name, avatar, score;
        engine::Ref<engine::Image> picture;  // the row's "Avatar"
    };

    ScoreBoardRows() = delete;

    // The new board (active), or null when the template lacks "Content" or "Item".
    static engine::GameObject* Build(const engine::GameObject& boardTemplate, engine::GameObject* parent,
                                     const std::vector<ScoreBoardAnswer::Line>& lines, glm::vec4 lineColor,
                                     std::vector<Row>& rows);
};

}  // namespace Korvane::Dashvale
