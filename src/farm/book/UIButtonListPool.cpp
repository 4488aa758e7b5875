/*
 * Reuses icon buttons between fillings of a list. InitPool must run before the first spawn;
 * SpawnButton then takes a free button or makes one, while the pool's hooks parent it, switch it
 * on or off and track which buttons are active. Button taps are forwarded to a single event on the
 * pool, and CleanUpList hands the active buttons back.
 */
#include "farm/book/UIButtonListPool.h"

#include "engine/assets/Template.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/reflect/Registry.h"
#include "farm/book/UICollectionItemButton.h"
#include "framework/pool/CollectionPools.h"

namespace MyGame::Farm {

using ButtonRef = engine::Ref<UICollectionItemButton>;

void UIButtonListPool::Describe(engine::Type<UIButtonListPool>& type) {
    type.Field("_buttonTemplate", &UIButtonListPool::_buttonTemplate)
        .Field("_contentParent", &UIButtonListPool::_contentParent)
        .Field("_defaultCapacity", &UIButtonListPool::_defaultCapacity)
        .Field("_maxSize", &UIButtonListPool::_maxSize);
}

// The hooks capture this component, which owns the pool. The capacity and size limit are handed
// over here, so they must be set before the call.
void UIButtonListPool::InitPool() {
    // The pool makes a button only when one is asked for and none is free, never ahead.
    _buttonPool = std::make_unique<JX::FromBrel::Utils::ObjectPool<ButtonRef>>(
        [this] { return CreateButton(); }, [this](ButtonRef& button) { OnGetButton(button); },
        [this](ButtonRef& button) { OnReleaseButton(button); }, nullptr, true, _defaultCapacity, _maxSize);
}

ButtonRef UIButtonListPool::CreateButton() {
    engine::Entity& made = engine::Instantiate(*_buttonTemplate, &_contentParent->GetEntity());
    ButtonRef button = made.GetComponent<UICollectionItemButton>();
    if (!button) {
        // Destroyed before the throw, so a template without the component leaves no stray entity
        // under the content parent.
        engine::Runtime::Destroy(made);
        throw engine::ContentError("\"" + _buttonTemplate.Path() + "\" has no UICollectionItemButton");
    }
    // The button passes its taps to whoever listens to the pool by now.
    button->OnClick.Add(this, [this](const std::string& content) { OnButtonClicked.Raise(content); });
    return button;
}

void UIButtonListPool::OnGetButton(ButtonRef& button) {
    button->GetTransform().SetParent(_contentParent.Get(), false);
    button->GetEntity().SetActive(true);
    // Appended on each get, so ActiveList keeps the order in which buttons were spawned.
    _activeList.push_back(button);
}

void UIButtonListPool::OnReleaseButton(ButtonRef& button) {
    std::erase(_activeList, button);
    button->Reset();
    button->GetEntity().SetActive(false);
}

ButtonRef UIButtonListPool::SpawnButton(const std::string& content) {
    ButtonRef button = _buttonPool->Get();
    button->GetEntity().SetName(content);
    return button;
}

void UIButtonListPool::CleanUpList() {
    std::vector<ButtonRef> released = JX::FromBrel::Utils::ListPool<ButtonRef>::Get();
    // Works on a copy, because each release erases its button from _activeList through
    // OnReleaseButton and would upset a loop over the list itself.
    released.assign(_activeList.begin(), _activeList.end());
    for (ButtonRef& button : released)
        // A button destroyed with its page is not the pool's any more.
        if (button) _buttonPool->Release(button);
    JX::FromBrel::Utils::ListPool<ButtonRef>::Release(released);
    // Drops the references the loop skipped: of three buttons with one destroyed, two leave the
    // list through their release and the dead one is removed here.
    _activeList.clear();
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UIButtonListPool)
