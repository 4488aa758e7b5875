#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "shell/data/DataDicConverter.h"
#include "shell/data/GeneralSaveData.h"

namespace JX::Shell {

/// The figures of a data card: coins, ad coupons, furniture entries and collected plants of one record.
class UIDataProfile : public engine::Component {
public:
    static void Describe(engine::Type<UIDataProfile>& type);

    void UpdateInfo(const Data::GeneralSaveData& data);
    // A cloud copy is read into a record first, so both cards count alike.
    void UpdateInfo(const Data::CloudItems& cloudData);

private:
    engine::Ref<engine::Text> _coin;
    engine::Ref<engine::Text> _coupon;
    engine::Ref<engine::Text> _furnitureCount;
    engine::Ref<engine::Text> _plantCollectionCount;
};

} // namespace JX::Shell
