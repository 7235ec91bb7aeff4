/*
 * Moves the ship in one pass per frame. Stick and auto-move both only write tgtMoveDir; Update
 * eases curMoveDir towards it and derives position, heading and the throttled report from the
 * eased value. The Start and End pairs keep the two mode flags and tell FleetMain when moving
 * begins and stops. SetSoftBound is the only writer of the bounds that every step computed here is
 * clamped to, so it has to succeed before the ship moves.
 */
#include "galaxy/objects/GalaxyMainShip.h"

#include <limits>

#include <fmt/format.h>

#include "battle/units/ShipJoystick.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVMapConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "core/lua/CSCalLuaEventCenter.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyFleetMath.h"
#include "galaxy/objects/GalaxyFleetMethodNumbers.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GalaxySend.h"
#include "platform/engine/Time.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyMainShip;
using engine::Vector2;

namespace {

constexpr std::int32_t kRestrain = static_cast<std::int32_t>(ESkillBuffType::Restrain);
constexpr std::int32_t kHideTraceStatic = static_cast<std::int32_t>(ESkillBuffType::HideTraceStatic);

// Gives 0 both without a world and when nobody is followed, so callers only test for a value above
// 0.
std::int64_t FollowLeader() {
    IGalaxyWorld* world = GalaxyObjectsServices::World();
    return world != nullptr ? world->FollowLeaderPlayerId() : 0;
}

// "x#y" as a point; false when it is not two numbers.
bool ParsePoint(const std::string& text, Vector2& point) {
    // The x is written before y is tried, so a false result can leave the point half filled;
    // callers parse into locals. "3#4" gives (3, 4).
    const std::vector<std::string> parts = Split(text, '#');
    return parts.size() >= 2 && TryParseFloat(parts[0], point.x) && TryParseFloat(parts[1], point.y);
}

}  // namespace

// Running moves end first because both End methods still call StopMove through FleetMain, which is
// dropped right after.
void GalaxyMainShip::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    if (m_IsJoystickMoving) EndJoystickMove();
    if (m_isAutoMoving) EndAutoMove();
    FleetMain = nullptr;
    GalaxyShip::Clear();
}

bool GalaxyMainShip::Init(std::int64_t srlId, std::shared_ptr<pb::ProtoFighterInfo> info,
                          CSV::CSVAirShipConfig::Ptr conf, CSV::CSVShipSkinConfig::Ptr skinConf) {
    HOTFIX_HOOK(Method::Init, bool, this, srlId, info.get(), hotfix::Opaque(conf.get()),
                hotfix::Opaque(skinConf.get()));
    // The base has to succeed first: the arguments are moved into it, and the name below reads the
    // members UID and Conf.
    if (!GalaxyShip::Init(srlId, std::move(info), std::move(conf), std::move(skinConf))) return false;
    if (engine::GameObject* root = gameObject()) root->SetName(fmt::format("galaxymainship_{0}_{1}", UID, Conf->iId));
    syncMoveTime = CSV::CSVGlobalParam::GetNumberByKey("ShipMoveSynTime");
    msg = pb::C2SChangeGalaxyPosition{};
    return true;
}

// Input is read before the arrival test and the step, so a stick released in this frame already
// stops the ship in this frame.
void GalaxyMainShip::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    const float dt = engine::Time::deltaTime();
    if (FollowLeader() > 0) UpdatePos(dt);
    MoveAndRotate();
    if (m_isAutoMoving) AutoMoving();
    UpdateShipHideTrace(IsSelf);
    // Rests only when no direction is wanted and the eased rest is below 0.1. Testing curMoveDir
    // alone would block every start, as the first eased step from zero is only about 0.03 long at
    // 50 frames a second.
    if (tgtMoveDir.sqrMagnitude() < 1e-10f && curMoveDir.magnitude() < 0.1f) return;
    // Closes a share of the gap each frame: 3% at dt 0.02. The clamp keeps a frame longer than
    // about 0.67 s from overshooting the target direction.
    curMoveDir = Vector2::Lerp(curMoveDir, tgtMoveDir, engine::Mathf::Clamp01(dt * 1.5f));
    SetPos(GetPos(curMoveDir, dt));
    SetDir(GetDir(fleetmath::Unit(curMoveDir), dir, dt));
    SendProto();
    auto& lua = Gameplay::CSCalLuaEventCenter::Instance();
    lua.CloseGalaxyActiveSkill(ESkillBuffType::HideTraceStatic);
    if (Fleet != nullptr && Fleet->CheckExtraSkillBuffExist(kHideTraceStatic)) {
        lua.CloseGalaxyActiveSkill(ESkillBuffType::HideTraceStatic);
    }
}

