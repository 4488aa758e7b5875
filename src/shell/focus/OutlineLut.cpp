/*
 * Turns the outline tables, which content keys by state name, into maps keyed by OutlineState that
 * the two getters read. OnLoaded has to run first: until then both maps are empty and a lookup
 * throws. SetPixelWidths uses the same material lookup to reach the material it writes to.
 */
#include "shell/focus/OutlineLut.h"

#include <fmt/format.h>
#include <stdexcept>

#include "engine/core/Errors.h"
#include "engine/reflect/Codec.h"
#include "engine/reflect/Registry.h"
#include "engine/render/MaterialAsset.h"
#include "shell/focus/OutlineRenderer.h"

namespace JX::Shell {

namespace {

// `table` and `field` serve the error text alone: key "Foo" of _outlineDic in table T gives "T:
// /_outlineDic/Foo: not an outline state". One unknown name rejects the whole map, while an empty
// map gives an empty result.
template <class V>
std::map<OutlineState, V> ByState(const std::map<std::string, V>& byName, const std::string& table, const char* field) {
    std::map<OutlineState, V> byState;
    for (const auto& [name, value] : byName) {
        const std::optional<OutlineState> state = engine::EnumFromName<OutlineState>(name);
        if (!state) throw engine::ContentError(fmt::format("{}: /{}/{}: not an outline state", table, field, name));
        byState[*state] = value;
    }
    return byState;
}

std::string NameOf(OutlineState state) {
    return std::string(engine::EnumToName(state));
}

} // namespace

void OutlineLut::Describe(engine::Type<OutlineLut>& type) {
    type.Base<engine::DataAsset>()
        .Field("_outlineTroubleMaterial", &OutlineLut::_outlineTroubleMaterial)
        .Field("_outlinePixelMaterial", &OutlineLut::_outlinePixelMaterial)
        .Field("_editModeOutlineColor", &OutlineLut::_editModeOutlineColor)
        .Field("_troubleOutlineColor", &OutlineLut::_troubleOutlineColor)
        .Field("_outlineDic", &OutlineLut::_outlineDic)
        .Field("_outlineColorDic", &OutlineLut::_outlineColorDic);
}

// Each map is assigned only after its whole source has been converted, so a bad key leaves that
// map as it was.
void OutlineLut::OnLoaded() {
    _materials = ByState(_outlineDic, ResourcePath(), "_outlineDic");
    _colors = ByState(_outlineColorDic, ResourcePath(), "_outlineColorDic");
}

std::shared_ptr<engine::Material> OutlineLut::GetOutlineMaterial(OutlineState state) const {
    const auto found = _materials.find(state);
    if (found == _materials.end())
        throw std::out_of_range(fmt::format("OutlineLut: no outline material for {}", NameOf(state)));
    // An entry whose asset is empty gives null instead of the exception, so callers must handle
    // both outcomes.
    return found->second ? found->second->Get() : nullptr;
}

engine::Color OutlineLut::GetOutlineColor(OutlineState state) const {
    const auto found = _colors.find(state);
    if (found == _colors.end())
        throw std::out_of_range(fmt::format("OutlineLut: no outline colour for {}", NameOf(state)));
    return found->second;
}

void OutlineLut::SetPixelWidths(int normalWidth, int highlightWidth) {
    PixelNormalWidth = normalWidth;
    PixelHighlightWidth = highlightWidth;
    // The statics are already set here, so they keep the new widths even when the lookup throws
    // for a missing EditModeNormal entry.
    if (const std::shared_ptr<engine::Material> normal = GetOutlineMaterial(OutlineState::EditModeNormal))
        normal->SetFloat(OutlineRenderer::InnerOutlinePixelWidth, static_cast<float>(normalWidth));
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::OutlineLut)
