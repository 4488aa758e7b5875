/*
 * Shows many pieces with few icons: the listed pieces get a holder each, and an icon is lent to a
 * holder while it lies between the left and right markers. Scroll events drive the walk that lends
 * icons and takes them back, and returned ones wait in a free list for the next holder. Holders
 * must be created before a walk or a category change has something to act on. A category change
 * switches existing holders on or off and scrolls back to the start.
 */
#include "house_designer/ui/MyScrollPool.h"

#include <stdexcept>

#include "engine/async/Routine.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Type.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollRect.h"
#include "farm/inventory/InventoryManager.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/ui/FurnitureIcon.h"
#include "house_designer/ui/FurnitureIconHolder.h"
#include "house_designer/ui/FurnitureIconLut.h"
#include "house_designer/ui/FurnitureList.h"
#include "house_designer/ui/HouseDesignerUI.h"
#include "scene/kernel/GameLogger.h"

namespace QV::Brel::Kivo::HouseDesigner {

using QV::Brel::Core::GameLogger;

void MyScrollPool::Describe(engine::Type<MyScrollPool>& type) {
    type.Base<engine::Component>()
        .Field("_left", &MyScrollPool::_left)
        .Field("_right", &MyScrollPool::_right)
        .Field("_scrollRect", &MyScrollPool::_scrollRect)
        .Field("_contentParent", &MyScrollPool::_contentParent)
        .Field("_freePool", &MyScrollPool::_freePool)
        .Field("_gridLayoutGroup", &MyScrollPool::_gridLayoutGroup);
}

void MyScrollPool::OnEnable() {
    if (engine::ScrollRect* scroll = _scrollRect.Get())
        scroll->OnValueChanged.Add(this, &MyScrollPool::OnScrollChanged);
}

void MyScrollPool::OnDisable() {
    if (engine::ScrollRect* scroll = _scrollRect.Get())
        scroll->OnValueChanged.Remove(this, &MyScrollPool::OnScrollChanged);
}

void MyScrollPool::Link(TriggerHandler handler) {
    // The holders look the handler up when a gesture comes, so it may be linked before or after
    // they are created.
    OnTriggered = std::move(handler);
}

void MyScrollPool::CreateAllHolders() {
    const engine::Asset<engine::Template>& holderTemplate = FurnitureIconLut::Instance().FurnitureIconHolder();
    engine::Entity* parent = _contentParent ? &_contentParent->GetEntity() : &GetEntity();
    // The entries follow the category current at this moment, and ChangeCategory adds no holders,
    // so pieces left out here have none later; creating under SelectAll covers every category.
    for (const FurnitureListEntry& entry : FurnitureList::GetFurnitureListData()) {
        engine::Entity& entity = engine::Instantiate(*holderTemplate, parent);
        engine::Ref<FurnitureIconHolder> holder = entity.GetComponent<FurnitureIconHolder>();
        if (!holder) continue;
        holder->Config(entry.Reference, _scrollRect, [self = engine::Ref<MyScrollPool>(this)](const TriggerAction& a) {
            if (self && self->OnTriggered) self->OnTriggered(a);
        });
        _holders.push_back(holder);
    }
}

void MyScrollPool::ChangeCategory(const std::string&) {
    // The parameter is ignored in favour of the shared current category, so that must be set
    // before the call.
    const bool selectAll = HouseDesignerUI::CurrentCategory == HouseDesignerDatabase::SelectAll;
    for (const engine::Ref<FurnitureIconHolder>& holder : _holders) {
        if (!holder) continue;
        const FurnitureReference& row = holder->Reference();
        const MyGame::Farm::Data::InventoryData* owned =
            MyGame::Inventory::InventoryManager::GetInventoryData(row.ResourcePath);
        const bool available = owned && owned->AvailableCount > 0;
        holder->SetActive(available && (selectAll || row.Category == HouseDesignerUI::CurrentCategory));
    }
    if (engine::ScrollRect* scroll = _scrollRect.Get()) {
        engine::Vector2 position = scroll->NormalizedPosition();
        position.x = 0.0f;
        scroll->SetNormalizedPosition(position);
    }
}

void MyScrollPool::OnScrollChanged(engine::Vector2) {
    // The first scroll event schedules the flag through a zero-delay call, and events before it is
    // set do nothing more; those after it walk the holders.
    if (!_shouldUpdate) {
        if (_updateScheduled) return;
        _updateScheduled = true;
        engine::Invoke(*this, 0.0f, [self = engine::Ref<MyScrollPool>(this)] {
            if (self) self->_shouldUpdate = true;
        });
        return;
    }
    WalkHolders();
}

void MyScrollPool::WalkHolders() {
    if (!_left || !_right) return;
    const float left = _left->Position().x, right = _right->Position().x;
    for (const engine::Ref<FurnitureIconHolder>& holder : _holders) {
        if (!holder) continue;
        const float x = holder->GetTransform().Position().x;
        if (holder->IsVisible()) {
            // Icons are taken back later than they are lent: with markers at 0 and 1000 and a
            // threshold of, say, 50, a holder gains its icon at 10 but keeps it until it reaches
            // -50. This stops small movements at the edge from swapping an icon back and forth.
            if (!(x > left - VisibleThreshold && x < right + VisibleThreshold))
                if (engine::Ref<FurnitureIcon> icon = holder->SetInvisible()) ReleaseIcon(*icon);
        } else if (x > left && x < right) {
            if (engine::Ref<FurnitureIcon> icon = GetIcon()) holder->SetVisible(*icon);
        }
    }
}

engine::Ref<FurnitureIcon> MyScrollPool::GetIcon() {
    // Icons can be destroyed while they wait, so dead references are dropped until a live one
    // turns up.
    while (!_freeIcons.empty()) {
        engine::Ref<FurnitureIcon> icon = _freeIcons.back();
        _freeIcons.pop_back();
        if (icon) return icon;
    }
    const engine::Asset<engine::Template>& iconTemplate = FurnitureIconLut::Instance().DefaultFurnitureIcon();
    engine::Entity* parent = _freePool ? &_freePool->GetEntity() : &GetEntity();
    engine::Ref<FurnitureIcon> icon;
    if (iconTemplate) icon = engine::Instantiate(*iconTemplate, parent).GetComponent<FurnitureIcon>();
    if (!icon) GameLogger::LogError(ClassName, "create", this);
    return icon;
}

void MyScrollPool::ReleaseIcon(FurnitureIcon& icon) {
    // Checked before the icon is changed: one listed twice would later be lent to two holders at
    // once.
    for (const engine::Ref<FurnitureIcon>& free : _freeIcons)
        if (free.Get() == &icon) throw std::logic_error("the icon is already back in the pool");
    icon.GetEntity().SetActive(false);
    // The limit counts waiting icons, not those on loan; one that finds the list full is
    // destroyed.
    if (static_cast<int>(_freeIcons.size()) >= MaxSize) {
        engine::Runtime::Destroy(icon.GetEntity());
        return;
    }
    if (_freePool) icon.GetTransform().SetParent(_freePool.Get(), false);
    _freeIcons.push_back(engine::Ref<FurnitureIcon>(&icon));
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::MyScrollPool)
