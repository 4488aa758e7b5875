/*
 * Shows a surface's pattern through two textures on one material: the painted one, which the area
 * already has, and the painting one, which the brush brings and which is previewed around it.
 * Paint, CancelPainting and FinishPainting set targets and a spread time; OnLateUpdate then eases
 * the radius, intensity and size factor toward them and writes the results to the material.
 * EnterEditMode swaps in the painting material and ExitEditMode puts the earlier one back, so
 * strokes belong between those two calls. _patternReference follows the preview, while
 * _confirmedPatternReference holds what a withdrawn stroke returns to.
 */
#include "house_designer/painting/PatternArea.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/reflect/Type.h"
#include "engine/render/VectorArt.h"
#include "engine/render/VectorSpriteRenderer.h"
#include "framework/input/simulators/MainCamera.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/catalogue/PatternTemplate.h"
#include "house_designer/painting/HouseDesignerPatternPainter.h"
#include "house_designer/painting/PatternPainter.h"
#include "house_designer/painting/PatternTextures.h"
#include "scene/camera/CameraViewport.h"
#include "scene/kernel/GameLogger.h"
#include "scene/rendering/LayerMaskConstants.h"
#include "scene/root/LocalSceneManager.h"
#include "scene/saveable/KeyValueSaveDataExtContainer.h"

