/*
 * Resolves an item id to names in steps: the id is cut into group, scene and item, the group finds
 * its entry in one table, and that entry supplies the scene enumeration and the item enumerations
 * by scene. The enumerations and the table are function-local statics built on first use, so the
 * pointers handed out stay valid after the call. An unknown group shows up as a null pointer,
 * which the naming methods turn into their own fallback.
 */
#include "scene/ids/ItemTypeHelper.h"

#include <fmt/format.h>

namespace QV::Brel::Core {

std::optional<std::string> EnumerationType::NameOf(int value) const {
    for (const Member& member : Members)
        if (member.Value == value) return member.Name;
    return std::nullopt;
}

std::optional<int> EnumerationType::Parse(std::string_view name) const {
    for (const Member& member : Members)
        if (member.Name == name) return member.Value;
    return std::nullopt;
}

namespace {

// The catalogue of the other groups' scenes lives in their own content; here they are known by name only.
const EnumerationType& EmptyScenes(int game) {
    // A map keeps its nodes in place, so references returned earlier survive when another group is
    // added.
    static std::map<int, EnumerationType> scenes;
    auto [entry, added] = scenes.try_emplace(game);
    // Only a new entry is named, 10000 becoming "MeadowScenes". The group must be a named member
    // of Games, as its name goes straight into the format.
    if (added) entry->second.Name = fmt::format("{}Scenes", engine::EnumToName(Games(game)));
    return entry->second;
}

const ItemTypeHelper::GameEntry* FindGame(int gameID) {
    for (const ItemTypeHelper::GameEntry& entry : ItemTypeHelper::GameEnumDictionary())
        if (entry.GameID == gameID) return &entry;
    return nullptr;
}

} // namespace

const EnumerationType& ItemTypeHelper::SharedType() {
    static const EnumerationType type{"SharedType",
                                      {{"Common", 0},
                                       {"Food", 100},
                                       {"Drink", 200},
                                       {"Wearable", 300},
                                       {"Hangable", 400},
                                       {"Furniture", 1000},
                                       {"Hat", 1100},
                                       {"Glasses", 1200},
                                       {"Gloves", 1300},
                                       {"OutfitSuit", 1400},
                                       {"Top", 1500},
                                       {"Bottom", 1600},
                                       {"Shoes", 1700},
                                       {"FaceDecoration", 1800},
                                       {"NeckAccessory", 1900},
                                       {"Seed", 2000},
                                       {"Bag", 2100},
                                       {"Pet", 4000}}};
    return type;
}

const EnumerationType& ItemTypeHelper::SharedFoods() {
    static const EnumerationType type{"SharedFoods", {{"BerryCake", 4}}};
    return type;
}

const EnumerationType& ItemTypeHelper::KivoScenes() {
    static const EnumerationType type{"KivoScenes", {{"HouseDesigner_Summer01", 1800}}};
    return type;
}

const std::vector<ItemTypeHelper::GameEntry>& ItemTypeHelper::GameEnumDictionary() {
    static const std::vector<GameEntry> table = [] {
        std::vector<GameEntry> entries;
        // The shared group uses its item kinds as scenes, and only Food (100) lists items: id 104
        // splits into 0, 100 and 4, which is "BerryCake".
        entries.push_back({0, {{{100, &SharedFoods()}}, &SharedType()}});
        for (int game : {10000, 20000, 30000, 40000})
            entries.push_back({game, {{}, &EmptyScenes(game)}});
        entries.push_back({50000, {{}, &KivoScenes()}});
        return entries;
    }();
    return table;
}

// The groups with empty scene enumerations can't match, so a hit is either the shared group, as
// for "Food", or 50000, as for "HouseDesigner_Summer01".
int ItemTypeHelper::GetGameBasedOnScene(std::string_view sceneName) {
    for (const GameEntry& entry : GameEnumDictionary())
        if (entry.Data.SceneType && entry.Data.SceneType->Parse(sceneName)) return entry.GameID;
    return -10000;
}

const EnumerationType* ItemTypeHelper::GetSceneType(int id) {
    const GameEntry* entry = FindGame(GetGameID(id));
    return entry ? entry->Data.SceneType : nullptr;
}

// Null has two causes: the group has no entry, or its entry lists no items for this scene. The
// lookup uses find, so asking for an unlisted scene adds nothing to the map.
const EnumerationType* ItemTypeHelper::GetItemType(int id) {
    const GameEntry* entry = FindGame(GetGameID(id));
    if (!entry) return nullptr;
    auto scene = entry->Data.SceneItemTypes.find(GetSceneID(id));
    return scene == entry->Data.SceneItemTypes.end() ? nullptr : scene->second;
}

std::optional<std::string> ItemTypeHelper::GetGameName(int id) {
    if (const char* name = engine::EnumToName(GetGame(id))) return name;
    return std::nullopt;
}

// Three outcomes: 51800 gives "HouseDesigner_Summer01", 51900 gives nullopt because its group is
// known but the scene is not, and 60000 gives "Scene(60000)".
std::optional<std::string> ItemTypeHelper::GetSceneName(int id) {
    const EnumerationType* scenes = GetSceneType(id);
    if (!scenes) return fmt::format("Scene({})", id);
    return scenes->NameOf(GetSceneID(id));
}

// An empty string means there was no enumeration to look in, nullopt that the item is not in it:
// 51801 gives the first, 105 the second.
std::optional<std::string> ItemTypeHelper::GetItemName(int id) {
    const EnumerationType* items = GetItemType(id);
    if (!items) return std::string();
    return items->NameOf(GetItemID(id));
}

} // namespace QV::Brel::Core
