#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "characters/database/AvatarVisualDatabase.h"
#include "characters/look/AvatarBodyDefinitions.h"
#include "characters/look/AvatarFaceDefinitions.h"
#include "characters/look/AvatarMiscDefinitions.h"
#include "characters/look/AvatarOutfitDefinitions.h"
#include "characters/look/AvatarShapeDefinitions.h"
#include "characters/look/AvatarTemplateDefinitions.h"
#include "characters/look/AvatarVisualDefinition.h"
#include "engine/render/VectorSpriteRenderer.h"

namespace QV::Brel::Core::Avatar {

// The definition of that kind and name as its class; none when there is none or it is of another class.
template <class T>
const T* FindDefinition(AvatarVisualDefinitionType kind, std::string_view name) {
    return dynamic_cast<const T*>(AvatarVisualDatabase::Instance().GetVisualDefinition(kind, name));
}

// An unset name finds what "" finds.
template <class T, class O>
requires std::is_same_v<O, std::optional<std::string>>
const T* FindDefinition(AvatarVisualDefinitionType kind, const O& name) {
    return FindDefinition<T>(kind, name ? std::string_view(*name) : std::string_view());
}

// The first listed body of a build; none when the build has none.
const AvatarBodyDefinition* FirstBodyOfType(AvatarBodyType bodyType);

// Whether a graphic names a picture.
inline bool HasGraphic(const SVGDataObject& graphic) {
    return !graphic.IsNone();
}

// The renderer draws the graphic, or nothing for none.
void SetPartGraphic(const engine::Ref<engine::VectorSpriteRenderer>& renderer, const SVGDataObject* graphic);

// Empty or white space only.
bool IsBlank(std::string_view text);

} // namespace QV::Brel::Core::Avatar
