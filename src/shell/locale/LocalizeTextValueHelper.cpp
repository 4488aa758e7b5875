/*
 * Passes a stored value to the label's variable, once when the component is made and again at each
 * SetValue.
 */
#include "shell/locale/LocalizeTextValueHelper.h"

namespace JX::Shell {

void LocalizeTextValueHelper::Describe(engine::Type<LocalizeTextValueHelper>& type) {
    type.Field("_value", &LocalizeTextValueHelper::_value);
}

void LocalizeTextValueHelper::OnMade() {
    _localizeStringEvent = GetComponent<engine::LocalizedText>();
    // An empty value is not sent, so the label's variable stays as it was.
    if (_localizeStringEvent && !_value.empty()) _localizeStringEvent->SetVariable(VariableName, _value);
}

void LocalizeTextValueHelper::SetValue(std::string value) {
    _value = std::move(value);
    // The label is looked up here in case SetValue is called before OnMade.
    if (!_localizeStringEvent) _localizeStringEvent = GetComponent<engine::LocalizedText>();
    _localizeStringEvent->SetVariable(VariableName, _value);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::LocalizeTextValueHelper)
