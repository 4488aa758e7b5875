#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/ui/Text.h"
#include "shell/account/UIDataProfile.h"

namespace JX::Shell {

/// A data card: the save date of a record or of the cloud copy as its title, and the record's figures below.
class UICloudDataInfo : public engine::Component {
public:
    static void Describe(engine::Type<UICloudDataInfo>& type);

    static constexpr std::string_view UserDataVersionKey = "UserDataVersion";

    // A save stamp (UTC, "yyyy-MM-dd HH:mm:ss") in the device's local time, in the same form; a stamp that is absent
    // or does not read shows as the largest date.
    static std::string LocalSaveDate(std::optional<std::string_view> utcStamp);
    // The cloud copy's stamp, if it holds one.
    static std::optional<std::string> CloudStamp(const Data::CloudItems& cloudData);

    void UpdateInfo(const Data::CloudItems& cloudData);
    // `overrideTitle`, when not empty, stands in for the record's save date.
    void UpdateInfo(const Data::GeneralSaveData& data, std::string_view overrideTitle = {});
    void UpdateTitle(std::string title);

    std::string Title() const { return _info ? _info->Value() : std::string(); }

private:
    engine::Ref<engine::Text> _info;
    engine::Ref<UIDataProfile> _dataProfile;
};

} // namespace JX::Shell
