#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIRenderer.h"

// A headless world on a 540 × 960 screen with the event system routing the pointer and the
// interface drawn (without GL) every frame, and
// helpers to build interface trees in canvas units (the 480 × 800 reference).
class UiFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Screen::width = 540;
        engine::Screen::height = 960;
        engine::Screen::dpi = 160.0f;
        engine::Input::Reset();
        world.AddSystem(&events);
        canvas = engine::GameObject::Create("Canvas")->AddComponent<engine::Canvas>();
    }
    void TearDown() override {
        engine::Time::timeScale = 1.0f;
        engine::Input::Reset();
        engine::Screen::width = 540;
        engine::Screen::height = 960;
    }

    // A child rectangle: bottom-left corner and size in canvas units of its parent.
    engine::RectTransform* Rect(const std::string& name, glm::vec2 min, glm::vec2 size,
                                engine::GameObject* parent = nullptr) {
        auto* go = engine::GameObject::Create(name, parent ? parent : canvas->gameObject());
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin = rt->anchorMax = glm::vec2(0.0f);
        rt->pivot = glm::vec2(0.0f);
        rt->anchoredPosition = min;
        rt->sizeDelta = size;
        return rt;
    }
    // Canvas units to screen pixels (the canvas scale at 540 × 960 is 1.125).
    glm::vec2 Px(glm::vec2 units) const { return units * canvas->scaleFactor(); }

    void Step() { world.Step(1.0f / 60.0f); }
    void Press(glm::vec2 units) {
        engine::Input::QueuePointerDown(Px(units));
        Step();
    }
    void MoveTo(glm::vec2 units) {
        engine::Input::QueuePointerMove(Px(units));
        Step();
    }
    void Release(glm::vec2 units) {
        engine::Input::QueuePointerUp(Px(units));
        Step();
    }
    void Tap(glm::vec2 units) {
        Press(units);
        Release(units);
    }

    // The system outlives the world, which calls it while it ends.
    engine::EventSystem events;
    engine::World world;
    // Draws every frame into a 2D renderer without a GL context: labels refresh, nothing shows.
    engine::UIRenderer drawing{world};
    engine::Canvas* canvas = nullptr;
};
