#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "characters/look/AvatarEnums.h"
#include "engine/core/Component.h"
#include "framework/commands/ICommandExecutor.h"
#include "items/areas/ActionAreaAttach.h"

namespace QV::Brel::Core::Avatar {

// (kind, the name now worn).
using NotifyAccessoryChanged =
    std::function<void(AvatarVisualDefinitionType definitionType, const std::string& definitionName)>;

/// Puts a character's hat and glasses on as real items in the head's hat and glasses areas, and follows the player
/// taking them off and putting others on.
class AvatarAccessoryPresets : public engine::Component, public JX::FromBrel::Utils::ICommandExecutor {
public:
    static void Describe(engine::Type<AvatarAccessoryPresets>& type);
    static constexpr std::string_view ClassName = "AvatarAccessoryPresets";

    // Only while the game plays: keeps the notification and follows the two areas.
    void Configure(NotifyAccessoryChanged notifyAccessoryChanged);
    void CC_SetHat(const std::string& hatName);
    void CC_SetGlasses(const std::string& glassesName);

    AvatarBodyPart GetBodyVisibility() const;
    static AvatarBodyPart GetBodyVisibFromHat(const std::string& hatName);
    static AvatarBodyPart GetBodyVisibFromGlasses(const std::string& glassesName);
    // Takes every item out of the area and destroys it (at the end of the frame while playing).
    static std::vector<engine::Ref<engine::Entity>> DeletePossessedItems(ActionAreaAttach& area);

    void ExecuteCommand(JX::FromBrel::Utils::ICommand& command) override;

    std::string HatName() const { return _hatName.value_or(""); }
    std::string GlassesName() const { return _glassesName.value_or(""); }
    const engine::Ref<ActionAreaAttach>& HatArea() const { return _hatArea; }
    const engine::Ref<ActionAreaAttach>& GlassesArea() const { return _glassesArea; }

private:
    // Spawns the worn item for the name; false, logged, when its template is missing.
    bool PutOn(ActionAreaAttach& area, AvatarVisualDefinitionType kind, const std::string& name);
    void HandleHatInPosition(ActionAreaAttach& area, ItemDraggable& item);
    void HandleHatDetached(ActionAreaAttach& area, ItemDraggable& item);
    void HandleGlassesInPosition(ActionAreaAttach& area, ItemDraggable& item);
    void HandleGlassesDetached(ActionAreaAttach& area, ItemDraggable& item);
    void Notify(AvatarVisualDefinitionType kind, const std::string& name);

    engine::Ref<ActionAreaAttach> _hatArea;
    engine::Ref<ActionAreaAttach> _glassesArea;
    // Unset is not "": the first look puts on what it names.
    std::optional<std::string> _hatName;
    std::optional<std::string> _glassesName;
    NotifyAccessoryChanged _notifyAccessoryChanged;
    bool _following = false;
};

} // namespace QV::Brel::Core::Avatar
