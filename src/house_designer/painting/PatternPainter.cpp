/*
 * Runs a painting stroke from the finger's first touch to its end, linking the brush to the areas
 * beneath it. StartPainting makes the brush once, reuses it for later strokes and hands it the
 * finger; from then on the brush's events drive the work. Hits move the preview from area to area,
 * and the end of the drag leads to FinishPainting. If the drag never begins, no end event comes,
 * so OnUpdate, ExitEditMode or StartPainting itself calls AbandonStroke. _isPainting guards the
 * whole course: a second start is refused, and events outside a stroke paint nothing.
 */
#include "house_designer/painting/PatternPainter.h"

#include <limits>

#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "engine/reflect/Type.h"
#include "framework/input/QVInput.h"
#include "framework/input/simulators/MainCamera.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/catalogue/PatternTemplate.h"
#include "house_designer/designer/HouseDesignerContext.h"
#include "house_designer/painting/HouseDesignerPatternPainter.h"
#include "house_designer/painting/PatternArea.h"
#include "house_designer/painting/PatternPainterObject.h"
#include "house_designer/painting/PatternTextures.h"
#include "items/effects/EffectController.h"
#include "scene/camera/CameraController.h"
#include "scene/camera/CameraViewport.h"
#include "scene/kernel/GameLogger.h"
#include "scene/root/LocalSceneManager.h"
#include "shell/audio/CustomSoundPlayer.h"
#include "shell/audio/GameAudioLut.h"

