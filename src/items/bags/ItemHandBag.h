#pragma once

#include <vector>

#include "engine/render/VectorSpriteRenderer.h"
#include "items/draggable/ItemDraggable.h"

namespace QV::Brel::Core {

/// One look of a hand bag and how high up a hand holds it.
struct HandBagData {
    static void Describe(engine::Type<HandBagData>& type);
    engine::Asset<engine::VectorSprite> svg;
    // Along the bag's own up axis, in world units.
    float animalHandOffset = 1.5f;
};

/// A bag carried by its handle; its template lists its looks and it keeps the one it shows.
class ItemHandBag : public ItemDraggable {
public:
    static void Describe(engine::Type<ItemHandBag>& type);
    static constexpr std::string_view ClassName = "ItemHandBag";

    int CurrentIndex() const { return currentIndex; }
    void UpdateVisual();
    void SceneInitialized();

    void Initialize() override;
    std::shared_ptr<SaveData> GetSaveData() override;
    void ApplySaveData(const SaveData& data) override;

    engine::Ref<engine::VectorSpriteRenderer> svgRender;
    engine::Ref<engine::Transform> handAttachPoint;
    int currentIndex = 0;
    std::vector<HandBagData> handBagDataList;
};

} // namespace QV::Brel::Core
