#pragma once

#include <deque>
#include <memory>
#include <string>
#include <string_view>

#include "characters/look/AvatarCharacterData.h"
#include "characters/look/AvatarEnums.h"
#include "characters/preview/RTObject.h"
#include "engine/assets/Resources.h"
#include "engine/async/Routine.h"
#include "engine/core/Component.h"

namespace QV::Brel::Core::Avatar {

class AvatarRT;

/// A list's portraits: it owns an atlas of cells and queues what to draw into them. Queued draws are made in order
/// once the portrait stage is loaded: worn items at once, characters one a frame.
class AvatarRTReference : public engine::Component {
public:
    static void Describe(engine::Type<AvatarRTReference>& type);
    static constexpr std::string_view ClassName = "AvatarRTReference";

    struct Command {
        // Private copies, so later changes by the caller do not reach the drawing.
        std::shared_ptr<AvatarCharacterData> Data;
        std::shared_ptr<AvatarAccessoryPresetsData> PresetsData;
        AvatarVisualDefinitionType VisualDefinitionType = AvatarVisualDefinitionType::None;
        std::string DefinitionName;
        std::shared_ptr<RTObject::Fragment> Fragment;
    };

    std::shared_ptr<RTObject::Fragment> GetFragment();
    void Release(const std::shared_ptr<RTObject::Fragment>& fragment);
    std::shared_ptr<engine::RenderTexture> GetTexture(const RTObject::Fragment& fragment) const;
    engine::Rect GetUV(const RTObject::Fragment& fragment) const;

    void DrawEquipmentDeferred(std::shared_ptr<RTObject::Fragment> fragment, AvatarVisualDefinitionType type,
                               std::string_view name);
    void DrawAvatarCharacterDeferred(std::shared_ptr<RTObject::Fragment> fragment,
                                     const AvatarCharacterData& characterData, AvatarVisualDefinitionType type,
                                     std::string_view name);
    void DrawAvatarCharacterDeferred(std::shared_ptr<RTObject::Fragment> fragment,
                                     const AvatarCharacterData& characterData,
                                     const AvatarAccessoryPresetsData& accessoryPresetsData);
    // Drops every queued draw and clears the atlas.
    void Clear();
    // The stage is ready: draws from now on for the life of this component.
    void StartRenderRoutine(AvatarRT& avatarRT);

    RTObject* GetRTObject() const { return _rtObject.Get(); }
    void SetRTObject(std::shared_ptr<RTObject> rtObject) { _rtObject = std::move(rtObject); }
    size_t QueuedCount() const { return _commands.size(); }

private:
    engine::Routine RenderRoutine();

    engine::Asset<RTObject> _rtObject;
    engine::Ref<AvatarRT> _avatarRT;
    std::deque<Command> _commands;
    engine::RoutineHandle _routine;
};

} // namespace QV::Brel::Core::Avatar
