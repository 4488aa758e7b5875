#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "house_designer/catalogue/FurnitureReference.h"
#include "house_designer/ui/TriggerAction.h"

namespace engine {
class ScrollRect;
}

namespace QV::Brel::Kivo::HouseDesigner {

class FurnitureIcon;

/// A place in the pooled icon list for one catalogue row; it shows an icon only while one is lent to it.
class FurnitureIconHolder : public engine::Component {
public:
    static void Describe(engine::Type<FurnitureIconHolder>& type);

    using TriggerHandler = std::function<void(const TriggerAction&)>;

    void Config(const FurnitureReference& reference, engine::Ref<engine::ScrollRect> scrollRect,
                TriggerHandler handler);
    // Takes the lent icon as its child at its own place and configures it.
    void SetVisible(FurnitureIcon& icon);
    // Gives its icon back; none when it had none.
    engine::Ref<FurnitureIcon> SetInvisible();
    void SetActive(bool active);
    void UpdateData();

    const FurnitureReference& Reference() const { return _furnitureReference; }
    bool IsActive() const;
    bool IsVisible() const { return static_cast<bool>(_furnitureIcon); }

    TriggerHandler OnTrigger;

private:
    engine::Ref<FurnitureIcon> _furnitureIcon;
    FurnitureReference _furnitureReference;
    engine::Ref<engine::ScrollRect> _scrollRect;
};

} // namespace QV::Brel::Kivo::HouseDesigner
