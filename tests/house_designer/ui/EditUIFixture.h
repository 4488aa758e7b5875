/*
 * Sets up the edit screen with a small inventory and plays the part of the player's fingers. The
 * pointer helpers hand an event to the engine's input and run a frame straight after, so the
 * screen has answered before the test goes on. Spawn requests come back through a handler that
 * fills two lists kept in step. Tests call Open before they touch icons, and find the screen's
 * parts by entity path or through the list's visible cells.
 */
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Content.h"
#include "engine/audio/AudioAssets.h"
#include "engine/core/Entity.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingList.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "farm/WalletFixture.h"
#include "farm/inventory/InventoryManager.h"
#include "framework/input/QVInput.h"
#include "house_designer/ui/FurnitureIcon.h"
#include "house_designer/ui/FurnitureList.h"
#include "house_designer/ui/HouseDesignerUI.h"
#include "shell/services/RealTime.h"
#include "support/GameContent.h"

namespace QV::Brel::Kivo::HouseDesigner::test {

/// The game's content and a player who owns two wooden chairs, a stool, a round table and a roll of rose wallpaper;
/// the edit screen made from its 16:9 template on a 1280x720 screen, whose canvas units are the screen's pixels. Real
/// time runs with the frames, and every spawn request the screen raises is kept.
class EditUIFixture : public MyGame::Wallet::test::WalletFixture {
protected:
    // Each id serves both as the key in the inventory and as the resource path of the furniture
    // reference.
    static constexpr const char* Chair = "Furniture/WoodenChair";
    static constexpr const char* Stool = "Furniture/Stool";
    static constexpr const char* Table = "Furniture/RoundTable";
    static constexpr const char* Wallpaper = "Furniture/RoseWallpaper";

    void SetUp() override {
        WalletFixture::SetUp();
        // The sounds the build rendered lie beside the test program.
        engine::Content::Mount(::test::RenderedContent());
        engine::InstallAudioAssets();
        JX::Shell::ServicesTest::SetRealTimeSource([] { return engine::Time::UnscaledTime(); });
        // A finger has to travel this far before a drag begins. The shortest pull in the icon
        // tests is 20 pixels, so it still gets past this.
        engine::EventSystem::SetDragThreshold(10.0f);
        // Called for its effect alone, as the result is dropped: the touch records have to be at
        // hand before the first finger goes down.
        QVCommon::QVInput::Instance();
        using MyGame::Inventory::InventoryManager;
        // The pieces are added before the screen is made, so no count message is needed for them.
        InventoryManager::Add(Chair, 2, JX::Items::ItemCategory::Furniture, false);
        InventoryManager::Add(Stool, 1, JX::Items::ItemCategory::Furniture, false);
        InventoryManager::Add(Table, 1, JX::Items::ItemCategory::Furniture, false);
        InventoryManager::Add(Wallpaper, 1, JX::Items::ItemCategory::Furniture, false);
        ui = HouseDesignerUI::CreateSingleton().Get();
        // The finger's id is copied while the request is being raised, so tests need not read the
        // touch record after the finger has moved on or lifted. A request without a record stores
        // InvalidFingerId, which keeps both lists the same length.
        ui->OnFurnitureSpawnRequested.Add(ui, [this](const FurnitureSpawnRequest& request) {
            requests.push_back(request);
            fingers.push_back(request.Touch ? request.Touch->fingerId : QVCommon::QVInput::InvalidFingerId);
        });
        Frame();
    }
    void TearDown() override {
        // The screen goes first, since its handler points into this fixture, and the frame lets
        // its removal run through before the base fixture is torn down.
        HouseDesignerUI::DestroySingleton();
        Frame();
        WalletFixture::TearDown();
    }

    void Open() {
        ui->Show(true);
        // Gives the screen half a second of frames to settle, so that the positions read
        // afterwards are final.
        Wait(0.5);
    }
    engine::Entity& At(const char* path) {
        engine::Entity* found = ui->GetEntity().Find(path);
        // Throws instead of returning null, so a changed template ends the test with the missing
        // path in the message.
        if (!found) throw std::runtime_error(std::string("no ") + path);
        return *found;
    }
    engine::RecyclingList& List() { return *At("Safe/Dock/Panel/List").GetComponent<engine::RecyclingList>(); }
    // The listed icons, first to last, as the list shows them now.
    std::vector<FurnitureIcon*> Icons() {
        // Covers only the cells on view: pieces scrolled out of sight are missing, and empty cells
        // are passed over. Use List().Count() for the whole length.
        std::vector<FurnitureIcon*> icons;
        for (const auto& [index, cell] : List().VisibleCells())
            if (cell)
                if (FurnitureIcon* icon = cell->GetComponentInChildren<FurnitureIcon>().Get()) icons.push_back(icon);
        return icons;
    }
    std::vector<std::string> ListedIds() {
        std::vector<std::string> ids;
        for (FurnitureIcon* icon : Icons())
            ids.push_back(icon->InventoryID());
        return ids;
    }
    FurnitureIcon& Icon(const std::string& id) {
        // Finds an icon only while it is on view, so scroll it in first. Ask again after a refresh
        // instead of keeping the reference, as a cell may by then show another piece.
        for (FurnitureIcon* icon : Icons())
            if (icon->InventoryID() == id) return *icon;
        throw std::runtime_error("no icon for " + id);
    }
    static std::string CountText(FurnitureIcon& icon) {
        return icon.GetEntity().Find("Count/Label")->GetComponent<engine::Text>()->Value();
    }

    static engine::Vector2 Centre(engine::Entity& rectEntity) {
        // The cast to a reference throws std::bad_cast when the entity has no RectTransform.
        return dynamic_cast<engine::RectTransform&>(rectEntity.GetTransform()).WorldRect().Center();
    }
    static void Frame(double seconds = 1.0 / 60.0) { engine::Runtime::Frame(seconds); }
    static void Wait(double seconds) {
        // Rounds up to whole frames: 0.02 seconds runs two, at t = 0 and t = 0.0167.
        for (double t = 0.0; t < seconds; t += 1.0 / 60.0)
            Frame();
    }
    static void Down(int finger, engine::Vector2 pixels) {
        engine::Input::PointerDown(finger, pixels);
        Frame();
    }
    // In steps, so that the drag begins and follows.
    static void MoveTo(int finger, engine::Vector2 from, engine::Vector2 to, int steps = 6) {
        // The first move is already a sixth of the way, and the last is exactly the target. A
        // swipe of 60 pixels goes 10 at a time.
        for (int i = 1; i <= steps; ++i) {
            engine::Input::PointerMove(finger,
                                       from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
            Frame();
        }
    }
    static void Up(int finger, engine::Vector2 pixels) {
        engine::Input::PointerUp(finger, pixels);
        Frame();
    }
    void Tap(engine::Entity& entity) {
        // Read once before the press, so both events hit the same point even if the entity moves
        // in the frame between.
        const engine::Vector2 at = Centre(entity);
        Down(1, at);
        Up(1, at);
    }

    HouseDesignerUI* ui = nullptr;
    std::vector<FurnitureSpawnRequest> requests;
    // Entry i is the finger behind requests[i].
    std::vector<int> fingers;
};

} // namespace QV::Brel::Kivo::HouseDesigner::test
