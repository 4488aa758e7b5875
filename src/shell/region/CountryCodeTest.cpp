/*
 * Connects a button to a country code query and writes the code that comes back into a text.
 */
#include "shell/region/CountryCodeTest.h"

#include "engine/reflect/Type.h"
#include "shell/region/NewCountryCodeManager.h"

namespace JX::Shell {

void CountryCodeTest::Describe(engine::Type<CountryCodeTest>& type) {
    type.Base<engine::Component>()
        .Field("_button", &CountryCodeTest::_button)
        .Field("_result", &CountryCodeTest::_result);
}

void CountryCodeTest::OnEnable() {
    if (_button) _button->OnClick.Add(this, &CountryCodeTest::Ask);
}

void CountryCodeTest::OnDisable() {
    // Takes off what OnEnable added, so enabling the panel again does not make one click ask
    // twice.
    if (_button) _button->OnClick.RemoveAll(this);
}

void CountryCodeTest::Ask() {
    // The callback holds its own copy of the reference instead of the panel.
    engine::Ref<engine::Text> result = _result;
    NewCountryCodeManager::GetInternetDateTimeUtc([result](const std::string& code) {
        if (result) result->SetText("country code: " + code);
    })
        .OwnedBy(*this)
        .Forget();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::CountryCodeTest)
