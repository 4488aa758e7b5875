#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"
#include "farm/plants/PlantTagType.h"

namespace engine {
class VectorSprite;
class RectTransform;
} // namespace engine

namespace MyGame::Farm {

/// One taste tag of a plant: its name on a background of its own.
class PlantTagView : public engine::Component {
public:
    static void Describe(engine::Type<PlantTagView>& type);

    static constexpr std::string_view TagKeyPrefix = "@UI_CollectionBook_Tag_";

    void Config(UICollectionPlantsTagType tag);

private:
    engine::Ref<engine::Image> _bgImage;
    engine::Ref<engine::Text> _text;
    // Keyed by the tag's name.
    engine::OrderedMap<engine::Asset<engine::VectorSprite>> _tagBgDic;
};

/// The two taste tags of the detail panel, side by side.
class UICollectionTagsController : public engine::Component {
public:
    static void Describe(engine::Type<UICollectionTagsController>& type);

    // A tag of None hides its view.
    void ShowTags(UICollectionPlantsTagType tag1, UICollectionPlantsTagType tag2);
    // Lays the row out again on the next frame, once the tag texts have their sizes.
    void ForceUpdateLayoutNextFrame();

private:
    engine::Ref<engine::RectTransform> _rectTransform;
    engine::Ref<engine::LayoutGroup> _layoutGroup;
    engine::Ref<PlantTagView> _tag1;
    engine::Ref<PlantTagView> _tag2;
};

} // namespace MyGame::Farm
