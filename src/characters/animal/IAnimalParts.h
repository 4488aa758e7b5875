#pragma once

namespace QV::Brel::Core {
class Animal;
namespace Avatar {
class AvatarConfigurator;
}

namespace Animal2 {

/// The character's reaction areas: wired to a new rig's areas, let go when the rig goes.
class IAnimalReactionAreas {
public:
    virtual ~IAnimalReactionAreas() = default;
    virtual void Configure(Animal& animal, Avatar::AvatarConfigurator& configurator) = 0;
    virtual void Clear() = 0;
};

/// What turns the character's graph events into commands: it aims them at the animal while a rig is loaded.
class IAnimalEventHandler {
public:
    virtual ~IAnimalEventHandler() = default;
    // None while no rig is loaded.
    virtual void SetTarget(Animal* animal) = 0;
};

/// The scene's record of its characters, which the animal joins once its scene has set up.
class IAnimalContextRegistry {
public:
    virtual ~IAnimalContextRegistry() = default;
    virtual void AddAnimal(Animal& animal) = 0;
};

} // namespace Animal2
} // namespace QV::Brel::Core
