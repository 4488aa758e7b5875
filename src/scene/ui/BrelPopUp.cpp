/*
 * Add puts the key last and Remove takes out its earliest entry; listeners are told after the list
 * has changed.
 */
#include "scene/ui/BrelPopUp.h"

#include <algorithm>

namespace QV::Brel::Core::UI {

void BrelPopUp::Add(std::string popupKey) {
    _popupList.push_back(std::move(popupKey));
    OnPopUpChanged.Raise();
}

void BrelPopUp::Remove(std::string_view popupKey) {
    auto found = std::ranges::find(_popupList, popupKey);
    if (found == _popupList.end()) return;
    _popupList.erase(found);
    OnPopUpChanged.Raise();
}

} // namespace QV::Brel::Core::UI
