/*
 * Fills the detail panel for one collected plant and carries out the unlocks its stars allow. Show
 * opens the page and calls UpdateDetailInfo, which paints the basic facts and then hands over to
 * UpdateSecretsUI and UpdateGift for the three lockers. A locker that is waiting gets a callback;
 * when it runs, the callback looks the record up again through _plantName, sets one flag in it and
 * refreshes the full-unlock badge. Changes to the record are announced by the book-updated
 * message, so other book views can repaint.
 */
#include "farm/book/UICollectionPlantDetailPanelController.h"

#include <algorithm>

#include "engine/reflect/Registry.h"
#include "engine/render/MaterialAsset.h"
#include "engine/ui/LayoutSource.h"
#include "engine/ui/RectTransform.h"
#include "engine/vector/VectorSprite.h"
#include "farm/book/PlantTagView.h"
#include "farm/book/SecretContentLocker.h"
#include "farm/book/UICollectionBookExpBarView.h"
#include "farm/collection/CollectionManager.h"
#include "farm/plants/PlantLut.h"
#include "framework/helpers/RoutineExtensions.h"
#include "framework/helpers/TimeSpanExtension.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "scene/kernel/GameLogger.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/items/ItemPack.h"
#include "shell/locale/LocalizationManager.h"
#include "shell/mainui/MainUI.h"
#include "shell/popouts/newitem/UIGetNewItemPopOut.h"
#include "shell/widgets/ImageColorEffectComp.h"
#include "shell/widgets/UIMessageCenter.h"

