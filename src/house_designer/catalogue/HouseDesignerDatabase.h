#pragma once

#include <cstddef>
#include <iterator>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "framework/kernel/SingleDataAsset.h"
#include "house_designer/catalogue/FurnitureReference.h"
#include "scene/saveable/ContentAccessType.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// The rows of one pack, walked lazily: each walk reads the rows as they are then.
class FurnitureOfPack {
public:
    using Rows = std::vector<FurnitureReference>;

    // Carries its own bounds and pack name, so it outlives the sequence it came from.
    class Iterator {
    public:
        using value_type = FurnitureReference;
        using difference_type = std::ptrdiff_t;
        Iterator() = default;
        Iterator(Rows::const_iterator at, Rows::const_iterator end, std::string packName)
            : _at(at), _end(end), _packName(std::move(packName)) {
            Skip();
        }
        const FurnitureReference& operator*() const { return *_at; }
        const FurnitureReference* operator->() const { return &*_at; }
        Iterator& operator++() {
            ++_at;
            Skip();
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++*this;
            return before;
        }
        friend bool operator==(const Iterator& a, const Iterator& b) { return a._at == b._at; }

    private:
        void Skip() {
            while (_at != _end && _at->Pack != _packName)
                ++_at;
        }
        Rows::const_iterator _at;
        Rows::const_iterator _end;
        std::string _packName;
    };

    FurnitureOfPack(const Rows& rows, std::string packName) : _rows(&rows), _packName(std::move(packName)) {}
    Iterator begin() const { return {_rows->begin(), _rows->end(), _packName}; }
    Iterator end() const { return {_rows->end(), _rows->end(), {}}; }

private:
    const Rows* _rows;
    std::string _packName;
};

/// The furniture catalogue: every row, the packs, the categories with their looks, and the tuning of the placement
/// solver and the ceiling lamps. Authored data; at run time only a row's icon changes.
class HouseDesignerDatabase : public JX::FromBrel::Utils::SingleDataAsset<HouseDesignerDatabase> {
public:
    static void Describe(engine::Type<HouseDesignerDatabase>& type);

    static constexpr std::string_view SelectAll = "SelectAll";
    static constexpr std::string_view FurnitureTemplateParentFolder2 = "Furniture";
    static constexpr std::string_view CategoryWall = "Wall";
    static constexpr std::string_view CategoryFloor = "Floor";
    static constexpr std::string_view BasePack = "BasePack";
    static constexpr std::string_view FurnitureTemplatePathPrefix = "Furniture/";
    static constexpr float MinSmallGap = 0.1f;

    /// What a piece spawned from a row of the pack is registered with.
    struct Pack {
        static void Describe(engine::Type<Pack>& type);
        QV::Brel::Core::ContentAccessType ContentAccessType{};
        int AssociatedSceneID = 0;
    };

    /// How a category's button and its pieces look in the edit UI.
    struct CategorySettings {
        static void Describe(engine::Type<CategorySettings>& type);
        engine::Asset<engine::VectorSprite> SelectedIconSprite;
        engine::Asset<engine::VectorSprite> UnselectedIconSprite;
        engine::Color Color1 = engine::Color::Clear();
        engine::Color Color2 = engine::Color::Clear();
        engine::Color FurnitureOutlineColor = engine::Color::Clear();
        bool CanScroll = true;
    };

    using PackDictionary = engine::OrderedMap<Pack>;
    using CategorySettingDictionary = engine::OrderedMap<CategorySettings>;

    float SnappingSpeed() const { return _snappingSpeed; }
    engine::Vector2 RaycastLength() const { return _raycastLength; }
    float OffsetSqrtMagnitudeThreshold() const { return _offsetSqrtMagnitudeThreshold; }
    float SmallGap() const;
    // (shortest, longest) ceiling-lamp wire.
    engine::Vector2 WireLength() const { return {_lampWireMinLength, _lampWireMaxLength}; }

    const std::vector<std::string>& FurnitureCategories() const { return _furnitureCategories; }
    const std::vector<std::string>& GetAllCategories() const { return _furnitureCategories; }
    const std::vector<std::string>& FurniturePacks() const { return _packs; }
    const std::vector<FurnitureReference>& AllFurniture() const { return _allFurniture; }
    // Every row's id in catalogue order, duplicates kept.
    std::vector<std::string> AllFurnitureIds() const;

    // The first row with exactly this id; null when the catalogue lacks the piece.
    FurnitureReference* GetRef(std::string_view furnitureID);
    // The rows of a pack in catalogue order, found anew each time the sequence is walked.
    FurnitureOfPack GetAllFurnitureRefByPack(std::string packName) const {
        return {_allFurniture, std::move(packName)};
    }
    // An unknown name gets a free pack of scene 0, kept from then on.
    Pack& GetPack(const std::string& packName);
    // An unknown category gets fresh default settings, which are not kept.
    CategorySettings GetCategorySettings(const std::string& category) const;

private:
    // Every row's pack and category must be listed, and its id must name a wrapper of its kind in the templates'
    // folder.
    void OnLoaded() override;

    float _snappingSpeed = 10.0f;
    engine::Vector2 _raycastLength = {5.0f, 10.0f};
    float _offsetSqrtMagnitudeThreshold = 1.0f;
    float _smallGap = 0.5f;
    float _lampWireMinLength = 1.0f;
    float _lampWireMaxLength = 4.0f;
    PackDictionary _packDictionary;
    std::vector<std::string> _packs;
    std::vector<std::string> _furnitureCategories;
    CategorySettingDictionary _categorySettings;
    std::vector<FurnitureReference> _allFurniture;
};

} // namespace QV::Brel::Kivo::HouseDesigner