namespace QV::Brel::Kivo::HouseDesigner {

void PatternPainter::Describe(engine::Type<PatternPainter>& type) {
    type.Base<engine::Component>()
        .Field("_soundPlayer", &PatternPainter::_soundPlayer)
        .Field("_finishPaintingWallSound", &PatternPainter::_finishPaintingWallSound)
        .Field("_finishPaintingFloorSound", &PatternPainter::_finishPaintingFloorSound)
        .Field("_effectController", &PatternPainter::_effectController);
}

PatternPainterObject* PatternPainter::PainterObject() const {
    return _painterObject.Get();
}

PatternArea* PatternPainter::CurrentPatternArea() const {
    return _patternArea.Get();
}

// Gives null without a context, when the template cannot be loaded, or when it loads as some other
// kind of furniture; only the last is logged here.
std::shared_ptr<PatternTemplate> PatternPainter::LoadPatternTemplate(const FurnitureReference& pattern) {
    engine::Ref<HouseDesignerContext> context = HouseDesignerContext::Instance();
    if (!context) return nullptr;
    // The context logs a template it cannot load.
    std::shared_ptr<IFurnitureTemplate> wrapper = context->LoadFurnitureTemplate(pattern);
    if (!wrapper) return nullptr;
    auto loaded = std::dynamic_pointer_cast<PatternTemplate>(wrapper);
    if (!loaded)
        Core::GameLogger::LogError(ClassName, "\"" + pattern.ResourcePath + "\" is no pattern but is painted with");
    return loaded;
}

// This is the same point the brush casts its ray through, so the preview is centred on the spot
// that chose the area. The brush outlives its stroke, so its place is still returned while it is
// hidden.
engine::Vector3 PatternPainter::PaintingPos() {
    if (HasInstance())
        if (PatternPainterObject* brush = Instance()->PainterObject()) return brush->RaycastPosition();
    constexpr float infinity = std::numeric_limits<float>::infinity();
    return {infinity, infinity, infinity};
}

// The template must load as well, so a pattern that cannot be shown is turned down everywhere. A
// wallpaper over a skirting board gives false, since only a wall takes one.
bool PatternPainter::IsTargetPatternArea(const PatternArea* area, const FurnitureReference& pattern) {
    if (!area) return false;
    if (!LoadPatternTemplate(pattern)) return false;
    bool wallpaper = pattern.Category == HouseDesignerDatabase::CategoryWall;
    return area->IsWallTarget() ? wallpaper : !wallpaper;
}

void PatternPainter::StartPainting(QVCommon::QVTouch touch, const FurnitureReference& pattern) {
    if (_isPainting) return;
    JX::Shell::GameAudioLut::Play(JX::Shell::GeneralSound::PickUp);
    // Set before the drag starts, because OnBrushDragStart and OnBrushHitPatternArea ignore events
    // without it. The early returns below must clear it again, or later strokes would be refused.
    _isPainting = true;
    _isPaintingTarget = false;
    _dragStarted = false;
    _fingerId = touch.fingerId;

    engine::Vector3 world;
    engine::Camera* camera = QVCommon::FindMainCamera();
    if (camera)
        world = Core::CameraViewport::ScreenToWorldPoint(*camera, {touch.touchPosition.x, touch.touchPosition.y, 0.0f});
    world.z = 0.0f;
    // The drag holds on to the live record of the finger, never to a copy.
    QVCommon::QVRaycastHit hit{
        QVCommon::QVInput::GetTouch(touch.fingerId), world, engine::Ref<engine::Camera>(camera), {}};

    if (!_painterObject) {
        const engine::Asset<engine::Template>& brushTemplate =
            HouseDesignerPatternPainter::Instance().PainterObjectTemplate();
        if (!brushTemplate) {
            Core::GameLogger::LogError(ClassName, "no brush template to paint with", this);
            _isPainting = false;
            return;
        }
        engine::Entity& brush = engine::Instantiate(*brushTemplate, nullptr, world);
        _painterObject = brush.GetComponent<PatternPainterObject>();
        if (!_painterObject) {
            Core::GameLogger::LogError(ClassName, "the brush template has no PatternPainterObject", this);
            // An entity without the component is of no use to later strokes, and leaving it would
            // add one more to the scene on each attempt.
            engine::Runtime::Destroy(brush);
            _isPainting = false;
            return;
        }
        if (Core::LocalSceneManager* root = Core::LocalSceneManager::Instance()) root->SetupDraggable(*_painterObject);
        // Subscribed only when the brush is made. A reused brush keeps its handlers, and adding
        // them for every stroke would run each one several times per event.
        _painterObject->OnDragStart.Add(this, &PatternPainter::OnBrushDragStart);
        _painterObject->OnDragEnd.Add(this, &PatternPainter::OnBrushDragEnd);
        _painterObject->OnHitPatternArea.Add(this, &PatternPainter::OnBrushHitPatternArea);
    } else {
        _painterObject->GetTransform().SetPosition(world);
    }

    // Has to be in place before StartDragging, as hits are ignored while there is no pattern.
    _patternReference = pattern;
    if (std::shared_ptr<PatternTemplate> loaded = LoadPatternTemplate(pattern)) {
        _painterObject->StartPainting(loaded.get(), pattern);
        _painterObject->SetColor(loaded->PatternColor);
    }
    // A finger already lifted can start no drag, and the stroke ends here with nothing painted.
    if (!hit.touch) {
        AbandonStroke();
        return;
    }
    _painterObject->StartDragging(hit);
    if (!OnStartPainting.Empty())
        OnStartPainting.Raise(_painterObject->GetTransform().Position(), _painterObject->TintColor());
}

// Stopping a running drag comes back through OnBrushDragEnd to FinishPainting, so a pattern
// previewed at that moment is kept.
void PatternPainter::ExitEditMode() {
    if (!_isPainting) return;
    if (_dragStarted && _painterObject)
        _painterObject->StopDragging();
    else
        AbandonStroke();
}

void PatternPainter::OnUpdate() {
    // A stroke ends only through its drag; a finger that lifts before the drag began ends it here.
    if (!_isPainting || _dragStarted) return;
    // Looked up by id on every update, so a finger whose record is gone gives null and counts as
    // lifted.
    QVCommon::QVTouch* touch = QVCommon::QVInput::GetTouch(_fingerId);
    if (!touch || QVCommon::QVInput::IsEnding(*touch)) AbandonStroke();
}

// The brush was made without a parent, so it does not go away with this entity.
void PatternPainter::OnDestroy() {
    if (_painterObject) engine::Runtime::Destroy(_painterObject->GetEntity());
}

void PatternPainter::OnBrushDragStart() {
    if (!_isPainting || !_painterObject) return;
    // From here on OnUpdate stops watching the finger and the end of the stroke is left to the
    // drag.
    _dragStarted = true;
    Core::CameraController::AddDynamicTarget(*_painterObject);
}

void PatternPainter::OnBrushDragEnd() {
    // Done before the stroke is checked, so the camera stops following the brush even when the
    // stroke is already over.
    if (_painterObject) Core::CameraController::RemoveDynamicTarget(*_painterObject);
    if (_isPainting) FinishPainting();
}

void PatternPainter::OnBrushHitPatternArea(PatternArea* area, const engine::ColliderHit& hit) {
    if (!_isPainting || !_patternReference) return;
    // Leaving an area withdraws its preview, and a null area counts as leaving. _patternArea may
    // go on naming the area just left: say wallpaper moves from a wall onto a floor. The wall is
    // cancelled, the floor refused and _isPaintingTarget false, so on release the wall's
    // FinishPainting returns early and neither sound nor effect plays.
    if (_patternArea && _patternArea.Get() != area) _patternArea->CancelPainting();
    if (!IsTargetPatternArea(area, *_patternReference)) {
        _isPaintingTarget = false;
        if (_painterObject) _painterObject->SetInteractableIcon(false);
        return;
    }
    _isPaintingTarget = true;
    if (_painterObject) _painterObject->SetInteractableIcon(true);
    _patternArea = engine::Ref<PatternArea>(area);
    area->Paint(hit, PatternTextures::Single(HouseDesignerPatternPainter::Instance().PainterTexture().Get()),
                *_patternReference);
}

void PatternPainter::FinishPainting() {
    if (PatternArea* area = _patternArea.Get()) {
        bool wall = area->IsWallTarget();
        area->FinishPainting();
        // Dropped so that the next stroke does not cancel this area when it reaches another one;
        // that would shrink the new pattern while it is still spreading.
        _patternArea.Reset();
        if (_isPaintingTarget) {
            if (_soundPlayer) {
                _soundPlayer->StopAllPlayingSounds();
                const auto& sound = wall ? _finishPaintingWallSound : _finishPaintingFloorSound;
                if (sound) _soundPlayer->Play(sound.Shared());
            }
            if (_effectController && _painterObject) {
                _effectController->GetTransform().SetPosition(_painterObject->GetTransform().Position());
                _effectController->Play(_painterObject->TintColor(), 0.0f);
            }
        }
    }
    if (_painterObject) _painterObject->StopPainting();
    _isPainting = false;
    _isPaintingTarget = false;
    _dragStarted = false;
}

// Undoes the preview and clears the stroke's state before it touches the brush. Should
// StopDragging raise a drag end, OnBrushDragEnd then finds no stroke running and does not finish
// it.
void PatternPainter::AbandonStroke() {
    if (PatternArea* area = _patternArea.Get()) area->CancelPainting();
    _patternArea.Reset();
    _isPainting = false;
    _isPaintingTarget = false;
    _dragStarted = false;
    if (_painterObject) {
        // Lets go of the finger the drag was waiting on; no drag ran, so none ends.
        _painterObject->StopDragging();
        _painterObject->StopPainting();
    }
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::PatternPainter)
