/*
 * Turns authored content into a starting database, a version code and copies of the scene files
 * with their held items taken out. Run mounts the content, builds each template once as a check,
 * then loads each scene; where it finds a LocalSceneManager, NSSTraverse walks the scene and its
 * callbacks feed SceneExport, which writes the rows and notes the items to strip. StampOf then
 * hashes the rows into the version. Failed checks, caught exceptions and the engine's error lines
 * all gather in ExportResult::Errors, and the output folder is touched only if that list is empty
 * once the scenes have ended.
 */
#include "export/GameExporter.h"

#include "app/CharactersWiring.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <sstream>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/assets/Content.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Errors.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"
#include "engine/core/Scene.h"
#include "engine/locale/Languages.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/StorageError.h"
#include "items/areas/ActionAreaAttach.h"
#include "items/draggable/ItemDraggable.h"
#include "items/factory/ItemFactory.h"
#include "scene/database/BrelNSSConstants.h"
#include "scene/database/DatabaseFiles.h"
#include "scene/database/GorbGameDB.h"
#include "scene/ids/LocationTypeHelper.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/root/SceneRootServices.h"
#include "scene/saveable/MySerializer.h"
#include "scene/saveable/ObjectGuid.h"

namespace gorb::exporter {

namespace {

using namespace QV::Brel::Core;
using Database::AreaSaveData;
using Database::CharacterData;
using Database::GorbGameDB;
using Database::ObjectSaveData;
using Json = nlohmann::ordered_json;

// Collects the engine's error lines while it lives: a content error is a failed export.
class ErrorLines {
public:
    // The listener holds `this` and a reference to the caller's list, so the object must stay
    // where it was made and the list must outlive it. Levels other than Error are passed over.
    explicit ErrorLines(std::vector<std::string>& errors) : _errors(errors) {
        _listener = engine::Log::AddListener([this](const engine::LogMessage& message) {
            if (message.level == engine::LogLevel::Error) _errors.emplace_back(message.text);
        });
    }
    ~ErrorLines() { engine::Log::RemoveListener(_listener); }

private:
    std::vector<std::string>& _errors;
    int _listener = -1;
};

// A 32-bit FNV-1a over the rows, kept positive since the stamp is a signed column.
class Stamp {
public:
    // Mixes in one field: its bytes first, then its length as four bytes, lowest first. Without
    // the length, the fields "ab" and "c" would hash the same as "a" and "bc".
    void Add(std::span<const std::uint8_t> bytes) {
        for (std::uint8_t byte : bytes) {
            _hash ^= byte;
            _hash *= 16777619u;
        }
        // Lengths too, so that moving bytes from one field to the next changes the stamp.
        const std::uint32_t length = static_cast<std::uint32_t>(bytes.size());
        for (int i = 0; i < 4; ++i) {
            _hash ^= (length >> (8 * i)) & 0xffu;
            _hash *= 16777619u;
        }
    }
    void Add(std::string_view text) { Add({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()}); }
    void Add(long long value) { Add(std::to_string(value)); }
    // Clears the top bit, so the result fits a non-negative int: a hash of 0x80000001 gives 1.
    int Value() const { return static_cast<int>(_hash & 0x7fffffffu); }

private:
    std::uint32_t _hash = 2166136261u;
};

// The names from the scene's root down to the entity, which is how the scene file is searched.
std::vector<std::string> NamePath(const engine::Entity& entity) {
    // Each name goes in at the front while the walk climbs through the parents, so the root ends
    // up first and the entity itself last.
    std::vector<std::string> names;
    for (const engine::Entity* at = &entity; at; at = at->Parent())
        names.insert(names.begin(), at->Name());
    return names;
}

std::string Joined(const std::vector<std::string>& names) {
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : "/") + name;
    return text;
}

// The name an entry of a scene file gives its entity: its own, or its template's.
std::optional<std::string> EntryName(const Json& entry) {
    if (entry.contains("name") && entry["name"].is_string()) return entry["name"].get<std::string>();
    if (entry.contains("template") && entry["template"].is_string()) {
        const std::string text = engine::Content::ReadText(entry["template"].get<std::string>(), "json");
        const Json root = Json::parse(text, nullptr, true, true);
        if (root.contains("name") && root["name"].is_string()) return root["name"].get<std::string>();
    }
    return std::nullopt;
}

// Takes the entity at `names` out of the scene file; false when the file does not place it itself.
bool Strip(Json& entries, std::span<const std::string> names, std::string& error) {
    if (!entries.is_array() || names.empty()) return false;
    Json* found = nullptr;
    std::size_t foundIndex = 0;
    // The loop runs on past the first match on purpose: a second entry of the same name at this
    // level makes the path ambiguous, and taking out the first could remove the wrong entity.
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (EntryName(entries[i]) != names.front()) continue;
        if (found) {
            error = "two entities share the name " + names.front();
            return false;
        }
        found = &entries[i];
        foundIndex = i;
    }
    if (!found) return false;
    if (names.size() == 1) {
        // Erasing shifts the later entries and leaves `found` unusable, so the function returns at
        // once.
        entries.erase(foundIndex);
        return true;
    }
    if (!found->contains("children")) return false;
    return Strip((*found)["children"], names.subspan(1), error);
}

