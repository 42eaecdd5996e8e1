/*
 * Shows one upgrade row from the level held in Modules: codeItem picks the level field, and both
 * the price and the bar are worked out from it. Nothing is cached, so LoadDataNow has to run again
 * after a level changes. Level and SaveLevel map the same codes in separate switches, which must
 * be kept in step.
 */
#include "meta/UpgradesController.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

UpgradesController::UpgradesController() {
    RegisterMethod("LoadDataNow", &UpgradesController::LoadDataNow);
}

// Level 0 costs 250 × 2 = 500 and level 9 costs 250 × 1024 = 256000, the default maxCost, where
// the price then stays. Negative levels count as 0.
int UpgradesController::PriceForLevel(int level, float maxCost) {
    // Worked out in doubles: past level 30 the power of two no longer fits an int.
    const double price = 250.0 * std::pow(2.0, std::max(level, 0) + 1);
    return static_cast<int>(std::min(price, static_cast<double>(maxCost)));
}

// The pointer leads to the shared field itself, so a write through it changes the level at once;
// saving is a separate call to SaveLevel.
int* UpgradesController::Level(int codeItem) {
    switch (codeItem) {
        case 0:
            return &Modules::levelUpgradeRocket;
        case 1:
            return &Modules::levelUpgradePower;
        case 2:
            return &Modules::levelUpgradeMagnet;
        case 3:
            return &Modules::levelUpgradeXPoint;
        case 4:
            return &Modules::levelUpgradeCable;
        case 5:
            return &Modules::levelUpgradeSkis;
        default:
            return nullptr;
    }
}

void UpgradesController::SaveLevel(int codeItem) {
    switch (codeItem) {
        case 0:
            Modules::SaveLevelRocket();
            break;
        case 1:
            Modules::SaveLevelPower();
            break;
        case 2:
            Modules::SaveLevelMagnet();
            break;
        case 3:
            Modules::SaveLevelXPoint();
            break;
        case 4:
            Modules::SaveLevelCable();
            break;
        case 5:
            Modules::SaveLevelSkis();
            break;
        default:
            break;
    }
}

int UpgradesController::Price() const {
    const int* level = Level(codeItem);
    // An unknown code is priced like level 0.
    return PriceForLevel(level ? *level : 0, maxCost);
}

void UpgradesController::LoadDataNow() {
    if (engine::Text* cost = textCost.get()) cost->text = std::to_string(Price());
    if (engine::Image* bar = progressBox.get()) {
        const int* level = Level(codeItem);
        // At least 1, so the division below cannot be by zero. Level 3 of 6 fills the bar to 0.5,
        // and a level above the maximum is clamped to 1.
        const int max = std::max(Modules::maxLevelItem, 1);
        bar->fillAmount =
            std::clamp(static_cast<float>(level ? *level : 0) / static_cast<float>(max), 0.0f, 1.0f);
    }
}

void UpgradesController::Start() {
    if (engine::Text* note = textNote.get()) note->gameObject()->SetActive(false);
    LoadDataNow();
}

}  // namespace Korvane::Dashvale
