#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "house_designer/ui/FurnitureScroll.h"
#include "house_designer/ui/TriggerAction.h"

namespace QV::Brel::Kivo::HouseDesigner {

/// The owned-furniture list: which pieces it shows, in what order, and the spawn requests its icons raise.
class FurnitureList : public engine::Component {
public:
    static void Describe(engine::Type<FurnitureList>& type);

    static constexpr std::string_view ClassName = "FurnitureList";

    // The available pieces of `HouseDesignerUI::CurrentCategory` (every category for "SelectAll"): new ones first,
    // the latest arrival first; then, for "SelectAll", the latest taken back from the home first, else catalogue
    // order.
    static std::vector<FurnitureListEntry> GetFurnitureListData();
    // The same over given rows and the current category, for callers that hold their own.
    static std::vector<FurnitureListEntry> GetFurnitureListData(const std::vector<FurnitureReference>& catalogue,
                                                                const std::vector<InventoryRow>& inventory,
                                                                const std::string& category);

    void Init();
    // Not called: the edit UI switches the scroll itself.
    void ChangeCategory();

    FurnitureScroll* Scroll() const { return _furnitureScroll.Get(); }

    engine::Event<const FurnitureSpawnRequest&> OnFurnitureSpawnRequested;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFurnitureCountChanged(std::string furnitureID);
    void OnTriggered(const TriggerAction& action);

    engine::Ref<FurnitureScroll> _furnitureScroll;
};

} // namespace QV::Brel::Kivo::HouseDesigner
