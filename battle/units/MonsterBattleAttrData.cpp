/*
 * Fills a monster's combat attribute record from its monster row and its attribute scale row. The
 * crit values are copied unscaled and come first; the per-kind values follow only when all four
 * lists pass a minimum length check. Each per-kind value is then the scale entry times the monster
 * entry, rounded down.
 */
#include "battle/units/MonsterBattleAttrData.h"

#include <fmt/format.h>

#include "battle/units/MonsterListEntry.h"
#include "battle/units/MonsterMethodNumbers.h"
#include "core/log/Log.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::MonsterBattleAttrData;

void MonsterBattleAttrData::Init(const CSV::CSVMonsterConfig_N& monsterRow,
                                 const CSV::CSVMonsterAttrScaleConfig& scaleRow) {
    HOTFIX_HOOK(Method::Init, void, this, const_cast<CSV::CSVMonsterConfig_N*>(&monsterRow),
                const_cast<CSV::CSVMonsterAttrScaleConfig*>(&scaleRow));
    // These four are written before the list checks, so a row with bad lists still gets its own
    // crit values.
    m_AntiCritChance = monsterRow.iAntiCritChance;
    m_CritChance = monsterRow.iCritChance;
    m_AntiCritDamage = monsterRow.iAntiCritDamage;
    m_CritDamage = monsterRow.iCritDamage;
    if (ListCount(monsterRow.iListResist) < 2 || ListCount(monsterRow.iListDeepen) < 2) {
        Log::err(fmt::format("怪物表ID={0} 伤害加深或伤害抗性数量不正确", monsterRow.iId));
        return;
    }
    if (ListCount(scaleRow.fListResistScale) < 2 || ListCount(scaleRow.fListDeepenScale) < 2) {
        Log::err(fmt::format("怪物原型缩放表ID={0} 伤害加深或伤害抗性数量不正确", scaleRow.iId));
        return;
    }
    // The results are ignored on purpose: these calls only log a short list, and ListEntry
    // supplies 0 for what is missing.
    CheckListLength(monsterRow.iListResist, DAMGETYPE_COUNT, "CSVMonsterConfig_N", monsterRow.iId, "iListResist");
    CheckListLength(monsterRow.iListDeepen, DAMGETYPE_COUNT, "CSVMonsterConfig_N", monsterRow.iId, "iListDeepen");
    CheckListLength(scaleRow.fListResistScale, DAMGETYPE_COUNT, "CSVMonsterAttrScaleConfig", scaleRow.iId,
                    "fListResistScale");
    CheckListLength(scaleRow.fListDeepenScale, DAMGETYPE_COUNT, "CSVMonsterAttrScaleConfig", scaleRow.iId,
                    "fListDeepenScale");
    for (int32_t i = 0; i < DAMGETYPE_COUNT; ++i) {
        // The resistance list feeds m_AntiDamageDeepen. A scale of 0.5 on a resistance of 25 gives
        // 12.5, stored as 12; on -25 it gives -13.
        m_AntiDamageDeepen[static_cast<size_t>(i)] = engine::Mathf::FloorToInt(
            ListEntry(scaleRow.fListResistScale, i) * static_cast<float>(ListEntry(monsterRow.iListResist, i)));
        m_DamageDeepen[static_cast<size_t>(i)] = engine::Mathf::FloorToInt(
            ListEntry(scaleRow.fListDeepenScale, i) * static_cast<float>(ListEntry(monsterRow.iListDeepen, i)));
    }
    m_HealDeepen = 10000;
}

}  // namespace game
