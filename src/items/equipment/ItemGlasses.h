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
    // Full size, as worn on a face, at once.
    void ResetScale();

    void Initialize() override;
    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override;
    static std::string SaveDataExt_GetGlassesName(const std::shared_ptr<SaveDataExt>& saveDataExt);

    bool BreakingApart = false;

private:
    void SaveDataExt_WillSave(KeyValueSaveDataExtContainer& container);
    void SaveDataExt_OnLoaded(KeyValueSaveDataExtContainer& container);

    std::string _glassesName;
    engine::Ref<engine::VectorSpriteRenderer> _glassesRenderer;
    engine::Ref<engine::BoxCollider2D> _glassesCollider;
    engine::Ref<engine::Transform> _scalePivot;
    bool _saveHandlersInjected = false;
};

} // namespace QV::Brel::Core
