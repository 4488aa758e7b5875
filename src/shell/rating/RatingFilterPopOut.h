#pragma once

#include <vector>

#include "engine/core/Entity.h"
#include "engine/ui/Button.h"
#include "framework/kernel/SingleBehaviour.h"

namespace JX::Shell {

/// One star of the filter prompt.
struct StarButton {
    static void Describe(engine::Type<StarButton>& type);

    engine::Ref<engine::Button> Button;
    engine::Ref<engine::Entity> Fill;
};

/// The toolkit's star prompt, switched on by the remote setting "RatingFilterEnabled": it asks until the player has
/// given five stars once, and only five stars go on to the store's rating.
class RatingFilterPopOut
    : public FromBrel::Utils::SingleBehaviour<
          RatingFilterPopOut, FromBrel::Utils::InSceneDefaultResourcePathBehaviourSettings<RatingFilterPopOut>> {
public:
    static void Describe(engine::Type<RatingFilterPopOut>& type);

    static constexpr std::string_view HasRatedFiveStars = "HasRatedFiveStars";
    static constexpr std::string_view RatingFilterEnabled = "RatingFilterEnabled";

    static bool ShouldPopOut();
    void PopOut();
    void OnClickStar(int starOrder);
    void Close();

private:
    void OnEnable() override;
    void OnDisable() override;
    void CloseSoon();

    engine::Ref<engine::Entity> _windowPage;
    std::vector<StarButton> _stars;
    bool _closing = false;
};

} // namespace JX::Shell
