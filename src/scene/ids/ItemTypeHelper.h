#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/reflect/Type.h"

namespace QV::Brel::Core {

/// The game groups of the item-id scheme: an id reads GG SS II in decimal (group, scene within it, item within that).
enum class Games : int {
    Invalid = -10000,
    Shared = 0,
    Meadow = 10000,
    Harbour = 20000,
    Orchard = 30000,
    Forest = 40000,
    Kivo = 50000,
};

constexpr auto Describe(Games) {
    using E = engine::EnumName<Games>;
    return std::array{E{Games::Invalid, "Invalid"}, E{Games::Shared, "Shared"},   E{Games::Meadow, "Meadow"},
                      E{Games::Harbour, "Harbour"}, E{Games::Orchard, "Orchard"}, E{Games::Forest, "Forest"},
                      E{Games::Kivo, "Kivo"}};
}

/// An enumeration known by its members at run time: the scene and item catalogues that the id scheme resolves.
struct EnumerationType {
    struct Member {
        std::string Name;
        int Value = 0;
    };
    std::string Name;
    std::vector<Member> Members;

    // The first member with this value.
    std::optional<std::string> NameOf(int value) const;
    // The member named exactly so.
    std::optional<int> Parse(std::string_view name) const;
};

/// The scene enumeration of one game group, and the item enumeration of each of its scenes.
struct SceneTypeAndSceneItemTypesData {
    std::map<int, const EnumerationType*> SceneItemTypes;
    const EnumerationType* SceneType = nullptr;
};

/// Splits, joins and names item ids.
class ItemTypeHelper {
public:
    struct GameEntry {
        int GameID = 0;
        SceneTypeAndSceneItemTypesData Data;
    };

    // No range checks: the plain sum.
    static int ComposeID(int gameID, int sceneID, int itemID) { return gameID + sceneID + itemID; }
    static int GetGameID(int id) { return id / 10000 * 10000; }
    static Games GetGame(int id) { return Games(GetGameID(id)); }
    static int GetSceneID(int id) { return id % 10000 / 100 * 100; }
    static int GetItemID(int id) { return id % 100; }

    // Game id -> its scenes and items, in the order 0, 10000, ... 50000; built on first read.
    static const std::vector<GameEntry>& GameEnumDictionary();
    // The first game whose scene enumeration has a member named exactly so; -10000 when none has.
    static int GetGameBasedOnScene(std::string_view sceneName);
    static const EnumerationType* GetSceneType(int id);
    static const EnumerationType* GetItemType(int id);
    static std::optional<std::string> GetGameName(int id);
    // "Scene(<id>)" when the id's group has no entry.
    static std::optional<std::string> GetSceneName(int id);
    // Empty when the scene has no item enumeration.
    static std::optional<std::string> GetItemName(int id);

    // The shared group's item kinds, multiples of 100.
    static const EnumerationType& SharedType();
    // The foods that have a template of their own under the shared group's Food folder, so that a row of the
    // shipped layout, which names only its item id, makes that food and no other.
    static const EnumerationType& SharedFoods();
    // The scenes of the home group; the home scene is 1800.
    static const EnumerationType& KivoScenes();
};

} // namespace QV::Brel::Core
