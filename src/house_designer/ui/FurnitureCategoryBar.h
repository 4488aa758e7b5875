#pragma once

#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace engine {
class RectMask;
class RectTransform;
class ScrollRect;
struct PointerEventData;
} // namespace engine

namespace JX::Shell {
class UIButtonBarList;
class UIButtonIcon;
} // namespace JX::Shell

namespace QV::Brel::Kivo::HouseDesigner {

/// The bar of category buttons above the owned-furniture list, with a "select all" button; a swipe across the
/// buttons scrolls the bar instead of choosing.
class FurnitureCategoryBar : public engine::Component {
public:
    static void Describe(engine::Type<FurnitureCategoryBar>& type);

    static constexpr std::string_view OnSelectedEvent = "OnSelected";
    static constexpr std::string_view OnUnselectedEvent = "OnUnselected";

    // One button per catalogue category, in catalogue order.
    void CreateAllCategoryButtons();
    void SelectCategory(const std::string& category);

    const std::string& LastSelectedCategory() const { return _lastSelectedCategory; }
    JX::Shell::UIButtonBarList* ButtonBar() const;

    engine::Event<std::string> OnSelected;

private:
    void OnMade() override;
    void OnStart() override;
    void OnSelectAllClicked(engine::PointerEventData& data);
    void OnButtonDown(const std::string& name, engine::PointerEventData& data);
    void OnButtonUp(const std::string& name, engine::PointerEventData& data);
    void OnButtonBeginDrag(const std::string& name, engine::PointerEventData& data);
    void OnButtonDrag(const std::string& name, engine::PointerEventData& data);
    void OnButtonEndDrag(const std::string& name, engine::PointerEventData& data);
    void RaiseLook(const std::string& category, std::string_view eventName) const;

    engine::Ref<JX::Shell::UIButtonIcon> _selectAllButton;
    engine::Ref<engine::RectMask> _mask;
    engine::Ref<JX::Shell::UIButtonBarList> _uiButtonBarList;
    engine::Ref<engine::ScrollRect> _scrollRect;
    engine::Ref<engine::RectTransform> _leftAnchor;
    engine::Ref<engine::RectTransform> _rightAnchor;
    // Screen pixels the finger may move between press and release and still choose.
    float _scrollDragThreshold = 0.1f;
    // The pointer's screen x at the press.
    float _lastScrollPosition = 0.0f;
    std::string _lastSelectedCategory;
};

} // namespace QV::Brel::Kivo::HouseDesigner
