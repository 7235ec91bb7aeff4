/*
 * Shows one level of a licence: its description lines, the ores it can drop with their chances,
 * and the experience towards its upgrade. SetParam stores the licence and the experience, OnInit
 * finds the nodes, and OnShow fills the pop from both. The held design row drives everything: the
 * arrows swap it for another level of the same type and have InitShow rebuild the lists. Rows are
 * cloned from hidden templates and owned by two lists, which ClearData empties before each rebuild
 * and on dispose.
 */
#include "ui/galaxy/UIGalaxyLicencePop.h"

#include <algorithm>
#include <any>
#include <string>

#include <fmt/format.h>

#include "config/tables/CSVDropConfig.h"
#include "config/tables/CSVDropGroupConfig.h"
#include "config/tables/CSVItemNewConfig.h"
#include "core/log/Log.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/NodeLookup.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenTable.h"
#include "ui/galaxy/StarPortScreensMethodNumbers.h"
#include "ui/galaxy/StarPortClicks.h"

namespace UI {
namespace {

using Method = game::methods::UIGalaxyLicencePop;
using DesMethod = game::methods::UILicenceDesItem;
using OreMethod = game::methods::UIOreDesItem;
using game::CSV::CSVLicenceConfig;

const bool kRegistered = [] {
    engine::ComponentFactory::Register<UILicenceDesItem>("UILicenceDesItem");
    engine::ComponentFactory::Register<UIOreDesItem>("UIOreDesItem");
    engine::ComponentFactory::Register<UIGalaxyLicencePop>("UIGalaxyLicencePop");
    game::UIScreenTable::Register<UIGalaxyLicencePop>(UIGalaxyLicencePop::kTemplateName);
    return true;
}();

// Clones the template under the parent and returns its T, adding the component if the template
// does not carry one. Null means that no clone was made; callers stop filling their list then.
template <class T>
T* RowOf(const engine::Ref<engine::GameObject>& rowTemplate, const engine::Ref<engine::Transform>& parent) {
    engine::GameObject* made = CloneRow(rowTemplate.get(), parent.get());
    if (made == nullptr) return nullptr;
    T* row = made->GetComponent<T>();
    return row != nullptr ? row : made->AddComponent<T>();
}

}  // namespace

void UILicenceDesItem::SetDataRefreshShow(std::int32_t id) {
    HOTFIX_HOOK(DesMethod::SetDataRefreshShow, void, this, id);
    m_txt_des = ComponentAt<engine::Text>(transform(), "txt_des");
    if (m_txt_des) m_txt_des->SetText(Lang(id));
}

// Up to seven significant digits without trailing zeros: 12.5 gives "12.5" and 100 gives "100".
// From ten million up the format turns to an exponent.
std::string UIOreDesItem::GeneralNumber(float value) {
    HOTFIX_HOOK(OreMethod::GeneralNumber, std::string, value);
    return fmt::format("{:.7G}", value);
}

// The id is that of a single entry in a drop group, not of the group. An unknown entry leaves both
// texts untouched; an unknown item only the name.
void UIOreDesItem::InitTrans(std::int32_t id) {
    HOTFIX_HOOK(OreMethod::InitTrans, void, this, id);
    m_txt_name = ComponentAt<engine::Text>(transform(), "txt_name");
    m_txt_chance = ComponentAt<engine::Text>(transform(), "txt_chance");
    const auto entry = game::CSV::CSVDropGroupConfig::Get(id);
    if (!entry) {
        game::Log::err(fmt::format("许可证掉落: 没有掉落组条目 {0}", id));
        return;
    }
    const auto item = game::CSV::CSVItemNewConfig::Get(entry->iItemId);
    if (m_txt_name && item) m_txt_name->SetText(Lang(item->iItemName));
    // The weight counts hundredths of a percent: 1250 / 100 shows as "12.5%". It is not set
    // against the sum of the group's weights.
    if (m_txt_chance) m_txt_chance->SetText(GeneralNumber(static_cast<float>(entry->iWeight) / 100.0f) + "%");
}

void UIGalaxyLicencePop::SetParam(const game::ScreenParams& data) {
    HOTFIX_HOOK(Method::SetParam, void, this, hotfix::Opaque(&data));
    // Cleared first, so that empty or mistyped parameters leave no licence from an earlier opening
    // behind.
    m_licenceCfg = nullptr;
    m_licenceID = 0;
    m_exp = 0;
    if (data.empty()) return;
    // The pointer form of any_cast gives null on a type mismatch instead of throwing. The match is
    // exact: a value stored as another integer type is refused too.
    const auto* id = std::any_cast<std::int32_t>(&data[0]);
    const auto* exp = data.size() > 1 ? std::any_cast<std::int32_t>(&data[1]) : nullptr;
    if (id == nullptr || exp == nullptr) {
        game::Log::err("UIGalaxyLicencePop: the parameters are not a licence id and an experience");
        return;
    }
    m_licenceID = *id;
    m_exp = *exp;
    m_licenceCfg = CSVLicenceConfig::Get(m_licenceID);
}

void UIGalaxyLicencePop::OnInit() {
    HOTFIX_HOOK(Method::OnInit, void, this);
    engine::Transform* node = transform();
    m_txt_titleName = ComponentAt<engine::Text>(node, "bg/txt_titleName");
    m_txt_licenceLv = ComponentAt<engine::Text>(node, "bg/txt_licenceLv");
    m_txt_lineNum = ComponentAt<engine::Text>(node, "bg/txt_lineNum");
    m_desParent = engine::Ref<engine::Transform>(NodeAt(node, "bg/desList/Viewport/desParent"));
    m_oreParent = engine::Ref<engine::Transform>(NodeAt(node, "bg/oreList/Viewport/oreParent"));
    // Each template sits inside the very parent its clones go to. ClearData therefore destroys the
    // listed rows one by one and not all children of the parent, which would take the template
    // along.
    m_licenceDesItem = ObjectAt(node, "bg/desList/Viewport/desParent/desItem");
    m_oreDesItem = ObjectAt(node, "bg/oreList/Viewport/oreParent/oreItem");
    m_img_line = ComponentAt<engine::Image>(node, "bg/img_lineBg/img_line");
    SetShown(m_licenceDesItem, false);
    SetShown(m_oreDesItem, false);
    WireClicks(this, node,
               {{"bg/btn_left", &UIGalaxyLicencePop::OnClickLeft},
                {"bg/btn_right", &UIGalaxyLicencePop::OnClickRight},
                {"bg/btn_close", &UIGalaxyLicencePop::OnClickClose}});
}

void UIGalaxyLicencePop::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    InitShow();
    RefreshLineShow();
}

