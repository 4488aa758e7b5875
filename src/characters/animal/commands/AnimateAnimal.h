#pragma once

#include <string>

#include "characters/animal/commands/Animal2Command.h"
#include "characters/look/AvatarEnums.h"

namespace QV::Brel::Core::Animal2::Commands {

/// Plays a pose: a named one, or one picked at random from a category.
class AnimateAnimal final : public Animal2Command {
public:
    explicit AnimateAnimal(Avatar::PoseCategory poseCategory) : _randomInCategory(true), _poseCategory(poseCategory) {}
    explicit AnimateAnimal(std::string poseName) : _poseName(std::move(poseName)) {}
    void Accept(Animal& animal) override;
    using Animal2Command::Accept;

private:
    bool _randomInCategory = false;
    Avatar::PoseCategory _poseCategory = Avatar::PoseCategory::Normal;
    std::string _poseName;
};

} // namespace QV::Brel::Core::Animal2::Commands
