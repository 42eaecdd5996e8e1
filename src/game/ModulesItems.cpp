#include "game/ModulesItems.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/DisableMe.h"
#include "game/ItemAddHero.h"
#include "game/PanelShowUseItem.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

// A template without a PanelShowUseItem counts as missing, which is why SetPanelShowItem can use
// that component of the copy without a null check.
engine::GameObject* PanelTemplate() {
    engine::GameObject* found = ModulesItems::panelShowUseItem.get();
    return found && found->GetComponent<PanelShowUseItem>() ? found : nullptr;
}

// Panels marked for destruction or already gone are skipped, so a closing panel is neither
// restarted by PanelOf nor keeps its slot taken in FreeSlot.
template <class Visit>
void ForEachPanel(Visit visit) {
    engine::GameObject* holder = Modules::containMesItems.get();
    if (!holder) return;
    for (const auto& child : holder->children())
        if (auto* panel = child->GetComponent<PanelShowUseItem>();
            panel && !child->IsMarkedForDestroy() && !panel->Gone())
            visit(*panel);
}

PanelShowUseItem* PanelOf(TypeItems codeItem) {
    PanelShowUseItem* found = nullptr;
    ForEachPanel([&](PanelShowUseItem& panel) {
        // The visit cannot stop the loop early, so the test on `found` is what keeps the first
        // match.
        if (!found && panel.codeItemNow == codeItem) found = &panel;
    });
    return found;
}

// The lowest free slot, whether item buttons show or not: the buttons have their own column at
// the right edge, so the timers fill both of theirs row by row and four of them (the most that
// run at once) stay in two rows, clear of the panels above. The slots in use are marked in a
// word (a power-up start asks for no memory); slots past it are looked up panel by panel.
int FreeSlot() {
    uint64_t used = 0;
    ForEachPanel([&](PanelShowUseItem& panel) {
        if (panel.numberSlot >= 0 && panel.numberSlot < 64) used |= uint64_t{1} << panel.numberSlot;
    });
    auto taken = [&](int slot) {
        if (slot < 64) return ((used >> slot) & 1u) != 0;
        bool found = false;
        ForEachPanel([&](PanelShowUseItem& panel) { found = found || panel.numberSlot == slot; });
        return found;
    };
    for (int slot = 0;; ++slot)
        if (!taken(slot)) return slot;
}

void Open(engine::GameObject& panel) {
    if (auto* animator = panel.GetComponent<engine::Animator>()) {
        // A trigger left over from an earlier close could otherwise still fire and shut the panel
        // that is being opened.
        animator->ResetTrigger("TriOpen");
        animator->ResetTrigger("TriClose");
        animator->SetTrigger("TriOpen");
    }
}

void Fill(engine::GameObject& panel, TypeItems codeItem, const engine::Sprite& icon) {
    if (engine::GameObject* child = panel.FindChild("Icon"))
        if (auto* image = child->GetComponent<engine::Image>()) image->sprite = icon;
    if (engine::GameObject* child = panel.FindChild("RunTime"))
        if (auto* image = child->GetComponent<engine::Image>()) image->fillAmount = 1.0f;
    // Only the hoverboard shows a count, one less than totalSkis: with 5 owned the panel reads 4.
    // The other power-ups get an empty text, which also clears whatever the template held.
    if (engine::GameObject* child = panel.FindChild("Number"))
        if (auto* text = child->GetComponent<engine::Text>())
            text->text =
                codeItem == TypeItems::hoverboard ? std::to_string(Modules::totalSkis - 1) : std::string();
}

// A removed model stays on its bone, switched off, under its name with this ending, for the
// next power-up of its kind: a power-up's start makes nothing new after the first of its kind.
constexpr std::string_view kSpare = "~spare";

engine::GameObject* SpareModel(engine::GameObject& bone, const engine::GameObject& itemAdd,
                               const std::string& nameItem) {
    for (const auto& child : bone.children()) {
        const auto* setup = child->GetComponent<ItemAddHero>();
        if (setup && setup->madeFrom == &itemAdd && !child->activeSelf() && !child->IsMarkedForDestroy() &&
            child->name.size() == nameItem.size() + kSpare.size() && child->name.starts_with(nameItem) &&
            child->name.ends_with(kSpare))
            return child.get();
    }
    return nullptr;
}

// A timer panel that closed, kept switched off under the panel holder for the next power-up.
PanelShowUseItem* SparePanel() {
    engine::GameObject* holder = Modules::containMesItems.get();
    if (!holder) return nullptr;
    for (const auto& child : holder->children())
        if (auto* panel = child->GetComponent<PanelShowUseItem>();
            panel && panel->Gone() && !child->activeSelf() && !child->IsMarkedForDestroy())
            return panel;
    return nullptr;
}

// The start node itself is not tested, only what lies below it. Inactive objects are found too.
engine::GameObject* FindIn(engine::GameObject& node, const std::string& name) {
    for (const auto& child : node.children()) {
        if (child->name == name) return child.get();
        if (engine::GameObject* deeper = FindIn(*child, name)) return deeper;
    }
    return nullptr;
}

}  // namespace