// Objects and areas share this one call, so both Data columns are written in the same form.
std::vector<std::uint8_t> Encode(const std::shared_ptr<SaveData>& record) {
    return MySerializer::Serialize(record, true);
}

/// One location scene's rows, written as the scene's author placed it.
class SceneExport {
public:
    SceneExport(GorbGameDB& db, int locationID, ExportResult& result)
        : _db(db), _locationID(locationID), _result(result) {}

    // Called for each object the traversal meets. A failed check only adds an error and the row is
    // still written, so a single run can report many faults; Run throws the whole database away if
    // there were any.
    void Object(SaveableObject& obj, SaveableObject* parentObj, int parentAreaIndex, int depth) {
        if (obj.GetEntity().GetComponents<Database::ObjectGuid>().size() > 1)
            _result.Errors.push_back(fmt::format("{}: {} has two ids; list its ObjectGuid before its saveable object",
                                                 _sceneName, Joined(NamePath(obj.GetEntity()))));
        // The check for two ids comes before this test, so it also covers objects that get no row.
        if (!obj.MarkedForSaving()) return;
        ObjectSaveData row;
        row.ObjectID = obj.NSSGetObjectID();
        // An object with no parent gets the fixed orphan id in place of a parent's.
        row.ParentObjectID = parentObj ? parentObj->NSSGetObjectID() : Database::BrelNSSConstants::OrphanObjectID;
        row.LocationID = _locationID;
        // The current and the default location start out equal, since the row describes the object
        // where the scene's author put it.
        row.DefaultLocationID = _locationID;
        row.DefaultPathLength = depth;
        row.AccessType = obj.ContentAccessType();
        row.AreaIndex = parentAreaIndex;
        row.Data = Encode(obj.GetSaveData());
        if (auto* item = dynamic_cast<ItemDraggable*>(&obj)) {
            row.ItemID = item->ItemId();
            if (row.ItemID < 1)
                _result.Errors.push_back(
                    fmt::format("{}: the item {} has no item id", _sceneName, Joined(NamePath(obj.GetEntity()))));
            // A shipped item is made again from its id alone: the id must name a template.
            else if (const std::string made = ItemFactory::TemplateFolder + ItemFactory::GetResourcePath(row.ItemID);
                     !engine::Resources::Exists(std::type_index(typeid(engine::Template)), made))
                _result.Errors.push_back(fmt::format("{}: the item {} has the id {}, but there is no template {}",
                                                     _sceneName, Joined(NamePath(obj.GetEntity())), row.ItemID, made));
            // Only an item inside another saved object is noted for stripping; one with no parent
            // keeps its place in the scene file as well as its row.
            if (parentObj) Items.push_back(NamePath(obj.GetEntity()));
        }
        // Must come before InsertOrReplace, which would otherwise put this row over the other
        // object's without a word.
        if (_db.ObjectExists(row.ObjectID))
            _result.Errors.push_back(fmt::format("{}: {} has the id {} of another saved object", _sceneName,
                                                 Joined(NamePath(obj.GetEntity())), row.ObjectID.ToString()));
        _db.InsertOrReplace(row);
        ++_result.ObjectRows;
        const SceneRootServices& services = SceneRootServices::Current();
        // The hook may be unset, and it gives no value for an object that is not a character; in
        // both cases no character row is written.
        if (services.CharacterTypeOf)
            if (std::optional<int> type = services.CharacterTypeOf(obj)) {
                CharacterData character;
                character.AnimalType = static_cast<AnimalType>(*type);
                character.ObjectID = row.ObjectID;
                _db.Insert(character, _locationID);
                ++_result.CharacterRows;
            }
    }

    // Areas have no id of their own: a row is known by its parent object's id together with the
    // index of the area in it.
    void Area(SaveableObject& parentObj, ActionAreaAttach& area, int areaIndex) {
        if (!area.MarkedForSaving()) return;
        AreaSaveData row;
        row.ObjectID = parentObj.NSSGetObjectID();
        row.AreaIndex = areaIndex;
        row.Data = Encode(area.GetSaveData());
        _db.InsertOrReplace(row);
        ++_result.AreaRows;
    }

    // Set by Run after construction and before the traversal, since the error messages begin with
    // it.
    std::string _sceneName;
    // The items held by other objects: rows only, so they leave the scene file.
    std::vector<std::vector<std::string>> Items;

private:
    GorbGameDB& _db;
    int _locationID;
    ExportResult& _result;
};

