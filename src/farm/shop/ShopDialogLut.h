#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/core/OrderedMap.h"
#include "engine/reflect/Type.h"
#include "framework/helpers/RandomPicker.h"
#include "framework/kernel/SingleDataAsset.h"

namespace JX::FromBrel::Sound {
class SoundInfo;
}

namespace MyGame::Shop {

/// The situations in which a dealer speaks.
enum class DealerDialogType : int {
    None = 0,
    FurnitureShop_FirstTimeVisit = 1000,
    FurnitureShop_DailyVisit = 1001,
    FurnitureShop_JustBought = 1002,
    FurnitureShop_IdleTalk = 1004,
    FurnitureShop_Refresh = 1005,
    SeedAndFertilizerShop_FirstTimeVisit = 2000,
    SeedAndFertilizerShop_JustBoughtSeed = 2001,
    SeedAndFertilizerShop_DailyVisit = 2004,
    SeedAndFertilizerShop_IdleTalk = 2005,
    SeedAndFertilizerShop_Refresh = 2006,
    DailySeedShop_FirstTimeVisit = 3000,
    DailySeedShop_NoSeedToClaimAndComeBackTomorrow = 3004,
    DailySeedShop_IdleTalk = 3006,
    DailySeed_WaitingForClaim = 3007,
    DailySeed_UseCouponToClaimAnotherSeed = 3008,
    DailySeed_JustUsedCouponSuccess = 3009,
};

constexpr auto Describe(DealerDialogType) {
    using E = engine::EnumName<DealerDialogType>;
    using D = DealerDialogType;
    return std::array{
        E{D::None, "None"},
        E{D::FurnitureShop_FirstTimeVisit, "FurnitureShop_FirstTimeVisit"},
        E{D::FurnitureShop_DailyVisit, "FurnitureShop_DailyVisit"},
        E{D::FurnitureShop_JustBought, "FurnitureShop_JustBought"},
        E{D::FurnitureShop_IdleTalk, "FurnitureShop_IdleTalk"},
        E{D::FurnitureShop_Refresh, "FurnitureShop_Refresh"},
        E{D::SeedAndFertilizerShop_FirstTimeVisit, "SeedAndFertilizerShop_FirstTimeVisit"},
        E{D::SeedAndFertilizerShop_JustBoughtSeed, "SeedAndFertilizerShop_JustBoughtSeed"},
        E{D::SeedAndFertilizerShop_DailyVisit, "SeedAndFertilizerShop_DailyVisit"},
        E{D::SeedAndFertilizerShop_IdleTalk, "SeedAndFertilizerShop_IdleTalk"},
        E{D::SeedAndFertilizerShop_Refresh, "SeedAndFertilizerShop_Refresh"},
        E{D::DailySeedShop_FirstTimeVisit, "DailySeedShop_FirstTimeVisit"},
        E{D::DailySeedShop_NoSeedToClaimAndComeBackTomorrow, "DailySeedShop_NoSeedToClaimAndComeBackTomorrow"},
        E{D::DailySeedShop_IdleTalk, "DailySeedShop_IdleTalk"},
        E{D::DailySeed_WaitingForClaim, "DailySeed_WaitingForClaim"},
        E{D::DailySeed_UseCouponToClaimAnotherSeed, "DailySeed_UseCouponToClaimAnotherSeed"},
        E{D::DailySeed_JustUsedCouponSuccess, "DailySeed_JustUsedCouponSuccess"}};
}

/// One variant of a dealer's line: its text key suffix, voice and animation.
struct DialogInfo {
    static void Describe(engine::Type<DialogInfo>& type);

    static constexpr std::array<std::string_view, 4> AnimationStates = {"Idle", "Speak_00", "Speak_01", "Speak_02"};

    std::string DialogID;
    // May be empty.
    engine::Asset<JX::FromBrel::Sound::SoundInfo> SoundInfo;
    std::string AnimationID;
};

/// A situation's variants, said in a rotation that never repeats the last one.
struct DialogInfoList {
    static void Describe(engine::Type<DialogInfoList>& type);

    DialogInfoList() = default;
    // A copy makes its own picker: the source's reorders the source's list.
    DialogInfoList(const DialogInfoList& other) : DialogInfos(other.DialogInfos) {}
    DialogInfoList& operator=(const DialogInfoList& other) {
        if (this != &other) {
            DialogInfos = other.DialogInfos;
            _randomPicker.reset();
        }
        return *this;
    }

    std::vector<DialogInfo> DialogInfos;

    // None when the list is empty.
    const DialogInfo* TryGetNotRepeatDialog();

private:
    // Made at first use, over DialogInfos, which it reorders in place.
    std::optional<CommonUtils::Utils::RandomPicker<DialogInfo>> _randomPicker;
};

/// The dealers' lines by situation.
class ShopDialogLut : public JX::FromBrel::Utils::SingleDataAsset<ShopDialogLut> {
public:
    static void Describe(engine::Type<ShopDialogLut>& type);
    static constexpr std::string_view ClassName = "ShopDialogLut";

    // The situation's next line; none, logged, when the table has none.
    static const DialogInfo* GetDialog(DealerDialogType dialogID);
    const DialogInfo* Get(DealerDialogType dialogID);

    // Keyed by the situation's name.
    engine::OrderedMap<DialogInfoList>& Dialogs() { return _dialogInfos; }

private:
    void OnLoaded() override;

    engine::OrderedMap<DialogInfoList> _dialogInfos;
};

} // namespace MyGame::Shop
