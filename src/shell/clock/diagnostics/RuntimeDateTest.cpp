/*
 * Shows internet time next to device time when a button is pressed. The click handler starts a
 * coroutine that awaits the race over the diagnostic sites and then writes both times into the
 * text.
 */
#include "shell/clock/diagnostics/RuntimeDateTest.h"

#include <fmt/format.h>

#include "engine/reflect/Type.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/helpers/DateTimeExtension.h"
#include "shell/clock/sources/HttpsRealLiftTimeChecker.h"
#include "shell/clock/time/GameTimeManager.h"

namespace JX::Shell {

void RuntimeDateTest::Describe(engine::Type<RuntimeDateTest>& type) {
    type.Base<engine::Component>()
        .Field("_button", &RuntimeDateTest::_button)
        .Field("_result", &RuntimeDateTest::_result)
        .Method("OnButtonClicked", &RuntimeDateTest::OnButtonClicked);
}

// Subscribing here and unsubscribing in OnDisable keeps one subscription per enabled period, so
// re-enabling does not stack up handlers.
void RuntimeDateTest::OnEnable() {
    if (_button) _button->OnClick.Add(this, &RuntimeDateTest::OnButtonClicked);
}

void RuntimeDateTest::OnDisable() {
    if (_button) _button->OnClick.Remove(this, &RuntimeDateTest::OnButtonClicked);
}

void RuntimeDateTest::OnButtonClicked() {
    // Nobody awaits the task: the click returns while the request is still running.
    ShowInternetTime().Forget();
}

engine::Task<void> RuntimeDateTest::ShowInternetTime() {
    std::optional<engine::DateTime> time =
        co_await HttpsRealLiftTimeChecker::GetInternetDateTimeUtc(HttpsRealLiftTimeChecker::Urls());
    // The text field is tested after the wait, as it may have gone meanwhile. When no site
    // answers, the previous text stays.
    if (!time || !_result) co_return;
    _result->SetText(fmt::format("UTC: {0} \n Local: {1}", QVCommon::DateTimeExtension::ToFormatString(*time),
                                 QVCommon::DateTimeExtension::ToFormatString(GameTimeManager::DeviceNow())));
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::RuntimeDateTest)
