#pragma once

namespace gorb {

struct GameConfig;

// Lets the scene layer ask for the player record: whether it was read, the save of everything, and the load of a
// scene opened without the starter scene; the record stamps its saves with game time, saves the settings and
// starts a new player with the inventory's starting lists.
void WirePlayerRecord();
// The settings file's save password, when it names one, in place of the built-in default.
void UseSavePassword(const GameConfig& config);

} // namespace gorb
