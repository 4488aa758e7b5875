/*
 * Turns calls from graphs into commands that an Animal executes: a pose, an animation picked by
 * category, or a change of one visual. Poses and visual changes go through instances obtained from
 * GetStatic, while the category form builds its own command. Pose parameters have to be set
 * between GetStatic and ExecuteCommand, because the pose instance is shared and is handed out
 * without any.
 */
#include "characters/animal/commands/GraphAnimalCommands.h"

#include "characters/animal/Animal.h"
#include "characters/animal/commands/AnimateAnimal.h"
#include "characters/animal/commands/SetPose.h"
#include "characters/commands/AvatarLookCommands.h"
#include "characters/look/AvatarVisualDefinition.h"

namespace QV::Brel::Core::Animal2::Commands {

void GraphAnimateAnimal::Describe(engine::Type<GraphAnimateAnimal>& type) {
    type.Field("_pose", &GraphAnimateAnimal::_pose);
}

void GraphAnimateAnimal::Trigger(Animal& animal) {
    Trigger(animal, _pose);
}

void GraphAnimateAnimal::Trigger(Animal& animal, const std::string& pose) {
    SetPose& setPose = SetPose::GetStatic(Avatar::AvatarPose::Animating);
    setPose.Parameters.Set(Avatar::AvatarPoseParameter::AnimatingPose, pose);
    animal.ExecuteCommand(setPose);
}

void GraphAnimateAnimal::Trigger(Animal& animal, Avatar::PoseCategory category) {
    // This command is a local object and ends with the call, unlike the shared SetPose used for a
    // named pose.
    AnimateAnimal command(category);
    animal.ExecuteCommand(command);
}

void GraphChangeAnimalVisual::Describe(engine::Type<GraphChangeAnimalVisual>& type) {
    type.Field("_visualDefinition", &GraphChangeAnimalVisual::_visualDefinition);
}

void GraphChangeAnimalVisual::ChangeVisual(Animal& animal) {
    // With no definition assigned, nothing is executed and the look stays as it is.
    if (const Avatar::AvatarVisualDefinition* definition = _visualDefinition.Get()) ChangeVisual(animal, *definition);
}

void GraphChangeAnimalVisual::ChangeVisual(Animal& animal, const Avatar::AvatarVisualDefinition& definition) {
    animal.ExecuteCommand(
        Avatar::Commands::AvatarChangeVisual::GetStatic(definition.VisualDefinitionType, definition.Name()));
}

void GraphSetAnimalPose::Describe(engine::Type<GraphSetAnimalPose>&) {}

void GraphSetAnimalPose::SetPose(Animal& animal, Avatar::AvatarPose pose) {
    // The Commands:: prefix is needed because inside this class the plain name SetPose means the
    // method, not the command.
    animal.ExecuteCommand(Commands::SetPose::GetStatic(pose));
}

void GraphSetAnimalPose::SetSleepPose(Animal& animal, Avatar::AvatarSleepDirection direction) {
    Commands::SetPose& setPose = Commands::SetPose::GetStatic(Avatar::AvatarPose::Sleep);
    setPose.Parameters.Set(Avatar::AvatarPoseParameter::SleepDirection, static_cast<int>(direction));
    animal.ExecuteCommand(setPose);
}

} // namespace QV::Brel::Core::Animal2::Commands

ENGINE_REGISTER(QV::Brel::Core::Animal2::Commands::GraphAnimateAnimal)
ENGINE_REGISTER(QV::Brel::Core::Animal2::Commands::GraphChangeAnimalVisual)
ENGINE_REGISTER(QV::Brel::Core::Animal2::Commands::GraphSetAnimalPose)
