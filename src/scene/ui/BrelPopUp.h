#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "framework/kernel/Singleton.h"

namespace QV::Brel::Core::UI {

/// The pop-up windows open now, by key, so that the back key goes to whoever is on top.
class BrelPopUp : public JX::FromBrel::Utils::Singleton<BrelPopUp> {
public:
    static constexpr std::string_view ClassName = "BrelPopUp";

    // Raised by every Add, and by a Remove that found its key.
    engine::Event<> OnPopUpChanged;

    bool AnyOnScreen() const { return !_popupList.empty(); }
    // A key may be open more than once; each Add needs its own Remove.
    void Add(std::string popupKey);
    void Remove(std::string_view popupKey);

    const std::vector<std::string>& OpenKeys() const { return _popupList; }

private:
    std::vector<std::string> _popupList;
};

} // namespace QV::Brel::Core::UI
