/*
 * Maps tint groups to the regions they recolour, in a table built on the first call and shared by
 * later ones.
 */
#include "characters/coloring/AvatarColorDefinitionConstants.h"

namespace QV::Brel::Core::Avatar {

const std::map<AvatarTintGroup, std::vector<AvatarTintTarget>>& AvatarColorDefinitionConstants::TintGroup() {
    using T = AvatarTintTarget;
    static const std::map<AvatarTintGroup, std::vector<AvatarTintTarget>> groups{
        {AvatarTintGroup::SkinGroup, {T::Face, T::Ear, T::Nose, T::Body, T::Legs, T::Arms}},
        {AvatarTintGroup::HairGroup, {T::FrontHair, T::BackHair, T::Eyelash}},
        {AvatarTintGroup::EyebrowGroup, {T::Eyebrow}},
        {AvatarTintGroup::FacialHairGroup, {T::FacialHairBeard, T::FacialHairMoustache}},
        {AvatarTintGroup::EyesGroup, {T::Eyeball, T::EyeWhite}},
    };
    return groups;
}

AvatarTintTarget AvatarColorDefinitionConstants::GetDisplayingTint(AvatarTintGroup colorDefinitionGroup) {
    // A group without an entry makes at() throw std::out_of_range, and front() needs a non-empty
    // list. HairGroup gives FrontHair.
    return TintGroup().at(colorDefinitionGroup).front();
}

} // namespace QV::Brel::Core::Avatar
