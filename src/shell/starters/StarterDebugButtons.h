#pragma once

#include "engine/core/Component.h"

namespace JX::Shell {

/// A testers' button of the starter: forgets every stored preference.
class ClearPreferenceButton : public engine::Component {
public:
    static void Describe(engine::Type<ClearPreferenceButton>& type);
    void OnClicked();

private:
    void OnMade() override;
};

/// A testers' button of the starter: the cloud step of this start deletes the player's cloud keys.
class ResetCloudDataButton : public engine::Component {
public:
    static void Describe(engine::Type<ResetCloudDataButton>& type);
    void OnClicked();

private:
    void OnMade() override;
};

/// A testers' button of the starter: deletes the player's database file.
class ResetDBStub : public engine::Component {
public:
    static void Describe(engine::Type<ResetDBStub>& type);
    void OnClicked();

private:
    void OnMade() override;
};

} // namespace JX::Shell
