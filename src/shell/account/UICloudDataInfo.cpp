/*
 * Fills a data card from either a cloud copy or a local record. Both UpdateInfo overloads reduce
 * their source to an optional save stamp, turn it into a local date for the title and pass the
 * figures on to the nested profile. The title text and the profile are checked separately, so a
 * card that lacks one still fills the other.
 */
#include "shell/account/UICloudDataInfo.h"

#include <exception>

#include "engine/core/time/Clock.h"
#include "engine/reflect/Type.h"
#include "framework/helpers/DateTimeExtension.h"

namespace JX::Shell {

void UICloudDataInfo::Describe(engine::Type<UICloudDataInfo>& type) {
    type.Field("_info", &UICloudDataInfo::_info).Field("_dataProfile", &UICloudDataInfo::_dataProfile);
}

// The stamp is read as UTC and then shifted by the device's zone: 23:30:00 shows as 01:30:00 of
// the next day at UTC+2.
std::string UICloudDataInfo::LocalSaveDate(std::optional<std::string_view> utcStamp) {
    engine::DateTime utc = QVCommon::DateTimeExtension::ToDateTime(utcStamp);
    return QVCommon::DateTimeExtension::ToFormatString(utc.ToLocalTime(engine::Clock::Zone()));
}

// A missing key gives nullopt and a value that is not text gives an empty string, so callers can
// tell the two apart.
std::optional<std::string> UICloudDataInfo::CloudStamp(const Data::CloudItems& cloudData) {
    auto found = cloudData.find(std::string(UserDataVersionKey));
    if (found == cloudData.end()) return std::nullopt;
    try {
        return found->second.AsString();
    } catch (const std::exception&) {
        // Not a text: it reads like any other stamp that does not parse.
        return std::string();
    }
}

void UICloudDataInfo::UpdateInfo(const Data::CloudItems& cloudData) {
    std::optional<std::string> stamp = CloudStamp(cloudData);
    // The view points into the local `stamp`, which has to outlive this call.
    UpdateTitle(LocalSaveDate(stamp ? std::optional<std::string_view>(*stamp) : std::nullopt));
    if (_dataProfile) _dataProfile->UpdateInfo(cloudData);
}

void UICloudDataInfo::UpdateInfo(const Data::GeneralSaveData& data, std::string_view overrideTitle) {
    if (!overrideTitle.empty())
        UpdateTitle(std::string(overrideTitle));
    else
        UpdateTitle(LocalSaveDate(data.UserDataVersion ? std::optional<std::string_view>(*data.UserDataVersion)
                                                       : std::nullopt));
    if (_dataProfile) _dataProfile->UpdateInfo(data);
}

void UICloudDataInfo::UpdateTitle(std::string title) {
    if (_info) _info->SetText(std::move(title));
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::UICloudDataInfo)
