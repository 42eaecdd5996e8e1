#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

class MessageListLanguage;

// The language picker dialog of the main scene: a grid of two columns, one entry per language
// (flag and name), copied from the hidden template "Item".
class LanguagePicker {
  public:
    LanguagePicker() = delete;

    static constexpr float kItemWidth = 196.0f;
    static constexpr float kItemHeight = 72.0f;

    static MessageListLanguage* Build(engine::GameObject* dialogLayer);

  private:
    static engine::GameObject* Template(engine::GameObject* content);
};

}  // namespace Korvane::Dashvale
