#pragma once

// One ship of a fleet on the galaxy map, a player's or an NPC's: its root scene object
// with the model, the main ship's selection circle, the fight marker and the shown skill
// effects; its map position and heading; and how it moves each frame. A main ship of
// another fleet moves toward the server's targets (MoveType 2) or along its start
// direction (1); an escort ship circles its main ship; the own main ship is steered by
// the player (GalaxyMainShip). It also computes its speed and fuel figures from its
// design row, its fleet's skill buffs and its crew buffs.
//
// Ships come from the class pools; their fleet takes them out, fills them (Init) and
// gives them back, which runs Clear. The ship owns its root: Clear destroys it. Loads
// that complete after the ship was cleared are dropped. Main thread only.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/tables/CSVAirShipConfig.h"
#include "config/tables/CSVGalaxyActiveConfig.h"
#include "config/tables/CSVNPCConfig.h"
#include "config/tables/CSVShipSkinConfig.h"
#include "config/tables/CSVStarRingSkinConfig.h"
#include "core/boot/IClear.h"
#include "core/util/Dictionary.h"
#include "galaxy/objects/IGalaxyRoom.h"
#include "galaxy/objects/ITrigger.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector2.h"
#include "platform/tasks/Task.h"
#include "protocol/messages/galaxy_fleet.pb.h"

namespace game {

class GalaxyFleet;
class GalaxyRingEffect;
class GalaxySubShip;

// Crew ("sound girl") buff kinds carried by a fighter record.
enum class ESGirlBuffType : std::int32_t {
    None = 0,
    AddBagGrid = 1,
    IncreaseSpeed = 2,
    Rsvd1 = 3,
    Rsvd2 = 4,
    IncreaseFuel = 5,
    CostFuel = 6,
    GlobalAddBagGrid = 7,
    GlobalIncreaseSpeed = 8,
    GlobalRsvd1 = 9,
    GlobalRsvd2 = 10,
    GlobalIncreaseFuel = 11,
    GlobalCostFuel = 12,
};

class GalaxyShip : public IClear, public ITrigger, public IGalaxyMapShip {
public:
    enum MoveKind : std::int32_t { Stopped = 0, Moving = 1, Synced = 2 };

    GalaxyShip() = default;
    GalaxyShip(const GalaxyShip&) = delete;
    GalaxyShip& operator=(const GalaxyShip&) = delete;
    ~GalaxyShip() override;

    void Clear() override;
    std::int32_t Priority() const override;
    // The other-player pop of this ship's owner.
    void ShowNotice(GalaxyPlayerManager& state, bool bShow) override;

    // A player's ship; false (logged) without a design row.
    virtual bool Init(std::int64_t srlId, std::shared_ptr<pb::ProtoFighterInfo> info, CSV::CSVAirShipConfig::Ptr conf,
                      CSV::CSVShipSkinConfig::Ptr skinConf);
    // An NPC's ship; false (logged) without a design or NPC row.
    bool Init(std::shared_ptr<pb::ProtoNPCInfo> npcData, CSV::CSVNPCConfig::Ptr npcConf,
              CSV::CSVAirShipConfig::Ptr conf);
    virtual void Update();

    engine::Vector2 Pos() const override;
    virtual void SetPos(engine::Vector2 value);
    virtual engine::Vector2 Dir() const;
    virtual void SetDir(engine::Vector2 value);
    // The signed angle from +y to Dir, degrees counter-clockwise.
    virtual float Angle() const;
    virtual engine::Vector2 GetPos(engine::Vector2 dir, float deltaTime, float speed);
    virtual engine::Vector2 GetPos(engine::Vector2 dir, float deltaTime);
    virtual engine::Vector2 GetDir(engine::Vector2 destDir, engine::Vector2 currDir, float deltaTime);
    virtual float GetMoveSpeed();

    // Parents the root under `parent` at scale galaxySize; null does nothing.
    void SetParent(engine::Transform* parent);
    void SyncStatus(std::int32_t value);
    void UpdatePos(float deltaTime);
    void Follow(float deltaTime);
    void GetRandSurroundPos();

    // Figures, from values in 1/10000.
    float SpeedBase() const;
    float FullFuelValue() const;
    float FuelCostSpeed() const;

    // Shows the effect of an active skill (the "affected" one when isAffected).
    tasks::Task<> AddSkillEffect(std::int32_t skillId, std::int32_t skillLevel, bool isAffected);
    void RemoveSkillEffect(std::int32_t skillId);
    void ClearAllSkill();
    void SetShipSpeedUpTrailEffect();
    // The player changed ring skin: the ring row is taken and its effect shown again.
    void ChangeGalaxyRing(std::int32_t ringId);
    // At most once per second: sprites take the hide-trace alpha when the fleet's hiding changes.
    void UpdateShipHideTrace(bool isSelfShip);

