/*
 * Runs the mining cycle around one shared flag, IsOreIng in GalaxyPlayerManager. SetData or
 * SetDataById stores the mine, and RefreshShow derives from it the type and the uses left.
 * OnClickStartOre checks these and raises the flag, Update runs the timer and sends requests while
 * it is up, and OnClearData lowers it. Init has to run before them, as it binds the nodes. The
 * exploring effect is loaded on first need by a task that can outlive the panel.
 */
#include "ui/galaxy/UIGalaxyOreView.h"

#include <string_view>

#include <fmt/format.h>

#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVGalaxyMineConfig.h"
#include "config/tables/CSVLicenceConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"
#include "core/lua/LuaScriptManager.h"
#include "core/util/NumberParse.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "network/BattleServerProxy.h"
#include "protocol/messages/galaxy_trade.pb.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Time.h"
#include "platform/engine/ui/Button.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/NodeLookup.h"
#include "ui/galaxy/UiGalaxyMethodNumbers.h"

namespace game {
namespace {

using Method = methods::UIGalaxyOreView;

const bool kRegistered = [] {
    // Runs as a static initialiser; the string is the name under which the factory knows this
    // class.
    engine::ComponentFactory::Register<UIGalaxyOreView>("UIGalaxyOreView");
    return true;
}();

template <class T>
void SetShown(const engine::Ref<T>& widget, bool shown) {
    // Switches the whole game object, so children such as the bar inside its background go with
    // it.
    if (widget) widget->gameObject()->SetActive(shown);
}

void ToastKey(const std::string& key) {
    LuaScriptManager& lua = LuaScriptManager::Instance();
    lua.Toast(lua.GetLang(key));
}

}  // namespace

void UIGalaxyOreView::ReadFields(const engine::FieldReader& fields) {
    HOTFIX_HOOK(Method::ReadFields, void, this, &fields);
    // The cycle length in seconds is read from the template's field into the member that starts at
    // 3.
    fields.Read("m_oreInitTime", m_oreInitTime);
}

void UIGalaxyOreView::Init() {
    HOTFIX_HOOK(Method::Init, void, this);
    engine::Transform* root = transform();
    m_img_ore = UI::ComponentAt<engine::Image>(root, "img_ore");
    m_img_oreLineBg = UI::ComponentAt<engine::Image>(root, "img_oreLineBg");
    m_img_oreLine = UI::ComponentAt<engine::Image>(root, "img_oreLineBg/img_oreLine");
    m_img_explore = UI::NodeAt(root, "img_ore/explore");
    SetShown(m_img_oreLineBg, false);
    SetShown(m_img_explore, false);
    m_effectParent = UI::NodeAt(root, "effectParent");
    if (auto button = UI::ComponentAt<engine::Button>(root, kStartButton)) {
        // Removing first leaves one listener when Init runs again. With two, one tap would start
        // the cycle and then at once toast that it is already running.
        button->onClick().RemoveListener(ENGINE_DELEGATE(this, &UIGalaxyOreView::OnClickStartOre));
        button->onClick().AddListener(ENGINE_DELEGATE(this, &UIGalaxyOreView::OnClickStartOre));
    }
}

void UIGalaxyOreView::SetData(std::shared_ptr<pb::ProtoGalaxyMineInfo> info) {
    HOTFIX_HOOK(Method::SetData, void, this, info.get());
    m_mineInfo = std::move(info);
    RefreshShow();
}

void UIGalaxyOreView::SetDataById(std::int64_t srlId) {
    HOTFIX_HOOK(Method::SetDataById, void, this, srlId);
    // A list that is not set ends like an unknown serial: control falls through to the log line
    // below.
    if (const SharedList<pb::ProtoGalaxyMineInfo>& ores = GalaxyPlayerManager::Instance().OreInfos) {
        for (const pb::ProtoGalaxyMineInfo& ore : *ores) {
            if (ore.srlId() != srlId) continue;
            // A copy: the list may grow under a pointer into it; the panel reads only the ids.
            SetData(std::make_shared<pb::ProtoGalaxyMineInfo>(ore));
            return;
        }
    }
    Log::err(fmt::format("矿面板: 没有序号为 {0} 的矿", srlId));
}

std::int32_t UIGalaxyOreView::ResidueNum(const pb::ProtoFighterInfo& own) {
    HOTFIX_HOOK(Method::ResidueNum, std::int32_t, own);
    CSV::CSVLicenceConfig::Ptr licence;
    if (CSV::CSVLicenceConfig::ListPtr rows = CSV::CSVLicenceConfig::GetCfgsByType(kMiningLicence)) {
        for (const CSV::CSVLicenceConfig::Ptr& row : *rows) {
            // There is no break, so of several rows with the same level the last one counts.
            if (row->iLevel == own.mineLicenceLv()) licence = row;
        }
    }
    if (!licence) return 0;
    std::int32_t allowed = 0;
    if (!TryParseInt(licence->sParam.value_or(""), allowed)) {
        Log::err(fmt::format("采矿执照 {0} 的次数不是整数: {1}", licence->iID, licence->sParam.value_or("")));
        return 0;
    }
    // A sParam of "20" with 5 uses on record leaves 15. The result can be negative when the record
    // exceeds the row, so callers test for <= 0 and not for 0.
    return allowed - own.mineLicenceCnt();
}

void UIGalaxyOreView::RefreshShow() {
    HOTFIX_HOOK(Method::RefreshShow, void, this);
    const std::shared_ptr<pb::ProtoFighterInfo> own = GalaxyPlayerManager::Instance().MyFightInfo;
    // Without the own record nothing is touched: the uses left, the type and the widgets stay as
    // they were.
    if (!own) return;
    m_residueNum = ResidueNum(*own);
    if (m_mineInfo) {
        if (CSV::CSVGalaxyMineConfig::Ptr mine = CSV::CSVGalaxyMineConfig::Get(m_mineInfo->id())) {
            m_type = mine->iType;
        } else {
            // An unknown mine id keeps the earlier m_type, which starts as kMiningType.
            Log::err(fmt::format("Can not find CSVGalaxyMineConfig id: {0}", m_mineInfo->id()));
        }
    }
    // Hidden on every refresh, even in the middle of a cycle; Update shows it again in the next
    // frame while mining goes on.
    SetShown(m_img_oreLineBg, false);
    if (m_type == kMiningType) {
        SetShown(m_img_explore, false);
        ShowEffect(false);
        return;
    }
    SetShown(m_img_explore, true);
    // The load usually ends later, and until then ShowEffect has no object to switch and does
    // nothing.
    if (!m_effectObj) LoadEffect();
    ShowEffect(true);
}

void UIGalaxyOreView::ShowEffect(bool shown) {
    HOTFIX_HOOK(Method::ShowEffect, void, this, shown);
    if (m_effectObj) m_effectObj->SetActive(shown);
}

void UIGalaxyOreView::LoadEffect() {
    HOTFIX_HOOK(Method::LoadEffect, void, this);
    // Two refreshes during one load would otherwise create two effects, of which m_effectObj could
    // keep only one.
    if (m_effectLoading) return;
    m_effectLoading = true;
    tasks::Forget(LoadEffectAsync(engine::Ref<UIGalaxyOreView>(this)));
}

tasks::Task<> UIGalaxyOreView::LoadEffectAsync(engine::Ref<UIGalaxyOreView> view) {
    CSV::CSVAssetConfig::Ptr asset = CSV::CSVAssetConfig::Get(kExploreEffectAsset);
    if (!asset || !asset->sPath) {
        Log::err(fmt::format("The exploring effect has no asset row {0}", kExploreEffectAsset));
        // Lowered again so that a later refresh can try once more.
        view->m_effectLoading = false;
        co_return;
    }
    engine::Ref<engine::GameObject> effect =
        co_await AssetsManager::Instance().LoadPrefab(*asset->sPath, view->m_effectParent.get(), 0);
    // The panel can be destroyed while the load is awaited, and the reference then tests false.
    // Nobody else would own the new prefab, so it is given back here and no member is touched.
    if (!view) {
        if (effect) AssetsManager::Instance().DestroyPrefab(effect.get());
        co_return;
    }
    view->m_effectLoading = false;
    if (!effect) co_return;
    view->m_effectObj = effect;
    effect->transform()->SetLocalScale(engine::Vector3(5.0f, 5.0f, 5.0f));
    // Starts hidden because the mine type may have changed during the load; the next
    // ShowEffect(true) makes it visible.
    effect->SetActive(false);
}

void UIGalaxyOreView::OnClickStartOre() {
    HOTFIX_HOOK(Method::OnClickStartOre, void, this);
    GalaxyPlayerManager& state = GalaxyPlayerManager::Instance();
    // The order of the checks decides which message appears, since the first that applies ends the
    // call.
    if (state.IsLifesavingShip) {
        ToastKey("Lifesaving_Mode_Limitation");
        return;
    }
    if (m_residueNum <= 0) {
        ToastKey("galaxy_mining_max_num");
        return;
    }
    if (state.IsOreIng) {
        LuaScriptManager::Instance().Toast(std::string(m_type == kMiningType ? "正在挖矿中" : "正在勘探中"));
        return;
    }
    // Nothing is sent here. The flag only starts the timer in Update, which sends a request when a
    // cycle is complete.
    state.IsOreIng = true;
    if (m_type == kMiningType) {
        m_oreTime = 0.0f;
        if (m_img_oreLine) m_img_oreLine->SetFillAmount(0.0f);
        SetShown(m_img_oreLineBg, true);
    } else {
        ShowEffect(true);
    }
}

void UIGalaxyOreView::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    GalaxyPlayerManager& state = GalaxyPlayerManager::Instance();
    if (!state.IsOreIng) return;
    if (m_type == kMiningType) {
        SetShown(m_img_oreLineBg, true);
    } else {
        ShowEffect(true);
    }
    m_oreTime += engine::Time::deltaTime();
    // At 1.5 of 3 seconds the bar is half full. A length of zero or less shows a full bar and
    // avoids the division.
    if (m_img_oreLine) m_img_oreLine->SetFillAmount(m_oreInitTime > 0.0f ? m_oreTime / m_oreInitTime : 1.0f);
    if (m_oreTime < m_oreInitTime) return;
    // Time beyond the cycle is dropped, so a long frame yields one request at most. The flag stays
    // up and the next cycle starts by itself.
    m_oreTime = 0.0f;
    // RefreshShow may have lowered the count during the cycle, so it is checked again before
    // sending.
    if (m_residueNum <= 0) {
        ToastKey("galaxy_mining_max_num");
        state.IsOreIng = false;
        SetShown(m_img_oreLineBg, false);
        return;
    }
    // Without a mine or a connection only this cycle's request is lost; the flag stays set and the
    // next full cycle tries again.
    if (!m_mineInfo) {
        Log::err("The ore panel mines without a mine; no request sent");
        return;
    }
    Log::d("挖了一次矿");
    BattleServerProxy* proxy = GalaxyObjectsServices::BattleProxy();
    if (proxy == nullptr) {
        Log::err("没有战斗服连接, C2SGalaxyMine 未发送");
        return;
    }
    pb::C2SGalaxyMine request;
    // The server is given the mine's serial, not the config id that RefreshShow looks up.
    request.SetMineId(m_mineInfo->srlId());
    proxy->C2SGalaxyMine(request);
}

void UIGalaxyOreView::OnClearData() {
    HOTFIX_HOOK(Method::OnClearData, void, this);
    // Resets the bar and the effect whatever the type is, but keeps the mine and the loaded effect
    // for the next use.
    GalaxyPlayerManager::Instance().IsOreIng = false;
    if (m_img_oreLine) m_img_oreLine->SetFillAmount(0.0f);
    m_oreTime = 0.0f;
    SetShown(m_img_oreLineBg, false);
    SetShown(m_img_explore, false);
    ShowEffect(false);
}

void UIGalaxyOreView::OnDestroy() {
    HOTFIX_HOOK(Method::OnDestroy, void, this);
    // The prefab came from AssetsManager and goes back through it. A load still running is cleaned
    // up in LoadEffectAsync.
    if (m_effectObj) AssetsManager::Instance().DestroyPrefab(m_effectObj.get());
}

}  // namespace game