namespace MyGame::Farm {

namespace {

// An unset asset gives null, which callers pass on as no special material.
std::shared_ptr<engine::Material> MaterialOf(const engine::Asset<engine::MaterialAsset>& asset) {
    return asset ? asset->Get() : nullptr;
}

void SendBookUpdated() {
    JX::Shell::UIMessageCenter::Instance().Send(JX::Shell::UIMessageCenter::UICollectionBookUpdated);
}

} // namespace

void UICollectionPlantDetailPanelController::Describe(engine::Type<UICollectionPlantDetailPanelController>& type) {
    type.Base<engine::Component>();
    DescribePage(type);
    type.Field("_collectionImage", &UICollectionPlantDetailPanelController::_collectionImage)
        .Field("_imageColorEffectComp", &UICollectionPlantDetailPanelController::_imageColorEffectComp)
        .Field("_tagsController", &UICollectionPlantDetailPanelController::_tagsController)
        .Field("_collectionNameText", &UICollectionPlantDetailPanelController::_collectionNameText)
        .Field("_referencePrice", &UICollectionPlantDetailPanelController::_referencePrice)
        .Field("_growthDuration", &UICollectionPlantDetailPanelController::_growthDuration)
        .Field("_harvestCountRange", &UICollectionPlantDetailPanelController::_harvestCountRange)
        .Field("_starsView", &UICollectionPlantDetailPanelController::_starsView)
        .Field("_expText", &UICollectionPlantDetailPanelController::_expText)
        .Field("_giftIcon", &UICollectionPlantDetailPanelController::_giftIcon)
        .Field("_fullUnlockBadge", &UICollectionPlantDetailPanelController::_fullUnlockBadge)
        .Field("_grey", &UICollectionPlantDetailPanelController::_grey)
        .Field("_claimedMaterial", &UICollectionPlantDetailPanelController::_claimedMaterial)
        .Field("_tagsLocker", &UICollectionPlantDetailPanelController::_tagsLocker)
        .Field("_descriptionLocker", &UICollectionPlantDetailPanelController::_descriptionLocker)
        .Field("_giftLocker", &UICollectionPlantDetailPanelController::_giftLocker)
        .Field("_description", &UICollectionPlantDetailPanelController::_description)
        .Field("_expHorizontalLayout", &UICollectionPlantDetailPanelController::_expHorizontalLayout);
}

void UICollectionPlantDetailPanelController::Show(const std::string& plantName) {
    // The page is shown before it is filled, because UpdateSecretsUI schedules its layout rebuild
    // only while the entity is active in the hierarchy.
    OnShowInternal();
    UpdateDetailInfo(plantName);
}

void UICollectionPlantDetailPanelController::OnHideInternal() {
    // The base class finishes its own hiding before listeners of OnClose run.
    UISinglePage::OnHideInternal();
    OnClose.Raise();
}

Data::CollectionData* UICollectionPlantDetailPanelController::Record() const {
    return CollectionManager::Instance().GetCollection(_plantName);
}

void UICollectionPlantDetailPanelController::UpdateDetailInfo(const std::string& plantName) {
    // Stored before the look-up below, because Record() searches by this name.
    _plantName = plantName;
    const PlantConfig* config = PlantLut::Instance().GetConfig(plantName);
    Data::CollectionData* record = Record();
    // Only collected plants of the table open the panel; anything else is logged by the look-ups and left blank.
    if (!config || !record) {
        if (!record) QV::Brel::Core::GameLogger::LogError(ClassName, plantName + " has not been collected");
        return;
    }
    _collectionNameText->SetText(config->GetLocalizedPlantName());
    _collectionImage->SetSprite(config->PlantIcon.Path());

    if (record->IsNewInCollectionBook) {
        // Cleared on the first view, so the reveal and its sound play once per plant and the
        // record no longer counts as new in the book.
        record->IsNewInCollectionBook = false;
        // Sets the uncoloured state at once to give the animation its starting point; plants seen
        // before go straight to the coloured state in the other branch.
        _imageColorEffectComp->ChangeColorTo(false);
        _imageColorEffectComp->ChangeColorWithAnim(true);
        JX::Shell::GameAudioLut::Play(JX::Shell::UISound::CollectionBook_Unlock);
    } else {
        _imageColorEffectComp->ChangeColorTo(true);
    }
    // Sent after the new flag is cleared, so a listener that reads the record now finds it seen.
    // UpdateFullUnlockBadge sends the message again at the end of the fill.
    SendBookUpdated();

    _referencePrice->SetVariable("Price", std::to_string(config->SellingUnitPrice));
    _growthDuration->SetVariable("GrowthTime",
                                 QVCommon::TimeSpanExtension::ToGorbCleanFormat(config->PlantGrowTimeSpan()));
    // Spans all harvest levels, from the low end of level C to the high end of level S: with C at
    // 1 to 2 and S at 4 to 6, the text reads 1-6.
    _harvestCountRange->SetVariable("HarvestCount", std::to_string(config->HarvestRange(HarvestLevel::C).x) + "-" +
                                                        std::to_string(config->HarvestRange(HarvestLevel::S).y));

    UpdateSecretsUI(*config, *record);
    UpdateFullUnlockBadge(*record);
}

// Also called after each unlock and claim, so the message here is what tells the rest of the book
// about a flag that has just changed.
void UICollectionPlantDetailPanelController::UpdateFullUnlockBadge(const Data::CollectionData& record) {
    _fullUnlockBadge->SetActive(CollectionManager::IsFullUnlocked(record));
    SendBookUpdated();
}

// Each locker has three states: too few stars is Locked, enough stars with the flag unset is
// WaitingForUnlock, and enough stars with the flag set is Unlocked. With 24 stars, the tags flag
// set and the description flag unset, the tags are Unlocked, the description is WaitingForUnlock
// and the gift is Locked.
void UICollectionPlantDetailPanelController::UpdateSecretsUI(const PlantConfig& config, Data::CollectionData& record) {
    const int stars = record.Stars;
    // The text and the thresholds use the clamped count, while the star bar gets the raw one. With
    // 37 stars the text reads 30/30, and a negative count reads as 0.
    const int shown = std::clamp(stars, 0, CollectionManager::GiftStars);

    _starsView->UpdateStars(stars);
    _expText->SetText(std::to_string(shown) + "/" + std::to_string(CollectionManager::GiftStars));
    // The new text can change the row's width, so the layout is rebuilt a frame later. The
    // callback tests its own reference again, as the row may be gone by then.
    if (_expHorizontalLayout && GetEntity().ActiveInHierarchy())
        JX::FromBrel::Utils::RoutineExtensions::ExecuteNextFrame(*this, [layout = _expHorizontalLayout] {
            if (layout) engine::LayoutRebuilder::ForceRebuild(*layout);
        });

    // Every click looks its record up again: the panel may outlive a reload of the save record.
    auto unlock = [this](bool Data::CollectionData::*flag) {
        // Builds the callback for one flag, named by a pointer to member, so tags and description
        // share this code. If the record has gone by the time of the click, nothing changes.
        return [this, flag] {
            if (Data::CollectionData* live = Record()) {
                live->*flag = true;
                UpdateFullUnlockBadge(*live);
            }
        };
    };

    // The tags are filled in whatever the locker's state, so unlocking has nothing left to load
    // and needs just a fresh layout.
    _tagsController->ShowTags(config.Tag1, config.Tag2);
    if (shown >= CollectionManager::TagsStars && record.HasTagsUnlocked) {
        _tagsLocker->Show(LockState::Unlocked, nullptr, nullptr);
        _tagsController->ForceUpdateLayoutNextFrame();
    } else if (shown >= CollectionManager::TagsStars) {
        _tagsLocker->Show(LockState::WaitingForUnlock, unlock(&Data::CollectionData::HasTagsUnlocked),
                          [tags = _tagsController] {
                              if (tags) tags->ForceUpdateLayoutNextFrame();
                          });
    } else {
        _tagsLocker->Show(LockState::Locked, nullptr, nullptr);
    }

    _description->SetText(
        JX::Shell::LocalizationManager::GetLocalizedStr(std::string(DescriptionKeyPrefix) + config.PlantName));
    if (shown >= CollectionManager::DescriptionStars && record.HasDescriptionUnlocked)
        _descriptionLocker->Show(LockState::Unlocked, nullptr, nullptr);
    else if (shown >= CollectionManager::DescriptionStars)
        _descriptionLocker->Show(LockState::WaitingForUnlock, unlock(&Data::CollectionData::HasDescriptionUnlocked),
                                 nullptr);
    else
        _descriptionLocker->Show(LockState::Locked, nullptr, nullptr);

    // Comes last and takes the clamped count, so the gift is judged by the same number as the
    // other two lockers.
    UpdateGift(config, record, shown);
}

void UICollectionPlantDetailPanelController::UpdateGift(const PlantConfig& config, Data::CollectionData& record,
                                                        int shown) {
    // Both an empty ID and one the catalogue does not know leave piece null; each is logged and
    // ends with an empty, hidden icon.
    const std::string& furnitureID = config.RewardGiftFurnitureID;
    const QV::Brel::Kivo::HouseDesigner::FurnitureReference* piece =
        furnitureID.empty() ? nullptr
                            : QV::Brel::Kivo::HouseDesigner::HouseDesignerDatabase::Instance().GetRef(furnitureID);
    if (piece) {
        _giftIcon->SetSprite(piece->GetIcon().Path());
    } else {
        QV::Brel::Core::GameLogger::LogError(ClassName,
                                             config.PlantName + " Failed to get furniture reference: " + furnitureID);
        _giftIcon->SetSprite({});
    }
    // An image without a picture would draw a blank square.
    _giftIcon->GetEntity().SetActive(!_giftIcon->Sprite().empty());

    if (shown >= CollectionManager::GiftStars && record.HasGiftClaimed) {
        _giftLocker->Show(LockState::Unlocked, nullptr);
        // The claimed look is applied here for a gift taken earlier, and in ClaimGift for one
        // taken while the panel is open.
        _giftIcon->SetMaterial(MaterialOf(_claimedMaterial));
    } else if (shown >= CollectionManager::GiftStars) {
        // Removes the grey or claimed material that the previously shown plant may have left on
        // the icon.
        _giftIcon->SetMaterial(nullptr);
        // The lambda holds its own copy of the ID, since config is just a reference here. An
        // unknown piece is passed on as an empty ID, which ClaimGift takes as nothing to grant.
        _giftLocker->Show(LockState::WaitingForUnlock,
                          [this, furnitureID, known = piece != nullptr] { ClaimGift(known ? furnitureID : ""); });
    } else {
        _giftIcon->SetMaterial(MaterialOf(_grey));
        _giftLocker->Show(LockState::Locked, nullptr);
    }
}

// Runs from the gift locker's callback. The record is fetched again instead of being captured, and
// without one neither the flag nor the reward is touched.
void UICollectionPlantDetailPanelController::ClaimGift(const std::string& furnitureID) {
    Data::CollectionData* record = Record();
    if (!record) return;
    // Set even when there is no piece to grant, so that later fills show the gift as claimed
    // rather than waiting again.
    record->HasGiftClaimed = true;
    // A gift the catalogue lacks grants nothing: the pop-out would add a piece that cannot be placed.
    if (!furnitureID.empty()) {
        JX::Items::ItemPack pack;
        pack.Packs.emplace_back(JX::Items::ItemCategory::Furniture, furnitureID, 1);
        JX::Shell::MainUI::ShowGetItemPopOut<JX::Shell::PopOuts::UIGetNewItemPopOut>(pack);
    }
    // Needs the flag set above, since the badge is worked out from the record.
    UpdateFullUnlockBadge(*record);
    _giftIcon->SetMaterial(MaterialOf(_claimedMaterial));
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UICollectionPlantDetailPanelController)
