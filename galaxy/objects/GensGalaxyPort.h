#pragma once

// A port a union placed in a galaxy: its model, a floating title with the union's name
// and flag, the proximity notice with priority 1 and the union-port pop-up (kind 6).
// A change of its row that changes the model path rebuilds its scene object, model and
// title in place. The galaxy screens also use bare union ports (SetData only).

#include <cstdint>
#include <memory>
#include <string>

#include "config/tables/CSVUnionGalaxyPortConfig.h"
#include "galaxy/objects/GalaxyObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/tasks/Task.h"
#include "protocol/messages/galaxy_objects.pb.h"

namespace game {

class GensGalaxyPort : public GalaxyObject {
public:
    static constexpr const char* kTitlePath = "Galaxy/galaxy_union.prefab";

    std::int32_t Priority() const override;
    // Fills the port from its record and row and builds its view; false, logged, when
    // `gensPortId` has no row.
    bool Init(const pb::ProtoStarPortGensInfo& data);
    // A new scene object at the record's position, the model load and the title load.
    void Build(const pb::ProtoStarPortGensInfo& data);
    // Loads the title template; it is made only if this port still has the scene object
    // it had when the load started.
    void LoadTitle(const std::string& path);
    // Makes the title, names it and loads the flag; the flag goes to the title only if
    // that title is still this port's.
    tasks::Task<> LoadTitleFinish(const engine::ObjectTemplate* titleTemplate, engine::Transform* parent);
    void SetData(std::shared_ptr<pb::ProtoStarPortGensInfo> data);
    // The new record; true when its row's model path differed and the view was rebuilt
    // (the manager then places the port again). A row that is missing changes nothing.
    bool UpdateGensPort(const pb::ProtoStarPortGensInfo& newData);
    void SetParent(engine::GameObject* parent) override;
    engine::Vector2 GetPortPos() const;
    void OnLoadComplete() override;
    void Clear() override;
    void ShowNotice(GalaxyPlayerManager& state, bool bShow) override;

    engine::GameObject* TitleObj() const { return m_TitleObj.get(); }

    std::shared_ptr<pb::ProtoStarPortGensInfo> Data;
    CSV::CSVUnionGalaxyPortConfig::Ptr Conf;

private:
    engine::Ref<engine::GameObject> m_TitleObj;
};

}  // namespace game
