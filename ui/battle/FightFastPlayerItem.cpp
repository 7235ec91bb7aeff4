/*
 * Shows one player's head, name, power and ships, two ships to a row. SetPlayerInfo must come
 * first, as it finds the fight data that Update polls. Update compares the number of ships with
 * the rows it has built: when it differs the rows are rebuilt through CreateShipGroupItem,
 * otherwise the call passes down through AirShipGroupItem to the ship slots. A slot is either a
 * live shield and hit point view or, on the result panel, a view of the prepare loss. The slots
 * hold plain pointers to fight data they do not own, which Dispose drops.
 */
#include "ui/battle/FightFastPlayerItem.h"

#include <algorithm>
#include <string>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/AirShipFightData.h"
#include "battle/core/MultiPlayerInfo.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "core/log/Log.h"
#include "core/ui/GameTools.h"
#include "network/PlayerManager.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UiBattleMethodNumbers3.h"

namespace UI {
namespace {

using FastMethod = game::methods::FastAirshipItem;
using ResultMethod = game::methods::ResultFastAirshipItem;
using GroupMethod = game::methods::AirShipGroupItem;
using Method = game::methods::FightFastPlayerItem;

// In units of aniTime, which grows by twice deltaTime: after a drop resets it to 0, the limit is
// reached once 1.25 of delta time has passed. The blend is already complete at 1, so stopping
// there cuts nothing off.
constexpr float kStopAnimatingAt = 2.5f;

// Loads the ship's icon; the slot shows once it is set.
tasks::Task<> LoadIcon(std::shared_ptr<bool> alive, engine::Ref<engine::Image> icon,
                       engine::Ref<engine::Transform> node, int32_t configId) {
    const auto ship = game::CSV::CSVAirShipConfig::Get(configId);
    // Without a config row the slot is never activated, and it stays hidden as AirShipGroupItem
    // left it.
    if (!ship) co_return;
    const bool set = co_await LoadSpriteInto(icon, ship->sIconPath.value_or(""));
    // The item may have been destroyed during the wait. The flag is shared and, like the other
    // arguments, passed by value, so it can still be read then and keeps the node from being
    // touched. A failed load also leaves the slot hidden.
    if (set && *alive && node) node->gameObject()->SetActive(true);
}

void ShowBar(const engine::Ref<engine::Slider>& slider, int32_t value, int32_t maxValue) {
    if (!slider) return;
    // The range goes first so that the value is set against the new maximum, not the previous one.
    slider->SetRange(slider->minValue(), static_cast<float>(maxValue));
    slider->SetValue(static_cast<float>(value));
}

}  // namespace

FastAirshipItem::FastAirshipItem(engine::Transform* node, game::EntityFightData* entry)
    : shipIcon(ComponentAt<engine::Image>(node, "shipIcon")),
      shieldInfo(ObjectAt(node, "shieldInfo")),
      hpInfo(ObjectAt(node, "hpInfo")),
      shieldSlider(ComponentAt<engine::Slider>(node, "shieldInfo/shieldSlider")),
      hpSlider(ComponentAt<engine::Slider>(node, "hpInfo/hpSlider")),
      fightData(entry),
      itemTrans(node) {
    // Both bars stay hidden until the first Update knows which of them applies.
    SetShown(shieldInfo, false);
    SetShown(hpInfo, false);
    // A null entry starts no load, so its slot never becomes visible.
    if (entry != nullptr) tasks::Forget(LoadIcon(m_Alive, shipIcon, itemTrans, entry->configId));
}

// Tells a LoadIcon still waiting for its sprite that the item has gone.
FastAirshipItem::~FastAirshipItem() { *m_Alive = false; }

void FastAirshipItem::Update() {
    HOTFIX_HOOK(FastMethod::Update, void, this);
    if (fightData == nullptr) return;
    // Exactly one of the two bars is visible after each call. Hit points below zero are drawn as
    // an empty bar: -30 of 500 is shown as 0 of 500.
    if (fightData->shieldValue <= 0) {
        SetShown(shieldInfo, false);
        SetShown(hpInfo, true);
        ShowBar(hpSlider, std::max(fightData->hpValue, 0), fightData->maxHpValue);
    } else {
        SetShown(shieldInfo, true);
        ShowBar(shieldSlider, fightData->shieldValue, fightData->maxShieldValue);
        SetShown(hpInfo, false);
    }
}

void FastAirshipItem::Dispose() {
    HOTFIX_HOOK(FastMethod::Dispose, void, this);
    // Update returns at once from here on. A running icon load is not stopped by this, only by the
    // destructor.
    fightData = nullptr;
}

ResultFastAirshipItem::ResultFastAirshipItem(engine::Transform* node, game::EntityFightData* entry)
    : prepareInfo(ObjectAt(node, "prepareInfo")),
      prepareSlider(ComponentAt<engine::Slider>(node, "prepareInfo/prepareSlider")),
      shipIcon(ComponentAt<engine::Image>(node, "shipIcon")),
      shipFightData(dynamic_cast<game::AirShipFightData*>(entry)),
      itemTrans(node),
      txtLossValue(ComponentAt<engine::Text>(node, "prepareInfo/lossValue")) {
    if (txtLossValue) txtLossValue->SetText("");
    SetShown(prepareInfo, true);
    // An entry that is null or not an AirShipFightData leaves shipFightData null; the slot then
    // starts at 0 and Update does nothing for it.
    beforePrepare = shipFightData != nullptr ? shipFightData->beforePrepare : 0;
    if (prepareSlider) {
        // Prepare values are percentages while the slider ends at 1, hence the division by 100: 80
        // is set as 0.8.
        prepareSlider->SetRange(prepareSlider->minValue(), 1.0f);
        prepareSlider->SetValue(static_cast<float>(beforePrepare) / 100.0f);
    }
    if (txtLossValue) txtLossValue->SetText("0%");
    if (entry != nullptr) tasks::Forget(LoadIcon(m_Alive, shipIcon, itemTrans, entry->configId));
}

ResultFastAirshipItem::~ResultFastAirshipItem() { *m_Alive = false; }

void ResultFastAirshipItem::Update() {
    HOTFIX_HOOK(ResultMethod::Update, void, this);
    if (shipFightData == nullptr) return;
    const int32_t now = game::Player::PlayerManager::Instance().GetPrepare(shipFightData->shipId);
    // Only a drop counts. From 80 to 65 the text becomes "-15%", 65 is the new reference and the
    // animation restarts; a further drop to 60 shows "-5%", the latest step and not the sum. A
    // rise changes neither text nor reference.
    if (now < beforePrepare) {
        if (txtLossValue) txtLossValue->SetText(std::to_string(now - beforePrepare) + "%");
        beforePrepare = now;
        aniTime = 0.0f;
    } else if (aniTime >= kStopAnimatingAt) {
        return;
    }
    aniTime += 2.0f * engine::Time::deltaTime();
    if (!prepareSlider) return;
    const float current = prepareSlider->value();
    const float target = static_cast<float>(beforePrepare) / 100.0f;
    // Blends from the slider's present value, so each frame covers a share of the gap that is
    // left. Going from 0.8 to 0.65 with aniTime at 0.04 gives 0.794; once aniTime reaches 1 the
    // clamp makes the share 1 and the slider lands exactly on the target.
    prepareSlider->SetValue(current + (target - current) * std::clamp(aniTime, 0.0f, 1.0f));
}

void ResultFastAirshipItem::Dispose() {
    HOTFIX_HOOK(ResultMethod::Dispose, void, this);
    shipFightData = nullptr;
}

AirShipGroupItem::AirShipGroupItem(engine::Transform* node, const std::vector<game::EntityFightData*>& entries,
                                   int32_t row, int32_t childCount, bool resultPanel) {
    if (node == nullptr) return;
    // The row is a clone of a template, so every slot is hidden first; LoadIcon shows the used
    // ones when their icon is set, and surplus slots stay hidden.
    for (int32_t i = 0; i < node->childCount(); ++i) node->GetChild(i)->gameObject()->SetActive(false);
    for (int32_t i = 0; i < childCount && i < node->childCount(); ++i) {
        // Rows hold two entries each, so row 1 takes entries 2 and 3. An index past the end yields
        // a null entry, which the slot constructors accept.
        const size_t index = static_cast<size_t>(2 * row + i);
        game::EntityFightData* entry = index < entries.size() ? entries[index] : nullptr;
        engine::Transform* child = node->GetChild(i);
        if (resultPanel) {
            fastAirshipItems.push_back(std::make_unique<ResultFastAirshipItem>(child, entry));
        } else {
            fastAirshipItems.push_back(std::make_unique<FastAirshipItem>(child, entry));
        }
    }
}

void AirShipGroupItem::Update() {
    HOTFIX_HOOK(GroupMethod::Update, void, this);
    for (auto& item : fastAirshipItems) item->Update();
}

void AirShipGroupItem::Dispose() {
    HOTFIX_HOOK(GroupMethod::Dispose, void, this);
    for (auto& item : fastAirshipItems) item->Dispose();
}

// The head item is always created, so SetPlayerInfo uses it without a test; the texts are looked
// up by path and tested before use. The node "airShipItemGroup" is the template that is cloned for
// each row.
FightFastPlayerItem::FightFastPlayerItem(engine::Transform* node, bool isResultPanel)
    : resultPanel(isResultPanel),
      m_headItem(std::make_unique<UIHead>(NodeAt(node, "commonHead"))),
      txtPlayerName(ComponentAt<engine::Text>(node, "playerName")),
      txtPlayerPower(ComponentAt<engine::Text>(node, "playerPower")),
      airShipGroupParent(NodeAt(node, "Scroll View/Viewport/airShipGroupParent")),
      airShipGroupItemTrans(NodeAt(node, "airShipItemGroup")) {}

// An earlier explicit Dispose does no harm: the second finds empty lists and a null pointer.
FightFastPlayerItem::~FightFastPlayerItem() { Dispose(); }

void FightFastPlayerItem::SetPlayerInfo(const game::MultiPlayerInfo& info, int32_t dungeonId) {
    HOTFIX_HOOK(Method::SetPlayerInfo, void, this, hotfix::Opaque(&info), dungeonId);
    auto* ctrl = dynamic_cast<game::PlayerFightDataCtrl*>(game::AirShipBattleMgr::Instance().GetPlayerFightDataCtrl());
    // Set before the branches below, so the ship rows work for both kinds of header and even when
    // the level row is missing. It stays null without a controller, and Update then does nothing.
    playerFightInfo = ctrl != nullptr ? ctrl->GetPlayer(info.playerId) : nullptr;
    using game::GameTools::GameTools;
    // A positive id presents the level as the opponent, with its barrier name, its power and a
    // configured avatar; otherwise the player's own details are shown.
    if (dungeonId <= 0) {
        if (txtPlayerName) txtPlayerName->SetText(info.playerName);
        if (txtPlayerPower) txtPlayerPower->SetText(GameTools::FormatNumber(info.fightValue));
        m_headItem->SetHead(info.playerIcon, info.playerHeadFame, info.playerName);
        return;
    }
    const auto level = game::CSV::CSVLevelDataConfig::Get(dungeonId);
    if (!level) {
        game::Log::err("FightFastPlayerItem: no level row " + std::to_string(dungeonId));
        // Name, power and head keep what they showed before.
        return;
    }
    if (txtPlayerName) txtPlayerName->SetText(Lang(level->iBarrierName));
    if (txtPlayerPower) txtPlayerPower->SetText(GameTools::FormatNumber(level->iBattlePowerValue));
    m_headItem->SetHead(game::CSV::CSVGlobalParam::GetStringByKey("InsectShipAvatar").value_or(""));
}

void FightFastPlayerItem::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    if (playerFightInfo == nullptr) return;
    // The usual frame: the same number of ships only refreshes the rows. With three ships shown
    // and a fourth in the dictionary, everything is rebuilt.
    if (static_cast<int32_t>(entityFightDatas.size()) == playerFightInfo->mainshipFightDatas.Count()) {
        for (auto& row : airShipGroupItems) row->Update();
        return;
    }
    for (auto& row : airShipGroupItems) row->Dispose();
    // Destroying the row objects clears their alive flags before CreateShipGroupItem destroys the
    // nodes, so a late icon load does not reach for a node that is gone. New rows get their first
    // Update on the next call.
    airShipGroupItems.clear();
    entityFightDatas.clear();
    for (const auto& [srl, ship] : playerFightInfo->mainshipFightDatas) entityFightDatas.push_back(ship);
    CreateShipGroupItem();
}

