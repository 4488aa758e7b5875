#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "framework/kernel/SingleBehaviour.h"

namespace JX::FromBrel::Game {

/// The active scene's entities by registration name. It is made in the scene on first use and dies with it, so no
/// registration crosses a scene change.
class EntityRegistry : public Utils::SingleBehaviour<EntityRegistry, Utils::InSceneAutoCreateSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<EntityRegistry>& type);

    enum class RegisterAction {
        // The name holds one entity; a new registration replaces it.
        SingleOne = 0,
        // The name collects entities.
        Multiple = 1,
    };
    friend constexpr auto Describe(RegisterAction) {
        using E = engine::EnumName<RegisterAction>;
        return std::array{E{RegisterAction::SingleOne, "SingleOne"}, E{RegisterAction::Multiple, "Multiple"}};
    }

    // A set holds an entity once, in the order of registration.
    using EntitySet = std::vector<engine::Ref<engine::Entity>>;

    static void Register(const std::string& regName, engine::Entity& entity, RegisterAction registerAction);
    // True when the entity was in the set; an emptied set stays.
    static bool Unregister(const std::string& regName, engine::Entity& entity);
    // The first member of the set, or none.
    static engine::Ref<engine::Entity> FirstOrDefault(const std::string& regName);
    // The live set, or none when the name was never registered.
    static const EntitySet* AllOrDefault(const std::string& regName);

private:
    std::unordered_map<std::string, EntitySet> _entities;
};

} // namespace JX::FromBrel::Game
