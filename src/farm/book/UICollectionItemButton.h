#pragma once

#include <memory>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "farm/book/ButtonConfig.h"

namespace engine {
class MaterialAsset;
class VectorSprite;
class RectTransform;
} // namespace engine

namespace MyGame::Farm {

/// One icon of the collection book: a sketch with a question mark until the plant is harvested, then its coloured
/// icon on a card, with badges for what is new or fully opened.
class UICollectionItemButton : public engine::Component {
public:
    static void Describe(engine::Type<UICollectionItemButton>& type);

    // Raised with the button's content (the plant's name) when tapped.
    engine::Event<const std::string&> OnClick;

    const std::string& Content() const { return _content; }
    void Config(std::string content, std::shared_ptr<ButtonConfig> conf);
    // Back to a blank button for the pool.
    void Reset();
    void UpdateVisual();

private:
    void OnMade() override;
    void OnButtonClicked();

    engine::Ref<engine::Image> _icon;
    engine::Ref<engine::Button> _button;
    engine::Ref<engine::Image> _buttonImage;
    engine::Asset<engine::VectorSprite> _hasCollectedBg;
    engine::Asset<engine::VectorSprite> _newCollectedBg;
    engine::Asset<engine::VectorSprite> _notCollectedBg;
    engine::Asset<engine::MaterialAsset> _sketchMaterial;
    engine::Asset<engine::MaterialAsset> _newMaterial;
    engine::Ref<engine::Entity> _questionMark;
    engine::Ref<engine::Entity> _fullUnlockBadge;
    engine::Ref<engine::Entity> _newBadge;
    engine::Ref<engine::RectTransform> _rectTransformCache;
    std::string _content;
    std::shared_ptr<ButtonConfig> _conf;
};

} // namespace MyGame::Farm
