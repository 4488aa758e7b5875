/*
 * Turns a list of item units into floating lines, playing one sound for the whole list. Each unit
 * is granted, or only announced when it was granted elsewhere, and then gets a pooled line that is
 * filled, animated and released when its animation ends. A unit's index in the list becomes its
 * order, which sets the line's delay and starting height.
 */
#include "shell/popouts/log/UIGetItemLogManager.h"

#include "engine/core/Entity.h"
#include "farm/records/PriceUnit.h"
#include "framework/pool/EntityPool.h"
#include "shell/audio/GameAudioLut.h"
#include "shell/popouts/PopOutLinks.h"
#include "shell/popouts/log/UIGetItemLogView.h"

namespace JX::Shell::PopOuts {

void UIGetItemLogManager::Describe(engine::Type<UIGetItemLogManager>& type) {
    type.Field("_template", &UIGetItemLogManager::_template).Field("_sound", &UIGetItemLogManager::_sound);
}

void UIGetItemLogManager::PlaySound() const {
    // Through the game's table, which gives the sound its audio source and mixer group.
    if (_sound) GameAudioLut::Play(_sound.Shared());
}

void UIGetItemLogManager::Show(const Items::ItemPack& pack, const std::string& suffix, bool visualOnly) {
    PlaySound();
    for (size_t i = 0; i < pack.Packs.size(); ++i)
        PopGetItemLog(pack.Packs[i], static_cast<int>(i), suffix, visualOnly);
}

void UIGetItemLogManager::Show(const std::vector<std::pair<Items::ItemPackUnit, std::string>>& units, bool visualOnly) {
    PlaySound();
    for (size_t i = 0; i < units.size(); ++i)
        PopGetItemLog(units[i].first, static_cast<int>(i), units[i].second, visualOnly);
}

void UIGetItemLogManager::PopGetItemLog(const Items::ItemPackUnit& unit, int order, const std::string& suffix,
                                        bool visualOnly) {
    // Visual-only units leave the inventory alone and just tell the currency views to catch up.
    // Either way this comes before the line is made, so the grant does not hang on the line having
    // a view.
    if (visualOnly)
        PopOutLinks::CurrencyChanged(false, MyGame::Wallet::PriceType::All);
    else
        PopOutLinks::AddToInventory(unit, true);
    engine::Entity& line = FromBrel::Utils::EntityPool::Alloc(*_template, &GetEntity().GetTransform(), MaxPoolSize);
    if (engine::Ref<UIGetItemLogView> view = line.GetComponent<UIGetItemLogView>()) {
        // Filled before the animation starts, so a reused line does not rise with its previous
        // unit.
        view->Config(unit, suffix);
        engine::Ref<engine::Entity> entity(&line);
        // The line goes back to the pool without delay. The weak reference keeps the callback from
        // owning the entity.
        view->PlayPopLogAnim(order, [entity] { FromBrel::Utils::EntityPool::Release(entity.Get(), 0.0f); });
    }
}

} // namespace JX::Shell::PopOuts

ENGINE_REGISTER(JX::Shell::PopOuts::UIGetItemLogManager)
