#include "bench/Home.h"

#include <algorithm>
#include <chrono>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "bench/GameFrames.h"
#include "bench/Memory.h"
#include "characters/animal/Animal.h"
#include "engine/core/Scene.h"
#include "engine/host/SteppedHost.h"
#include "engine/render/Camera.h"
#include "farm/inventory/InventoryManager.h"
#include "framework/input/QVInput.h"
#include "house_designer/catalogue/HouseDesignerDatabase.h"
#include "house_designer/designer/HouseDesigner.h"
#include "house_designer/furniture/Furniture.h"
#include "house_designer/furniture/FurnitureController.h"
#include "items/draggable/ItemDraggable.h"
#include "scene/camera/CameraController.h"
#include "scene/root/LocalSceneManager.h"
#include "shell/items/ItemPack.h"

namespace bench {

namespace {

namespace Designer = QV::Brel::Kivo::HouseDesigner;
namespace Core = QV::Brel::Core;

// Past the guide and walked into the home.
const std::string Setup = std::string(setup::PastTheGuide) + std::string(setup::AtTheWayHome) +
                          "tap ToHomeButton\nwait 3\nexpect scene HouseDesigner_Summer01\n";

constexpr int Width = GameRun::Width, Height = GameRun::Height;
// The dragged piece circles its start this far out, so that every frame drags it.
constexpr float Wiggle = 24.0f;

engine::Camera* HomeCamera() {
    engine::Ref<Core::CameraController> controller = Core::CameraController::SceneInstance();
    return controller ? controller->MainCamera.Get() : nullptr;
}

/// The real game in the home, furnished: each piece comes from the catalogue in turn, is given to the player and set
/// out from the middle of the view as a tap on its card does; one that finds no room there is moved over a grid of
/// places across the view, as a player would drag it, until it stands. Items go onto whatever takes them.
class FurnishedHome {
public:
    FurnishedHome(const std::string& name, int pieces) : _name(name), _game(name, Setup) {
        Designer::HouseDesigner* designer = Designer::HouseDesigner::Instance().Get();
        if (!designer) throw std::runtime_error(name + ": the home has no designer");
        designer->ToggleEditMode();
        Host().Step(60);
        if (!designer->IsEditMode()) throw std::runtime_error(name + ": edit mode did not open");
        Furnish(pieces);
    }

    engine::SteppedHost& Host() { return _game.Host(); }

    // Pieces that stand placed in an area, and items held by something.
    int SetOut() const {
        int count = 0;
        for (const engine::Ref<Designer::Furniture>& piece : Designer::HouseDesigner::Instance()->ActivatedFurniture())
            if (piece && piece->Controller() && piece->Controller()->IsPlaced()) ++count;
        for (const engine::Ref<Core::ItemDraggable>& item : engine::SceneManager::FindAll<Core::ItemDraggable>(false))
            // What the home ships with (its household, a sweater on a hanger) stands there in every run.
            if (item && !item->IsOrphan() && item->Parent() && item->NSSUserSpawned()) ++count;
        return count;
    }

private:
    void Furnish(int wanted) {
        std::vector<const Designer::FurnitureReference*> catalogue;
        for (const Designer::FurnitureReference& reference : Designer::HouseDesignerDatabase::Instance().AllFurniture())
            if (reference.ReferenceType != Designer::FurnitureReferenceType::Pattern) catalogue.push_back(&reference);
        if (catalogue.empty()) throw std::runtime_error(_name + ": the catalogue has no pieces");
        engine::Camera* camera = HomeCamera();
        if (!camera) throw std::runtime_error(_name + ": the home has no camera");
        std::vector<engine::Vector3> places;
        for (int row = 0; row < 12; ++row)
            for (int column = 0; column < 20; ++column) {
                engine::Vector3 world = camera->ScreenToWorldPoint(
                    {(column + 0.5f) * Width / 20.0f, (row + 0.5f) * Height / 12.0f, 0.0f}, Width, Height);
                world.z = 0.0f;
                places.push_back(world);
            }
        size_t next = 0;
        for (int tries = 0; SetOut() < wanted && tries < wanted * 3; ++tries) {
            const Designer::FurnitureReference& reference = *catalogue[tries % catalogue.size()];
            MyGame::Inventory::InventoryManager::Add(reference.ResourcePath, 1, JX::Items::ItemCategory::Furniture,
                                                     false);
            Core::SaveableObject* made = Designer::HouseDesigner::HandleFurnitureSpawnRequested(
                {reference, Designer::SpawnRequestType::ScreenCenter, nullptr});
            auto* piece = dynamic_cast<Designer::Furniture*>(made);
            for (size_t tried = 0;
                 piece && piece->Controller() && !piece->Controller()->IsPlaced() && tried < places.size(); ++tried) {
                piece->GetTransform().SetPosition(places[next]);
                next = (next + 1) % places.size();
                piece->NotifyManuallyMoved();
                piece->TryToPlace();
            }
            Host().Step(2);
        }
        // Long enough for the last snaps and landings.
        Host().Step(120);
    }

