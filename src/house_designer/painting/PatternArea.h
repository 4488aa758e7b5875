#pragma once

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "house_designer/painting/PatternType.h"
#include "scene/saveable/SaveableObject.h"

namespace QV::Brel::Core {
class KeyValueSaveDataExtContainer;
}

namespace QV::Brel::Kivo::HouseDesigner {

struct FurnitureReference;
class PatternTemplate;

/// One paintable surface of the home (a wall, a floor or a skirting board): it shows its pattern, previews a pattern
/// being painted around the brush, spreads it when the brush rests or lets go, and keeps the pattern in its save.
class PatternArea : public Core::SaveableObject {
public:
    static void Describe(engine::Type<PatternArea>& type);

    static constexpr std::string_view ClassName = "PatternArea";
    static constexpr std::string_view PatternReferenceKey = "PatternReference";
    // A full spread, as a share of the view's height: it covers any area on screen.
    static constexpr float MaxRadius = 3.0f;
    static constexpr float Infinity = std::numeric_limits<float>::infinity();

    // Raised once the area's scene has initialised; the house designer keeps the areas it hears of.
    static engine::Event<PatternArea&>& OnPatternAreaInitialized();

    void Initialize() override;
    bool MarkedForSaving() const override { return true; }

    PatternType GetPatternType() const { return _patternType; }
    bool IsWallTarget() const { return _patternType == PatternType::Wall; }
    bool IsSkirtingTarget() const { return _patternType == PatternType::Skirting; }
    // The furniture id of the pattern shown, or of the one being painted while a preview runs.
    const std::string& PatternReference() const { return _patternReference; }
    // The pattern the area keeps when the current stroke is withdrawn.
    const std::string& ConfirmedPatternReference() const { return _confirmedPatternReference; }
    bool IsEditMode() const { return _isEditMode; }
    bool IsPainting() const { return _isPainting; }
    float Radius() const { return _radius; }
    float RadiusSizeFactor() const { return _radiusSizeFactor; }
    float PainterIntensity() const { return _painterIntensity; }
    const std::vector<engine::Ref<PatternArea>>& ChildSkirtingPatternAreas() const {
        return _childSkirtingPatternAreas;
    }
    // The material the area drives now: its own while playing, the painting copy in edit mode.
    engine::Material* CurrentMaterial() const { return _material.get(); }
    engine::Renderer* CachedMeshRenderer() const;

    // Shows the area's pattern as the painted texture; an unknown id or a missing template changes nothing.
    void UpdatePattern();
    void EnterEditMode();
    void ExitEditMode();
    // One brush step over this area with the pattern being painted; its skirting boards follow.
    void Paint(const engine::ColliderHit& hit, const std::shared_ptr<engine::Texture>& painterTexture,
               const FurnitureReference& reference);
    // Withdraws the preview: the area keeps its confirmed pattern.
    void CancelPainting();
    // The previewed pattern becomes the area's and spreads over it from the brush's last place.
    void FinishPainting();

protected:
    void OnLateUpdate() override;
    void OnDestroy() override;

private:
    void OnSceneInitialized();
    void OnWillSave(Core::KeyValueSaveDataExtContainer& container);
    void OnLoaded(Core::KeyValueSaveDataExtContainer& container);
    // The picture this area shows of a pattern (the skirting's on a skirting board), repeated in world space.
    void ApplyTexture(std::string_view property, const PatternTemplate& pattern);
    float InitialRadius(bool wallPattern) const;
    float HeightScale() const;

    std::string _sortingLayerName = "Default";
    int _sortingOrder = 0;
    std::string _patternReference;
    std::vector<engine::Ref<PatternArea>> _childSkirtingPatternAreas;
    PatternType _patternType = PatternType::Wall;

    std::shared_ptr<engine::Material> _material;
    std::shared_ptr<engine::Material> _materialBeforeEditMode;
    mutable engine::Ref<engine::Renderer> _renderer;
    std::string _confirmedPatternReference;
    float _radius = 0.0f;
    // Game time; the float maximum means never.
    double _spreadRadiusTime = std::numeric_limits<float>::max();
    bool _isEditMode = false;
    bool _isPainting = false;
    float _painterIntensity = 0.0f;
    float _targetPainterIntensity = 0.0f;
    float _radiusSizeFactor = 0.0f;
    float _targetRadiusSizeFactor = 0.0f;
    engine::Vector3 _lastPaintingPos = engine::Vector3(Infinity, Infinity, Infinity);
    engine::Vector3 _currentPaintingPos = engine::Vector3(Infinity, Infinity, Infinity);
    bool _subscribedToSceneInitialized = false;
};

} // namespace QV::Brel::Kivo::HouseDesigner
