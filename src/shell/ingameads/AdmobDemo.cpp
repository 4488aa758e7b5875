/*
 * Lets testers drive the ad service from a panel: one button starts it, and two others load and
 * show an ad of the kind picked in the dropdown. Results come back through callbacks, and Report
 * writes them to both the label and the log.
 */
#include "shell/ingameads/AdmobDemo.h"

#include <fmt/format.h>

#include "engine/reflect/Codec.h"
#include "engine/reflect/Type.h"
#include "scene/kernel/GameLogger.h"
#include "shell/services/ads/AdsManager.h"

namespace JX::Shell {

void AdmobDemo::Describe(engine::Type<AdmobDemo>& type) {
    type.Base<engine::Component>()
        .Field("_init", &AdmobDemo::_init)
        .Field("_load", &AdmobDemo::_load)
        .Field("_show", &AdmobDemo::_show)
        .Field("_dropdown", &AdmobDemo::_dropdown)
        .Field("_text", &AdmobDemo::_text);
}

// Each widget is optional; one that is not bound is skipped and the rest still work.
void AdmobDemo::OnMade() {
    if (_init) _init->OnClick.Add(this, &AdmobDemo::Init);
    if (_load) _load->OnClick.Add(this, &AdmobDemo::Load);
    if (_show) _show->OnClick.Add(this, &AdmobDemo::Show);
    if (_dropdown) {
        _dropdown->SetOptions(_options);
        // The option's index is cast straight to AdsType, so the order of _options has to match
        // the enum's values.
        _dropdown->OnValueChanged.Add(this, [this](int option) { _adType = static_cast<AdsType>(option); });
    }
}

void AdmobDemo::Init() {
    QV::Brel::Core::GameLogger::Log("AdmobDemo", "AdssManager.Initialize", this);
    AdsManager::Initialize();
}

void AdmobDemo::Load() {
    // The callback captures this Ref instead of the bare pointer and tests it before reporting,
    // because the result may arrive once the panel is gone.
    engine::Ref<AdmobDemo> self(this);
    AdsManager::TryLoad(_adType, [self](AdLoadResult result) {
        if (self) self->Report(engine::EnumToName(result));
    });
}

void AdmobDemo::Show() {
    engine::Ref<AdmobDemo> self(this);
    AdsManager::TryShow(_adType, [self](AdShowResult result) {
        if (self) self->Report(engine::EnumToName(result));
    });
}

void AdmobDemo::Report(std::string_view result) {
    std::string line = fmt::format("{0} result = {1}", engine::EnumToName(_adType), result);
    if (_text) _text->SetText(line);
    QV::Brel::Core::GameLogger::Log("AdmobDemo", line, this);
}

// Only the base is described, as the marker has no fields to fill.
void AdEditorPopOut::Describe(engine::Type<AdEditorPopOut>& type) {
    type.Base<engine::Component>();
}

} // namespace JX::Shell

ENGINE_REGISTER(JX::Shell::AdmobDemo)
ENGINE_REGISTER(JX::Shell::AdEditorPopOut)
