/*
 * Turns the design texts of one spawn slot into a birth point, a heading and a timetable, then
 * lets its monsters out through the wave controller. Init stores the rows and has ParseTexts read
 * them; a failure there sets the maximum count to 0, by which IsSpawnOver keeps Update away from
 * SpawnMonster. Update runs a clock in milliseconds and counts the spawns against that maximum.
 * Reset starts the timetable again with the parsed values kept, while Clear drops the rows and the
 * controller. The source of the sideways spread is shared by all slots.
 */
#include "battle/units/WaveSpawnMonLogic.h"

#include <exception>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/SceneLogicCtrl.h"
#include "battle/units/MonsterWaveCtrl.h"
#include "battle/units/WaveMethodNumbers.h"
#include "config/tables/CSVMonsterAttrScaleConfig.h"
#include "core/log/Log.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/engine/Random.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::WaveSpawnMonLogic;

// EMonsterType PiaoLiu: a drifting monster, spawned only while the player may still pick.
constexpr int32_t kDriftingMonster = 4;
// sMonAppearanceAxisY: 1 is the map's top edge, anything else its bottom edge.
constexpr int32_t kTopEdge = 1;

float EngineSpread(float min, float max) { return engine::Random::Range(min, max); }

// The two "#"-separated parts of a design text; FormatException when it has fewer.
std::vector<std::string> TwoParts(const std::optional<std::string>& text) {
    // The callers read the first two parts; more are let through unread, so "3#120#9" counts as 3
    // and 120.
    std::vector<std::string> parts = Split(text.value_or(""), '#');
    if (parts.size() < 2) {
        throw FormatException();
    }
    return parts;
}

}  // namespace

WaveSpawnMonLogic::SpreadSource WaveSpawnMonLogic::s_SpreadSource = &EngineSpread;

void WaveSpawnMonLogic::SetSpreadSource(SpreadSource source) {
    HOTFIX_HOOK(Method::SetSpreadSource, void, source);
    // The source is static: one set here serves every slot until it is set again.
    s_SpreadSource = source != nullptr ? source : &EngineSpread;
}

void WaveSpawnMonLogic::Init(int32_t roundConfigId, CSV::CSVSpawnMonsterConfig::Ptr spawnMonsterConfig,
                             CSV::CSVSpawnMonsterFormConfig::Ptr formConfig, MonsterWaveCtrl* monsterWaveCtrl) {
    HOTFIX_HOOK(Method::Init, void, this, roundConfigId, spawnMonsterConfig.get(), formConfig.get(), monsterWaveCtrl);
    m_RoundConfigId = roundConfigId;
    m_SpawnMonsterConfig = std::move(spawnMonsterConfig);
    m_FormConfig = std::move(formConfig);
    m_MonsterWaveCtrl = monsterWaveCtrl;
    m_SpawnMonsterCurCount = 0;
    m_CurSpawnTime = 0.0f;
    m_NextSpawnTime = static_cast<float>(m_FormConfig->iMonAppearanceTime);
    // ParseTexts may fail after it has stored a positive count, for example when the monster row
    // is missing. Setting 0 makes the slot over at once, so SpawnMonster never meets a null
    // m_MonsterConfig_N.
    if (!ParseTexts()) {
        m_SpawnMonsterMaxCount = 0;
    }
}

