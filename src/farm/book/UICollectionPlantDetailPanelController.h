/*
 * Declares a single-page panel whose own state between calls is little more than the name of the
 * plant on show; stars and unlock flags stay in the save record. Show opens the page and fills it,
 * while UpdateDetailInfo refills it for a given plant without running the show step. The lockers'
 * callbacks come back to the private members to change the record, and OnClose is raised whenever
 * the page hides.
 */
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/core/Event.h"
#include "engine/ui/Image.h"
#include "engine/ui/LocalizedText.h"
#include "engine/ui/Text.h"
#include "farm/records/CollectionData.h"
#include "framework/kernel/SettingsProviders.h"
#include "shell/pages/UISinglePage.h"

namespace engine {
class MaterialAsset;
class RectTransform;
} // namespace engine

namespace JX::Shell {
class ImageColorEffectComp;
}

namespace MyGame::Farm {

struct PlantConfig;
class UICollectionPlantDetailPanelController;
class UICollectionBookExpBarView;
class UICollectionTagsController;
class SecretContentLocker;
class RewardGiftLocker;

using UICollectionPlantDetailPanelSettings =
    JX::FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<UICollectionPlantDetailPanelController>;

/// One collected plant in the book: its name, icon, price, growth time and harvest range, its stars, and the three
/// lockers the stars open (tags at 10, description at 20, a furniture gift at 30).
class UICollectionPlantDetailPanelController
    : public JX::Shell::UISinglePage<UICollectionPlantDetailPanelController, UICollectionPlantDetailPanelSettings> {
public:
    static void Describe(engine::Type<UICollectionPlantDetailPanelController>& type);

    static constexpr std::string_view ClassName = "UICollectionPlantDetailPanelController";
    // Joined with the plant's name to form the localization key of its description; a plant named
    // Rose would use #PlantDescription_Rose.
    static constexpr std::string_view DescriptionKeyPrefix = "#PlantDescription_";

    engine::Event<> OnClose;

    // This overload would hide the Show functions of the base class, which is why they are brought
    // back in below.
    void Show(const std::string& plantName);
    using UISinglePage::Show;
    void UpdateDetailInfo(const std::string& plantName);
    // Takes the record as const: it reads the unlock state, sets the badge and sends the
    // book-updated message.
    void UpdateFullUnlockBadge(const Data::CollectionData& record);
    const std::string& PlantName() const { return _plantName; }

protected:
    void OnHideInternal() override;

private:
    void UpdateSecretsUI(const PlantConfig& config, Data::CollectionData& record);
    // The shown argument must be the star count already clamped to 0 up to the gift threshold.
    void UpdateGift(const PlantConfig& config, Data::CollectionData& record, int shown);
    void ClaimGift(const std::string& furnitureID);
    // The live record of the panel's plant, looked up afresh: the list may have moved since.
    Data::CollectionData* Record() const;

    engine::Ref<engine::Image> _collectionImage;
    engine::Ref<JX::Shell::ImageColorEffectComp> _imageColorEffectComp;
    engine::Ref<UICollectionTagsController> _tagsController;
    engine::Ref<engine::Text> _collectionNameText;
    engine::Ref<engine::LocalizedText> _referencePrice;
    engine::Ref<engine::LocalizedText> _growthDuration;
    engine::Ref<engine::LocalizedText> _harvestCountRange;
    engine::Ref<UICollectionBookExpBarView> _starsView;
    engine::Ref<engine::Text> _expText;
    engine::Ref<engine::Image> _giftIcon;
    engine::Ref<engine::Entity> _fullUnlockBadge;
    // On the gift icon while the stars are too few.
    engine::Asset<engine::MaterialAsset> _grey;
    // On the gift icon once the gift has been taken.
    engine::Asset<engine::MaterialAsset> _claimedMaterial;
    engine::Ref<SecretContentLocker> _tagsLocker;
    engine::Ref<SecretContentLocker> _descriptionLocker;
    engine::Ref<RewardGiftLocker> _giftLocker;
    engine::Ref<engine::Text> _description;
    engine::Ref<engine::RectTransform> _expHorizontalLayout;
    // The key for Record(); callbacks read it when clicked, not when they are made.
    std::string _plantName;
};

} // namespace MyGame::Farm
