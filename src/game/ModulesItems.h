#pragma once
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "game/TypeItems.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace Korvane::Dashvale {

// The power-up operations of the shared game state. Modules sits in meta and cannot see the
// run's classes, so these live beside the run and read and write Modules' fields.
class ModulesItems {
  public:
    ModulesItems() = delete;

    // Timer-panel icons: 0 hoverboard, 1 super sneakers, 2 magnet, 3 jetpack, 4 multiplier,
    // 5 hoverbike.
    static inline std::vector<engine::Sprite> listIconItem;
    // The timer panel's template (kept hidden outside containMesItems, which the run reset
    // empties): a PanelShowUseItem with the children "Icon", "RunTime" and "Number".
    static inline engine::Ref<engine::GameObject> panelShowUseItem;

    // The duration window (minimum, maximum seconds) after the upgrade level.
    static glm::vec2 GetTimeItemUse(TypeItems codeItem);
    // Shows the timer panel of a power-up, or restarts the one already shown.
    static void SetPanelShowItem(TypeItems codeItem, const engine::Sprite& icon);
    // Attaches a copy of `itemAdd` at the bone its SetupItemBody for `codeBody` names, named
    // `nameItem`; null when the template, its entry for the body or the bone is missing.
    static engine::GameObject* SetModelUseItem(engine::Transform* tran, const std::string& codeBody,
                                               engine::GameObject* itemAdd, const std::string& nameItem,
                                               bool autoScale);
    // Removes it: a model made by SetModelUseItem stays on its bone, switched off, for the next
    // attachment of the same template; others are destroyed.
    static void RemoveModelUseItem(engine::Transform* tran, const std::string& nameItem);
    // Made ahead, outside the run (the menu): one switched-off model of `itemAdd` on its bone and
    // `panels` closed timer panels, so that no power-up start in the run makes anything new.
    static void PrepareModelUseItem(engine::Transform* tran, const std::string& codeBody,
                                    engine::GameObject* itemAdd, const std::string& nameItem);
    static void PreparePanels(int panels);
    static engine::GameObject* HideModelUseItem(engine::Transform* tran, const std::string& nameItem);
    // Depth-first in child order, a matching child before its own children; first match wins.
    static engine::GameObject* FindDeep(engine::Transform* tran, const std::string& name);
    static void SetAllowHoverbike(bool valueSet);
    // A "+N" by `parent` for `timeDestroy` seconds, then hidden; it stays under `parent` for the
    // next one.
    static void ShowPanelEffectAddPoint(int pointAdd, glm::vec3 location, engine::GameObject* parent,
                                        float timeDestroy);
    // One hidden "+N" made under `parent` ahead (on the menu), unless one is there.
    static void PrepareEffectAddPoint(engine::GameObject* parent);

  private:
    static engine::GameObject* IdleEffectAddPoint(engine::GameObject& parent);
};

}  // namespace Korvane::Dashvale
