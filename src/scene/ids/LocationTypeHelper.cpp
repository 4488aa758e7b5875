/*
 * Looks the active scene's name up in the scene enumerations and adds its value to the group id:
 * "HouseDesigner_Summer01" gives 50000 + 1800 = 51800.
 */
#include "scene/ids/LocationTypeHelper.h"

#include "engine/core/Scene.h"
#include "scene/ids/ItemTypeHelper.h"

namespace QV::Brel::Core {

std::string LocationTypeHelper::GetCurrentSceneName() {
    return engine::SceneManager::Active().Name();
}

int LocationTypeHelper::GetCurrentSceneGame() {
    return ItemTypeHelper::GetGameBasedOnScene(GetCurrentSceneName());
}

int LocationTypeHelper::GetCurrentSceneID() {
    int game = GetCurrentSceneGame();
    if (game == InvalidLocationID) return InvalidLocationID;
    const EnumerationType* scenes = ItemTypeHelper::GetSceneType(game);
    if (!scenes) return InvalidLocationID;
    return scenes->Parse(GetCurrentSceneName()).value_or(InvalidLocationID);
}

int LocationTypeHelper::GetCurrentLocationID() {
    int game = GetCurrentSceneGame();
    int scene = GetCurrentSceneID();
    // Both parts are tested before the sum, since 50000 plus the invalid -10000 would read as
    // group 40000.
    if (game == InvalidLocationID || scene == InvalidLocationID) return InvalidLocationID;
    return game + scene;
}

} // namespace QV::Brel::Core
