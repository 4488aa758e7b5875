#include "play/DriverState.h"

#include <cmath>
#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Entity.h"
#include "engine/core/Scene.h"
#include "engine/ui/Text.h"
#include "farm/inventory/InventoryManager.h"
#include "play/Target.h"
#include "scene/saveable/SaveableObject.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/loading/SceneLoader.h"

namespace play {

using namespace detail;

namespace {

// A word read as JSON where it is JSON, else as text; a quoted word is always text.
nlohmann::json WordValue(const std::string& text, bool quoted) {
    if (!quoted) {
        nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
        if (!parsed.is_discarded()) return parsed;
    }
    return text;
}

// The value at a JSON pointer whose steps may also pick a list's element by a field, `[FIELD=VALUE]`, so that a
// check holds wherever the element sits: /Items/[ID=Chair]/Count. The element must be the only one that matches.
// A step's VALUE may hold slashes; it is read as JSON where it is JSON, and a text VALUE also matches a number or
// flag written the same.
const nlohmann::json& ValueAt(const nlohmann::json& record, const std::string& path) {
    if (path.empty() || path.front() != '/') Fail(fmt::format("'{}' is not a JSON pointer (like /Coins)", path));
    std::vector<std::string> steps(1);
    int depth = 0;
    for (size_t i = 1; i < path.size(); ++i) {
        char c = path[i];
        if (c == '/' && depth == 0) {
            steps.emplace_back();
            continue;
        }
        if (c == '[') ++depth;
        if (c == ']' && depth > 0) --depth;
        steps.back() += c;
    }
    const nlohmann::json* at = &record;
    std::string walked;
    for (const std::string& step : steps) {
        if (step.size() > 2 && step.front() == '[' && step.back() == ']') {
            std::string test = step.substr(1, step.size() - 2);
            size_t equals = test.find('=');
            if (equals == std::string::npos || equals == 0)
                Fail(fmt::format("'{}' in {} is not a pick (like [ID=Chair])", step, path));
            std::string field = test.substr(0, equals), text = test.substr(equals + 1);
            nlohmann::json wanted = WordValue(text, false);
            if (!at->is_array()) Fail(fmt::format("the record holds no list at {}", walked.empty() ? "/" : walked));
            const nlohmann::json* found = nullptr;
            size_t matches = 0;
            for (const nlohmann::json& element : *at) {
                if (!element.is_object() || !element.contains(field)) continue;
                const nlohmann::json& value = element.at(field);
                if (value == wanted || (!value.is_string() && value.dump() == text)) {
                    found = &element;
                    ++matches;
                }
            }
            if (matches == 0) Fail(fmt::format("the record's list at {} holds no {}", walked, step));
            if (matches > 1) Fail(fmt::format("the record's list at {} holds {} elements {}", walked, matches, step));
            at = found;
        } else {
            nlohmann::json::json_pointer pointer;
            try {
                pointer = nlohmann::json::json_pointer("/" + step);
            } catch (const nlohmann::json::exception&) {
                Fail(fmt::format("'{}' is not a JSON pointer (like /Coins)", path));
            }
            if (!at->contains(pointer)) Fail(fmt::format("the record holds nothing at {}/{}", walked, step));
            at = &at->at(pointer);
        }
        walked += "/" + step;
    }
    return *at;
}

// The objects the player set out in the scenes now loaded, by the template each came from. One taken out of the scene
// (switched off and cut loose, on its way out) is no longer there, also while it lasts a few frames more.
std::map<std::string, int> PlacedByPlayer() {
    std::map<std::string, int> placed;
    for (const auto& object : engine::SceneManager::FindAll<QV::Brel::Core::SaveableObject>(true)) {
        if (!object || !object->NSSUserSpawned()) continue;
        const engine::Entity& entity = object->GetEntity();
        if (entity.IsDoomed() || (!entity.ActiveSelf() && !entity.Parent())) continue;
        ++placed[object->NSSResourcePath()];
    }
    return placed;
}

} // namespace

// What the player has, by kind: the inventory's counts, the seeds, the plants, and the objects the player set out in
// the scenes now loaded, by the template each came from.
std::map<std::string, int> Driver::State::Holdings() const {
    std::map<std::string, int> holdings;
    nlohmann::json record = nlohmann::json::parse(RecordJson(false));
    if (record.is_object()) {
        for (const nlohmann::json& item : record["UserInventoryPackData"]["InventoryData"])
            if (item.value("Cnt", 0) != 0) holdings["inventory " + item.value("ID", "")] += item.value("Cnt", 0);
        for (const nlohmann::json& seed : record["UserInventoryPackData"]["SeedData"])
            ++holdings["seed " + seed.value("SeedName", "")];
        for (const nlohmann::json& plant : record["UserPlantData"]["PlantsData"])
            ++holdings["plant " + plant.value("PlantName", "")];
    }
    for (const auto& [path, count] : PlacedByPlayer())
        holdings["placed " + path] += count;
    return holdings;
}

// In the home, each piece the player owns is either in the room or left on the list: what the list offers plus what
// stands in the room is what the inventory counts. Says where that does not hold, as after a piece lost or doubled.
std::optional<std::string> Driver::State::ListDisagrees() const {
    using JX::Shell::SceneLoader;
    // Leaving the home hands every piece back to the list at once, while the pieces stand until the scene goes.
    if (SceneLoader::IsLoading() || SceneLoader::LoadingContext ||
        engine::SceneManager::Active().Name() != SceneLoader::HomeScene)
        return {};
    for (engine::Scene* scene : engine::SceneManager::Loaded())
        if (scene->Name() == SceneLoader::LoadingScene) return {};
    const std::map<std::string, int> placed = PlacedByPlayer();
    for (const MyGame::Inventory::InventoryManager::Row& row :
         MyGame::Inventory::InventoryManager::CachedInventoryData()) {
        const int inRoom = placed.contains(row.ID) ? placed.at(row.ID) : 0;
        if (row.AvailableCount + inRoom != row.Cnt)
            return fmt::format("the home holds {} of {} and its list offers {} more, but the player owns {}", inRoom,
                               row.ID, row.AvailableCount, row.Cnt);
    }
    return {};
}

// The live player record in the engine's JSON form; "null" before the first load.
std::string Driver::State::RecordJson(bool pretty) const {
    using JX::Data::GeneralDataManager;
    return GeneralDataManager::Data ? engine::Serialize::ToJson(*GeneralDataManager::Data, pretty) : "null";
}

// `expect record POINTER VALUE`: the record's value at the pointer (whose steps may pick a list's element by a
// field, see ValueAt) equals VALUE, read as JSON where it is JSON (a quoted word always as text).
void Driver::State::ExpectRecord(const std::vector<Word>& words) {
    if (words.size() != 4) Fail("usage: expect record /POINTER VALUE");
    if (!JX::Data::GeneralDataManager::Data) Fail("no player record has been read yet");
    nlohmann::json record = nlohmann::json::parse(RecordJson(false));
    const nlohmann::json& actual = ValueAt(record, words[2].Text);
    nlohmann::json expected = WordValue(words[3].Text, words[3].Quoted);
    if (actual != expected)
        Fail(fmt::format("the record holds {} at {}, not {}", actual.dump(), words[2].Text, expected.dump()));
}

void Driver::State::Tree() {
    std::function<bool(engine::Entity&, int, std::string&)> print = [&](engine::Entity& entity, int depth,
                                                                        std::string& out) {
        if (!entity.ActiveInHierarchy() || entity.IsDoomed()) return false;
        std::string below;
        for (const auto& child : entity.Children())
            print(*child, depth + 1, below);
        std::optional<Place> place = PlaceOf(entity, false);
        if (!place && below.empty()) return false;
        std::string line = std::string(static_cast<size_t>(depth) * 2, ' ') + entity.Name();
        if (place)
            line += fmt::format("  {},{} {}x{}", std::lround(place->Screen.x), std::lround(place->Screen.y),
                                std::lround(place->Screen.width), std::lround(place->Screen.height));
        if (auto text = entity.GetComponent<engine::Text>(); text && place)
            line += fmt::format("  \"{}\"", text->Value());
        out += line + "\n" + below;
        return true;
    };
    std::string out;
    for (engine::Scene* scene : engine::SceneManager::Loaded())
        for (engine::Entity* root : scene->Roots())
            print(*root, 0, out);
    Out() << out;
    Out().flush();
}

} // namespace play
