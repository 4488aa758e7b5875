#pragma once

#include <string>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Text.h"
#include "shell/services/ads/AdsType.h"

namespace JX::Shell {

/// The testers' ad panel: starts the ad service, and loads and shows an ad of the chosen kind by hand.
class AdmobDemo : public engine::Component {
public:
    static void Describe(engine::Type<AdmobDemo>& type);

    void Init();
    void Load();
    void Show();
    AdsType Type() const { return _adType; }

private:
    void OnMade() override;
    void Report(std::string_view result);

    engine::Ref<engine::Button> _init, _load, _show;
    engine::Ref<engine::Dropdown> _dropdown;
    engine::Ref<engine::Text> _text;
    std::vector<std::string> _options{"Interstitial", "Reward"};
    AdsType _adType = AdsType::Interstitial;
};

/// Marks an ad's editor pop-out; it has no behaviour.
class AdEditorPopOut : public engine::Component {
public:
    static void Describe(engine::Type<AdEditorPopOut>& type);
};

} // namespace JX::Shell