// Builds each template and destroys it at once; nothing is kept. The try sits inside the loop so
// that one broken template is reported and the rest are still checked. Faults that the engine only
// logs as errors reach the same list through ErrorLines.
void CheckTemplates(ExportResult& result) {
    for (const std::string& path : engine::Content::List("templates/", "json")) {
        try {
            engine::Entity& built = engine::Instantiate(*engine::Resources::Load<engine::Template>(path));
            engine::Runtime::DestroyImmediate(built);
        } catch (const std::exception& error) {
            result.Errors.emplace_back(error.what());
        }
    }
}

// Hashes every table in key order, so the stamp follows the rows and not the order they were written in.
int StampOf(GorbGameDB& db) {
    // One Stamp runs through all the queries, so their order counts, as does that of the columns.
    Stamp stamp;
    const char* queries[] = {
        "select ObjectID, ParentObjectID, ItemID, LocationID, DefaultLocationID, DefaultPathLength, AccessType, "
        "AreaIndex, Data from ObjectSaveData order by ObjectID",
        "select ObjectID, AreaIndex, Data from AreaSaveData order by ObjectID, AreaIndex",
        "select AnimalType, ObjectID from CharacterData order by AnimalType",
        "select ObjectID, ResourcePath, Instantiated from UserSpawnedObject order by ObjectID",
    };
    for (const char* sql : queries) {
        // The query's text is hashed too, so adding or reordering a column changes the stamp even
        // when the rows stay the same. It also marks where one table ends and the next begins.
        stamp.Add(std::string_view(sql));
        engine::Statement statement = db.Conn->Query(sql);
        while (statement.Step())
            for (int i = 0; i < statement.ColumnCount(); ++i) {
                const engine::DbValue value = statement.Column(i);
                if (value.IsNull())
                    stamp.Add(std::string_view("null"));
                else if (value.Type() == engine::DbType::Blob)
                    stamp.Add(value.AsBlob());
                else
                    stamp.Add(value.AsText());
            }
    }
    return stamp.Value();
}

// A folder of its own under the system's temporary folder, removed with it.
class WorkFolder {
public:
    WorkFolder() {
        // mkdtemp overwrites the six X's in place with a name not yet in use and creates the
        // folder, so `pattern` has to be a writable string and holds the real path afterwards.
        std::string pattern = (std::filesystem::temp_directory_path() / "gorb-export-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw engine::StorageError("cannot make a temporary folder");
        _path = pattern;
    }
    ~WorkFolder() {
        // The error_code overload reports a failed removal instead of throwing, as an exception
        // leaving a destructor would end the program.
        std::error_code ignored;
        std::filesystem::remove_all(_path, ignored);
    }
    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
};

void WriteText(const std::filesystem::path& path, const std::string& text) {
    // A scene path holds a folder, as in "scenes/name.json", and that folder may not exist yet
    // when the first scene is written.
    std::filesystem::create_directories(path.parent_path());
    engine::AtomicFile::Write(path.string(), std::string_view(text));
}

} // namespace

