#pragma once

#include <string>
#include <string_view>

#include "engine/math/Rect.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "framework/commands/ICommandExecutor.h"
#include "items/draggable/ItemDraggable.h"
#include "scene/saveable/KeyValueSaveDataExtContainer.h"

namespace QV::Brel::Core {

class ActionAreaGlasses;

/// A pair of glasses as a thing in the scene: one template shows any pair of the look database by its name, which it
/// saves.
class ItemGlasses : public ItemDraggable, public JX::FromBrel::Utils::ICommandExecutor {
public:
    static void Describe(engine::Type<ItemGlasses>& type);
    static constexpr std::string_view ClassName = "ItemGlasses";
    static constexpr const char* GlassesNameKey = "GlassesName";
    // The item id of the glasses template that characters put on.
    static constexpr int Glasses2ItemID = 1200;

    const std::string& GlassesName() const { return _glassesName; }
    void SetGlasses(const std::string& glassesName);
    // Shows the named pair; an unlisted name is logged and the picture stays.
    void UpdateVisual();
    engine::Bounds Bounds() const;
    void UpdateColliderAndHangingPivot();
    // Full size, as worn on a face; animated unless immediate.
    void ResetScale(bool immediate);
    // Full size on a face or a stack, else shrunk so that its larger side is the database's small-item size.
    void ScaleToProperSize(ActionArea& area, bool immediate);
    // Puts `other` directly on this pair; what sat on this pair goes on top of `other`.
    void TryStackOther(ItemGlasses& other);
    ActionAreaGlasses* StackSlot() const;

    // Something in the stack on this pair changed; the bottom pair hears every change.
    engine::Event<ItemGlasses&> OnStackChanged;

    void Initialize() override;
    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override;
    static std::string SaveDataExt_GetGlassesName(const std::shared_ptr<SaveDataExt>& saveDataExt);

    // Set while code takes this pair out of a stack, so that it keeps its own stack.
    bool BreakingApart = false;

protected:
    void HandleDestroyed() override;

private:
    void HandleAttachedToArea(ActionArea& area);
    void HandleDetachedFromArea(ActionArea& area);
    void HandleStackAttached(ActionAreaAttach& area, ItemDraggable& item);
    void HandleStackDetached(ActionAreaAttach& area, ItemDraggable& item);
    void HandleStackChangedAbove(ItemGlasses& above);
    void SaveDataExt_WillSave(KeyValueSaveDataExtContainer& container);
    void SaveDataExt_OnLoaded(KeyValueSaveDataExtContainer& container);

    std::string _glassesName;
    engine::Ref<engine::VectorSpriteRenderer> _glassesRenderer;
    engine::Ref<engine::BoxCollider2D> _glassesCollider;
    engine::Ref<engine::Transform> _scalePivot;
    engine::Ref<ActionAreaGlasses> _stackSlot;
    engine::TweenHandle _scaleTween;
    bool _saveHandlersInjected = false;
};

} // namespace QV::Brel::Core
