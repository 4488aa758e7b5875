#pragma once

#include <string>
#include <vector>

#include "characters/coloring/Colors.h"
#include "characters/look/AvatarVisualDefinition.h"
#include "characters/look/EnumMap.h"
#include "engine/math/Color.h"

namespace QV::Brel::Core::Avatar {

/// An emoji shown over a character's head.
class AvatarEmojiDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarEmojiDefinition>& type);
    AvatarEmojiDefinition() : AvatarVisualDefinition(AvatarVisualDefinitionType::Emoji) {}

    bool UseBaseColor = false;
    engine::Color BaseColor = engine::Color::White();
    SVGDataObject Graphic;
    std::vector<SVGDataObject> AnimationFrames;
    int FPS = 0;
    bool Loop = false;
};

/// A pose that the pose animator plays by trigger name.
class AvatarPoseDefinition : public AvatarVisualDefinition {
public:
    static void Describe(engine::Type<AvatarPoseDefinition>& type);
    AvatarPoseDefinition() : AvatarVisualDefinition(AvatarVisualDefinitionType::Pose) {}

    std::string Trigger;
    PoseCategory Category = PoseCategory::Normal;
    SVGDataObject Icon;
};

/// A colour of one tint group: the channel colours it gives each region it recolours.
class AvatarColorDefinition : public AvatarVisualDefinition {
public:
    using TintTargetDictionary = EnumMap<AvatarTintTarget, Colors>;

    static void Describe(engine::Type<AvatarColorDefinition>& type);
    AvatarColorDefinition() : AvatarVisualDefinition(AvatarVisualDefinitionType::Color) {}

    AvatarTintGroup Group = AvatarTintGroup::SkinGroup;
    TintTargetDictionary TintTargets;
};

} // namespace QV::Brel::Core::Avatar