glm::vec2 ModulesItems::GetTimeItemUse(TypeItems codeItem) {
    // The hoverboard has no case of its own: its values are the starting ones, and they also serve
    // a type the switch does not list.
    glm::vec2 base = Modules::timeUseSkis;
    int level = Modules::levelUpgradeSkis;
    switch (codeItem) {
        case TypeItems::sneaker:
            base = Modules::timeUsePower, level = Modules::levelUpgradePower;
            break;
        case TypeItems::magnet:
            base = Modules::timeUseMagnet, level = Modules::levelUpgradeMagnet;
            break;
        case TypeItems::jetpack:
            base = Modules::timeUseRocket, level = Modules::levelUpgradeRocket;
            break;
        case TypeItems::xpoint:
            base = Modules::timeUseXPoint, level = Modules::levelUpgradeXPoint;
            break;
        case TypeItems::hoverbike:
            base = Modules::timeUseCable, level = Modules::levelUpgradeCable;
            break;
        default:
            break;
    }
    // The same bonus goes on both ends, so the window moves but keeps its width: (10, 15) at level
    // 3 with 2 seconds per level becomes (16, 21).
    return base + glm::vec2(Modules::timeAddPerLevel * static_cast<float>(level));
}

void ModulesItems::SetPanelShowItem(TypeItems codeItem, const engine::Sprite& icon) {
    if (PanelShowUseItem* shown = PanelOf(codeItem)) {
        Open(*shown->gameObject());
        shown->ResetTime(GetTimeItemUse(codeItem));
        return;
    }
    engine::GameObject* prefab = PanelTemplate();
    if (!prefab || !Modules::containMesItems) {
        engine::Log::Warning("power-ups: no timer panel template; the power-up runs without a panel");
        return;
    }
    const int slot = FreeSlot();
    PanelShowUseItem* spare = SparePanel();
    if (spare) spare->Reuse();
    engine::GameObject* panel =
        spare ? spare->gameObject()
              : engine::GameObject::Instantiate(*prefab, Modules::containMesItems.get());
    panel->name.assign("Panel").append(TypeItemsName(codeItem));
    auto* timer = panel->GetComponent<PanelShowUseItem>();
    timer->numberSlot = slot;
    timer->codeItemNow = codeItem;
    timer->PlaceInSlot();
    timer->ResetTime(GetTimeItemUse(codeItem));
    Fill(*panel, codeItem, icon);
    panel->SetActive(true);
    Open(*panel);
}

engine::GameObject* ModulesItems::FindDeep(engine::Transform* tran, const std::string& name) {
    if (!tran || name.empty()) return nullptr;
    return FindIn(*tran->gameObject(), name);
}

engine::GameObject* ModulesItems::SetModelUseItem(engine::Transform* tran, const std::string& codeBody,
                                                  engine::GameObject* itemAdd, const std::string& nameItem,
                                                  bool autoScale) {
    if (!tran || !itemAdd) return nullptr;
    const auto* setup = itemAdd->GetComponent<ItemAddHero>();
    const SetupItemBody* entry = setup ? setup->Find(codeBody) : nullptr;
    if (!entry) {
        engine::Log::Warning("power-ups: '" + itemAdd->name + "' has no place on body " + codeBody);
        return nullptr;
    }
    engine::GameObject* bone = FindDeep(tran, entry->nameBoneAdd);
    if (!bone) {
        engine::Log::Warning("power-ups: no bone '" + entry->nameBoneAdd + "' for " + nameItem);
        return nullptr;
    }
    engine::GameObject* model = SpareModel(*bone, *itemAdd, nameItem);
    if (!model) {
        model = engine::GameObject::Instantiate(*itemAdd, bone);
        model->GetComponent<ItemAddHero>()->madeFrom = itemAdd;
    }
    model->name = nameItem;
    engine::Transform* t = model->transform();
    t->SetLocalPosition(entry->localPoint);
    t->SetLocalEulerAngles(entry->localAngle);
    if (autoScale) t->SetLocalScale(entry->localScale);
    model->SetActive(true);
    return model;
}

void ModulesItems::RemoveModelUseItem(engine::Transform* tran, const std::string& nameItem) {
    // A model of that name can be there twice for a frame (removed and attached again), so
    // the ones already going are skipped.
    while (engine::GameObject* model = FindDeep(tran, nameItem)) {
        const auto* setup = model->GetComponent<ItemAddHero>();
        if (setup && setup->madeFrom) {
            model->name.append(kSpare);
            model->SetActive(false);
        } else {
            model->name += "~";
            engine::Object::Destroy(model);
        }
    }
}

