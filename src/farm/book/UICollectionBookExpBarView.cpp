/*
 * Shows a star count in two ways. One view fills a bar by the share of the maximum and lights a
 * star image for each full ten; the other fills the star images gradually, so a count between tens
 * shows as a partly filled star.
 */
#include "farm/book/UICollectionBookExpBarView.h"

#include <algorithm>

#include "engine/reflect/Registry.h"

namespace MyGame::Farm {

void UICollectionBookExpBarView::Describe(engine::Type<UICollectionBookExpBarView>& type) {
    type.Field("_bar", &UICollectionBookExpBarView::_bar)
        .Field("_stars", &UICollectionBookExpBarView::_stars)
        .Field("test", &UICollectionBookExpBarView::test);
}

void UICollectionBookExpBarView::UpdateStars(int stars) {
    // The casts matter: integer division would give 0 for any count below MaxStars.
    _bar->SetFillAmount(static_cast<float>(stars) / static_cast<float>(MaxStars));
    // Whole tens: 19 stars light one star image.
    const int lit = stars / StarsPerImage;
    // Image i needs i + 1 full tens: 25 stars light images 0 and 1.
    for (size_t i = 0; i < _stars.size(); ++i)
        if (_stars[i]) _stars[i]->GetEntity().SetActive(lit >= static_cast<int>(i) + 1);
}

void UICollectionBookStarsView::Describe(engine::Type<UICollectionBookStarsView>& type) {
    type.Field("_stars", &UICollectionBookStarsView::_stars);
}

void UICollectionBookStarsView::UpdateStars(int stars) {
    // For 25 stars the fills are 1, 1, 0.5 and then 0, the clamp cutting 2.5 and 1.5 down to 1.
    for (size_t i = 0; i < _stars.size(); ++i)
        if (_stars[i])
            _stars[i]->SetFillAmount(std::clamp(static_cast<float>(stars) / 10.0f - static_cast<float>(i), 0.0f, 1.0f));
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::UICollectionBookExpBarView)
ENGINE_REGISTER(MyGame::Farm::UICollectionBookStarsView)
