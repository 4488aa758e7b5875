#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Template.h"
#include "framework/kernel/SingleBehaviour.h"
#include "framework/sound/SoundInfo.h"
#include "shell/items/ItemPack.h"

namespace JX::Shell::PopOuts {

/// Grants units that need no confirmation and floats one line for each up the screen, one after another.
class UIGetItemLogManager
    : public FromBrel::Utils::SingleBehaviour<UIGetItemLogManager, FromBrel::Utils::InSceneSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<UIGetItemLogManager>& type);

    // Released lines the pool keeps for reuse.
    static constexpr int MaxPoolSize = 10000;

    // `visualOnly`: the units were granted elsewhere, so the lines only show them.
    void Show(const Items::ItemPack& pack, const std::string& suffix, bool visualOnly);
    void Show(const std::vector<std::pair<Items::ItemPackUnit, std::string>>& units, bool visualOnly);
    void PopGetItemLog(const Items::ItemPackUnit& unit, int order, const std::string& suffix, bool visualOnly);

private:
    void PlaySound() const;

    engine::Asset<engine::Template> _template;
    engine::Asset<FromBrel::Sound::SoundInfo> _sound;
};

} // namespace JX::Shell::PopOuts
