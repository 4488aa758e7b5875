/*
 * Keeps a scrolling list in two vectors, one of holders and one of icons that are free to lend.
 * Outside code builds the list, links a handler and changes category through the public calls,
 * while enabling, scrolling and the lending of icons stay private to the component.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/math/Vector.h"
#include "house_designer/ui/TriggerAction.h"

namespace engine {
// Forward declarations are enough here because the members are held through Ref; a source file
// that uses their methods needs the full headers.
class GridLayout;
class ScrollRect;
class Transform;
} // namespace engine

namespace QV::Brel::Kivo::HouseDesigner {

class FurnitureIcon;
class FurnitureIconHolder;

/// An icon list with one holder per entry that lends its few icons only to holders near the visible range.
class MyScrollPool : public engine::Component {
public:
    static void Describe(engine::Type<MyScrollPool>& type);

    static constexpr std::string_view ClassName = "MyScrollPool";
    static constexpr float VisibleThreshold = 5.0f;
    static constexpr int DefaultCapacity = 10;
    static constexpr int MaxSize = 20;

    using TriggerHandler = std::function<void(const TriggerAction&)>;

    void CreateAllHolders();
    void Link(TriggerHandler handler);
    void ChangeCategory(const std::string& category);
    void UpdateData(const std::string&) {}

    // This is the pool's own list, not a copy, so iterators into it must not be kept across a call
    // that changes the list.
    const std::vector<engine::Ref<FurnitureIconHolder>>& Holders() const { return _holders; }
    int FreeIconCount() const { return static_cast<int>(_freeIcons.size()); }

    // Empty until a handler is assigned, and calling an empty std::function throws, so test it
    // first.
    TriggerHandler OnTriggered;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnScrollChanged(engine::Vector2 position);
    void WalkHolders();
    engine::Ref<FurnitureIcon> GetIcon();
    void ReleaseIcon(FurnitureIcon& icon);

    engine::Ref<engine::Transform> _left;
    engine::Ref<engine::Transform> _right;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::Transform> _contentParent;
    engine::Ref<engine::Transform> _freePool;
    engine::Ref<engine::GridLayout> _gridLayoutGroup;
    std::vector<engine::Ref<FurnitureIcon>> _freeIcons;
    std::vector<engine::Ref<FurnitureIconHolder>> _holders;
    bool _shouldUpdate = false;
    bool _updateScheduled = false;
};

} // namespace QV::Brel::Kivo::HouseDesigner
