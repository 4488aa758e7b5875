#pragma once

#include <optional>
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/physics/Physics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/vector/VectorSprite.h"
#include "framework/drag/QVDrag2D.h"
#include "framework/input/raycast/QVRaycastHit.h"
#include "items/proxies/Drag2DProxy.h"
#include "scene/camera/INavigable.h"
#include "scene/drag/IDraggable.h"
#include "scene/rendering/ISortingProxy.h"

namespace engine {
class VectorSpriteRenderer;
}

namespace QV::Brel::Kivo::HouseDesigner {

struct FurnitureReference;
class PatternArea;
class PatternTemplate;

/// The brush the player drags over the room: it carries the pattern's icon, follows the finger through its own drag
/// handle, and on every drag step looks through itself for the pattern area beneath.
class PatternPainterObject : public engine::Component,
                             public Core::IDraggable,
                             public Core::ISortingProxy,
                             public Core::INavigable {
public:
    static void Describe(engine::Type<PatternPainterObject>& type);

    static constexpr std::string_view ClassName = "PatternPainterObject";

    engine::Event<> OnDragStart;
    engine::Event<> OnDragEnd;
    // The area under the brush after a drag step, or null with an empty hit.
    engine::Event<PatternArea*, const engine::ColliderHit&> OnHitPatternArea;

    // Shows the handle and the visual with the pattern's icon; the template is not needed for that.
    void StartPainting(const PatternTemplate* patternTemplate, const FurnitureReference& pattern);
    void StopPainting();
    void StartDragging(QVCommon::QVRaycastHit hit);
    void StopDragging() override;
    bool IsDragging() const;

    void SetDragPlane(engine::Ref<QVCommon::QVPlane> dragPlane) override;
    void SetDragCamera(engine::Ref<engine::Camera> dragCamera) override;
    engine::Entity& GetEntity() const override { return Component::GetEntity(); }

    int GetSortingLayerValue() override;
    int GetOrderInLayer() override { return _sortingOrder; }
    int GetSortingOrderHeightInLayer() override { return 0; }
    // The brush keeps its own sorting.
    void SetSortingLayerValueAndOrder(int, int) override {}

    engine::Vector3 NaviReferencePosition() const override;
    // Where the brush looks through to the surface below; its own place when content names no pivot.
    engine::Vector3 RaycastPosition() const;

    engine::Color TintColor() const { return _tintColor; }
    void SetColor(engine::Color color) { _tintColor = color; }
    void SetInteractableIcon(bool interactable);
    bool IsNotAllowIconShown() const;

    QVCommon::QVDrag2D* Drag2D() const { return _drag2D.Get(); }
    Core::Drag2DProxy* Drag2DProxyInstance() const { return _drag2DProxy.Get(); }

protected:
    void OnMade() override;
    void OnDestroy() override;

private:
    void HandleDragStart(QVCommon::QVDrag& drag);
    void HandleDragging(QVCommon::QVDrag& drag);
    void HandleDragEnd(QVCommon::QVDrag& drag);

    engine::Asset<engine::Template> _drag2DProxyTemplate;
    engine::Ref<Core::Drag2DProxy> _drag2DProxy;
    engine::Ref<QVCommon::QVDrag2D> _drag2D;
    engine::Ref<engine::Transform> _raycastPivot;
    std::string _sortingLayerName = "FrontPlan";
    int _sortingOrder = 0;
    engine::Color _tintColor = engine::Color::White();
    engine::Ref<engine::Entity> _visual;
    engine::Ref<engine::ParticleSystem> _paintingTrailParticle;
    engine::Ref<engine::VectorSpriteRenderer> _painterIcon;
    engine::Ref<engine::Transform> _tileIconPos;
    engine::Ref<engine::Transform> _wallPaperIconPos;
    engine::Ref<engine::Entity> _notAllowIcon;
};

} // namespace QV::Brel::Kivo::HouseDesigner
