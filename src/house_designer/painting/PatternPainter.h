#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/math/Color.h"
#include "engine/math/Vector.h"
#include "engine/physics/Physics.h"
#include "framework/input/QVTouch.h"
#include "framework/kernel/SingleBehaviour.h"
#include "framework/sound/SoundInfo.h"
#include "house_designer/catalogue/FurnitureReference.h"
#include "house_designer/painting/PatternType.h"

namespace JX::Shell {
class CustomSoundPlayer;
}
namespace QV::Brel::Core {
class EffectController;
}

namespace QV::Brel::Kivo::HouseDesigner {

class PatternArea;
class PatternPainter;
class PatternPainterObject;
class PatternTemplate;

/// Made per scene from the template "PatternPainter", or on a bare entity without one.
class PatternPainterSettings : public JX::FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<PatternPainter> {
};

/// Runs one painting stroke at a time in the home's edit mode: makes and moves the brush, previews the pattern on
/// the area beneath it, and on release makes it that area's pattern with a sound and a tinted effect.
class PatternPainter : public JX::FromBrel::Utils::SingleBehaviour<PatternPainter, PatternPainterSettings> {
public:
    static void Describe(engine::Type<PatternPainter>& type);

    static constexpr std::string_view ClassName = "PatternPainter";

    // The brush's place and tint when a stroke starts.
    engine::Event<engine::Vector3, engine::Color> OnStartPainting;

    // A pattern dragged out of the list; ignored while a stroke runs.
    void StartPainting(QVCommon::QVTouch touch, const FurnitureReference& pattern);
    // Ends a running stroke as a release would; a stroke whose drag never began ends changing nothing.
    void ExitEditMode();

    // The world place the brush looks through; +inf on every axis while there is no brush.
    static engine::Vector3 PaintingPos();
    // The pattern row's template; a missing one is logged and gives none.
    static std::shared_ptr<PatternTemplate> LoadPatternTemplate(const FurnitureReference& pattern);
    // Whether the area takes the pattern: wallpapers on walls, every other pattern on floors and skirting boards.
    static bool IsTargetPatternArea(const PatternArea* area, const FurnitureReference& pattern);

    bool IsPainting() const { return _isPainting; }
    bool IsPaintingTarget() const { return _isPaintingTarget; }
    PatternPainterObject* PainterObject() const;
    PatternArea* CurrentPatternArea() const;

protected:
    void OnUpdate() override;
    void OnDestroy() override;

private:
    void OnBrushDragStart();
    void OnBrushDragEnd();
    void OnBrushHitPatternArea(PatternArea* area, const engine::ColliderHit& hit);
    void FinishPainting();
    // Ends the stroke with nothing painted: the drag that would end it never began.
    void AbandonStroke();

    engine::Ref<PatternPainterObject> _painterObject;
    std::optional<FurnitureReference> _patternReference;
    engine::Ref<PatternArea> _patternArea;
    bool _isPainting = false;
    bool _isPaintingTarget = false;
    // The stroke's finger, and whether the brush's drag has begun; until it has, lifting that finger ends the stroke.
    int _fingerId = -1;
    bool _dragStarted = false;
    engine::Ref<JX::Shell::CustomSoundPlayer> _soundPlayer;
    engine::Asset<JX::FromBrel::Sound::SoundInfo> _finishPaintingWallSound;
    engine::Asset<JX::FromBrel::Sound::SoundInfo> _finishPaintingFloorSound;
    engine::Ref<Core::EffectController> _effectController;
};

} // namespace QV::Brel::Kivo::HouseDesigner
