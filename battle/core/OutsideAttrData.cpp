/*
 * Collects a ship's attribute values in one dictionary and computes totals from it. Init fetches
 * the level row first, then enters the server's values unchanged and the initial values scaled by
 * that row; AddAttr can raise a kind afterwards. The getters rely on the numbering of the kinds: a
 * base kind is a multiple of 10, followed by its flat bonus at +1 and its percentage at +2.
 * Percentages are in ten-thousandths.
 */
#include "battle/core/OutsideAttrData.h"

#include <fmt/format.h>

#include "battle/core/EAttrTypeName.h"
#include "platform/engine/Debug.h"
#include "platform/engine/math/Mathf.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using LevelRow = CSV::CSVAirShipLevelConfig;

// The initial kinds whose parameter scales a column of the level row.
struct LevelScaledKind {
    EAttrType kind;
    // A pointer to member, so that one loop can read whichever column belongs to the kind.
    float LevelRow::*column;
};

constexpr LevelScaledKind kLevelScaledKinds[] = {
    {EAttrType::Hp_Max, &LevelRow::fHpScale},
    {EAttrType::Shield_Max, &LevelRow::fShieldScale},
    {EAttrType::Attack, &LevelRow::fAttackScale},
    {EAttrType::CannonDeepen, &LevelRow::fCannonDeepen},
    {EAttrType::LaserDeepen, &LevelRow::fLaserDeepen},
    {EAttrType::AntiCannonDeepen, &LevelRow::fAntiCannonDeepen},
    {EAttrType::AntiLaserDeepen, &LevelRow::fAntiLaserDeepen},
    {EAttrType::ExplosiveDeepen, &LevelRow::fExplosiveDeepen},
    {EAttrType::FragmentsDeepen, &LevelRow::fAcidDeepen},
    {EAttrType::AntiExplosiveDeepen, &LevelRow::fAntiExplosiveDeepen},
    {EAttrType::AntiAcidDeepen, &LevelRow::fAntiAcidDeepen},
    {EAttrType::MoveAccelerate, &LevelRow::fMoveAccelerateScale},
};

// With an fHpScale of 1.5, Hp_Max and parameter 200 give 300. A kind outside the table gives the
// parameter itself, 200.
float InitialValue(const LevelRow& level, EAttrType kind, int32_t parameter) {
    for (const LevelScaledKind& scaled : kLevelScaledKinds) {
        if (scaled.kind == kind) return level.*scaled.column * static_cast<float>(parameter);
    }
    return static_cast<float>(parameter);
}

EAttrType Offset(EAttrType kind, int32_t by) { return static_cast<EAttrType>(static_cast<int32_t>(kind) + by); }

}  // namespace

void OutsideAttrData::Init(const std::vector<pb::PBAttrValue>& serverAttrValues,
                           const std::optional<std::vector<int32_t>>& clientAttrValues, int32_t levelGroup,
                           int32_t level) {
    HOTFIX_HOOK(methods::OutsideAttrData::Init, void, this, serverAttrValues, clientAttrValues, levelGroup, level);
    // The exception is replaced by one that names both keys. The row has to be set before
    // InitClientAttr, which dereferences it.
    try {
        m_LevelConfig = LevelRow::Get(levelGroup, level);
    } catch (const KeyNotFoundException&) {
        throw KeyNotFoundException(
            fmt::format("CSVAirShipLevelConfig has no row of level group {0} and level {1}", levelGroup, level));
    }
    InitServerAttr(serverAttrValues);
    if (clientAttrValues) InitClientAttr(*clientAttrValues);
}

void OutsideAttrData::InitServerAttr(const std::vector<pb::PBAttrValue>& serverAttrValues) {
    HOTFIX_HOOK(methods::OutsideAttrData::InitServerAttr, void, this, serverAttrValues);
    for (const pb::PBAttrValue& attr : serverAttrValues)
        m_AttrDic.Add(static_cast<EAttrType>(attr.type()), attr.value());
}

// These kinds go into the same dictionary as the server's, so a kind present in both lists also
// counts as named twice.
void OutsideAttrData::InitClientAttr(const std::vector<int32_t>& clientAttrValues) {
    HOTFIX_HOOK(methods::OutsideAttrData::InitClientAttr, void, this, clientAttrValues);
    const size_t count = clientAttrValues.size();
    // An odd count is logged but does not stop the loading. Of five numbers, the pairs at 0 and 2
    // are added and the last number is ignored, because the loop needs i + 1 to be a valid index.
    if (count % 2 != 0) engine::Debug::LogError(fmt::format("InitClientAttr 参数数量错误 {0}", count));
    for (size_t i = 0; i + 1 < count; i += 2) {
        const auto kind = static_cast<EAttrType>(clientAttrValues[i]);
        m_AttrDic.Add(kind, InitialValue(*m_LevelConfig, kind, clientAttrValues[i + 1]));
    }
}

void OutsideAttrData::AddAttr(EAttrType attrType, float attrValue) {
    HOTFIX_HOOK(methods::OutsideAttrData::AddAttr, void, this, attrType, attrValue);
    m_AttrDic[attrType] += attrValue;
}

float OutsideAttrData::GetAttrValue(EAttrType attrType) const {
    HOTFIX_HOOK(methods::OutsideAttrData::GetAttrValue, float, const_cast<OutsideAttrData*>(this), attrType);
    const float* value = m_AttrDic.Find(attrType);
    return value ? *value : 0.0f;
}

float OutsideAttrData::GetSpecialAttrValue(EAttrType attrType) const {
    HOTFIX_HOOK(methods::OutsideAttrData::GetSpecialAttrValue, float, const_cast<OutsideAttrData*>(this), attrType);
    if (attrType != EAttrType::MoveAccelerate) return 0.0f;
    // Values of 500 and 1500 give 1 + 2000 x 0.0001 = 1.2. With both kinds absent the factor is 1.
    return 1.0f + (GetAttrValue(EAttrType::MoveAccelerate) + GetAttrValue(EAttrType::MoveAccelerate_Pct)) * 0.0001f;
}

int32_t OutsideAttrData::GetAttrTotalValue(EAttrType attrType) const {
    HOTFIX_HOOK(methods::OutsideAttrData::GetAttrTotalValue, int32_t, const_cast<OutsideAttrData*>(this), attrType);
    // Kind 10 reads 10, 11 and 12. Starting from 11 would take 12 for the flat bonus, so such a
    // kind is refused.
    if (static_cast<int32_t>(attrType) % 10 != 0) {
        engine::Debug::LogError(fmt::format("GetAttrTotalValue错误:属性不为基础属性{0}", EAttrTypeName(attrType)));
        return 0;
    }
    const float base = GetAttrValue(attrType);
    const float flat = GetAttrValue(Offset(attrType, 1));
    const float percentage = GetAttrValue(Offset(attrType, 2));
    // Base 1000, flat 50 and percentage 1000 give 1050 x 1.1 = 1155. The added 0.01 keeps a
    // product that float rounding leaves just under a whole number from being floored one too low.
    return engine::Mathf::FloorToInt((base + flat) * (percentage / 10000.0f + 1.0f) + 0.01f);
}

}  // namespace game
