/*
 * Keeps the player ports in step with full lists and with single change messages. Besides the
 * base's dict, playerStarPorts maps the same serials to the ports, so additions go through
 * SetPlayerStar and OnTakenOff drops the entry again. Change messages end in an add, remove or
 * sync event, posted only when a port was found or built.
 */
#include "galaxy/objects/PlayerStarPortManager.h"

#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "galaxy/objects/GalaxyObjectsMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::PlayerStarPortManager;

void PlayerStarPortManager::Init(const std::vector<pb::ProtoPlayerStarPortInfo>& list) {
    HOTFIX_HOOK(Method::Init, void, this, list);
    CreateParent("PlayerStar");
    MakeTrigger();
    playerStarPorts.Clear();
    BuildList(list);
}

void PlayerStarPortManager::SetPlayerStar(const pb::ProtoPlayerStarPortInfo& record, PlayerStarPort* port) {
    HOTFIX_HOOK(Method::SetPlayerStar, void, this, record, port);
    playerStarPorts[record.srlId()] = port;
}

void PlayerStarPortManager::Refresh(const std::vector<pb::ProtoPlayerStarPortInfo>& list) {
    HOTFIX_HOOK(Method::Refresh, void, this, list);
    ReturnAll();
    // Also drops entries OnTakenOff cannot find, those of ports whose Data is null.
    playerStarPorts.Clear();
    BuildList(list);
}

void PlayerStarPortManager::BuildList(const std::vector<pb::ProtoPlayerStarPortInfo>& list) {
    for (const pb::ProtoPlayerStarPortInfo& record : list) {
        if (record.portId() == 0) continue;
        if (PlayerStarPort* port = Build(record.srlId(), record)) SetPlayerStar(record, port);
    }
}

// Null means the serial is already on the map or the port could not be built; CreatePort then
// posts no event.
PlayerStarPort* PlayerStarPortManager::Add(const pb::ProtoPlayerStarPortInfo& record) {
    if (dict.ContainsKey(record.srlId())) return nullptr;
    PlayerStarPort* port = Build(record.srlId(), record);
    if (port != nullptr) SetPlayerStar(record, port);
    return port;
}

void PlayerStarPortManager::CreatePort(const pb::ProtoPlayerStarPortInfo& record) {
    HOTFIX_HOOK(Method::CreatePort, void, this, record);
    if (PlayerStarPort* port = Add(record)) GameEventCenter::Instance().Post(GameEventID::PlayerStarPortAdd, port);
}

void PlayerStarPortManager::OnPlayerStarPortChange(const pb::S2CGalaxyPlayerStarPortChange& message) {
    HOTFIX_HOOK(Method::OnPlayerStarPortChange, void, this, message);
    const pb::ProtoPlayerStarPortInfo* record = message.portInfo();
    if (record == nullptr) {
        Log::err("玩家星港变化: 没有星港数据");
        return;
    }
    // 2 adds, 1 removes, 0 syncs, and other codes do nothing. A remove or sync for a serial not on
    // the map is ignored, so a sync never creates a port.
    switch (message.change()) {
        case 2: CreatePort(*record); break;
        case 1:
            if (PlayerStarPort* port = Get(record->srlId())) {
                Remove(record->srlId());
                GameEventCenter::Instance().Post(GameEventID::PlayerStarPortRemove, port);
            }
            break;
        case 0:
            if (PlayerStarPort* port = Get(record->srlId())) {
                port->SysncData(*record);
                SetPlayerStar(*record, port);
                GameEventCenter::Instance().Post(GameEventID::PlayerStarPortSync, port);
            }
            break;
        default: break;
    }
}

void PlayerStarPortManager::OnTakenOff(PlayerStarPort* port) {
    GalaxyTriggerManager::OnTakenOff(port);
    // The key comes from the port's own record, so Data must keep the serial it was indexed under.
    // The sync case holds to that by finding the port through the new record's serial.
    if (port->Data) playerStarPorts.Remove(port->Data->srlId());
}

}  // namespace game
