#pragma once

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "scene/camera/INavigable.h"

namespace QV::Brel::Core {

/// One watched object as the camera's navigation hands it to listeners: its start, every frame of watching, its stop.
/// A handle to it, as graphs are given, tests false once the navigation lets the object go.
class NavigableObject final : public engine::Object {
public:
    explicit NavigableObject(INavigable& target) : _target(&target) {}
    NavigableObject(const NavigableObject&) = delete;
    NavigableObject& operator=(const NavigableObject&) = delete;

    INavigable& Target() const { return *_target; }

    engine::Event<NavigableObject&> OnStartNavigating;
    engine::Event<NavigableObject&> OnStopNavigating;
    engine::Event<NavigableObject&> OnNavigating;

    void RaiseOnStartNavigating() { OnStartNavigating.Raise(*this); }
    void RaiseOnStopNavigating() { OnStopNavigating.Raise(*this); }
    void RaiseOnNavigating() { OnNavigating.Raise(*this); }

private:
    // The drag that watches an object removes it before the object goes.
    INavigable* _target;
};

} // namespace QV::Brel::Core
