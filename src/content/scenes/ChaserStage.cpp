/*
 * Assembles the chaser under an "Enemy" root: the model goes below it, the EnemyController on it.
 */
#include "content/scenes/ChaserStage.h"

#include "content/models/CharacterBuilder.h"
#include "content/scenes/SceneRoots.h"
#include "engine/anim/AnimationPlayer.h"
#include "engine/core/GameObject.h"
#include "game/EnemyController.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {

EnemyController* ChaserStage::Build(SceneRoots& roots) {
    engine::GameObject* root = roots.Add("Enemy");
    ClipSpeeds speeds;
    // Both clip speeds are copied from Modules at this moment, so they must be set there before
    // Build runs.
    speeds.moreSpeedAni = Modules::moreSpeedAni;
    speeds.maxSpeedAni = Modules::maxSpeedAni;
    engine::GameObject* model = CharacterBuilder::BuildChaser(speeds, root);
    auto* chaser = root->AddComponent<EnemyController>();
    chaser->pointZNear = kPointZNear;
    chaser->pointZFar = kPointZFar;
    chaser->pointX = 0.0f;
    // Without a model the controller is still returned, but aniEnemy is not assigned here.
    if (model) chaser->aniEnemy = model->GetComponent<engine::AnimationPlayer>();
    return chaser;
}

}  // namespace Korvane::Dashvale
