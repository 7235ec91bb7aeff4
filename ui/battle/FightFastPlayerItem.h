#pragma once

// One side of the fast-fight screens: name, power and a grid of the side's mother ships,
// two per row. In the main pop-up a ship shows its shield bar while it has shield and its
// hp bar otherwise; in the result pop-up it shows its readiness, whose loss slides the
// bar down within half a second. A slot stays hidden until its icon has loaded.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/Task.h"
#include "ui/framework/UIHead.h"

namespace game {
class AirShipFightData;
class EntityFightData;
class PlayerFightInfo;
struct MultiPlayerInfo;
}  // namespace game

namespace UI {

class IFastShipItem {
public:
    virtual ~IFastShipItem() = default;
    virtual void Update() = 0;
    virtual void Dispose() = 0;
};

// A ship of the main pop-up: its shield or hp bar.
class FastAirshipItem final : public IFastShipItem {
public:
    FastAirshipItem(engine::Transform* node, game::EntityFightData* entry);
    ~FastAirshipItem() override;
    void Update() override;
    void Dispose() override;

private:
    engine::Ref<engine::Image> shipIcon;
    engine::Ref<engine::GameObject> shieldInfo;
    engine::Ref<engine::GameObject> hpInfo;
    engine::Ref<engine::Slider> shieldSlider;
    engine::Ref<engine::Slider> hpSlider;
    game::EntityFightData* fightData = nullptr;
    engine::Ref<engine::Transform> itemTrans;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// A ship of the result pop-up: the readiness it lost in the battle.
class ResultFastAirshipItem final : public IFastShipItem {
public:
    ResultFastAirshipItem(engine::Transform* node, game::EntityFightData* entry);
    ~ResultFastAirshipItem() override;
    void Update() override;
    void Dispose() override;

private:
    engine::Ref<engine::GameObject> prepareInfo;
    engine::Ref<engine::Slider> prepareSlider;
    engine::Ref<engine::Image> shipIcon;
    game::AirShipFightData* shipFightData = nullptr;
    engine::Ref<engine::Transform> itemTrans;
    engine::Ref<engine::Text> txtLossValue;
    int32_t beforePrepare = 0;
    float aniTime = 0.0f;
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

// One row of at most two ships.
class AirShipGroupItem {
public:
    AirShipGroupItem(engine::Transform* node, const std::vector<game::EntityFightData*>& entries, int32_t row,
                     int32_t childCount, bool resultPanel);
    void Update();
    void Dispose();

private:
    std::vector<std::unique_ptr<IFastShipItem>> fastAirshipItems;
};

class FightFastPlayerItem {
public:
    FightFastPlayerItem(engine::Transform* node, bool resultPanel);
    ~FightFastPlayerItem();

    // The name and power of the player, or of the monster mine's level for a dungeon id above 0.
    void SetPlayerInfo(const game::MultiPlayerInfo& info, int32_t dungeonId);
    void Update();
    void Dispose();

    int32_t RowCount() const { return static_cast<int32_t>(airShipGroupItems.size()); }
    UIHead* Head() const { return m_headItem.get(); }

private:
    void CreateShipGroupItem();

    bool resultPanel = false;
    std::unique_ptr<UIHead> m_headItem;
    engine::Ref<engine::Text> txtPlayerName;
    engine::Ref<engine::Text> txtPlayerPower;
    game::PlayerFightInfo* playerFightInfo = nullptr;
    std::vector<game::EntityFightData*> entityFightDatas;
    engine::Ref<engine::Transform> airShipGroupParent;
    engine::Ref<engine::Transform> airShipGroupItemTrans;
    std::vector<std::unique_ptr<AirShipGroupItem>> airShipGroupItems;
};

}  // namespace UI