    std::string _name;
    GameRun _game;
};

// The household that lives in the home, standing in it.
int Characters() {
    int count = 0;
    for (const engine::Ref<Core::Animal>& character : engine::SceneManager::FindAll<Core::Animal>(false))
        if (character && character->IsActiveAndEnabled()) ++count;
    return count;
}

bool IsDragged(const Designer::Furniture& piece) {
    const QVCommon::QVDrag2D* drag = piece.Controller() ? piece.Controller()->Drag() : nullptr;
    return drag && drag->State() == QVCommon::QVDrag::DragState::Dragging;
}

// The frame's whole time and its logic over the timed frames, with one piece dragged round.
FrameTimes TimeDragging(FurnishedHome& home, const HomeRun& run) {
    engine::SteppedHost& host = home.Host();
    // The finger pulls one more chair out of the list, as a card dragged up does: the designer's spawn path hands the
    // new piece to the finger, which then carries it round the middle of the room.
    const engine::Vector2 start{Width * 0.5f, Height * 0.45f};
    const Designer::FurnitureReference* chair =
        Designer::HouseDesignerDatabase::Instance().GetRef("Furniture/WoodenChair");
    if (!chair) throw std::runtime_error("home: the catalogue has no wooden chair");
    MyGame::Inventory::InventoryManager::Add(chair->ResourcePath, 1, JX::Items::ItemCategory::Furniture, false);
    host.Press(0, start);
    host.Step(1);
    QVCommon::QVTouch* touch = QVCommon::QVInput::GetTouch(0);
    if (!touch) throw std::runtime_error("home: the finger is not down");
    engine::Ref<Designer::Furniture> held(dynamic_cast<Designer::Furniture*>(
        Designer::HouseDesigner::HandleFurnitureSpawnRequested({*chair, Designer::SpawnRequestType::Dragging, touch})));
    host.Move(0, start + engine::Vector2{Wiggle, 0.0f});
    host.Step(20);
    if (!held || !IsDragged(*held)) throw std::runtime_error("home: the new piece is not in the finger");
    const FrameTimes times =
        TimeFrames(host, run.WarmUp, run.Frames, [&](int frame) { host.Move(0, Circling(start, Wiggle, frame)); });
    // A figure for a frame with nothing in hand would mean nothing.
    const bool dragging = held && IsDragged(*held);
    host.Release(0, start);
    host.Step(60);
    if (!dragging) throw std::runtime_error("home: the piece fell out of the finger");
    return times;
}

} // namespace

void HomeFrame(std::ostream& out, HomeRun run) {
    FurnishedHome home("home-frame", run.Pieces);
    // The furnished home, before the finger brings one more piece in.
    const int pieces = home.SetOut();
    const FrameTimes times = TimeDragging(home, run);
    WriteFigure(out, "home-frame", Median(times.Whole), "ms", 8.3);
    WriteFigure(out, "home-frame-logic", Median(times.Logic), "ms", 1.0);
    WriteFigure(out, "home-frame-logic-cpu", Median(times.LogicCpu), "ms");
    WriteFigure(out, "home-frame-cpu", Median(times.WholeCpu), "ms");
    WriteFigure(out, "home-frame-redrawn", 100.0 * times.Redrawn, "%");
    out << fmt::format("home-frame-pieces {} pieces\n", pieces);
    out << fmt::format("home-frame-characters {} characters\n", Characters());
    out.flush();
}

void MemoryHome(std::ostream& out, HomeRun run) {
    FurnishedHome home("memory-home", run.Pieces);
    TimeDragging(home, run);
    WriteFigure(out, "memory-home", PeakResidentMb(), "MB", 250.0);
    out << fmt::format("memory-home-pieces {} pieces\n", home.SetOut());
    out.flush();
}

void HomeGrowth(std::ostream& out, HomeRun run) {
    // Each home in a process of its own driver, one after the other: the small home first.
    double small = 0.0, large = 0.0, smallCpu = 0.0, largeCpu = 0.0;
    int smallCount = 0, largeCount = 0;
    {
        FurnishedHome home("home-growth", run.Pieces);
        smallCount = home.SetOut();
        const FrameTimes times = TimeDragging(home, run);
        small = Median(times.Logic);
        smallCpu = Median(times.LogicCpu);
    }
    {
        FurnishedHome home("home-growth", run.Pieces * 10);
        largeCount = home.SetOut();
        const FrameTimes times = TimeDragging(home, run);
        large = Median(times.Logic);
        largeCpu = Median(times.LogicCpu);
    }
    WriteFigure(out, "home-growth", small > 0.0 ? large / small : 0.0, "x", 10.0);
    WriteFigure(out, "home-growth-cpu", smallCpu > 0.0 ? largeCpu / smallCpu : 0.0, "x");
    out << fmt::format("home-growth-logic-{} {:.3f} ms\n", smallCount, small);
    out << fmt::format("home-growth-logic-{} {:.3f} ms\n", largeCount, large);
    out.flush();
}

void Save(std::ostream& out, HomeRun run) {
    FurnishedHome home("save", run.Pieces);
    Core::LocalSceneManager* root = Core::LocalSceneManager::Instance();
    if (!root) throw std::runtime_error("save: the home has no root");
    std::vector<double> ms, cpu;
    Profiled profiled;
    for (int repeat = 0; repeat < run.Repeats + 2; ++repeat) {
        const auto began = Clock::now();
        const double cpuBegan = ThreadCpuMs();
        root->SaveSceneData();
        const double cpuEnded = ThreadCpuMs();
        const auto ended = Clock::now();
        home.Host().Step(1);
        if (repeat < 2) continue;
        ms.push_back(Ms(ended - began));
        cpu.push_back(cpuEnded - cpuBegan);
    }
    WriteFigure(out, "save", Median(ms), "ms", 30.0);
    WriteFigure(out, "save-cpu", Median(cpu), "ms");
    out << fmt::format("save-pieces {} pieces\n", home.SetOut());
    out.flush();
}

void HomeLoad(std::ostream& out, HomeRun run) {
    FurnishedHome home("home-load", run.Pieces);
    Designer::HouseDesigner::Instance()->ToggleEditMode();
    home.Host().Step(60);
    const int saved = home.SetOut();
    Core::LocalSceneManager::Instance()->SaveSceneData();
    std::vector<double> ms, cpu;
    int loaded = 0;
    Profiled profiled;
    for (int repeat = 0; repeat < run.Repeats + 1; ++repeat) {
        bool opened = false;
        const auto began = Clock::now();
        const double cpuBegan = ThreadCpuMs();
        // As the loading scene does once the target is up: the root starts and walks the saved state in.
        engine::SceneManager::Load("scenes/HouseDesigner_Summer01", engine::LoadMode::Single, [&](engine::Scene&) {
            if (Core::LocalSceneManager* root = Core::LocalSceneManager::Instance()) root->Initialize();
            opened = true;
        });
        for (int frames = 0; !opened && frames < 600; ++frames)
            home.Host().Step(1);
        const double cpuEnded = ThreadCpuMs();
        const auto ended = Clock::now();
        Core::LocalSceneManager* root = Core::LocalSceneManager::Instance();
        if (!root || !root->Initialized()) throw std::runtime_error("home-load: the home did not come up");
        home.Host().Step(30);
        loaded = home.SetOut();
        if (repeat < 1) continue;
        ms.push_back(Ms(ended - began));
        cpu.push_back(cpuEnded - cpuBegan);
    }
    if (loaded != saved)
        throw std::runtime_error(fmt::format("home-load: {} pieces saved, {} came back", saved, loaded));
    WriteFigure(out, "home-load", Median(ms), "ms", 200.0);
    WriteFigure(out, "home-load-cpu", Median(cpu), "ms");
    out << fmt::format("home-load-pieces {} pieces\n", loaded);
    out.flush();
}

} // namespace bench
