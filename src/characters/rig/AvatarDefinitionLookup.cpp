/*
 * Finds a build's first listed body, draws a graphic or nothing, and tests for blank names.
 */
#include "characters/rig/AvatarDefinitionLookup.h"

#include <algorithm>
#include <cctype>

#include "characters/look/AvatarBodyDefinitions.h"
#include "characters/utils/AvatarUtils.h"

namespace QV::Brel::Core::Avatar {

const AvatarBodyDefinition* FirstBodyOfType(AvatarBodyType bodyType) {
    const auto* list = AvatarVisualDatabase::Instance().GetDefinitionList(AvatarVisualDefinitionType::Body);
    if (!list) return nullptr;
    for (const auto& entry : list->Definitions) {
        if (!entry) continue;
        // An entry of another class casts to null and is passed over.
        const auto* body = dynamic_cast<const AvatarBodyDefinition*>(&*entry);
        if (body && body->AvatarBodyType == bodyType) return body;
    }
    return nullptr;
}

void SetPartGraphic(const engine::Ref<engine::VectorSpriteRenderer>& renderer, const SVGDataObject* graphic) {
    // One shared empty graphic stands in for every null.
    static const SVGDataObject none;
    AvatarUtils::SetGraphic(renderer, graphic ? *graphic : none);
}

bool IsBlank(std::string_view text) {
    // The unsigned char parameter keeps isspace defined for bytes above 127; an empty text is
    // blank.
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

} // namespace QV::Brel::Core::Avatar