// Reads the edge, the group and the spread in that order and stores values as it goes, so a false
// result can leave some of them set. Parse errors end here as a logged false and do not reach the
// round.
bool WaveSpawnMonLogic::ParseTexts() {
    HOTFIX_HOOK(Method::ParseTexts, bool, this);
    m_MonBirthDirection = m_FormConfig->iMonBirthDirection;
    try {
        const std::vector<std::string> edge = TwoParts(m_FormConfig->sMonAppearanceAxisY);
        const SceneLogicCtrl* scene = AirShipBattleMgr::Instance().GetSceneLogicCtrl();
        const engine::Vector2 corner = scene == nullptr                ? engine::Vector2()
                                       : ParseInt(edge[0]) == kTopEdge ? scene->TopRight()
                                                                       : scene->BottomLeft();
        // Only the corner's y is used. "1#-50" with the top edge at y 300 gives 250.
        m_MonOriginPointY = corner.y + static_cast<float>(ParseInt(edge[1]));

        const std::vector<std::string> group = TwoParts(m_SpawnMonsterConfig->sMonsterGroup);
        // "1001#5" means five monsters of attribute scale row 1001.
        m_SpawnMonsterAttrScaleId = ParseInt(group[0]);
        m_SpawnMonsterMaxCount = ParseInt(group[1]);

        const std::vector<std::string> axis = TwoParts(m_FormConfig->sMonAppearanceAxis);
        // "120#30" puts the births between x 90 and x 150.
        m_MonOriginPointX = ParseFloat(axis[0]);
        m_MonOriginOffset = ParseFloat(axis[1]);
    } catch (const std::exception& error) {
        Log::err(fmt::format("刷怪配置文本不正确 刷怪id={0} 阵型id={1}: {2}", m_SpawnMonsterConfig->iMonsterBunchID,
                             m_FormConfig->iId, error.what()));
        return false;
    }
    // A count of 0 or less ends the entry at once (IsSpawnOver); no interval is divided out
    // (INT_MIN / -1 would trap).
    m_MonSpawnIntervalTime = m_SpawnMonsterMaxCount <= 0
                                 ? 0.0f
                                 : static_cast<float>(m_SpawnMonsterConfig->iMonEnterTime / m_SpawnMonsterMaxCount);
    // The group names an attribute scale row, and that row names the monster row. Either can be
    // missing, and the message says which.
    const CSV::CSVMonsterAttrScaleConfig::Ptr scale = CSV::CSVMonsterAttrScaleConfig::Get(m_SpawnMonsterAttrScaleId);
    m_MonsterConfig_N = scale ? CSV::CSVMonsterConfig_N::Get(scale->iMonsterId) : nullptr;
    if (!m_MonsterConfig_N) {
        Log::err(scale ? fmt::format("{0} has no row {1}; slot {2} spawns nothing", CSV::CSVMonsterConfig_N::TypeName(),
                                     scale->iMonsterId, m_FormConfig->iId)
                       : fmt::format("{0} has no row {1}; slot {2} spawns nothing",
                                     CSV::CSVMonsterAttrScaleConfig::TypeName(), m_SpawnMonsterAttrScaleId,
                                     m_FormConfig->iId));
        return false;
    }
    return true;
}

bool WaveSpawnMonLogic::IsSpawnOver() const {
    HOTFIX_HOOK(Method::IsSpawnOver, bool, const_cast<WaveSpawnMonLogic*>(this));
    // A maximum of 0 or less is over before the first step.
    return m_SpawnMonsterCurCount >= m_SpawnMonsterMaxCount;
}

void WaveSpawnMonLogic::Update(int32_t deltaTime) {
    HOTFIX_HOOK(Method::Update, void, this, deltaTime);
    if (IsSpawnOver()) {
        return;
    }
    m_CurSpawnTime += static_cast<float>(deltaTime);
    // An if and not a loop: after a long step one monster comes now and the late ones in the next
    // steps. With the next spawn due at 1000, an interval of 200 and the clock at 1500, one spawns
    // and 1200 is due next.
    if (m_NextSpawnTime <= m_CurSpawnTime) {
        ++m_SpawnMonsterCurCount;
        // The interval was divided in whole milliseconds: 10000 for 3 monsters is 3333, so from a
        // first time of 0 they come at 0, 3333 and 6666.
        m_NextSpawnTime += m_MonSpawnIntervalTime;
        SpawnMonster();
    }
}

void WaveSpawnMonLogic::SpawnMonster() {
    HOTFIX_HOOK(Method::SpawnMonster, void, this);
    // Update has counted this spawn already, so a drifting monster held back here is lost and not
    // put off; the slot still comes to its end.
    if (m_MonsterConfig_N->iMonsterType == kDriftingMonster && AirShipBattleMgr::Instance().SurplusPickNum() <= 0) {
        return;
    }
    const engine::Vector2 bornPos(m_MonOriginPointX + s_SpreadSource(-m_MonOriginOffset, m_MonOriginOffset),
                                  m_MonOriginPointY);
    // The design angle is 90 degrees ahead of the maths angle, and the factor turns degrees into
    // radians: 90 gives the direction (1, 0), 180 gives (0, 1).
    const float heading = static_cast<float>(m_MonBirthDirection - 90) * 0.017453292f;
    const engine::Vector2 monDir(engine::Mathf::Cos(heading), engine::Mathf::Sin(heading));
    m_MonsterWaveCtrl->SpawnMonster(m_SpawnMonsterAttrScaleId, m_FormConfig->iId, m_RoundConfigId, bornPos, monDir);
}

void WaveSpawnMonLogic::Reset() {
    HOTFIX_HOOK(Method::Reset, void, this);
    // The maximum count stays, so a slot whose texts failed is still over after a reset.
    m_SpawnMonsterCurCount = 0;
    m_CurSpawnTime = 0.0f;
    // The form row is null after Clear, hence the check.
    m_NextSpawnTime = m_FormConfig ? static_cast<float>(m_FormConfig->iMonAppearanceTime) : 0.0f;
}

void WaveSpawnMonLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    m_SpawnMonsterConfig = nullptr;
    m_FormConfig = nullptr;
    m_MonsterConfig_N = nullptr;
    m_MonsterWaveCtrl = nullptr;
    m_SpawnMonsterCurCount = 0;
    // With the maximum at 0 a cleared slot counts as over, so an Update does not touch the dropped
    // rows.
    m_SpawnMonsterMaxCount = 0;
}

}  // namespace game
