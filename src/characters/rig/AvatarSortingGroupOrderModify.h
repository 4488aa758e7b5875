#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "scene/rendering/SortedRendererController.h"

namespace QV::Brel::Core::Avatar {

/// Keeps extra renderers and sorting groups at fixed offsets from the bottom of a character's render order, frame
/// after frame, wherever the character is drawn.
class AvatarSortingGroupOrderModify : public engine::Component {
public:
    static void Describe(engine::Type<AvatarSortingGroupOrderModify>& type);

    /// A renderer and its offset.
    struct SortingUnit {
        static void Describe(engine::Type<SortingUnit>& type);
        int Offset = 0;
        engine::Ref<engine::VectorSpriteRenderer> SvgRenderer;
    };
    /// A sorting group and its offset.
    struct SortingGroupUnit {
        static void Describe(engine::Type<SortingGroupUnit>& type);
        int Offset = 0;
        engine::Ref<engine::SortingGroup> SortingGroup;
    };

    int LayerOffset = 0;

    // The follow-up of one frame; runs after all updates.
    void Apply();

private:
    void OnLateUpdate() override { Apply(); }

    engine::Ref<SortedRendererController> _sortedRendererController;
    std::vector<SortingUnit> _extSortingUnits;
    std::vector<SortingGroupUnit> _extSortingGroupUnits;
};

} // namespace QV::Brel::Core::Avatar
