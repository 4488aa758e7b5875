#pragma once

#include <functional>
#include <string>

#include "farm/records/PriceUnit.h"
#include "shell/items/ItemPack.h"

namespace JX::Shell::PopOuts {

/// What the pop-outs and floating lines ask of the wallet, the inventory, the currency bar and the plant book,
/// which the game wires when it starts. Unwired, a grant does nothing, no coin effect plays and every plant counts as
/// never collected.
struct PopOutLinks {
    // Credits the wallet or adds the furniture or the seed; `refreshCurrency` asks the currency bar to catch up.
    std::function<void(const Items::ItemPackUnit& unit, bool refreshCurrency)> AddPackUnitToInventory;
    // The currency bar's floating "+N" coin effect.
    std::function<void(int count)> PlayAddingEffect;
    // Whether the player has grown this plant before.
    std::function<bool(const std::string& plantName)> HasPlantCollectedBefore;
    // The plant's name in the current language.
    std::function<std::string(const std::string& plantName)> LocalizedPlantName;

    static PopOutLinks& Current();

    // The safe forms of the calls above.
    static void AddToInventory(const Items::ItemPackUnit& unit, bool refreshCurrency);
    // Tells the currency views over the UI bus that the wallet changed; `snap` sets the numbers at once.
    static void CurrencyChanged(bool snap, MyGame::Wallet::PriceType type);
    static void AddingEffect(int count);
    static bool PlantCollectedBefore(const std::string& plantName);
    static std::string PlantName(const std::string& plantName);
};

} // namespace JX::Shell::PopOuts