// Starts by resetting the runtime and unmounting all content, so whatever the process had loaded
// is gone afterwards; only the playing and editor flags are put back. Faults found while exporting
// come back in Errors, while a failure before the try or during the final writing is thrown to the
// caller.
ExportResult GameExporter::Run(const ExportOptions& options) {
    ExportResult result;
    engine::Runtime::Reset();
    engine::Content::UnmountAll();
    const bool wasPlaying = engine::Application::IsPlaying();
    const bool wasEditor = engine::Application::IsEditor();
    engine::Application::SetIsPlaying(false);
    engine::Application::SetIsEditor(true);
    // Declared before `errors` and `work`, so it is destroyed after them, on an early return and
    // on an exception alike: the listener and the temporary folder are gone by the time the
    // runtime is reset.
    struct Restore {
        bool playing, editor;
        ~Restore() {
            engine::Runtime::Reset();
            engine::Application::SetIsPlaying(playing);
            engine::Application::SetIsEditor(editor);
        }
    } restore{wasPlaying, wasEditor};

    // Characters are written with their character rows.
    gorb::WireCharacters();
    ErrorLines errors(result.Errors);
    std::map<std::string, std::string> strippedScenes;
    WorkFolder work;
    // The database is built in the temporary folder and copied out at the end, so a failed export
    // leaves the earlier output as it was.
    const std::string databasePath = (work.Path() / DatabaseFileName).string();
    try {
        for (const std::filesystem::path& folder : options.ContentFolders)
            engine::Content::Mount(folder);
        engine::InstallContentLayer();
        engine::InstallAudioAssets();
        std::vector<std::string> codes;
        // Drops the seven characters of "locale/", leaving the code: "locale/en" gives "en".
        for (const std::string& path : engine::Content::List("locale/", "json"))
            codes.push_back(path.substr(7));
        if (!codes.empty()) engine::Languages::LoadFromContent(codes);

        CheckTemplates(result);

        GorbGameDB::SetStreamingAssetsFolder(work.Path().string());
        std::unique_ptr<GorbGameDB> db = GorbGameDB::Connect();
        if (!db) throw engine::StorageError("cannot make " + databasePath);
        // One transaction spans the rows of all scenes and the version row.
        db->BeginTransaction();
        for (const std::string& path : engine::Content::List("scenes/", "json")) {
            bool loaded = false;
            engine::SceneManager::Load(path, engine::LoadMode::Single, [&](engine::Scene&) { loaded = true; });
            // `loaded` is read only after one frame has run, so a load that completes within that
            // frame counts. A scene that fails is reported and the loop goes on to the next.
            engine::Runtime::Frame(1.0 / 60.0);
            if (!loaded) {
                result.Errors.push_back(path + ": the scene does not load");
                continue;
            }
            engine::Ref<LocalSceneManager> root = engine::SceneManager::FindFirst<LocalSceneManager>(true);
            // A scene without a LocalSceneManager is no location: it has shown that it loads, but
            // it gives no rows and is not listed in LocationScenes.
            if (!root) continue;
            root->Initialize();
            SceneExport scene(*db, LocationTypeHelper::GetCurrentLocationID(), result);
            scene._sceneName = engine::Content::DisplayName(path, "json");
            LocalSceneManager::NSSTraverse(
                *root, nullptr, 0,
                [&](SaveableObject& obj, SaveableObject* parentObj, int parentAreaIndex, int depth) {
                    scene.Object(obj, parentObj, parentAreaIndex, depth);
                },
                [&](SaveableObject& parentObj, ActionAreaAttach& area, int areaIndex) {
                    scene.Area(parentObj, area, areaIndex);
                },
                0);
            result.LocationScenes.push_back(path);
            if (scene.Items.empty()) continue;
            // Read afresh from the content rather than from the loaded scene, so the copy differs
            // from the authored file only by the stripped entries, its layout and its comments,
            // which the parser skips. The ordered JSON type keeps the keys in the author's order.
            Json file = Json::parse(engine::Content::ReadText(path, "json"), nullptr, true, true);
            std::vector<std::vector<std::string>> stripped;
            for (const std::vector<std::string>& names : scene.Items) {
                // An item held by a stripped item went with it.
                const bool gone = std::any_of(stripped.begin(), stripped.end(), [&](const auto& holder) {
                    // True when `holder` is a proper prefix of `names`: once Farm/Crate is
                    // stripped, Farm/Crate/Egg is skipped, as Strip could no longer find it. The
                    // lengths must differ, so two items with the very same path both reach Strip
                    // and the shared name is reported.
                    return holder.size() < names.size() && std::equal(holder.begin(), holder.end(), names.begin());
                });
                if (gone) continue;
                stripped.push_back(names);
                std::string error;
                // If the file has no "entities", the lookup yields a null value, which Strip
                // refuses because it is not an array.
                if (!Strip(file["entities"], names, error))
                    result.Errors.push_back(fmt::format("{}: the item {} must be placed in the scene file itself{}",
                                                        scene._sceneName, Joined(names),
                                                        error.empty() ? "" : ": " + error));
            }
            strippedScenes[path] = file.dump(2) + "\n";
        }
        // Taken once all scenes are in and before the version row is added; that row carries the
        // stamp and is not part of what is hashed.
        result.Stamp = StampOf(*db);
        db->InsertOrReplace(Database::DataVersion(GorbGameDB::DBVersion, result.Stamp));
        db->Commit();
        // Closed before the copy below, which reads the database as a plain file.
        db->Close();
    } catch (const std::exception& error) {
        result.Errors.emplace_back(error.what());
    }
    // Ends the scenes after a failure too, and before the errors are looked at, so an error logged
    // while they end still stops the export.
    engine::SceneManager::EndAll();
    if (!result.Errors.empty()) return result;

    // The same number as in the database's version row, so the code file and the database can be
    // matched.
    result.BundleVersionCode = std::to_string(result.Stamp);
    std::filesystem::create_directories(options.OutputFolder);
    Database::DatabaseFiles::Copy(databasePath, (options.OutputFolder / DatabaseFileName).string());
    WriteText(options.OutputFolder / BundleVersionCodeFileName, result.BundleVersionCode);
    // Scenes of an earlier export that no longer hold items must not hide their authored file.
    std::filesystem::remove_all(options.OutputFolder / "scenes");
    for (const auto& [path, text] : strippedScenes)
        WriteText(options.OutputFolder / (path + ".json"), text);
    return result;
}

} // namespace gorb::exporter
