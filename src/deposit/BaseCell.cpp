/*
 * Ties a list cell to one scene object and its optional rectangle. Construction with a null
 * transform leaves all three references empty, after which activeSelf reads false and setting it
 * does nothing.
 */
#include "deposit/BaseCell.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"

namespace NetWork {

BaseCell::BaseCell(engine::Transform* t) : transform(t) {
    if (!t) return;
    gameObject = t->gameObject();
    rectTransform = t->GetComponent<engine::RectTransform>();
    gameObject->SetActive(true);
}

bool BaseCell::activeSelf() const {
    return gameObject && gameObject->activeSelf();
}

void BaseCell::activeSelf(bool value) {
    if (!gameObject || gameObject->activeSelf() == value) return;
    gameObject->SetActive(value);
}

}  // namespace NetWork
