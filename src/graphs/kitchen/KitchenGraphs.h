#pragma once

#include "engine/core/Entity.h"

namespace QV::Brel::Core {
class IToggleable;
}

namespace MyGame::Graphs::Kitchen {

// A tap on a piece of the home in edit mode moves it; it does not work it.
bool IsEditing();
QV::Brel::Core::IToggleable* SwitchOf(const engine::Entity& entity);

} // namespace MyGame::Graphs::Kitchen
