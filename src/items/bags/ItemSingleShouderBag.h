#pragma once

#include <vector>

#include "engine/math/Vector.h"
#include "engine/physics/Colliders2D.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

/// One look of a shoulder bag: folded and unfolded, with the box it takes unfolded.
struct SingleShouderBagData {
    static void Describe(engine::Type<SingleShouderBagData>& type);
    engine::Asset<engine::VectorSprite> fold;
    engine::Asset<engine::VectorSprite> unfold;
    engine::Vector2 unfoldColliderSize{1.0f, 1.0f};
    engine::Vector2 unfoldColliderOffset{0.0f, 0.0f};
};

/// A bag on a long strap: the strap hangs out while it is dragged and folds away when it is put down.
class ItemSingleShouderBag : public ItemDraggable {
public:
    static void Describe(engine::Type<ItemSingleShouderBag>& type);
    static constexpr std::string_view ClassName = "ItemSingleShouderBag";

    int CurrentIndex() const { return currentIndex; }
    bool IsFold() const { return isFold; }
    void UpdateVisual(bool fold);
    void SceneInitialized();

    void Initialize() override;
    std::shared_ptr<SaveData> GetSaveData() override;
    void ApplySaveData(const SaveData& data) override;
    void HandleOnDragStartSpecificActions() override;
    void HandleOnDragEndSpecificActions() override;

    engine::Ref<engine::VectorSpriteRenderer> svgRender;
    engine::Ref<engine::BoxCollider2D> dragCollider;
    int currentIndex = 0;
    std::vector<SingleShouderBagData> singleShouderBagDataList;
    bool isFold = true;
};

} // namespace QV::Brel::Core
