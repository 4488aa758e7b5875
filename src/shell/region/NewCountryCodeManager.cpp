/*
 * Races one query per address and reports the code of whichever finishes first. GetCountryCode
 * turns its failures into the code "not get", so a quick failure can win over a slower success.
 */
#include "shell/region/NewCountryCodeManager.h"

#include "engine/async/WhenAny.h"
#include "framework/kernel/Lg.h"
#include "shell/clock/sources/TimeRequests.h"
#include "shell/qa/TestModeSettings.h"

namespace JX::Shell {

using FromBrel::Utils::Lg;

engine::Task<void> NewCountryCodeManager::GetInternetDateTimeUtc(std::function<void(const std::string&)> callback) {
    _tasks.clear();
    // Falling back to the configured address means the race has at least one query to wait for.
    std::vector<std::string> urls = Urls.empty() ? std::vector{TestModeSettings::Current().GeolocationAddress} : Urls;
    std::vector<engine::Task<IpApiData>> tasks;
    for (const std::string& url : urls)
        tasks.push_back(GetCountryCode(url));
    _tasks = tasks;
    int first = co_await engine::WhenAny(tasks);
    std::string code = tasks[static_cast<size_t>(first)].Result().countryCode;
    _tasks.clear();
    Lg::Log("Get country code = " + code);
    if (callback) callback(code);
}

engine::Task<IpApiData> NewCountryCodeManager::GetCountryCode(std::string apiUrl) {
    Lg::Log("NewCountryCodeManager start getting country code");
    try {
        engine::HttpResponse response = co_await GetAsync(apiUrl, {});
        // Thrown to the handler below, so a failed request and an unreadable reply share one log
        // line and one answer.
        if (!response.Succeeded()) throw std::runtime_error(FailureText(response));
        co_return IpApiData::CreateFromJson(response.Body);
    } catch (const std::exception& error) {
        Lg::LogError(std::string("NewCountryCodeManager: ") + error.what());
    }
    co_return IpApiData{std::string(NotGetCode)};
}

} // namespace JX::Shell
