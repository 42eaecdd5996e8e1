#pragma once

namespace engine {
class GameObject;
}

namespace Korvane::Dashvale {

// What every dialog of the meta-game does the same way: it stays in the scene, opening shows
// it and sets "TriOpen", closing sets "TriClose" (the closing clip hides it; without an
// animator it is hidden at once), and the back key belongs to the dialog in front.
class DialogBox {
  public:
    DialogBox() = delete;

    static void Open(engine::GameObject& dialog);
    static void Close(engine::GameObject& dialog);
    static void Hide(engine::GameObject* dialog);
    static bool IsShown(const engine::GameObject* dialog);
    // Shown, and no dialog drawn after it (a later sibling) is shown.
    static bool IsInFront(const engine::GameObject& dialog);
    // The platform back key went down this frame while `dialog` is the one in front.
    static bool BackPressed(const engine::GameObject& dialog);
    static void ButtonSound();
};

}  // namespace Korvane::Dashvale
