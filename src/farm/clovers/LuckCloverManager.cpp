/*
 * Grows lucky clovers over time at fixed points, keeps them in the user's save data and shows a
 * pooled view for each. On a cooldown, OnUpdate leads through TrySpawn to Load, which first adds
 * the clovers earned since the last generation time and then gives a view to each saved clover
 * that lacks one. Touching a clover grants its reward, removes its save entry, returns the view to
 * the pool and restarts the wait. The saved list and the generation time are the state all these
 * steps share.
 */
#include "farm/clovers/LuckCloverManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Entity.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Runtime.h"
#include "engine/core/Transform.h"
#include "farm/clovers/LuckyCloverLut.h"
#include "farm/clovers/LuckyCloverView.h"
#include "farm/records/LucyCloverSaveData.h"
#include "framework/helpers/DateTimeExtension.h"
#include "items/areas/ActionAreaAttach.h"
#include "scene/root/LocalSceneManager.h"
#include "shell/clock/time/GameTimeManager.h"
#include "shell/data/GeneralDataManager.h"
#include "shell/guide/tutorial/GuideManager.h"
#include "shell/mainui/MainUI.h"
#include "shell/popouts/newitem/UIGetNewItemPopOut.h"

namespace MyGame::Farm {

using Data::LucyCloverSaveData;

namespace {

bool SamePlace(engine::Vector3 a, engine::Vector3 b) {
    const engine::Vector3 d = a - b;
    // Compares the squared distance with float epsilon, about 1.2e-7, so points closer than
    // roughly 0.00035 units count as one place.
    return d.x * d.x + d.y * d.y + d.z * d.z < std::numeric_limits<float>::epsilon();
}

JX::Data::UserCloverData* CloverRecord() {
    auto& data = JX::Data::GeneralDataManager::Data;
    return data ? &data->UserCloverData : nullptr;
}

} // namespace

void LuckCloverManager::Describe(engine::Type<LuckCloverManager>& type) {
    type.Field("_randPos", &LuckCloverManager::_randPos)
        .Field("_luckClovers", &LuckCloverManager::_luckClovers)
        .Field("_sortedRendererController", &LuckCloverManager::_sortedRendererController)
        .Field("_area", &LuckCloverManager::_area)
        .Field("_template", &LuckCloverManager::_template)
        .Field("_parent", &LuckCloverManager::_parent);
}

std::vector<LucyCloverSaveData>& LuckCloverManager::CloverSaveData() {
    // Stands in while no user data is loaded, so callers always get a list. It is shared between
    // calls, hence the clearing before each return.
    static std::vector<LucyCloverSaveData> none;
    JX::Data::UserCloverData* record = CloverRecord();
    if (!record) {
        none.clear();
        return none;
    }
    return record->SpawnedClovers;
}

engine::DateTime LuckCloverManager::LastGenerateCloverTime() {
    JX::Data::UserCloverData* record = CloverRecord();
    // With the latest possible time, the elapsed time in GetNewSpawnCount is negative, so nothing
    // spawns before the user data is there.
    if (!record) return engine::DateTime::MaxValue();
    return QVCommon::DateTimeExtension::ToDateTime(record->LastGenerateCloverTime);
}

void LuckCloverManager::SetLastGenerateCloverTime(engine::DateTime time) {
    if (JX::Data::UserCloverData* record = CloverRecord())
        record->LastGenerateCloverTime = QVCommon::DateTimeExtension::ToFormatString(time);
}

void LuckCloverManager::OnMade() {
    // The factory holds a reference it can test, not a bare this, and makes nothing once the
    // manager or its template is gone.
    engine::Ref<LuckCloverManager> self(this);
    _cloverViewPool = std::make_unique<JX::FromBrel::Utils::ObjectPool<engine::Ref<LuckyCloverView>>>(
        [self]() -> engine::Ref<LuckyCloverView> {
            if (!self || !self->_template) return {};
            engine::Entity* parent = self->_parent ? &self->_parent->GetEntity() : nullptr;
            engine::Entity& made = engine::Instantiate(*self->_template, parent);
            return made.GetComponentInChildren<LuckyCloverView>(true);
        },
        nullptr,
        [](engine::Ref<LuckyCloverView>& view) {
            if (view) view->Recycle();
        },
        nullptr, true, CloverMax, CloverMax);
}

void LuckCloverManager::OnDestroy() {
    // TakeView and OnCloverTouched both test for the missing pool, so calls after this point skip
    // it.
    _cloverViewPool.reset();
}

void LuckCloverManager::OnUpdate() {
    if (_coolDown.Tick()) TrySpawn();
}

void LuckCloverManager::TrySpawn() {
    QV::Brel::Core::LocalSceneManager* root = QV::Brel::Core::LocalSceneManager::Instance();
    // If the scene is not ready yet, nothing is lost: the next cooldown tick tries again.
    if (root && root->Initialized()) Load();
}

int LuckCloverManager::FreeSpawnPointCount() const {
    const std::vector<LucyCloverSaveData>& saved = CloverSaveData();
    std::vector<engine::Vector3> free;
    for (const engine::Ref<engine::Transform>& point : _randPos) {
        if (!point) continue;
        const engine::Vector3 place = point->Position();
        const bool taken =
            std::any_of(saved.begin(), saved.end(), [&](const auto& c) { return SamePlace(c.Pos, place); });
        // Two points at one place count once, because a single saved clover there makes both of
        // them taken.
        const bool twice =
            std::any_of(free.begin(), free.end(), [&](engine::Vector3 p) { return SamePlace(p, place); });
        if (!taken && !twice) free.push_back(place);
    }
    return static_cast<int>(free.size());
}

// Counts the whole intervals since the last generation, limited by the room left. With an interval
// of 1 hour, 3.5 hours gone, 5 entries in _luckClovers and 3 saved clovers, 3 are due but 2 places
// remain, so the result is 2, given at least 2 free points.
int LuckCloverManager::GetNewSpawnCount() const {
    const engine::TimeSpan interval = LuckyCloverLut::Instance().SpawnInterval();
    const engine::TimeSpan since = JX::Shell::GameTimeManager::UtcNow() - LastGenerateCloverTime();
    // Negative when the stored time lies ahead of the clock, or when there is no user data.
    if (since.Ticks() < 0) return 0;
    const int places = static_cast<int>(_luckClovers.size()) - static_cast<int>(CloverSaveData().size());
    const int bound = std::max(0, std::min(places, FreeSpawnPointCount()));
    // An interval of nothing would make every moment a spawn; the count is clamped before it becomes an int.
    double k = interval.Ticks() > 0
                   ? std::trunc(static_cast<double>(since.Ticks()) / static_cast<double>(interval.Ticks()))
                   : static_cast<double>(bound);
    k = std::clamp(k, 0.0, static_cast<double>(bound));
    return static_cast<int>(k);
}

bool LuckCloverManager::CreateNewCloverData(LucyCloverSaveData& data) const {
    const std::vector<LucyCloverSaveData>& saved = CloverSaveData();
    std::vector<engine::Vector3> free;
    for (const engine::Ref<engine::Transform>& point : _randPos) {
        if (!point) continue;
        const engine::Vector3 place = point->Position();
        const bool taken =
            std::any_of(saved.begin(), saved.end(), [&](const auto& c) { return SamePlace(c.Pos, place); });
        if (!taken) free.push_back(place);
    }
    // False tells Load to end its batch early; data is left untouched.
    if (free.empty()) return false;
    // A uniform pick among the free points, which is what drawing again until a free one comes up gives.
    data.Pos = free[static_cast<size_t>(engine::Random::Range(0, static_cast<int>(free.size())))];
    // A new entry starts without a view, which is how Load recognises that it needs one.
    data.CloverView.Reset();
    return true;
}

void LuckCloverManager::Load() {
    // Until this guide step is complete, even clovers already saved get no view.
    if (!JX::Shell::GuideManager::HasCompleteGuide(JX::Shell::GuideMessage::S41_AfterHarvests)) return;
    std::vector<LucyCloverSaveData>& saved = CloverSaveData();
    if (static_cast<int>(saved.size()) < CloverMax) {
        // Worked out once before the loop, because the loop resets the generation time and a
        // second call would find no time elapsed.
        const int count = GetNewSpawnCount();
        for (int i = 0; i < count; ++i) {
            LucyCloverSaveData data;
            if (!CreateNewCloverData(data)) break;
            SetLastGenerateCloverTime(JX::Shell::GameTimeManager::UtcNow());
            // Added at once, so the next round sees this place as taken.
            saved.push_back(data);
        }
    }
    for (LucyCloverSaveData& data : saved) {
        // Already on show. Entries without a view are the new ones and those for which no view
        // could be had earlier.
        if (data.CloverView) continue;
        LuckyCloverView* view = TakeView();
        // The remaining entries keep an empty view and are tried again on a later Load.
        if (!view) break;
        data.CloverView = engine::Ref<engine::Component>(view);
        view->Config(data, [this](LuckyCloverView& touched) { OnCloverTouched(touched); });
        UpdateSort();
    }
}

LuckyCloverView* LuckCloverManager::TakeView() {
    if (!_cloverViewPool) return nullptr;
    engine::Ref<LuckyCloverView> view = _cloverViewPool->Get();
    return view.Get();
}

void LuckCloverManager::OnCloverTouched(LuckyCloverView& view) {
    // The wait restarts with every pick, so time that built up while the field was full does not
    // bring an immediate replacement.
    SetLastGenerateCloverTime(JX::Shell::GameTimeManager::UtcNow());
    JX::Items::ItemPack pack;
    pack.Packs = LuckyCloverLut::Instance().GetReward();
    // With no reward the pop-out is skipped, but the clover is still used up.
    if (!pack.Packs.empty()) JX::Shell::MainUI::ShowGetItemPopOut<JX::Shell::PopOuts::UIGetNewItemPopOut>(pack);
    std::vector<LucyCloverSaveData>& saved = CloverSaveData();
    // The entry is found by its view, so it is removed while the view still belongs to this
    // clover, before the pool can hand it out again.
    std::erase_if(saved, [&](const LucyCloverSaveData& data) { return data.CloverView.Get() == &view; });
    if (_cloverViewPool) _cloverViewPool->Release(engine::Ref<LuckyCloverView>(&view));
}

void LuckCloverManager::UpdateSort() {
    if (QV::Brel::Core::ActionAreaAttach* area = _area.Get()) area->SortChildObjects();
}

// Logs the number that would spawn now, without spawning anything.
void LuckCloverManager::TestSpawnCount() const {
    engine::Log::Error("Spawn : {} clover", GetNewSpawnCount());
}

// Shows the reward pop-out without touching the saved clovers or the generation time.
void LuckCloverManager::TestPopAClover() const {
    JX::Items::ItemPack pack;
    pack.Packs = LuckyCloverLut::Instance().GetReward();
    JX::Shell::MainUI::ShowGetItemPopOut<JX::Shell::PopOuts::UIGetNewItemPopOut>(pack);
}

} // namespace MyGame::Farm

ENGINE_REGISTER(MyGame::Farm::LuckCloverManager)