void FightFastPlayerItem::CreateShipGroupItem() {
    HOTFIX_HOOK(Method::CreateShipGroupItem, void, this);
    if (!airShipGroupParent || !airShipGroupItemTrans) return;
    // Runs backwards because DestroyImmediate removes the child at once; counting up would shift
    // the remaining indices and skip nodes.
    for (int32_t i = airShipGroupParent->childCount() - 1; i >= 0; --i) {
        engine::Object::DestroyImmediate(airShipGroupParent->GetChild(i)->gameObject());
    }
    const int32_t count = static_cast<int32_t>(entityFightDatas.size());
    // Rounds up, and the last row takes the rest: five ships give 3 rows with 5 - 4 = 1 in the
    // last, four give 2 rows with 4 - 2 = 2. No ships give no rows.
    const int32_t rows = (count + 1) / 2;
    for (int32_t row = 0; row < rows; ++row) {
        const int32_t inRow = row == rows - 1 ? count - 2 * (rows - 1) : 2;
        engine::GameObject* copy = CloneRow(airShipGroupItemTrans->gameObject(), airShipGroupParent.get());
        // A failed clone loses only its own row, since the others derive their entries from the
        // row number.
        if (copy == nullptr) continue;
        airShipGroupItems.push_back(
            std::make_unique<AirShipGroupItem>(copy->transform(), entityFightDatas, row, inRow, resultPanel));
    }
}

void FightFastPlayerItem::Dispose() {
    HOTFIX_HOOK(Method::Dispose, void, this);
    // Only the row objects go here; their cloned nodes stay under the parent until the next
    // CreateShipGroupItem removes them. With playerFightInfo null, Update stays idle until
    // SetPlayerInfo is called again.
    for (auto& row : airShipGroupItems) row->Dispose();
    airShipGroupItems.clear();
    entityFightDatas.clear();
    playerFightInfo = nullptr;
}

}  // namespace UI