namespace QV::Brel::Kivo::HouseDesigner {

namespace {

constexpr std::string_view PaintedTex = "_PaintedTex";
constexpr std::string_view PaintingTex = "_PaintingTex";
constexpr std::string_view PainterTex = "_PainterTex";
constexpr std::string_view PainterParams = "_PainterParams";
constexpr std::string_view RadiusProperty = "_Radius";
constexpr std::string_view PainterIntensityProperty = "_PainterIntensity";
constexpr std::string_view HeightScaleProperty = "_HeightScale";
// As a spread time this lies beyond any game time reached in play, so the circle stays small until
// Paint or FinishPainting sets an earlier one.
constexpr float Never = std::numeric_limits<float>::max();

bool IsFinite(engine::Vector3 v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

float Lerp(float from, float to, float t) {
    return from + (to - from) * t;
}

HouseDesignerPatternPainter& Tuning() {
    return HouseDesignerPatternPainter::Instance();
}

// Bounds come from the two sprite renderers alone. Another renderer, or none at all, gives
// nullopt, and ApplyTexture then leaves its offset at the default.
std::optional<engine::Bounds> WorldBoundsOf(const engine::Renderer* renderer) {
    if (auto* vector = dynamic_cast<const engine::VectorSpriteRenderer*>(renderer)) return vector->WorldBounds();
    if (auto* sprite = dynamic_cast<const engine::SpriteRenderer*>(renderer)) return sprite->WorldBounds();
    return std::nullopt;
}

} // namespace

void PatternArea::Describe(engine::Type<PatternArea>& type) {
    type.Base<Core::SaveableObject>()
        .Field("_sortingLayerName", &PatternArea::_sortingLayerName)
        .Field("_sortingOrder", &PatternArea::_sortingOrder)
        .Field("_patternReference", &PatternArea::_patternReference)
        .Field("_childSkirtingPatternAreas", &PatternArea::_childSkirtingPatternAreas)
        .Field("_patternType", &PatternArea::_patternType);
}

engine::Event<PatternArea&>& PatternArea::OnPatternAreaInitialized() {
    static engine::Event<PatternArea&> event;
    return event;
}

// Looked up on first use and kept. While none is found the search is repeated on the next call, so
// callers still have to check for null.
engine::Renderer* PatternArea::CachedMeshRenderer() const {
    if (!_renderer) _renderer = GetComponent<engine::Renderer>();
    return _renderer.Get();
}

// The save hooks and the layer are set even when not playing; the renderer, the material and the
// scene event only while playing. Until then _material stays null, and the methods that write to
// it skip that step.
void PatternArea::Initialize() {
    SaveableObject::Initialize();
    Core::KeyValueSaveDataExtContainer::Inject(GetEntity(), this, &PatternArea::OnWillSave, &PatternArea::OnLoaded);
    GetEntity().SetLayer(Core::LayerMaskConstants::Instance().PatternAreaLayer);
    if (!engine::Application::IsPlaying()) return;
    if (engine::Renderer* renderer = CachedMeshRenderer()) {
        if (auto layer = engine::EnumFromName<engine::SortingLayer>(_sortingLayerName))
            renderer->SetLayer(*layer);
        else
            Core::GameLogger::LogWarning(ClassName, "no sorting layer \"" + _sortingLayerName + "\"", this);
        renderer->SetOrder(_sortingOrder);
        // Textures and floats are later written straight to this material, so the renderer first
        // gets one of its own; otherwise areas sharing a material would change together.
        if (renderer->SharedMaterial()) {
            renderer->OwnMaterial();
            _material = renderer->SharedMaterial();
        }
    }
    // The flag keeps a repeated Initialize from subscribing twice and tells OnDestroy whether
    // there is still a subscription to remove.
    if (!_subscribedToSceneInitialized) {
        Core::LocalSceneManager::StaticOnSceneInitializedAdd(this, &PatternArea::OnSceneInitialized);
        _subscribedToSceneInitialized = true;
    }
}

void PatternArea::OnSceneInitialized() {
    Core::LocalSceneManager::StaticOnSceneInitializedRemove(this, &PatternArea::OnSceneInitialized);
    _subscribedToSceneInitialized = false;
    auto& event = OnPatternAreaInitialized();
    if (!event.Empty()) event.Raise(*this);
}

void PatternArea::OnDestroy() {
    if (_subscribedToSceneInitialized)
        Core::LocalSceneManager::StaticOnSceneInitializedRemove(this, &PatternArea::OnSceneInitialized);
    _subscribedToSceneInitialized = false;
}

void PatternArea::OnWillSave(Core::KeyValueSaveDataExtContainer& container) {
    container.AddOrUpdate(std::string(PatternReferenceKey), _patternReference);
}

// The id the area already has goes in as the fallback value. UpdatePattern must follow, as
// changing the id alone leaves the old picture on the material.
void PatternArea::OnLoaded(Core::KeyValueSaveDataExtContainer& container) {
    _patternReference = container.GetValue(std::string(PatternReferenceKey), _patternReference);
    UpdatePattern();
}

float PatternArea::InitialRadius(bool wallPattern) const {
    return wallPattern ? Tuning().InitialPatternRadiusForWall() : Tuning().InitialPatternRadius();
}

float PatternArea::HeightScale() const {
    // Floors and boards are seen at a slant, so the brush's circle is squashed on them.
    return IsWallTarget() ? 1.0f : 2.0f;
}

void PatternArea::ApplyTexture(std::string_view property, const PatternTemplate& pattern) {
    if (!_material) return;
    const engine::VectorSprite* picture = pattern.Texture.Get();
    // A pattern without a skirting picture of its own shows its main picture on the boards too.
    if (IsSkirtingTarget() && pattern.SkirtingTexture) picture = pattern.SkirtingTexture.Get();
    if (!picture) return;
    std::shared_ptr<engine::Texture> texture = PatternTextures::Repeating(picture);
    if (!texture) return;
    // One repeat covers the picture's own size divided by the tiling, counted from the area's lower left corner so
    // that a board's pattern sits on the board.
    engine::Vector2 repeat = picture->Size() / engine::VectorArt::UnitsPerWorldUnit;
    // The floor of 0.001 keeps a picture of zero width or height from dividing by zero.
    engine::Vector2 scale = {pattern.Tiling.x / std::max(repeat.x, 0.001f),
                             pattern.Tiling.y / std::max(repeat.y, 0.001f)};
    engine::Vector2 offset;
    // The offset makes the texture coordinate zero at the area's lower left corner. With a picture
    // 2 units wide, a tiling of 1 and a left edge at x = -3, the scale is 0.5 and the offset 1.5:
    // x = -3 gives 0, and x = -1 gives 1, the start of the next repeat.
    if (auto bounds = WorldBoundsOf(CachedMeshRenderer())) {
        engine::Vector3 min = bounds->Min();
        offset = {-min.x * scale.x, -min.y * scale.y};
    }
    _material->SetTexture(property, texture);
    _material->SetTextureScale(property, scale);
    _material->SetTextureOffset(property, offset);
}

void PatternArea::UpdatePattern() {
    FurnitureReference* row = HouseDesignerDatabase::Instance().GetRef(_patternReference);
    if (!row) return;
    std::shared_ptr<PatternTemplate> pattern = PatternPainter::LoadPatternTemplate(*row);
    if (!pattern) return;
    // Also brings the circle back to its starting size. After a full spread _radius is near
    // MaxRadius, and a new stroke would otherwise cover the whole area at once.
    _radius = InitialRadius(row->Category == HouseDesignerDatabase::CategoryWall);
    ApplyTexture(PaintedTex, *pattern);
}

void PatternArea::EnterEditMode() {
    _confirmedPatternReference = _patternReference;
    _isEditMode = true;
    engine::Renderer* renderer = CachedMeshRenderer();
    // Kept so that ExitEditMode can return to it. If no painting material can be made, the area
    // goes on with the material it has.
    _materialBeforeEditMode = _material;
    if (std::shared_ptr<engine::Material> painting = Tuning().NewPaintingMaterial()) {
        _material = std::move(painting);
        if (renderer) renderer->SetSharedMaterial(_material);
    }
    // Has to come after the swap, because ApplyTexture writes to whatever _material points to at
    // that moment.
    UpdatePattern();
    _spreadRadiusTime = Never;
    _painterIntensity = _targetPainterIntensity = 0.0f;
    _radiusSizeFactor = _targetRadiusSizeFactor = 0.0f;
    _isPainting = false;
}

void PatternArea::ExitEditMode() {
    _isEditMode = false;
    if (_materialBeforeEditMode) {
        _material = std::move(_materialBeforeEditMode);
        if (engine::Renderer* renderer = CachedMeshRenderer()) renderer->SetSharedMaterial(_material);
    }
    _materialBeforeEditMode.reset();
    // Patterns finished during edit mode went to the painting material, so the restored one still
    // shows the earlier picture until it is updated here.
    UpdatePattern();
}

void PatternArea::Paint(const engine::ColliderHit& hit, const std::shared_ptr<engine::Texture>& painterTexture,
                        const FurnitureReference& reference) {
    for (const auto& skirting : _childSkirtingPatternAreas)
        if (skirting) skirting->Paint(hit, painterTexture, reference);
    // On a stroke's first step the pattern held so far becomes the painted texture, and this must
    // happen before _patternReference changes. With A on the area and B on the brush, A goes to
    // the painted texture and B to the painting one; in the other order B would fill both, and the
    // whole area would change at once.
    if (!_isPainting) {
        UpdatePattern();
        _isPainting = true;
    }
    _patternReference = reference.ResourcePath;
    if (std::shared_ptr<PatternTemplate> pattern = PatternPainter::LoadPatternTemplate(reference))
        ApplyTexture(PaintingTex, *pattern);
    if (painterTexture && _material) _material->SetTexture(PainterTex, painterTexture);

    _currentPaintingPos = PatternPainter::PaintingPos();
    // Each move longer than the stalling length puts the spread off again. With the defaults, a
    // move at game time 12.0 sets it to 13.0 and another at 12.6 to 13.6; if the brush then rests,
    // the circle grows from 13.6 on. The distance is taken from the previous step, so a slow drift
    // below 0.05 a step counts as resting. The very first position is infinite, so the first real
    // one counts as a move.
    if (engine::Vector3::Distance(_lastPaintingPos, _currentPaintingPos) > Tuning().PaintingStallingLength())
        _spreadRadiusTime = engine::Time::GameTime() + Tuning().PaintingSpreadInterval();
    _lastPaintingPos = _currentPaintingPos;

    // Value and target are set together, so the preview appears at full strength at once, whereas
    // cancelling and finishing change only the targets and fade.
    _painterIntensity = _targetPainterIntensity = 1.0f;
    _radiusSizeFactor = _targetRadiusSizeFactor = 1.0f;
    if (_material) _material->SetFloat(HeightScaleProperty, HeightScale());
}

// The painting texture stays on the material; the preview vanishes because the size factor and the
// intensity ease to zero. Repeated calls do no harm, and PatternPainter makes them while the brush
// is off the area.
void PatternArea::CancelPainting() {
    for (const auto& skirting : _childSkirtingPatternAreas)
        if (skirting) skirting->CancelPainting();
    _patternReference = _confirmedPatternReference;
    _spreadRadiusTime = Never;
    _targetPainterIntensity = 0.0f;
    _targetRadiusSizeFactor = 0.0f;
    _isPainting = false;
}

void PatternArea::FinishPainting() {
    for (const auto& skirting : _childSkirtingPatternAreas)
        if (skirting) skirting->FinishPainting();
    // A stroke that was cancelled or never reached this area confirms nothing. The boards are
    // asked before this test, and each one makes it for itself.
    if (!_isPainting) return;
    // Zero is already past, so the spread begins on the next update. The painted texture still
    // holds the old pattern while the new one grows over it; the next stroke or ExitEditMode
    // brings it up to date.
    _spreadRadiusTime = 0.0;
    _targetPainterIntensity = 0.0f;
    _targetRadiusSizeFactor = 1.0f;
    if (!_patternReference.empty()) _confirmedPatternReference = _patternReference;
    _isPainting = false;
}

void PatternArea::OnLateUpdate() {
    if (!_isEditMode) return;
    HouseDesignerPatternPainter& tuning = Tuning();
    float step = tuning.PaintingSpreadSpeed() * engine::Time::DeltaTime();
    float targetRadius = 0.0f;
    float t = 0.0f;
    // Growing uses the plain step and shrinking twice that. At speed 5 and a frame of 0.02 s the
    // step is 0.1, so a radius of 0.2 grows to 0.2 + 2.8 * 0.1 = 0.48. A frame of 0.5 s would give
    // 2.5, which the clamp cuts to 1, so the value lands on its target instead of overshooting.
    if (engine::Time::GameTime() > _spreadRadiusTime) {
        targetRadius = MaxRadius;
        t = std::clamp(step, 0.0f, 1.0f);
    } else {
        targetRadius = InitialRadius(IsWallTarget());
        t = std::clamp(2.0f * step, 0.0f, 1.0f);
    }
    _radius = Lerp(_radius, targetRadius, t);
    _painterIntensity = Lerp(_painterIntensity, _targetPainterIntensity, t);
    _radiusSizeFactor = Lerp(_radiusSizeFactor, _targetRadiusSizeFactor, t);
    // Once the stroke is over the position stays put, so a finished pattern spreads from where the
    // brush let go.
    if (_isPainting) _currentPaintingPos = PatternPainter::PaintingPos();
    if (!_material) return;
    // The product lets both endings share one radius: finishing keeps the factor at 1 while the
    // radius grows, cancelling takes the factor to 0 whatever the radius is.
    _material->SetFloat(RadiusProperty, _radiusSizeFactor * _radius);
    _material->SetFloat(PainterIntensityProperty, _painterIntensity);
    _material->SetFloat(HeightScaleProperty, HeightScale());
    // Without a brush the place is infinite, which the shader must never see: the last real place stays.
    if (!IsFinite(_currentPaintingPos)) return;
    const engine::Camera* camera = QVCommon::FindMainCamera();
    if (!camera) return;
    engine::Vector3 viewport = Core::CameraViewport::WorldToViewportPoint(*camera, _currentPaintingPos);
    if (!std::isfinite(viewport.x) || !std::isfinite(viewport.y)) return;
    _material->SetVector(PainterParams, {viewport.x, viewport.y, tuning.PainterSize(), 0.0f});
}

} // namespace QV::Brel::Kivo::HouseDesigner

ENGINE_REGISTER(QV::Brel::Kivo::HouseDesigner::PatternArea)
