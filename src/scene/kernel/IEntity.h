#pragma once

namespace engine {
class Entity;
}

namespace QV::Brel::Core {

/// An interface implemented by a component that names the entity it belongs to.
class IEntity {
public:
    virtual ~IEntity() = default;
    virtual engine::Entity& GetEntity() const = 0;
};

} // namespace QV::Brel::Core
