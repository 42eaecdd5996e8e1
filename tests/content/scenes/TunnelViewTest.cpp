#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "content/autopilot/Autopilot.h"
#include "content/autopilot/ContinueOffer.h"
#include "content/scenes/GameFixture.h"
#include "content/track/LayoutKind.h"
#include "content/track/TunnelRoof.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "meta/Modules.h"

namespace Korvane::Dashvale {
namespace {

using TunnelView = scenetest::GameFixture;

// Whether the straight line from the eye to the point crosses the box (slab test).
bool Crosses(glm::vec3 eye, glm::vec3 point, glm::vec3 centre, glm::vec3 half) {
    float from = 0.0f, to = 1.0f;
    for (int axis = 0; axis < 3; ++axis) {
        const float d = point[axis] - eye[axis];
        const float lo = centre[axis] - half[axis] - eye[axis], hi = centre[axis] + half[axis] - eye[axis];
        if (std::fabs(d) < 1e-6f) {
            if (lo > 0.0f || hi < 0.0f) return false;
            continue;
        }
        float a = lo / d, b = hi / d;
        if (a > b) std::swap(a, b);
        from = std::max(from, a), to = std::min(to, b);
        if (from > to) return false;
    }
    return true;
}

// Two minutes of autopilot through the themes' tunnels: the run camera follows high behind the
// runner, so a drawn roof between the camera and the runner would hide the runner for the whole
// tunnel. No frame has the runner's middle behind a shown roof, and a tunnel still ahead keeps
// its roof (the cut-away is only for the tunnel the runner is in).
TEST_F(TunnelView, TheRunnerInATunnelIsNeverHiddenByItsRoof) {
    LaunchToRun();
    if (HasFatalFailure()) return;
    Modules::totalSkis = 40;
    const float halfWidth = LayoutSizes::trackHalfWidth + 1.0f;
    Autopilot pilot;
    std::vector<TunnelRoof*> roofs;
    int inside = 0, hidden = 0, ahead = 0, aheadCut = 0;
    std::string first;
    for (float t = 0.0f; t < 120.0f; t += kDt) {
        if (!TakeContinue() && !Autopilot::RunOn()) break;
        pilot.BeforeFrame(kDt);
        Step();
        roofs.clear();
        // The track's segment pools are made in the loading scene and kept across loads.
        for (const engine::Scene* scene : {&host->world().activeScene(), &host->world().persistentScene()})
            for (const auto& root : scene->roots()) root->GetComponentsInChildren(roofs);
        const glm::vec3 eye = engine::Camera::main()->transform()->position();
        const glm::vec3 runner =
            Modules::mainCharacter->transform()->position() + glm::vec3(0.0f, 1.0f, 0.0f);
        for (TunnelRoof* roof : roofs) {
            const glm::vec3 c = roof->transform()->position();
            const bool shown = roof->GetComponent<engine::MeshRenderer>()->enabled();
            const bool under = std::fabs(runner.z - c.z) < roof->halfLength && runner.y < c.y;
            inside += under ? 1 : 0;
            if (runner.z < c.z - roof->halfLength - 2.0f && eye.z < c.z - roof->halfLength) {
                ++ahead;
                aheadCut += shown ? 0 : 1;
            }
            if (shown && Crosses(eye, runner, c, {halfWidth, roof->halfHeight, roof->halfLength}) &&
                hidden++ == 0)
                first = "at " + std::to_string(t) + " s, runner z " + std::to_string(runner.z) + ", roof " +
                        std::to_string(c.z - roof->halfLength) + ".." +
                        std::to_string(c.z + roof->halfLength);
        }
    }
    EXPECT_GT(inside, 30) << "the run went through a tunnel";
    EXPECT_GT(ahead, 30) << "tunnels were seen coming";
    EXPECT_EQ(hidden, 0) << "frames with the runner behind a drawn roof, the first " << first;
    EXPECT_EQ(aheadCut, 0) << "a tunnel ahead keeps its roof";
}

}  // namespace
}  // namespace Korvane::Dashvale