void ModulesItems::PrepareModelUseItem(engine::Transform* tran, const std::string& codeBody,
                                       engine::GameObject* itemAdd, const std::string& nameItem) {
    // A template in view would put its copy in view: only hidden ones are copied ahead.
    if (!tran || !itemAdd || itemAdd->activeInHierarchy()) return;
    const auto* setup = itemAdd->GetComponent<ItemAddHero>();
    const SetupItemBody* entry = setup ? setup->Find(codeBody) : nullptr;
    engine::GameObject* bone = entry ? FindDeep(tran, entry->nameBoneAdd) : nullptr;
    if (!bone || SpareModel(*bone, *itemAdd, nameItem)) return;
    // Copied switched off, so the copy wakes nothing until a power-up switches it on.
    const bool shown = itemAdd->activeSelf();
    itemAdd->SetActive(false);
    engine::GameObject* model = engine::GameObject::Instantiate(*itemAdd, bone);
    itemAdd->SetActive(shown);
    model->GetComponent<ItemAddHero>()->madeFrom = itemAdd;
    model->name = nameItem + std::string(kSpare);
}

void ModulesItems::PreparePanels(int panels) {
    engine::GameObject* prefab = PanelTemplate();
    engine::GameObject* holder = Modules::containMesItems.get();
    if (!prefab || !holder || prefab->activeInHierarchy()) return;
    int spare = 0;
    for (const auto& child : holder->children())
        if (auto* panel = child->GetComponent<PanelShowUseItem>();
            panel && panel->Gone() && !child->activeSelf() && !child->IsMarkedForDestroy())
            ++spare;
    const bool shown = prefab->activeSelf();
    prefab->SetActive(false);
    for (; spare < panels; ++spare) {
        engine::GameObject* panel = engine::GameObject::Instantiate(*prefab, holder);
        panel->GetComponent<PanelShowUseItem>()->MakeSpare();
        // The hoverboards' count, laid out now for up to three digits: a panel opened in the run
        // makes nothing.
        if (engine::GameObject* number = panel->FindChild("Number"))
            if (auto* text = number->GetComponent<engine::Text>()) text->Prepare({"8", "88", "888"});
    }
    prefab->SetActive(shown);
}

// The model stays attached, and FindDeep still finds it while hidden, so the returned pointer can
// be used to show it again. Null when there is no such model.
engine::GameObject* ModulesItems::HideModelUseItem(engine::Transform* tran, const std::string& nameItem) {
    engine::GameObject* model = FindDeep(tran, nameItem);
    if (model) model->SetActive(false);
    return model;
}

// The lock follows the value even when it does not change: a button made while the hoverbike
// was already barred has to show it too.
void ModulesItems::SetAllowHoverbike(bool valueSet) {
    Modules::allowUseHoverbike = valueSet;
    engine::GameObject* buttons = Modules::containButtonBuy.get();
    engine::GameObject* button = buttons ? buttons->FindChild("headStart") : nullptr;
    if (engine::GameObject* lock = button ? button->FindChild("IconLock") : nullptr)
        lock->SetActive(!valueSet);
}

// A "+N" hides itself when its time is up and waits under its parent for the next one (a
// DisableMe marks the copies made here): a reward in the middle of a run makes nothing once one
// was shown there, or prepared.
engine::GameObject* ModulesItems::IdleEffectAddPoint(engine::GameObject& parent) {
    engine::GameObject* prefab = Modules::panelEffectAddPoint.get();
    if (!prefab) return nullptr;
    for (const auto& child : parent.children())
        if (child.get() != prefab && !child->activeSelf() && !child->IsMarkedForDestroy() &&
            child->name == prefab->name && child->GetComponent<DisableMe>())
            return child.get();
    engine::GameObject* effect = engine::GameObject::Instantiate(*prefab, &parent);
    effect->SetActive(false);
    effect->AddComponent<DisableMe>();
    if (engine::GameObject* child = effect->FindChild("TextXPoint"))
        if (auto* text = child->GetComponent<engine::Text>()) text->Prepare({"+8", "+88", "+888"});
    return effect;
}

void ModulesItems::PrepareEffectAddPoint(engine::GameObject* parent) {
    if (!parent) return;
    for (const auto& child : parent->children())
        if (child->GetComponent<DisableMe>() && child->name == Modules::panelEffectAddPoint->name) return;
    IdleEffectAddPoint(*parent);
}

void ModulesItems::ShowPanelEffectAddPoint(int pointAdd, glm::vec3 location, engine::GameObject* parent,
                                           float timeDestroy) {
    if (!Modules::panelEffectAddPoint || !parent) return;
    engine::GameObject* effect = IdleEffectAddPoint(*parent);
    if (auto* rect = effect->GetComponent<engine::RectTransform>())
        rect->anchoredPosition = glm::vec2(location);
    else
        effect->transform()->SetLocalPosition(location);
    if (engine::GameObject* child = effect->FindChild("TextXPoint"))
        if (auto* text = child->GetComponent<engine::Text>()) text->text = "+" + std::to_string(pointAdd);
    effect->SetActive(true);
    auto* hide = effect->GetComponent<DisableMe>();
    hide->CancelInvoke();
    hide->Invoke("DisableObjects", timeDestroy);
}

}  // namespace Korvane::Dashvale
