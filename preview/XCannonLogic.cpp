/*
 * Builds a preview cannon from its turret and equipment rows and then steps its skill component.
 * Init places the cannon relative to the ship, creates the component with the equipment's skill,
 * and reads the cultivation cards, whose modifications are written into the component's skill and
 * bullet attributes. The cards therefore come last: before the component exists there is nothing
 * for them to change.
 */
#include "preview/XCannonLogic.h"

#include <algorithm>

#include <fmt/format.h>

#include "battle/core/GenCodeFuncs.h"
#include "battle/core/VectorRotate.h"
#include "config/tables/CSVCardConfig_N.h"
#include "config/tables/CSVEquipConfigNew.h"
#include "config/tables/CSVEquipCultivateConfig.h"
#include "core/log/Log.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/hotfix/PatchRegistry.h"
#include "preview/PreviewMethodNumbers.h"
#include "preview/XSkillRuntime.h"

namespace game::NerroBattle {
namespace {

using Method = methods::XCannonLogic;

// The cards of the equipment's cultivation texts "cultivation id#use count".
void ReadCards(const CSV::CSVEquipConfigNew& equip, int32_t turretId, std::vector<CardInfo>& cards) {
    for (const std::string& text : equip.sListDevelop.value_or(std::vector<std::string>{})) {
        const std::vector<std::string> parts = Split(text, '#');
        int32_t cultivateId = 0;
        int32_t useCount = 0;
        // "12#3" reads cultivation row 12 and adds its card with a use count of 3. A text such as
        // "12" or "12#x" is logged and skipped, and the remaining texts are still read.
        if (parts.size() != 2 || !TryParseInt(parts[0], cultivateId) || !TryParseInt(parts[1], useCount)) {
            Log::err(fmt::format("CSVEquipConfigNew {0}: cultivation \"{1}\" is not id#count", equip.iID, text));
            continue;
        }
        const CSV::CSVEquipCultivateConfig::Ptr cultivate = CSV::CSVEquipCultivateConfig::Get(cultivateId);
        if (!cultivate) {
            Log::err(fmt::format("CSVEquipCultivateConfig has no row {0}: equipment {1} loses that card", cultivateId,
                                 equip.iID));
            continue;
        }
        cards.emplace_back(turretId, cultivate->iCardId, useCount);
    }
}

}  // namespace

engine::Vector2 XCannonLogic::GetBarrelPos() const {
    HOTFIX_HOOK(Method::GetBarrelPos, engine::Vector2, const_cast<XCannonLogic*>(this));
    // A cannon at (1000, 1000) facing (0, 1) with a barrel length of 5 has its muzzle at (1000,
    // 1005).
    return m_Pos + m_Dir * m_BarrlLength;
}

void XCannonLogic::Init(const XCannonInitData& initData, uint32_t shipSrl, EFactionType factionType,
                        engine::Vector2 shipPos, engine::Vector2 shipDir, uint32_t srl) {
    HOTFIX_HOOK(Method::Init, void, this, &initData, shipSrl, factionType, shipPos, shipDir, srl);
    m_CannonInitData = initData;
    m_IsExist = true;
    m_Srl = srl;
    m_ConfigID = initData.TurrentID;
    m_AirShipSrl = shipSrl;
    m_BarrlLength = initData.BarrelLength;
    m_Config = CSV::CSVTurretConfig::Get(m_ConfigID);
    m_FactionType = factionType;
    // Needs m_Config from above, which supplies the offset and the initial angle.
    InitPosAndDir(shipPos, shipDir);

    const CSV::CSVEquipConfigNew::Ptr equip = CSV::CSVEquipConfigNew::Get(initData.EquipID);
    m_SkillCmp = TakePooled<XSkillComponent>();
    // Without an equipment row the component still exists, started with skill 0, and the card list
    // stays empty.
    m_SkillCmp->Init(this, equip ? equip->iSkill : 0, 0);
    m_CardList.clear();
    if (equip) ReadCards(*equip, initData.TurrentID, m_CardList);
    InitCards(m_CardList);
}

void XCannonLogic::InitPosAndDir(engine::Vector2 shipPos, engine::Vector2 shipDir) {
    HOTFIX_HOOK(Method::InitPosAndDir, void, this, shipPos, shipDir);
    const std::vector<float> place =
        m_Config ? m_Config->fListPos.value_or(std::vector<float>{}) : std::vector<float>{};
    // Missing entries count as 0, so a turret without a row or place sits at the ship's own
    // position, and without a row it also faces the ship's way.
    const engine::Vector2 offset{place.size() > 0 ? place[0] : 0.0f, place.size() > 1 ? place[1] : 0.0f};
    m_Pos = shipPos + RotateFromUp(shipDir, offset);
    m_InitDir = RotateByDegrees(shipDir, m_Config ? static_cast<float>(m_Config->iInitialAngle) : 0.0f);
    m_Dir = m_InitDir;
}

void XCannonLogic::InitCards(const std::vector<CardInfo>& cards) {
    HOTFIX_HOOK(Method::InitCards, void, this, &cards);
    m_ModifyCards.clear();
    for (const CardInfo& card : cards) m_ModifyCards.emplace_back(card.CardId(), card.UseNum(), card.SortValue());
    // Lower sort values go first, then lower card ids: cards 7 and 3 with value 2 and card 9 with
    // value 1 run as 9, 3, 7. The order matters because each modification works on what the
    // earlier ones left.
    std::stable_sort(m_ModifyCards.begin(), m_ModifyCards.end(), [](const auto& a, const auto& b) {
        return std::get<2>(a) != std::get<2>(b) ? std::get<2>(a) < std::get<2>(b) : std::get<0>(a) < std::get<0>(b);
    });
    for (const auto& [cardId, useCount, sortValue] : m_ModifyCards) {
        const CSV::CSVCardConfig_N::Ptr card = CSV::CSVCardConfig_N::Get(cardId);
        const CSV::CSVSkillModConfig::Ptr mod = card ? CSV::CSVSkillModConfig::Get(card->iSkillChangeId) : nullptr;
        const bool listsSkills = mod && ((mod->iListSkillType && !mod->iListSkillType->empty()) ||
                                         (mod->iListSkillId && !mod->iListSkillId->empty()));
        // A card whose card row or modification row is missing is passed over without a log.
        if (!mod || mod->iSkillParentParam != 1 || !listsSkills) continue;
        // A use count of 3 applies the row three times on top of itself; 0 applies nothing.
        for (int32_t i = 0; i < useCount; ++i) ModifyCannonSkillAttr(*mod);
    }
}

void XCannonLogic::ModifyCannonSkillAttr(const CSV::CSVSkillModConfig& row) {
    HOTFIX_HOOK(Method::ModifyCannonSkillAttr, void, this, &row);
    if (!m_SkillCmp || !row.iListSkillId) return;
    for (const int32_t skillId : *row.iListSkillId) {
        // Skills this cannon does not have are passed over. For the others the attributes are
        // changed in place, so repeated calls add up and nothing here takes them back.
        XSkillRuntime* runtime = m_SkillCmp->GetSkillByID(skillId);
        if (runtime == nullptr) continue;
        GenCodeFuncs::RunSkillAttrModFunc(row.iID, *runtime->SkillAttrData());
        GenCodeFuncs::RunBulletAttrModFunc(row.iID, *runtime->BulletAttrData());
    }
}

void XCannonLogic::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    if (m_SkillCmp) m_SkillCmp->Update(deltaTime);
}

void XCannonLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // The component was given a pointer to this cannon, so it is released before the cannon's
    // fields are emptied.
    m_SkillCmp.reset();
    m_Srl = 0;
    m_AirShipSrl = 0;
    m_Pos = m_Dir = m_InitDir = engine::Vector2::zero();
    m_IsExist = false;
    m_ConfigID = 0;
    m_BarrlLength = 0;
    m_Config.reset();
    m_FactionType = EFactionType::None;
    m_CannonInitData = {};
    m_CardList.clear();
    m_ModifyCards.clear();
}

}  // namespace game::NerroBattle