void UIGalaxyLicencePop::OnDispose() {
    HOTFIX_HOOK(Method::OnDispose, void, this);
    ClearData();
}

// Can be called repeatedly: the lists are emptied after their objects are destroyed, so the next
// call finds nothing to do. The test skips rows that are already gone.
void UIGalaxyLicencePop::ClearData() {
    HOTFIX_HOOK(Method::ClearData, void, this);
    for (const auto& row : m_licenceList) {
        if (row) engine::Object::Destroy(row->gameObject());
    }
    for (const auto& row : m_oreList) {
        if (row) engine::Object::Destroy(row->gameObject());
    }
    m_licenceList.clear();
    m_oreList.clear();
}

// Rebuilds all that depends on the level, for the first show as well as for the arrows. Without a
// design row the lists stay empty and the texts as they were.
void UIGalaxyLicencePop::InitShow() {
    HOTFIX_HOOK(Method::InitShow, void, this);
    ClearData();
    if (!m_licenceCfg) return;
    for (std::int32_t textId : m_licenceCfg->iListDec.value_or(std::vector<std::int32_t>{})) {
        UILicenceDesItem* row = RowOf<UILicenceDesItem>(m_licenceDesItem, m_desParent);
        if (row == nullptr) break;
        row->SetDataRefreshShow(textId);
        m_licenceList.emplace_back(row);
    }
    // A drop id of zero or less stands for no drops. The path is drop, then its group, then the
    // group's entries; a gap anywhere leaves the ore list empty.
    if (m_licenceCfg->iDropID > 0) {
        const auto drop = game::CSV::CSVDropConfig::Get(m_licenceCfg->iDropID);
        const auto group = drop ? game::CSV::CSVDropGroupConfig::GetCfgByGroupID(drop->iDropGroup) : nullptr;
        if (group) {
            // A copy: the design table's own list keeps its order.
            auto entries = *group;
            // Lowest quality first, and equal qualities keep their table order: 3, 1, 3 becomes 1,
            // 3, 3 with the two 3s in their former sequence.
            std::stable_sort(entries.begin(), entries.end(),
                             [](const auto& a, const auto& b) { return a->iQuality < b->iQuality; });
            for (const auto& entry : entries) {
                UIOreDesItem* row = RowOf<UIOreDesItem>(m_oreDesItem, m_oreParent);
                if (row == nullptr) break;
                row->InitTrans(entry->iid);
                m_oreList.emplace_back(row);
            }
        }
    }
    if (m_txt_licenceLv) m_txt_licenceLv->SetText(std::to_string(m_licenceCfg->iLevel) + "级");
    if (!m_txt_titleName) return;
    switch (m_licenceCfg->iType) {
        case 1: m_txt_titleName->SetText("[贸易许可证]"); break;
        case 2: m_txt_titleName->SetText("[挖矿许可证]"); break;
        case 3: m_txt_titleName->SetText("[掠夺许可证]"); break;
        // An unknown type keeps the title the text already has.
        default: break;
    }
}

