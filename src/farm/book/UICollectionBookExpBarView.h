#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Image.h"

namespace MyGame::Farm {

/// The detail panel's star bar: filled up to 30 stars, with one star lit for every 10.
class UICollectionBookExpBarView : public engine::Component {
public:
    static void Describe(engine::Type<UICollectionBookExpBarView>& type);

    static constexpr int MaxStars = 30;
    static constexpr int StarsPerImage = 10;

    void UpdateStars(int stars);
    // Shows the bar at the stars content set in `test`.
    void Test() { UpdateStars(test); }

private:
    engine::Ref<engine::Image> _bar;
    std::vector<engine::Ref<engine::Image>> _stars;
    int test = 0;
};

/// A row of stars, each filled by a tenth of the stars past the ones before it.
class UICollectionBookStarsView : public engine::Component {
public:
    static void Describe(engine::Type<UICollectionBookStarsView>& type);

    void UpdateStars(int stars);

private:
    std::vector<engine::Ref<engine::Image>> _stars;
};

} // namespace MyGame::Farm
