/*
 * Checks the furniture catalogue on load and answers lookups in it. OnLoaded goes through the
 * authored tables and throws a content error at the first bad entry, so after a successful load
 * each row has a known pack, a listed category and a wrapper that loads. The lookups differ on a
 * miss: GetRef gives null, GetPack inserts a new entry, and GetCategorySettings returns defaults
 * without storing them.
 */
#include "house_designer/catalogue/HouseDesignerDatabase.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/Content.h"
#include "engine/core/Errors.h"
#include "house_designer/catalogue/PatternTemplate.h"
#include "items/factory/ItemFactory.h"

namespace QV::Brel::Kivo::HouseDesigner {

namespace {

// The wrapper of a row's kind at the row's path: none when there is no such file, a content error when the file is
// no wrapper of that kind.
std::shared_ptr<IFurnitureTemplate> LoadWrapper(FurnitureReferenceType kind, const std::string& resourcePath) {
    const std::string path = Core::ItemFactory::ReferenceFolder + resourcePath;
    // The kind picks the wrapper type to ask for, so a row can fail even though a file exists at
    // its path.
    switch (kind) {
    case FurnitureReferenceType::StaticObject: return engine::Resources::TryLoad<Core::FurnitureTemplate>(path);
    case FurnitureReferenceType::ItemDraggable: return engine::Resources::TryLoad<Core::ItemDraggableTemplate>(path);
    case FurnitureReferenceType::Pattern: return engine::Resources::TryLoad<PatternTemplate>(path);
    }
    // Reached by a value outside the listed kinds; OnLoaded then reports the row as naming no
    // wrapper.
    return nullptr;
}

} // namespace

void HouseDesignerDatabase::Describe(engine::Type<HouseDesignerDatabase>& type) {
    // OnLoaded spells several of these field names in its error places, so a field renamed here
    // must be renamed there too.
    type.Field("_snappingSpeed", &HouseDesignerDatabase::_snappingSpeed)
        .Field("_raycastLength", &HouseDesignerDatabase::_raycastLength)
        .Field("_offsetSqrtMagnitudeThreshold", &HouseDesignerDatabase::_offsetSqrtMagnitudeThreshold)
        .Field("_smallGap", &HouseDesignerDatabase::_smallGap)
        .Field("_lampWireMinLength", &HouseDesignerDatabase::_lampWireMinLength)
        .Field("_lampWireMaxLength", &HouseDesignerDatabase::_lampWireMaxLength)
        .Field("_packDictionary", &HouseDesignerDatabase::_packDictionary)
        .Field("_packs", &HouseDesignerDatabase::_packs)
        .Field("_furnitureCategories", &HouseDesignerDatabase::_furnitureCategories)
        .Field("_categorySettings", &HouseDesignerDatabase::_categorySettings)
        .Field("_allFurniture", &HouseDesignerDatabase::_allFurniture);
}

void HouseDesignerDatabase::Pack::Describe(engine::Type<Pack>& type) {
    type.Field("ContentAccessType", &Pack::ContentAccessType).Field("AssociatedSceneID", &Pack::AssociatedSceneID);
}

void HouseDesignerDatabase::CategorySettings::Describe(engine::Type<CategorySettings>& type) {
    type.Field("SelectedIconSprite", &CategorySettings::SelectedIconSprite)
        .Field("UnselectedIconSprite", &CategorySettings::UnselectedIconSprite)
        .Field("Color1", &CategorySettings::Color1)
        .Field("Color2", &CategorySettings::Color2)
        .Field("FurnitureOutlineColor", &CategorySettings::FurnitureOutlineColor)
        .Field("CanScroll", &CategorySettings::CanScroll);
}

float HouseDesignerDatabase::SmallGap() const {
    // The floor holds whatever was authored: 0.05, zero or a negative gap becomes 0.1, while 0.5
    // stays.
    return std::max(_smallGap, MinSmallGap);
}

std::vector<std::string> HouseDesignerDatabase::AllFurnitureIds() const {
    std::vector<std::string> ids;
    ids.reserve(_allFurniture.size());
    for (const FurnitureReference& row : _allFurniture)
        ids.push_back(row.ResourcePath);
    return ids;
}

FurnitureReference* HouseDesignerDatabase::GetRef(std::string_view furnitureID) {
    // A linear scan with an exact, case-sensitive match. The checks on load let duplicate ids
    // through, and only the first such row can be reached here. The pointer leads into the row
    // vector itself, so a change made through it alters the catalogue, and it is valid only while
    // the vector is not reallocated.
    for (FurnitureReference& row : _allFurniture)
        if (row.ResourcePath == furnitureID) return &row;
    return nullptr;
}

HouseDesignerDatabase::Pack& HouseDesignerDatabase::GetPack(const std::string& packName) {
    // Indexing is what adds the default Pack for an unknown name, so this method cannot be const
    // and a misspelt name leaves an entry behind.
    return _packDictionary[packName];
}

HouseDesignerDatabase::CategorySettings HouseDesignerDatabase::GetCategorySettings(const std::string& category) const {
    // Find adds nothing, unlike the indexing in GetPack. A category without settings comes back
    // with clear colours and scrolling allowed.
    if (const CategorySettings* found = _categorySettings.Find(category)) return *found;
    return {};
}

void HouseDesignerDatabase::OnLoaded() {
    const std::string source = engine::Content::DisplayName(ResourcePath(), "json");
    auto fail = [&](const std::string& place, const std::string& message) {
        // This always throws, so the checks need no return after calling it and the first problem
        // ends the load. An unknown pack in the row at index 3 is reported at
        // /_allFurniture/3/Pack.
        throw engine::ContentError(fmt::format("{}: {}: {}", source, place, message));
    };
    auto listed = [](const std::vector<std::string>& names, const std::string& name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    for (size_t i = 0; i < _packs.size(); ++i)
        if (!_packDictionary.Contains(_packs[i]))
            fail(fmt::format("/_packs/{}", i), fmt::format("no pack \"{}\" in _packDictionary", _packs[i]));
    // Checked in one direction only: a listed category may lack settings, since
    // GetCategorySettings has defaults for it.
    for (const auto& [category, settings] : _categorySettings)
        if (!listed(_furnitureCategories, category))
            fail("/_categorySettings/" + category, fmt::format("no category \"{}\" in _furnitureCategories", category));
    for (size_t i = 0; i < _allFurniture.size(); ++i) {
        const FurnitureReference& row = _allFurniture[i];
        const std::string place = fmt::format("/_allFurniture/{}", i);
        // The id needs something after the prefix: Furniture/Chair passes this test, while
        // Furniture/ alone is refused.
        if (!row.ResourcePath.starts_with(FurnitureTemplatePathPrefix) ||
            row.ResourcePath.size() == FurnitureTemplatePathPrefix.size())
            fail(place + "/ResourcePath",
                 fmt::format("\"{}\" names no template under \"{}\"", row.ResourcePath, FurnitureTemplatePathPrefix));
        if (!_packDictionary.Contains(row.Pack))
            fail(place + "/Pack", fmt::format("no pack \"{}\" in _packDictionary", row.Pack));
        if (!listed(_furnitureCategories, row.Category))
            fail(place + "/Category", fmt::format("no category \"{}\" in _furnitureCategories", row.Category));
    }
    // Every piece the shops sell or the inventory holds must be something the designer can set out.
    for (size_t i = 0; i < _allFurniture.size(); ++i) {
        // This second pass begins once every row has passed the cheaper checks, so a misspelt pack
        // or category is reported before any wrapper is loaded.
        const FurnitureReference& row = _allFurniture[i];
        const std::string place = fmt::format("/_allFurniture/{}", i);
        const char* kindName = engine::EnumToName(row.ReferenceType);
        // A kind without a registered name is shown by its number, which keeps the message from
        // using a null string.
        const std::string kind = kindName ? kindName : std::to_string(static_cast<int>(row.ReferenceType));
        std::shared_ptr<IFurnitureTemplate> wrapper;
        try {
            wrapper = LoadWrapper(row.ReferenceType, row.ResourcePath);
        } catch (const engine::ContentError& error) {
            // Adds the row and its kind to the loader's message; exceptions of other types pass
            // through unchanged.
            fail(place + "/ResourcePath",
                 fmt::format("\"{}\" is no wrapper of kind {}: {}", row.ResourcePath, kind, error.what()));
        }
        // A null result is told apart from the wrong-type error above: here nothing was found at
        // the path, or the kind itself is unknown.
        if (!wrapper)
            fail(place + "/ResourcePath", fmt::format("\"{}\" names no wrapper of kind {}", row.ResourcePath, kind));
    }
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase)
ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase::Pack)
ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase::CategorySettings)