    void AddSoundGirlBuff(std::int32_t buffType, std::int32_t addValue);
    std::int32_t GetExtraSGirlBuffValue(std::int32_t buffType) const;
    bool CheckExtraSGirlBuffExist(std::int32_t buffType) const;
    void ClearAllSoundGirl();

    engine::Vector2 LayoutPos() const;
    void SetLayoutPos(engine::Vector2 value);

    engine::GameObject* gameObject() const { return m_gameObject.get(); }
    engine::GameObject* model() const { return m_model.get(); }
    engine::GameObject* circle() const { return m_circle.get(); }
    engine::GameObject* fightTip() const { return m_fightTip.get(); }
    engine::GameObject* trailEffect() const { return m_trailEffect.get(); }
    engine::GameObject* speedupTrailEffect() const { return m_speedupTrailEffect.get(); }
    GalaxyRingEffect* ringEffect() const { return m_ringEffect.get(); }
    const std::vector<GalaxySubShip*>& SubShips() const { return subShips; }
    engine::GameObject* SkillEffect(std::int32_t skillId) const;
    bool IsTraceHiding() const { return isTraceHiding; }

    CSV::CSVAirShipConfig::Ptr Conf;
    CSV::CSVShipSkinConfig::Ptr SkinConf;
    CSV::CSVNPCConfig::Ptr NpcConf;
    std::int64_t UID = 0;
    std::int64_t SrlId = 0;
    std::int64_t UnionUnique = 0;
    std::shared_ptr<pb::ProtoFighterInfo> Data;
    std::shared_ptr<pb::ProtoNPCInfo> NPCData;
    std::int32_t status = 0;
    // (width, height) in layout cells.
    std::int32_t SizeW = 0;
    std::int32_t SizeH = 0;
    GalaxyShip* Main = nullptr;
    GalaxyFleet* Fleet = nullptr;
    float TotalCircleSize = 0.0f;
    CSV::CSVStarRingSkinConfig::Ptr m_ring_cfg;
    std::int32_t MoveType = Stopped;
    engine::Vector2 SyncTargetPos;
    engine::Vector2 SyncTargetDir;
    engine::Vector2 SyncStartDir;
    float galaxySize = 1.0f;
    bool IsSelf = false;
    engine::Color circleColor{0.824f, 0.824f, 0.824f, 1.0f};

protected:
    // The root named `name` with its effect point, scaled by the row's fGalaxySize.
    void CreateRoot(const std::string& name);
    // The ship's own alpha for a hidden or visible trace.
    void SetHidingAlpha(engine::GameObject* target, bool isSelfShip);

    engine::Vector2 pos;
    engine::Vector2 dir;
    engine::Vector2 layoutPos;

private:
    void LoadSoundGirlBuff(const pb::ProtoFighterInfo& info);
    void StartModel(bool withFightTip);
    // The circle (main ships), the sub-ships and the trail.
    void StartParts();
    tasks::Task<> LoadModel(std::int32_t assetId, bool withFightTip);
    tasks::Task<> LoadCircle();
    tasks::Task<> LoadFightTip();
    tasks::Task<> LoadTrail();
    tasks::Task<> CreatGalaxyRing(CSV::CSVStarRingSkinConfig::Ptr cfg);
    void InitSubShips();
    void ClearRing();
    // The circle colour written as "#" and a hex text; an empty or bad text keeps it.
    void SetCircleColor(const std::optional<std::string>& hex);
    // Places a loaded part under the effect point at `scale`, or drops it when the ship
    // was cleared or lost its root meanwhile.
    bool Adopt(engine::Ref<engine::GameObject>& loaded, std::uint32_t generation, float scale);
    void ShowFightTip();

    engine::Ref<engine::GameObject> m_gameObject;
    engine::Ref<engine::GameObject> m_effectPoint;
    engine::Ref<engine::GameObject> m_model;
    engine::Ref<engine::GameObject> m_circle;
    engine::Ref<engine::GameObject> m_fightTip;
    engine::Ref<engine::GameObject> m_trailEffect;
    engine::Ref<engine::GameObject> m_speedupTrailEffect;
    engine::Ref<GalaxyRingEffect> m_ringEffect;
    std::vector<GalaxySubShip*> subShips;
    Dictionary<std::int32_t, engine::Ref<engine::GameObject>> skillEffectDict;
    Dictionary<std::int32_t, std::int32_t> sGirlBuffValueDict;
    bool isTraceHiding = false;
    float updateHideTraceTime = -1.0f;
    engine::Vector2 randSurroundPos;
    engine::Vector2 tgtRandSurroundPos;
    engine::Vector2 tgtDir;
    float lastSurroundTime = 0.0f;
    float lastSurroundInterval = 0.0f;
    float lastAngle = 0.0f;
    // Raised by Clear, so a load started before it cannot deliver into the reused ship.
    std::uint32_t m_LoadGeneration = 0;
};

}  // namespace game
