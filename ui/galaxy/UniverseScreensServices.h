#pragma once

// What the galaxy information pop and the universe panel ask of the galaxy mode beyond the
// HUD's seam (GalaxyHudServices): the gate lists of the room's door table, the scene buff
// in force, the marked galaxies, the go-to, auto-run and enter operations, the universe
// camera and its galaxy nodes. The galaxy world implements IUniverseScreensWorld and
// installs it with UniverseScreensServices::InstallWorld; until then there are no gates,
// no buff, no marks, no node, and the operations do nothing.

#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/CSVGalaxyBuffConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/math/Vector2.h"
#include "protocol/messages/galaxy_entry.pb.h"

namespace game {

class IUniverseScreensWorld {
public:
    virtual ~IUniverseScreensWorld() = default;

    // GalaxyManager.Room.Doors.GetDoors(galaxyId): the gates standing in that galaxy, in
    // the table's order; empty without a room or a list.
    virtual std::vector<std::shared_ptr<pb::ProtoGalaxyDoorInfo>> DoorsOf(std::int32_t galaxyId) const {
        (void)galaxyId;
        return {};
    }
    // GalaxyManager.GalaxyBuffConfig: the row of the scene buff in force, null when none.
    virtual CSV::CSVGalaxyBuffConfig::Ptr GalaxyBuffConfig() const { return nullptr; }

    // GalaxyManager.GalaxyMarkList, AddGalaxyMark (no duplicates), RemoveGalaxyMark.
    virtual std::vector<std::int32_t> GalaxyMarkList() const { return {}; }
    virtual void AddGalaxyMark(std::int32_t galaxyId) { (void)galaxyId; }
    virtual void RemoveGalaxyMark(std::int32_t galaxyId) { (void)galaxyId; }

    // GalaxyManager's go-to operations on the current room (0 = the current galaxy).
    virtual void GotoPortal(std::int32_t portalId) { (void)portalId; }
    virtual void GotoPort(std::int32_t portId, std::int32_t targetGalaxyId) {
        (void)portId;
        (void)targetGalaxyId;
    }
    virtual void GotoGensGalaxyPort(std::int64_t srlId) { (void)srlId; }
    virtual void GotoSun(std::int32_t sunId) { (void)sunId; }
    virtual void GotoPlanet(std::int64_t srlId) { (void)srlId; }
    virtual void GotoMine(std::int32_t mineId, std::int32_t targetGalaxyId) {
        (void)mineId;
        (void)targetGalaxyId;
    }
    virtual void GotoPlayerPort(std::int64_t srlId) { (void)srlId; }
    virtual void SetAutoRunto(std::int32_t galaxyId, engine::Vector2 coord) {
        (void)galaxyId;
        (void)coord;
    }
    virtual void ReqEnterRoomFromUniversal() {}
    virtual void ReqEnterRoom(std::int32_t galaxyId, std::int64_t targetGensPortSrlId, std::int32_t targetStarPortId,
                              std::int32_t battleSunId, bool backSkipGalaxy) {
        (void)galaxyId;
        (void)targetGensPortSrlId;
        (void)targetStarPortId;
        (void)battleSunId;
        (void)backSkipGalaxy;
    }

    // GalaxyManager.UniverseCameraSize.
    virtual void SetUniverseCameraSize(float size) { (void)size; }
    // GalaxyCameraCtrl.CameraAniMove of the galaxy scene manager's camera.
    virtual void CameraAniMove(float x, float y) {
        (void)x;
        (void)y;
    }
    // The scene object of the universe-map node of the current room's galaxy: null without
    // a room, its galaxy row, the universe map controller or the node.
    virtual engine::GameObject* CurrentGalaxyNode() const { return nullptr; }
    // The current room's UniversalLocate (the universe camera to the room's galaxy);
    // nothing without a room.
    virtual void UniversalLocate() {}
};

class UniverseScreensServices {
public:
    // Not owned; the installer removes it (nullptr) before it goes.
    static void InstallWorld(IUniverseScreensWorld* world) { s_World = world; }
    // The installed world, or one that has nothing and does nothing.
    static IUniverseScreensWorld& World() {
        static IUniverseScreensWorld none;
        return s_World != nullptr ? *s_World : none;
    }

private:
    static inline IUniverseScreensWorld* s_World = nullptr;
};

}  // namespace game
