/*
 * Adapts the galaxy objects' fleet and NPC managers to the interfaces a room works with.
 * RoomFleets and RoomNpcs each own a manager and forward the room's calls to it; the fleet calls
 * that take the room record skip a null one. RoomOwnShip keeps no ship pointer: it asks the fleet
 * manager for the main ship on each call and falls back to a neutral answer without one.
 * MainFleetEnergy goes through the virtual FleetManager, so it is not tied to RoomFleets.
 */
#include "galaxy/world/GalaxyRoomFleets.h"

#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyMainShip.h"
#include "galaxy/world/GalaxyCommandsMethodNumbers.h"
#include "galaxy/world/GalaxyTaskMethodNumbers.h"
#include "galaxy/world/GalaxyWorldMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

// The ship is looked up at each call because the fleet manager may have another one by then.
// Without a ship the answer is (0, 0), which a caller cannot tell from a ship at the origin, so
// test Fighter() first.
engine::Vector2 RoomOwnShip::Pos() const {
    HOTFIX_HOOK(methods::RoomOwnShip::Pos, engine::Vector2, this);
    const GalaxyMainShip* ship = m_Fleets.Fighter();
    return ship ? ship->Pos() : engine::Vector2(0.0f, 0.0f);
}

// Null both without a ship and while the ship has no game object.
engine::Transform* RoomOwnShip::transform() const {
    HOTFIX_HOOK(methods::RoomOwnShip::transform, engine::Transform*, this);
    const GalaxyMainShip* ship = m_Fleets.Fighter();
    engine::GameObject* object = ship ? ship->gameObject() : nullptr;
    return object ? object->transform() : nullptr;
}

void RoomOwnShip::SetSoftBound(std::int32_t mapId) {
    HOTFIX_HOOK(methods::RoomOwnShip::SetSoftBound, void, this, mapId);
    if (GalaxyMainShip* ship = m_Fleets.Fighter()) ship->SetSoftBound(mapId);
}

void RoomOwnShip::StartAutoMove(engine::Vector2 coord, float sqrDistance) {
    HOTFIX_HOOK(methods::RoomOwnShipMoves::StartAutoMove, void, this, coord, sqrDistance);
    if (GalaxyMainShip* ship = m_Fleets.Fighter()) ship->StartAutoMove(coord, sqrDistance);
}

// False also without a ship, so a false answer alone does not prove arrival.
bool RoomOwnShip::IsAutoMoving() const {
    HOTFIX_HOOK(methods::RoomOwnShipMoves::IsAutoMoving, bool, this);
    const GalaxyMainShip* ship = m_Fleets.Fighter();
    return ship != nullptr && ship->isAutoMoving();
}

engine::Vector2 RoomOwnShip::Dir() const {
    HOTFIX_HOOK(methods::RoomOwnShipMoves::Dir, engine::Vector2, this);
    const GalaxyMainShip* ship = m_Fleets.Fighter();
    return ship ? ship->Dir() : engine::Vector2(0.0f, 0.0f);
}

float RoomOwnShip::Angle() const {
    HOTFIX_HOOK(methods::RoomOwnShipMoves::Angle, float, this);
    const GalaxyMainShip* ship = m_Fleets.Fighter();
    return ship ? ship->Angle() : 0.0f;
}

// The empty result for a missing manager or main fleet keeps "no fleet" apart from a fleet whose
// energy is zero.
std::optional<IGalaxyRoomFleets::FleetEnergy> IGalaxyRoomFleets::MainFleetEnergy() const {
    HOTFIX_HOOK(methods::RoomFleetSeams::MainFleetEnergy, std::optional<FleetEnergy>,
                const_cast<IGalaxyRoomFleets*>(this));
    const GalaxyFleetManager* fleets = FleetManager();
    const GalaxyFleetMain* fleet = fleets != nullptr ? fleets->FleetMain() : nullptr;
    if (fleet == nullptr) return std::nullopt;
    return FleetEnergy{fleet->TotalEnergy, fleet->ConvertEnergy()};
}

std::unique_ptr<IGalaxyRoomFleets> RoomFleets::Make(IGalaxyRoom* room) { return std::make_unique<RoomFleets>(room); }

void RoomFleets::Init() {
    HOTFIX_HOOK(methods::RoomFleets::Init, void, this);
    m_Fleets.Init();
}

void RoomFleets::EnterRoom(const std::shared_ptr<GalaxyRoomInfo>& data) {
    HOTFIX_HOOK(methods::RoomFleets::EnterRoom, void, this, hotfix::Opaque(data.get()));
    // Without a record the manager is left as it was.
    if (data) m_Fleets.EnterRoom(*data);
}

void RoomFleets::Refresh(const std::shared_ptr<GalaxyRoomInfo>& data) {
    HOTFIX_HOOK(methods::RoomFleets::Refresh, void, this, hotfix::Opaque(data.get()));
    if (data) m_Fleets.Refresh(*data);
}

void RoomFleets::ClearSkillBuff() {
    HOTFIX_HOOK(methods::RoomFleets::ClearSkillBuff, void, this);
    m_Fleets.ClearSkillBuff();
}

// Returns the adapter member, not the main ship itself. A pointer once handed out therefore stays
// good for the life of this object even if the main ship is replaced; null means there is no ship
// right now.
IGalaxyOwnShip* RoomFleets::Fighter() const {
    HOTFIX_HOOK(methods::RoomFleets::Fighter, IGalaxyOwnShip*, const_cast<RoomFleets*>(this));
    return m_Fleets.Fighter() ? &m_OwnShip : nullptr;
}

void RoomFleets::Update() {
    HOTFIX_HOOK(methods::RoomFleets::Update, void, this);
    m_Fleets.Update();
}

void RoomFleets::Clear() {
    HOTFIX_HOOK(methods::RoomFleets::Clear, void, this);
    m_Fleets.Clear();
}

void RoomFleets::Pause() {
    HOTFIX_HOOK(methods::RoomFleets::Pause, void, this);
    m_Fleets.Pause();
}

void RoomFleets::Resume() {
    HOTFIX_HOOK(methods::RoomFleets::Resume, void, this);
    m_Fleets.Resume();
}

std::unique_ptr<IGalaxyRoomNpcs> RoomNpcs::Make(IGalaxyRoom* room) { return std::make_unique<RoomNpcs>(room); }

void RoomNpcs::Init(const std::vector<pb::ProtoNPCInfo>& list) {
    HOTFIX_HOOK(methods::RoomNpcs::Init, void, this, hotfix::Opaque(&list));
    m_Npcs.Init(list);
}

void RoomNpcs::Update() {
    HOTFIX_HOOK(methods::RoomNpcs::Update, void, this);
    m_Npcs.Update();
}

void RoomNpcs::Clear() {
    HOTFIX_HOOK(methods::RoomNpcs::Clear, void, this);
    m_Npcs.Clear();
}

void RoomNpcs::Pause() {
    HOTFIX_HOOK(methods::RoomNpcs::Pause, void, this);
    m_Npcs.Pause();
}

void RoomNpcs::Resume() {
    HOTFIX_HOOK(methods::RoomNpcs::Resume, void, this);
    m_Npcs.Resume();
}

}  // namespace game