void GalaxyMainShip::MoveAndRotate() {
    HOTFIX_HOOK(Method::MoveAndRotate, void, this);
    // Letting go of the stick ends only a joystick move; an auto-move goes on.
    if (!ShipJoystick::IsOn()) {
        if (m_IsJoystickMoving) EndJoystickMove();
        return;
    }
    tgtMoveDir = ShipJoystick::Delta();
    if (tgtMoveDir.x == 0.0f && tgtMoveDir.y == 0.0f) return;
    if (IGalaxyWorld* world = GalaxyObjectsServices::World()) world->OpenCancelFollowTip();
    // The auto-move ends before the joystick move starts, so FleetMain gets StopMove and then
    // StartMove; the other order would leave it stopped. Listeners get RunFindPathCancel first and
    // then the RunFindPathCompleted that EndAutoMove posts.
    if (m_isAutoMoving) {
        GameEventCenter::Instance().Post(GameEventID::RunFindPathCancel);
        EndAutoMove();
    }
    if (!m_IsJoystickMoving) StartJoystickMove();
}

void GalaxyMainShip::StartJoystickMove() {
    HOTFIX_HOOK(Method::StartJoystickMove, void, this);
    // Below any engine time, so the next step reports at once.
    lastSendTime = -std::numeric_limits<float>::infinity();
    if (FleetMain != nullptr) FleetMain->StartMove();
    m_IsJoystickMoving = true;
    GalaxyPlayerManager::Instance().OnRefreshOre(false);
    GalaxyPlayerManager::Instance().ShowRingTaskExplor(false);
}

// Zeroes the eased direction too, so the ship halts at once, unlike after EndAutoMove, where it
// glides out.
void GalaxyMainShip::EndJoystickMove() {
    HOTFIX_HOOK(Method::EndJoystickMove, void, this);
    if (FleetMain != nullptr) FleetMain->StopMove();
    m_IsJoystickMoving = false;
    tgtMoveDir = Vector2::zero();
    curMoveDir = Vector2::zero();
}

// The direction is fixed here once and not recomputed on the way. `sqrDistance` is the square of
// the stopping distance, so pass 4 to stop within 2 units; it must be above 0, or AutoMoving never
// sees an arrival.
void GalaxyMainShip::StartAutoMove(Vector2 coord, float sqrDistance) {
    HOTFIX_HOOK(Method::StartAutoMove, void, this, coord, sqrDistance);
    if (FleetMain != nullptr) FleetMain->StartMove();
    autoMoveTgtCoord = coord;
    m_isAutoMoving = true;
    tgtMoveDir = fleetmath::Unit(coord - pos);
    sqrMagnitude = sqrDistance;
    Log::w("StartAutoMove");
}

void GalaxyMainShip::AutoMoving() {
    HOTFIX_HOOK(Method::AutoMoving, void, this);
    // Compares squares to spare the root: with a limit of 4, a gap of 1.9 (3.61) ends the move and
    // a gap of exactly 2 does not.
    if ((autoMoveTgtCoord - pos).sqrMagnitude() < sqrMagnitude) EndAutoMove();
}

