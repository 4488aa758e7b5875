#pragma once

#include <string>

#include "characters/look/AvatarEnums.h"
#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "items/avatar/AvatarPose.h"

namespace QV::Brel::Core {
class Animal;
namespace Avatar {
class AvatarVisualDefinition;
}
} // namespace QV::Brel::Core

namespace QV::Brel::Core::Animal2::Commands {

/// Lets a graph play a pose on a character.
class GraphAnimateAnimal : public engine::Component {
public:
    static void Describe(engine::Type<GraphAnimateAnimal>& type);
    void Trigger(Animal& animal);
    void Trigger(Animal& animal, const std::string& pose);
    void Trigger(Animal& animal, Avatar::PoseCategory category);

private:
    std::string _pose;
};

/// Lets a graph change one part of a character's look.
class GraphChangeAnimalVisual : public engine::Component {
public:
    static void Describe(engine::Type<GraphChangeAnimalVisual>& type);
    void ChangeVisual(Animal& animal);
    static void ChangeVisual(Animal& animal, const Avatar::AvatarVisualDefinition& definition);

private:
    engine::Asset<Avatar::AvatarVisualDefinition> _visualDefinition;
};

/// Lets a graph set a character's pose.
class GraphSetAnimalPose : public engine::Component {
public:
    static void Describe(engine::Type<GraphSetAnimalPose>& type);
    static void SetPose(Animal& animal, Avatar::AvatarPose pose);
    static void SetSleepPose(Animal& animal, Avatar::AvatarSleepDirection direction);
};

} // namespace QV::Brel::Core::Animal2::Commands
