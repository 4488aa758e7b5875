/*
 * The brush itself: it is carried by a drag handle made from a template and reports which pattern
 * area lies beneath it. OnMade creates the handle and connects its drag to the three handlers,
 * which pass start and end on and turn each drag step into a ray cast. StartPainting and
 * StopPainting show and hide the brush between strokes, so one object serves them all. The handle
 * must be active before StartDragging is called, which is why StartPainting comes first.
 */
#include "house_designer/painting/PatternPainterObject.h"

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/reflect/Type.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "framework/drag/areas/QVPlane.h"
#include "house_designer/catalogue/FurnitureReference.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/painting/PatternArea.h"
#include "scene/camera/CameraViewport.h"
#include "scene/rendering/LayerMaskConstants.h"

namespace QV::Brel::Kivo::HouseDesigner {

void PatternPainterObject::Describe(engine::Type<PatternPainterObject>& type) {
    type.Base<engine::Component>()
        .Field("_drag2DProxyTemplate", &PatternPainterObject::_drag2DProxyTemplate)
        .Field("_raycastPivot", &PatternPainterObject::_raycastPivot)
        .Field("_sortingLayerName", &PatternPainterObject::_sortingLayerName)
        .Field("_sortingOrder", &PatternPainterObject::_sortingOrder)
        .Field("_tintColor", &PatternPainterObject::_tintColor)
        .Field("_visual", &PatternPainterObject::_visual)
        .Field("_paintingTrailParticle", &PatternPainterObject::_paintingTrailParticle)
        .Field("_painterIcon", &PatternPainterObject::_painterIcon)
        .Field("_tileIconPos", &PatternPainterObject::_tileIconPos)
        .Field("_wallPaperIconPos", &PatternPainterObject::_wallPaperIconPos)
        .Field("_notAllowIcon", &PatternPainterObject::_notAllowIcon);
}

// Any missing piece ends the setup early and leaves _drag2D empty. The other drag methods check
// for that and do nothing, so such a brush can be shown but not dragged.
void PatternPainterObject::OnMade() {
    if (!_drag2DProxyTemplate) return;
    engine::Entity& handle = engine::Instantiate(*_drag2DProxyTemplate, &GetEntity(), GetTransform().Position());
    handle.SetActive(true);
    _drag2DProxy = handle.GetComponent<Core::Drag2DProxy>();
    if (!_drag2DProxy) return;
    _drag2DProxy->SetSortingProxy(engine::Ref<engine::Component>(this));
    // The handle moves its own parent, so the brush follows the finger; HandleDragging corrects
    // the shift this gives the handle.
    _drag2DProxy->SetMoveTransform(engine::Ref<engine::Transform>(GetTransform()));
    _drag2D = engine::Ref<QVCommon::QVDrag2D>(_drag2DProxy->Drag2D());
    if (!_drag2D) return;
    _drag2D->OnDragStart.Add(this, &PatternPainterObject::HandleDragStart);
    _drag2D->OnDragging.Add(this, &PatternPainterObject::HandleDragging);
    _drag2D->OnDragEnd.Add(this, &PatternPainterObject::HandleDragEnd);
}

void PatternPainterObject::OnDestroy() {
    if (_drag2DProxy) engine::Runtime::Destroy(_drag2DProxy->GetEntity());
    // Emptied so that later calls to the drag methods find no drag and return.
    _drag2D.Reset();
}

// Switches the handle back on, since StopPainting turned it off after the previous stroke. The
// icon has one place for wallpapers and another for every other pattern; without a place it stays
// where it was.
void PatternPainterObject::StartPainting(const PatternTemplate*, const FurnitureReference& pattern) {
    if (_drag2DProxy) _drag2DProxy->GetEntity().SetActive(true);
    if (_visual) _visual->SetActive(true);
    if (_paintingTrailParticle) _paintingTrailParticle->Play();
    if (_painterIcon) {
        _painterIcon->SetSprite(pattern.GetIcon());
        const engine::Ref<engine::Transform>& place =
            pattern.Category == HouseDesignerDatabase::CategoryWall ? _wallPaperIconPos : _tileIconPos;
        if (place) _painterIcon->GetTransform().SetPosition(place->Position());
    }
}

void PatternPainterObject::StopPainting() {
    if (_drag2DProxy) _drag2DProxy->GetEntity().SetActive(false);
    if (_visual) _visual->SetActive(false);
    if (_paintingTrailParticle) _paintingTrailParticle->Stop();
}

// Without a drag nothing starts and no event follows, so the stroke then ends through
// PatternPainter's watch on the finger.
void PatternPainterObject::StartDragging(QVCommon::QVRaycastHit hit) {
    if (_drag2D) _drag2D->ForceStartDragging(hit);
}

void PatternPainterObject::StopDragging() {
    // As a lifted finger: the drag lets go of its touch, and a running drag ends.
    if (_drag2D) _drag2D->ForceStopDragging();
}

bool PatternPainterObject::IsDragging() const {
    return _drag2D && _drag2D->State() == QVCommon::QVDrag::DragState::Dragging;
}

void PatternPainterObject::SetDragPlane(engine::Ref<QVCommon::QVPlane> dragPlane) {
    if (_drag2D) _drag2D->DragAreaController().fallbackPlane = dragPlane;
}

// HandleDragging casts through this same camera; until one is set, every drag step reports that no
// area was hit.
void PatternPainterObject::SetDragCamera(engine::Ref<engine::Camera> dragCamera) {
    if (_drag2D) _drag2D->Settings().raycastCamera = dragCamera;
}

// An unknown layer name gives 0 without a warning.
int PatternPainterObject::GetSortingLayerValue() {
    auto layer = engine::EnumFromName<engine::SortingLayer>(_sortingLayerName);
    return layer ? static_cast<int>(*layer) : 0;
}

engine::Vector3 PatternPainterObject::NaviReferencePosition() const {
    return GetTransform().Position();
}

// Serves both the ray below and PatternPainter::PaintingPos, so the area hit and the centre of its
// preview agree. Without a pivot the brush's own position is used.
engine::Vector3 PatternPainterObject::RaycastPosition() const {
    return _raycastPivot ? _raycastPivot->Position() : GetTransform().Position();
}

// The icon means "not allowed", so it is shown exactly when the argument is false.
void PatternPainterObject::SetInteractableIcon(bool interactable) {
    if (_notAllowIcon) _notAllowIcon->SetActive(!interactable);
}

bool PatternPainterObject::IsNotAllowIconShown() const {
    return _notAllowIcon && _notAllowIcon->ActiveSelf();
}

void PatternPainterObject::HandleDragStart(QVCommon::QVDrag&) {
    OnDragStart.Raise();
}

void PatternPainterObject::HandleDragEnd(QVCommon::QVDrag&) {
    OnDragEnd.Raise();
}

// Runs on every drag step and raises OnHitPatternArea once each time, with an area or with null.
// As for the handle: with both at x = 2, a handle dragged to 5 pulls the brush to 5 and, being its
// child, is carried on to 8 until it is set back to 5.
void PatternPainterObject::HandleDragging(QVCommon::QVDrag&) {
    // The handle is a child of the brush it carries: once the brush has followed it, it takes back its own place.
    if (_drag2DProxy) _drag2DProxy->GetTransform().SetPosition(GetTransform().Position());
    const engine::Camera* camera = _drag2D ? _drag2D->Settings().raycastCamera.Get() : nullptr;
    if (!camera) {
        OnHitPatternArea.Raise(nullptr, engine::ColliderHit{});
        return;
    }
    // Through the brush's pivot as the camera sees it, so the surface that shows under the brush is the one hit.
    engine::Vector3 screen = Core::CameraViewport::WorldToViewportPoint(*camera, RaycastPosition());
    engine::Vector3 origin =
        Core::CameraViewport::ViewportToWorldPoint(*camera, {screen.x, screen.y, camera->NearClipPlane()});
    engine::QueryFilter3D filter;
    // PatternArea::Initialize puts the areas on this layer. The mask lets the ray pass through
    // colliders on other layers, so furniture there does not block the wall behind it.
    filter.layerMask = static_cast<uint32_t>(Core::LayerMaskConstants::Instance().PatternAreaLayerMask);
    std::optional<engine::ColliderHit> hit =
        engine::Physics::Raycast(origin, camera->GetTransform().Forward(), std::numeric_limits<float>::max(), filter);
    PatternArea* area = nullptr;
    // The component is looked for on the collider found, so an area is recognised only if its
    // collider belongs to the same entity.
    if (hit && hit->collider) area = hit->collider->GetComponent<PatternArea>().Get();
    // A miss is reported too, because PatternPainter withdraws the preview of the area just left
    // only when it hears of the change.
    if (area)
        OnHitPatternArea.Raise(area, *hit);
    else
        OnHitPatternArea.Raise(nullptr, engine::ColliderHit{});
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::PatternPainterObject)