// Leaves curMoveDir alone, so Update eases the ship to rest after arrival. The completed event
// goes out for every ending, including a stick takeover and Clear.
void GalaxyMainShip::EndAutoMove() {
    HOTFIX_HOOK(Method::EndAutoMove, void, this);
    if (FleetMain != nullptr) FleetMain->StopMove();
    m_isAutoMoving = false;
    tgtMoveDir = Vector2::zero();
    Log::w("EndAutoMove");
    GameEventCenter::Instance().Post(GameEventID::RunFindPathCompleted);
}

// An NPC row's speed wins over the fleet and its buffs. Without a row, a missing fleet or the
// Restrain buff gives 0, which holds the ship in place while Update still turns and reports it.
float GalaxyMainShip::GetMoveSpeed() {
    HOTFIX_HOOK(Method::GetMoveSpeed, float, this);
    if (NpcConf) return NpcConf->fSpeed;
    if (Fleet == nullptr || Fleet->CheckExtraSkillBuffExist(kRestrain)) return 0.0f;
    return Fleet->GetAverageSpeed();
}

Vector2 GalaxyMainShip::GetPos(Vector2 direction, float deltaTime) {
    HOTFIX_HOOK(Method::GetPos, Vector2, this, direction, deltaTime);
    return ClampToBounds(pos + direction * (GetMoveSpeed() * deltaTime));
}

// Each axis is clamped alone, so a ship pushed against an edge slides along it: with bounds 0 to
// 100, (105, 40) becomes (100, 40).
Vector2 GalaxyMainShip::ClampToBounds(Vector2 value) const {
    HOTFIX_HOOK(Method::ClampToBounds, Vector2, this, value);
    return {engine::Mathf::Clamp(value.x, softBoundsMin.x, softBoundsMax.x),
            engine::Mathf::Clamp(value.y, softBoundsMin.y, softBoundsMax.y)};
}

// A range such as "0#0;100#80" gives the corners (0, 0) and (100, 80); the lower corner must come
// first, and points after the second are ignored.
void GalaxyMainShip::SetSoftBound(std::int32_t mapId) {
    HOTFIX_HOOK(Method::SetSoftBound, void, this, mapId);
    const CSV::CSVMapConfig::Ptr row = CSV::CSVMapConfig::Get(mapId);
    const std::vector<std::string> points =
        row ? Split(row->sFieldRange.value_or(""), ';') : std::vector<std::string>{};
    Vector2 min;
    Vector2 max;
    // Both points are parsed into locals before either bound is set, so a bad second point cannot
    // leave a mixed pair. A missing row arrives here as an empty list.
    if (points.size() < 2 || !ParsePoint(points[0], min) || !ParsePoint(points[1], max)) {
        Log::err(fmt::format("GalaxyMainShip: map {0} has no field range of two points", mapId));
        return;
    }
    softBoundsMin = min;
    softBoundsMax = max;
}

void GalaxyMainShip::SendProto() {
    HOTFIX_HOOK(Method::SendProto, void, this);
    if (engine::Time::time() - lastSendTime >= syncMoveTime) DirectSendProto();
}

// Sends without looking at the interval, but stamps the time, so the next throttled report waits a
// full interval from here. While a leader is followed it leaves the stamp untouched.
void GalaxyMainShip::DirectSendProto() {
    HOTFIX_HOOK(Method::DirectSendProto, void, this);
    if (FollowLeader() > 0) return;
    lastSendTime = engine::Time::time();
    msg.MutablePos().SetX(pos.x);
    msg.MutablePos().SetY(pos.y);
    msg.MutableDir().SetX(dir.x);
    msg.MutableDir().SetY(dir.y);
    SendGalaxyRequest(&BattleServerProxy::C2SChangeGalaxyPosition, msg);
}

void GalaxyMainShip::BuffMove(float distance) {
    HOTFIX_HOOK(Method::BuffMove, void, this, distance);
    // A jump is reported directly, since SendProto could hold it back for the rest of the
    // interval.
    SetPos(ClampToBounds(pos + fleetmath::Unit(dir) * distance));
    DirectSendProto();
}

}  // namespace game
