#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/math/Color.h"
#include "engine/reflect/Type.h"
#include "framework/kernel/SingleDataAsset.h"

namespace engine {
class Material;
class MaterialAsset;
} // namespace engine

namespace JX::Shell {

enum class OutlineState : int { NoOutline = 0, EditModeNormal = 1, EditModeSelected = 2, Trouble = 3 };

constexpr auto Describe(OutlineState) {
    using E = engine::EnumName<OutlineState>;
    using S = OutlineState;
    return std::array{E{S::NoOutline, "NoOutline"}, E{S::EditModeNormal, "EditModeNormal"},
                      E{S::EditModeSelected, "EditModeSelected"}, E{S::Trouble, "Trouble"}};
}

/// The outline materials and colours of each outline state, and the outline widths.
class OutlineLut : public FromBrel::Utils::SingleDataAsset<OutlineLut> {
public:
    static void Describe(engine::Type<OutlineLut>& type);

    static inline int PixelHighlightWidth = 9;
    static inline int PixelNormalWidth = 6;

    engine::Color EditModeOutlineColor() const { return _editModeOutlineColor; }
    engine::Color TroubleOutlineColor() const { return _troubleOutlineColor; }

    // A state without an entry throws std::out_of_range naming it.
    std::shared_ptr<engine::Material> GetOutlineMaterial(OutlineState state) const;
    engine::Color GetOutlineColor(OutlineState state) const;

    // Sets both widths and writes the normal one into the normal outline material.
    void SetPixelWidths(int normalWidth, int highlightWidth);

    void OnLoaded() override;

private:
    engine::Asset<engine::MaterialAsset> _outlineTroubleMaterial;
    engine::Asset<engine::MaterialAsset> _outlinePixelMaterial;
    engine::Color _editModeOutlineColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color _troubleOutlineColor{1.0f, 0.0f, 0.0f, 1.0f};
    // Content keys both by the state's name.
    std::map<std::string, engine::Asset<engine::MaterialAsset>> _outlineDic;
    std::map<std::string, engine::Color> _outlineColorDic;

    std::map<OutlineState, engine::Asset<engine::MaterialAsset>> _materials;
    std::map<OutlineState, engine::Color> _colors;
};

} // namespace JX::Shell
