/*
 * Connects three buttons to actions that clear stored data. Each component requires a Button
 * beside it, hooks its own OnClicked to that button when made, and logs after acting. The
 * preference and database buttons call the deletion directly, while the cloud button leaves a flag
 * for the cloud code to act on.
 */
#include "shell/starters/StarterDebugButtons.h"

#include "engine/reflect/Type.h"
#include "engine/ui/Button.h"
#include "scene/database/BrelNSS.h"
#include "scene/kernel/GameLogger.h"
#include "shell/base/StoredPrefs.h"
#include "shell/services/cloud/CloudSaveManager.h"

namespace JX::Shell {

void ClearPreferenceButton::Describe(engine::Type<ClearPreferenceButton>& type) {
    type.Base<engine::Component>().Requires<engine::Button>();
}

void ClearPreferenceButton::OnMade() {
    // The button is used without a null check because Describe declares it as required; dropping
    // that requirement would call for a check here.
    GetComponent<engine::Button>()->OnClick.Add(this, &ClearPreferenceButton::OnClicked);
}

void ClearPreferenceButton::OnClicked() {
    StoredPrefs::Store().DeleteAll();
    // Saved straight after the deletion, so the clearing does not depend on a later save.
    StoredPrefs::Save();
    QV::Brel::Core::GameLogger::Log("ClearPreferenceButton", "Clear StoredPref", this);
}

void ResetCloudDataButton::Describe(engine::Type<ResetCloudDataButton>& type) {
    type.Base<engine::Component>().Requires<engine::Button>();
}

void ResetCloudDataButton::OnMade() {
    GetComponent<engine::Button>()->OnClick.Add(this, &ResetCloudDataButton::OnClicked);
}

void ResetCloudDataButton::OnClicked() {
    // Nothing is deleted at the click, so the log line below records a request and not a finished
    // reset.
    CloudSaveManager::ShouldCleanCouldData = true;
    QV::Brel::Core::GameLogger::Log("ResetCloudDataButton", "Reset Cloud Data", this);
}

void ResetDBStub::Describe(engine::Type<ResetDBStub>& type) {
    type.Base<engine::Component>().Requires<engine::Button>();
}

void ResetDBStub::OnMade() {
    GetComponent<engine::Button>()->OnClick.Add(this, &ResetDBStub::OnClicked);
}

void ResetDBStub::OnClicked() {
    QV::Brel::Core::Database::BrelNSS::DeleteUserSaveData();
    QV::Brel::Core::GameLogger::Log("ResetDBStub", "DB Reset", this);
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::ClearPreferenceButton)
ENGINE_REGISTER(JX::Shell::ResetCloudDataButton)
ENGINE_REGISTER(JX::Shell::ResetDBStub)