// With 30 of 120 the bar fills to 0.25 and the text reads "30/120". The ratio is not clamped here,
// so experience beyond the need passes a value above 1.
void UIGalaxyLicencePop::RefreshLineShow() {
    HOTFIX_HOOK(Method::RefreshLineShow, void, this);
    const std::int32_t need = m_licenceCfg ? m_licenceCfg->iExp : 0;
    if (m_img_line) {
        // The need is also 0 when no design row is held, so failed parameters end up here as well:
        // an error in the log and an empty bar instead of a division by zero.
        if (need != 0) {
            m_img_line->SetFillAmount(static_cast<float>(m_exp) / static_cast<float>(need));
        } else {
            game::Log::err(fmt::format("许可证 {0} 的升级经验为0", m_licenceID));
            m_img_line->SetFillAmount(0.0f);
        }
    }
    if (m_txt_lineNum) m_txt_lineNum->SetText(fmt::format("{0}/{1}", m_exp, need));
}

// The caller must have checked that a design row is held, as both arrows do. A level missing from
// the table changes nothing. The progress bar is not redrawn, so it keeps what OnShow gave it.
void UIGalaxyLicencePop::ShowLevel(std::int32_t level) {
    const auto rows = CSVLicenceConfig::GetCfgsByType(m_licenceCfg->iType);
    if (!rows) return;
    for (const auto& row : *rows) {
        if (row->iLevel != level) continue;
        m_licenceCfg = row;
        InitShow();
        return;
    }
}

void UIGalaxyLicencePop::OnClickLeft() {
    HOTFIX_HOOK(Method::OnClickLeft, void, this);
    // Levels start at 1: from level 2 this goes to 1, from level 1 it stops.
    if (!m_licenceCfg || m_licenceCfg->iLevel - 1 <= 0) return;
    ShowLevel(m_licenceCfg->iLevel - 1);
}

void UIGalaxyLicencePop::OnClickRight() {
    HOTFIX_HOOK(Method::OnClickRight, void, this);
    if (!m_licenceCfg) return;
    const auto rows = CSVLicenceConfig::GetCfgsByType(m_licenceCfg->iType);
    // The row count serves as the highest level, which relies on a type's levels running from 1
    // without gaps. With 5 rows, level 4 passes (5 < 5 is false) and level 5 stops (5 < 6). The
    // casts keep the comparison signed.
    if (!rows || static_cast<std::int64_t>(rows->size()) < static_cast<std::int64_t>(m_licenceCfg->iLevel) + 1) return;
    ShowLevel(m_licenceCfg->iLevel + 1);
}

void UIGalaxyLicencePop::OnClickClose() {
    HOTFIX_HOOK(Method::OnClickClose, void, this);
    game::UIBatteManager::Instance().DisposePop<UIGalaxyLicencePop>();
}

}  // namespace UI
