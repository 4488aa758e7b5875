/*
 * Keeps one catalogue row's place in the list and borrows an icon to draw it. Config only stores
 * the row, scroll rect and handler, so it must precede SetVisible, which passes them to the icon.
 * Gestures come back from the icon through the holder to OnTrigger.
 */
#include "house_designer/ui/FurnitureIconHolder.h"

#include "engine/core/Entity.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Type.h"
#include "engine/ui/ScrollRect.h"
#include "house_designer/ui/FurnitureIcon.h"
#include <utility>

namespace QV::Brel::Kivo::HouseDesigner {

void FurnitureIconHolder::Describe(engine::Type<FurnitureIconHolder>& type) {
    type.Base<engine::Component>().Field("_scrollRect", &FurnitureIconHolder::_scrollRect);
}

void FurnitureIconHolder::Config(const FurnitureReference& reference, engine::Ref<engine::ScrollRect> scrollRect,
                                 TriggerHandler handler) {
    _furnitureReference = reference;
    _scrollRect = std::move(scrollRect);
    OnTrigger = std::move(handler);
}

void FurnitureIconHolder::SetVisible(FurnitureIcon& icon) {
    _furnitureIcon = engine::Ref<FurnitureIcon>(&icon);
    icon.GetTransform().SetParent(&GetTransform(), false);
    icon.GetTransform().SetLocalPosition(engine::Vector3::Zero());
    icon.GetEntity().SetActive(true);
    icon.Config(_furnitureReference.ResourcePath, _scrollRect,
                [self = engine::Ref<FurnitureIconHolder>(this)](const TriggerAction& action) {
                    // OnTrigger is read when the gesture arrives, so a handler set later also
                    // serves an icon already lent.
                    if (self && self->OnTrigger) self->OnTrigger(action);
                });
}

engine::Ref<FurnitureIcon> FurnitureIconHolder::SetInvisible() {
    // Only the reference is cleared; the icon keeps its parent and active state for the caller to
    // change.
    return std::exchange(_furnitureIcon, {});
}

void FurnitureIconHolder::SetActive(bool active) {
    GetEntity().SetActive(active);
}

bool FurnitureIconHolder::IsActive() const {
    return GetEntity().ActiveSelf();
}

void FurnitureIconHolder::UpdateData() {
    if (FurnitureIcon* icon = _furnitureIcon.Get()) icon->UpdateData();
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::FurnitureIconHolder)
