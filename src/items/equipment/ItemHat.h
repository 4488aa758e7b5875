#pragma once

#include <string>
#include <string_view>

#include "engine/core/Transform.h"
#include "engine/math/Rect.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "framework/commands/ICommandExecutor.h"
#include "items/draggable/ItemDraggable.h"
#include "scene/saveable/KeyValueSaveDataExtContainer.h"

namespace QV::Brel::Core {

/// A hat as a thing in the scene: one template shows any hat of the look database by its name, which it saves.
class ItemHat : public ItemDraggable, public JX::FromBrel::Utils::ICommandExecutor {
public:
    static void Describe(engine::Type<ItemHat>& type);
    static constexpr std::string_view ClassName = "ItemHat";
    static constexpr const char* HatNameKey = "HatName";
    // The item id of the hat template that characters put on.
    static constexpr int Hat2ItemID = 1100;

    const std::string& HatName() const { return _hatName; }
    void SetHat(const std::string& hatName);
    // Shows the named hat; an unlisted name takes the first hat of the database, and its name.
    void UpdateVisual();
    // The picture's box; a unit box at the item without one.
    engine::Bounds Bounds() const;
    void UpdateColliderAndHangingPivot(bool inHatArea);
    // Full size, as worn on a head; animated unless immediate.
    void ResetScale(bool immediate);
    // Full size in a hat slot, else shrunk so that its larger side is the database's small-item size (never grown).
    void ScaleToProperSize(ActionArea& area, bool immediate);

    void Initialize() override;
    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override;
    static std::string SaveDataExt_GetHatName(const std::shared_ptr<SaveDataExt>& saveDataExt);

protected:
    void HandleDestroyed() override;

private:
    void HandleAttachedToArea(ActionArea& area);
    void HandleDetachedFromArea(ActionArea& area);
    void SaveDataExt_WillSave(KeyValueSaveDataExtContainer& container);
    void SaveDataExt_OnLoaded(KeyValueSaveDataExtContainer& container);

    std::string _hatName;
    engine::Ref<engine::VectorSpriteRenderer> _hatRenderer;
    engine::Ref<engine::BoxCollider2D> _hatCollider;
    engine::Ref<engine::Transform> _rootPivot;
    engine::Ref<engine::Transform> _scalePivot;
    engine::Ref<engine::Transform> _hangingPivot;
    engine::TweenHandle _scaleTween;
    bool _saveHandlersInjected = false;
};

} // namespace QV::Brel::Core
