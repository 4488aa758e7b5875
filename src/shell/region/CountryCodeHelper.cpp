/*
 * Asks a geolocation service for the device's country code and keeps it in a static record and in
 * the stored preferences. SetCountry fills both on success, and LoadCache fills the record from
 * the preferences. IsChinaRegion reads the record alone, so one of those two has to finish before
 * its answer reflects a real country.
 */
#include "shell/region/CountryCodeHelper.h"

#include <fmt/format.h>

#include "framework/kernel/Lg.h"
#include "shell/base/StoredPrefs.h"
#include "shell/clock/sources/TimeRequests.h"
#include "shell/qa/TestModeSettings.h"

namespace JX::Shell {

using FromBrel::Utils::Lg;

namespace {

std::string_view OutcomeName(const engine::HttpResponse& response) {
    switch (response.Outcome) {
    // A completed exchange still counts as an error here, because SetCountry asks for the name
    // after Succeeded() was false.
    case engine::HttpOutcome::Completed: return "ProtocolError";
    case engine::HttpOutcome::TimedOut:
    case engine::HttpOutcome::Failed: return "ConnectionError";
    }
    return "ConnectionError";
}

} // namespace

engine::Routine CountryCodeHelper::SetCountry(std::function<void(const std::string&)> countryNameCallback) {
    const std::string url = TestModeSettings::Current().GeolocationAddress;
    Lg::Log("start requesting country code from " + url);
    engine::HttpResponse response = co_await GetAsync(url, {});
    if (!response.Succeeded()) {
        Lg::Log(fmt::format("result : {0},=> {1}", OutcomeName(response), FailureText(response)));
        // A failure leaves the record and the stored code as they were; "Unknown" goes to the
        // callback alone.
        if (countryNameCallback) countryNameCallback(std::string(UnknownCode));
        co_return;
    }
    _currentIpApiData = IpApiData::CreateFromJson(response.Body);
    Lg::Log("CountryCode: " + _currentIpApiData.countryCode);
    StoredPrefs::Store().SetString(CacheRegionKey, _currentIpApiData.countryCode);
    if (countryNameCallback) countryNameCallback(_currentIpApiData.countryCode);
}

bool CountryCodeHelper::HasCache() {
    return StoredPrefs::Store().HasKey(CacheRegionKey);
}

void CountryCodeHelper::LoadCache() {
    _currentIpApiData.countryCode = StoredPrefs::Store().GetString(CacheRegionKey);
    Lg::Log("Load country code from cache, country code = " + _currentIpApiData.countryCode);
}

bool CountryCodeHelper::IsChinaRegion() {
    // The comparison is exact, and the initial code "Default" gives false.
    return _currentIpApiData.countryCode == "CN";
}

} // namespace JX::Shell
