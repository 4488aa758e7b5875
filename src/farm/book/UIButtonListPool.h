#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Transform.h"
#include "framework/pool/ObjectPool.h"

namespace MyGame::Farm {

class UICollectionItemButton;

/// The collection book's icon buttons, kept for reuse between showings. Buttons are made only when asked for, so
/// each one hears the click handlers that are subscribed by then.
class UIButtonListPool : public engine::Component {
public:
    static void Describe(engine::Type<UIButtonListPool>& type);

    // A tap on any button, with its content.
    engine::Event<const std::string&> OnButtonClicked;

    void InitPool();
    // A button from the pool, named after its content.
    engine::Ref<UICollectionItemButton> SpawnButton(const std::string& content);
    // Every active button back to the pool.
    void CleanUpList();
    const std::vector<engine::Ref<UICollectionItemButton>>& ActiveList() const { return _activeList; }

private:
    engine::Ref<UICollectionItemButton> CreateButton();
    void OnGetButton(engine::Ref<UICollectionItemButton>& button);
    void OnReleaseButton(engine::Ref<UICollectionItemButton>& button);

    engine::Asset<engine::Template> _buttonTemplate;
    engine::Ref<engine::Transform> _contentParent;
    int _defaultCapacity = 50;
    int _maxSize = 200;
    std::unique_ptr<JX::FromBrel::Utils::ObjectPool<engine::Ref<UICollectionItemButton>>> _buttonPool;
    std::vector<engine::Ref<UICollectionItemButton>> _activeList;
};

} // namespace MyGame::Farm
