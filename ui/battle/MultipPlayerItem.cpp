/*
 * Drives one player row through its life. The constructor finds the widgets and hides the row,
 * SetPlayerInfo shows it and starts the head and frame model loads, the damage methods refresh the
 * numbers and bars, and UnloadAsset empties the row so it can take another player. The loads run
 * detached from the row, so they share a liveness flag with it and test that flag before touching
 * any member. The result row reuses all this and adds its own texts and a second bar.
 */
#include "ui/battle/MultipPlayerItem.h"

#include <cmath>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/MultiPlayerInfo.h"
#include "battle/core/PlayerFightDataCtrl.h"
#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVHeadFrameConfig.h"
#include "config/tables/CSVPlayerHeadConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/ui/GameTools.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UiBattleMethodNumbers3.h"

namespace UI {
namespace {

using Method = game::methods::MultipPlayerItem;
using ResultMethod = game::methods::MultipPlayerItemResult;

const engine::Color kOwnNameColor{113.0f / 255.0f, 199.0f / 255.0f, 157.0f / 255.0f, 1.0f};

// The damage cut to an integer, in the short number form; 0 for a value no integer holds.
std::string Short(float value) {
    // Converting a float outside the int64_t range is undefined, so the limit sits just below 2^63
    // (about 9.223e18), and NaN and infinity are ruled out first. 1234.9 is formatted as 1234.
    const bool fits = std::isfinite(value) && std::fabs(value) < 9.2e18f;
    return game::GameTools::GameTools::FormatNumber(fits ? static_cast<int64_t>(value) : int64_t{0});
}

// Removes at most one child, the last; earlier children of the holder stay.
void DestroyLastChild(const engine::Ref<engine::Transform>& holder) {
    if (holder && holder->childCount() > 0) {
        engine::Object::Destroy(holder->GetChild(holder->childCount() - 1)->gameObject());
    }
}

}  // namespace

MultipPlayerItem::MultipPlayerItem(engine::Transform* row)
    : itemTrans(row),
      damageSlider(ComponentAt<engine::Slider>(row, "damageSlider")),
      txtDamageNum(ComponentAt<engine::Text>(row, "damageSlider/totalDamage")),
      txtPlayerName(ComponentAt<engine::Text>(row, "playerName")),
      txt_level(ComponentAt<engine::Text>(row, "head/txt_level")),
      head_point(NodeAt(row, "head/head_point")),
      img_head(ComponentAt<engine::Image>(row, "head/img_head")),
      img_frame(ComponentAt<engine::Image>(row, "head/img_frame")),
      frame_point(NodeAt(row, "head/frame_point")),
      txt_state(ObjectAt(row, "txt_state")) {
    // The row stays hidden until SetPlayerInfo gives it a player, and ShowDamageInfo with only a
    // total relies on this to skip unused rows.
    if (itemTrans) itemTrans->gameObject()->SetActive(false);
}

// Null has three causes: the battle's controller is not a PlayerFightDataCtrl, the row has no
// player, or GetPlayer itself returns null. Callers treat them all alike and show 0.
game::PlayerFightInfo* MultipPlayerItem::FightInfo() const {
    auto* ctrl = dynamic_cast<game::PlayerFightDataCtrl*>(game::AirShipBattleMgr::Instance().GetPlayerFightDataCtrl());
    return ctrl != nullptr && multiPlayerInfo != nullptr ? ctrl->GetPlayer(multiPlayerInfo->playerId) : nullptr;
}

void MultipPlayerItem::SetPlayerInfo(const game::MultiPlayerInfo& info) {
    HOTFIX_HOOK(Method::SetPlayerInfo, void, this, hotfix::Opaque(&info));
    if (itemTrans) itemTrans->gameObject()->SetActive(true);
    // Must be set before SetHead, which reads the own-player flag and the level through this
    // pointer.
    multiPlayerInfo = &info;
    SetHead(info.playerIcon, info.playerHeadFame, info.playerName);
}

void MultipPlayerItem::ShowDamageInfo(float damageNum, float totaldamgeNum, bool death) {
    HOTFIX_HOOK(Method::ShowDamageInfo, void, this, damageNum, totaldamgeNum, death);
    if (txtDamageNum) txtDamageNum->SetText(Short(damageNum));
    if (damageSlider) {
        // The maximum is the total, so the bar shows this player's share: with a minimum of 0, 250
        // of 1000 stands at a quarter. The range is set first so that the value is placed in the
        // new range, not the last one.
        damageSlider->SetRange(damageSlider->minValue(), totaldamgeNum);
        damageSlider->SetValue(damageNum);
    }
    SetShown(txt_state, death);
}

void MultipPlayerItem::ShowDamageInfo(float totaldamage) {
    HOTFIX_HOOK(Method::ShowDamageInfoTotal, void, this, totaldamage);
    // Rows that are hidden or have no player are left untouched, so a caller may pass the total to
    // every row.
    if (!itemTrans || !itemTrans->gameObject()->activeSelf() || multiPlayerInfo == nullptr) return;
    const game::PlayerFightInfo* fight = FightInfo();
    game::FighterLogicColletion* fighters = game::AirShipBattleMgr::Instance().GetFighterLogicCollection();
    const bool dead = fighters != nullptr && fighters->CheckPlayerDeath(multiPlayerInfo->playerId);
    ShowDamageInfo(fight != nullptr ? static_cast<float>(fight->damageValue) : 0.0f, totaldamage, dead);
}

void MultipPlayerItem::SetHead(int32_t iconId, int32_t fameId, const std::string& playerName) {
    HOTFIX_HOOK(Method::SetHead, void, this, iconId, fameId, playerName);
    if (txtPlayerName) {
        txtPlayerName->SetText(playerName);
        txtPlayerName->SetColor(multiPlayerInfo != nullptr && multiPlayerInfo->self ? kOwnNameColor
                                                                                    : engine::Color(1, 1, 1, 1));
    }
    // The level is taken from the stored player rather than from a parameter, and shows as 0 when
    // there is none.
    if (txt_level)
        txt_level->SetText("Lv." + std::to_string(multiPlayerInfo != nullptr ? multiPlayerInfo->playLevel : 0));
    const auto head = game::CSV::CSVPlayerHeadConfig::Get(iconId);
    // The flat image is hidden in any case, and the model's holder stays hidden until LoadModel
    // has something to show. An icon id with no config row therefore leaves the head empty.
    SetShown(img_head, false);
    if (head_point) head_point->gameObject()->SetActive(false);
    if (head) tasks::Forget(LoadModel(m_Alive, head_point, head->iNewModel, 1.0f, &asset1));
    // The frame follows the same steps as the head with its own holder and template slot, but its
    // model is scaled by 50 instead of 1.
    const auto frame = game::CSV::CSVHeadFrameConfig::Get(fameId);
    SetShown(img_frame, false);
    if (frame_point) frame_point->gameObject()->SetActive(false);
    if (frame) tasks::Forget(LoadModel(m_Alive, frame_point, frame->iModel, 50.0f, &asset2));
}

// Static, with the flag and the holder taken by value, so that both live in the coroutine frame
// and outlast the row. `kept` points into the row itself and may be written only after the flag
// has been found true.
tasks::Task<> MultipPlayerItem::LoadModel(std::shared_ptr<bool> alive, engine::Ref<engine::Transform> holder,
                                          int32_t assetId, float scale, engine::Ref<engine::ObjectTemplate>* kept) {
    const auto asset = game::CSV::CSVAssetConfig::Get(assetId);
    if (!asset || !holder) co_return;
    engine::Ref<engine::ObjectTemplate> model =
        co_await game::AssetsManager::Instance().LoadAsset<engine::ObjectTemplate>(asset->sPath.value_or(""),
                                                                                   holder.get(), 0);
    // The row, or just the holder, may have gone while the load was suspended, so everything is
    // tested again before the first write.
    if (!*alive || !holder || !model) co_return;
    holder->gameObject()->SetActive(true);
    *kept = model;
    // The template was stored just before this, so UnloadAsset can release it even if no copy
    // comes out of it.
    engine::GameObject* copy = model->Instantiate(holder.get());
    if (copy == nullptr) co_return;
    copy->transform()->SetLocalScale(engine::Vector3(scale, scale, 1.0f));
    copy->transform()->SetLocalPosition(engine::Vector3(0, 0, 0));
    if (auto* effect = copy->GetComponent<engine::ParticleSystem>()) effect->Play();
}

// Returns the row to its empty, hidden state. Both template references are cleared after the
// unload, so a second call releases nothing twice.
void MultipPlayerItem::UnloadAsset() {
    HOTFIX_HOOK(Method::UnloadAsset, void, this);
    game::AssetsManager& assets = game::AssetsManager::Instance();
    if (asset1) assets.UnloadAsset(asset1.get());
    if (asset2) assets.UnloadAsset(asset2.get());
    if (itemTrans) itemTrans->gameObject()->SetActive(false);
    DestroyLastChild(head_point);
    DestroyLastChild(frame_point);
    asset1 = {};
    asset2 = {};
    multiPlayerInfo = nullptr;
    // The three-argument form needs no player, so it can still zero the text and bar and hide the
    // death mark after the pointer has been cleared.
    ShowDamageInfo(0.0f, 0.0f, false);
}

MultipPlayerItemResult::MultipPlayerItemResult(engine::Transform* row)
    : MultipPlayerItem(row),
      txtfightValue(ComponentAt<engine::Text>(row, "fightValue")),
      hurtSlider(ComponentAt<engine::Slider>(row, "hurtSlider")),
      txtHurt(ComponentAt<engine::Text>(row, "hurtSlider/totalHurt")) {}

// Unlike the base version this has no test for a hidden row or a missing player, and it never
// shows the death mark. The call must be qualified because this override hides the base class's
// three-argument overload.
void MultipPlayerItemResult::ShowDamageInfo(float totaldamage) {
    HOTFIX_HOOK(ResultMethod::ShowDamageInfoTotal, void, this, totaldamage);
    const game::PlayerFightInfo* fight = FightInfo();
    MultipPlayerItem::ShowDamageInfo(fight != nullptr ? static_cast<float>(fight->damageValue) : 0.0f, totaldamage,
                                     false);
}

void MultipPlayerItemResult::ShowHurtInfo(float totalHurtNum) {
    HOTFIX_HOOK(ResultMethod::ShowHurtInfo, void, this, totalHurtNum);
    const game::PlayerFightInfo* fight = FightInfo();
    const int64_t hurt = fight != nullptr ? fight->hurtValue : 0;
    // The text is formatted from the 64-bit value, and only the bar below uses the float, which
    // cannot hold large totals exactly.
    if (txtHurt) txtHurt->SetText(game::GameTools::GameTools::FormatNumber(hurt));
    // The fighting power comes from the player record, not from the battle statistics, so it shows
    // even when FightInfo returns null.
    if (txtfightValue) {
        txtfightValue->SetText(
            game::GameTools::GameTools::FormatNumber(multiPlayerInfo != nullptr ? multiPlayerInfo->fightValue : 0));
    }
    if (hurtSlider) {
        hurtSlider->SetRange(hurtSlider->minValue(), totalHurtNum);
        hurtSlider->SetValue(static_cast<float>(hurt));
    }
}

}  // namespace UI
