#pragma once

// The three list items of a galaxy challenge target: a star port, a union port and
// another player's fleet, each with its owner, power and relation to the player and a
// button for the matching action (the Lua battle screen of the port, the union port's
// details, a challenge of the player). Screens built elsewhere host them and call
// OnRefreshShow with the record GalaxyPlayerManager keeps for the target's pop-up;
// their texts come from the item template's fields. The relation text goes to the
// item's last text field (m_txt_noGuild on the port items). Each wires its button, the
// child "btn_battle", to OnClickBattle when it starts; a press before any refresh filled
// the item is refused with a log.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Text.h"
#include "protocol/messages/galaxy_fleet.pb.h"
#include "protocol/messages/galaxy_objects.pb.h"

namespace UI {

// The item's button, by child path.
inline constexpr const char* kBattleItemButton = "btn_battle";

class UIGalaxyBattleItemView final : public engine::Behaviour, public engine::ISerializedFields {
public:
    void Start() override;
    void OnRefreshShow(const game::pb::ProtoStarPortInfo* info);
    // The port of that id among the room's ports (GalaxyPlayerManager.StarPortInfos).
    void OnRefreshShowById(std::int32_t portId);
    void OnClickBattle();
    void ReadFields(const engine::FieldReader& fields) override;

    std::int32_t m_galaxyID = 0;

private:
    engine::Ref<engine::Text> m_txt_galaxyName;
    engine::Ref<engine::Text> m_txt_camp;
    engine::Ref<engine::Text> m_txt_guildName;
    engine::Ref<engine::Text> m_txt_guildPower;
    engine::Ref<engine::Text> m_txt_noGuild;
};

class UIGensGalaxyBattleItemView final : public engine::Behaviour, public engine::ISerializedFields {
public:
    void Start() override;
    void OnRefreshShow(const game::pb::ProtoStarPortGensInfo* info);
    // The union port of that serial (GalaxyPlayerManager.GensGalaxyPortInfos).
    void OnRefreshShowById(std::int64_t srlId);
    void OnClickBattle();
    void ReadFields(const engine::FieldReader& fields) override;

    std::int32_t m_galaxyPortId = 0;
    std::int64_t m_srlId = 0;

private:
    engine::Ref<engine::Text> m_txt_galaxyPortName;
    engine::Ref<engine::Text> m_txt_camp;
    engine::Ref<engine::Text> m_txt_guildName;
    engine::Ref<engine::Text> m_txt_galaxyPower;
    engine::Ref<engine::Text> m_txt_noGuild;
};

class UIPlayerBattleItemView final : public engine::Behaviour, public engine::ISerializedFields {
public:
    // Reads "GalaxyFailGuardTime" (milliseconds) as seconds.
    void Start() override;
    void OnRefreshShow(const game::pb::ProtoFighterInfo* info);
    // The fleet record of that player: the own one or one of the others
    // (GalaxyPlayerManager.MyFightInfo, OtherFighterListInfo).
    void OnRefreshShowById(std::int64_t playerId);
    // The attack rules of the player's galaxy state decide; a refusal is a toast.
    void OnClickBattle();
    void ReadFields(const engine::FieldReader& fields) override;

    std::int64_t playerID = 0;
    float GalaxyFailGuardTime = 0.0f;

private:
    engine::Ref<engine::Text> m_txt_name;
    engine::Ref<engine::Text> m_txt_power;
    engine::Ref<engine::Text> m_txt_relation;
};

}  // namespace UI
