#pragma once

#include <memory>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/time/DateTime.h"
#include "framework/helpers/CoolDown.h"
#include "framework/kernel/SettingsProviders.h"
#include "framework/kernel/SingleBehaviour.h"
#include "framework/pool/ObjectPool.h"

namespace engine {
class Transform;
}

namespace QV::Brel::Core {
class ActionAreaAttach;
}

namespace MyGame::Farm::Data {
struct LucyCloverSaveData;
}

namespace MyGame::Farm {

class LuckyCloverView;

/// Grows lucky clovers at the farm's spawn points over time, once the first harvest is behind the player, and
/// pays a random reward when one is tapped.
class LuckCloverManager
    : public JX::FromBrel::Utils::SingleBehaviour<LuckCloverManager,
                                                  JX::FromBrel::Utils::InSceneSingleBehaviourSettings> {
public:
    static void Describe(engine::Type<LuckCloverManager>& type);

    static constexpr int CloverMax = 3;

    static std::vector<Data::LucyCloverSaveData>& CloverSaveData();
    // The largest date when unset or unreadable.
    static engine::DateTime LastGenerateCloverTime();
    static void SetLastGenerateCloverTime(engine::DateTime time);

    void TrySpawn();
    void Load();
    // Whole spawn intervals since the last generation, bounded by the free clover places and spawn points.
    int GetNewSpawnCount() const;
    // A record at a free spawn point; false when every point is taken.
    bool CreateNewCloverData(Data::LucyCloverSaveData& data) const;
    void UpdateSort();

    void TestSpawnCount() const;
    void TestPopAClover() const;

private:
    void OnMade() override;
    void OnUpdate() override;
    void OnDestroy() override;
    void OnCloverTouched(LuckyCloverView& view);
    LuckyCloverView* TakeView();
    int FreeSpawnPointCount() const;

    std::vector<engine::Ref<engine::Transform>> _randPos;
    std::vector<engine::Ref<LuckyCloverView>> _luckClovers;
    engine::Ref<engine::Component> _sortedRendererController;
    engine::Ref<QV::Brel::Core::ActionAreaAttach> _area;
    engine::Asset<engine::Template> _template;
    engine::Ref<engine::Transform> _parent;
    std::unique_ptr<JX::FromBrel::Utils::ObjectPool<engine::Ref<LuckyCloverView>>> _cloverViewPool;
    JX::Common::CoolDown _coolDown{1.0f};
};

} // namespace MyGame::Farm
