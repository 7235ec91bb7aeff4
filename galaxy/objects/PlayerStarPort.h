#pragma once

// A star port a player built at his ship's position: its model (asset id of the row),
// a floating title with the owner's name, the proximity notice with priority 1 and the
// player-port pop-up (kind 9). Battle-server notifications move it and take it off.

#include <cstdint>
#include <memory>
#include <string>

#include "config/tables/CSVGalaxyPlayerPortConfig.h"
#include "galaxy/objects/GalaxyObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "protocol/messages/galaxy_objects.pb.h"

namespace game {

class PlayerStarPort : public GalaxyObject {
public:
    static constexpr const char* kTitlePath = "Galaxy/galaxy_player_port.prefab";

    std::int32_t Priority() const override;
    // Fills the port from its record and row, starts its model and title loads; false,
    // logged, when `portId` has no row.
    bool Init(const pb::ProtoPlayerStarPortInfo& data);
    // Loads the title template; it is made only if this port still has the scene object
    // it had when the load started.
    void LoadTitle(const std::string& path);
    void LoadTitleFinish(const engine::ObjectTemplate* titleTemplate, engine::Transform* parent);
    void SetData(std::shared_ptr<pb::ProtoPlayerStarPortInfo> data);
    // The new record and position, the scene object moved at once.
    void SysncData(const pb::ProtoPlayerStarPortInfo& data);
    void OnLoadComplete() override;
    engine::Vector2 GetPortPos() const;
    void Clear() override;
    void ShowNotice(GalaxyPlayerManager& state, bool bShow) override;

    engine::GameObject* TitleObj() const { return m_TitleObj.get(); }

    std::shared_ptr<pb::ProtoPlayerStarPortInfo> Data;
    CSV::CSVGalaxyPlayerPortConfig::Ptr Conf;

private:
    engine::Ref<engine::GameObject> m_TitleObj;
};

}  // namespace game
