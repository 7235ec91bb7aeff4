#pragma once

// The ore panel of the galaxy control overlay: for the mine the own fleet is at, a
// repeating mining (or exploring) cycle on scaled time that sends one mining request per
// cycle while the mining licence has uses left. The uses left change only on the next
// RefreshShow, after the server's reply has updated the own record.

#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Image.h"
#include "platform/tasks/Task.h"
#include "protocol/messages/galaxy_fleet.pb.h"
#include "protocol/messages/galaxy_objects.pb.h"

namespace game {

class UIGalaxyOreView : public engine::Behaviour, public engine::ISerializedFields {
public:
    static constexpr std::int32_t kMiningLicence = 2;
    static constexpr std::int32_t kMiningType = 1;
    static constexpr std::int32_t kExploreEffectAsset = 50903;
    // The start button of the panel's template.
    static constexpr const char* kStartButton = "btn_startOre";

    // Also wires the start button to OnClickStartOre.
    void Init();
    void SetData(std::shared_ptr<pb::ProtoGalaxyMineInfo> info);
    // The mine of that serial among the player's ores (GalaxyPlayerManager.OreInfos); an
    // unknown serial is logged and changes nothing.
    void SetDataById(std::int64_t srlId);
    void RefreshShow();
    void OnClickStartOre();
    void OnClearData();

    void Update() override;
    void OnDestroy() override;
    void ReadFields(const engine::FieldReader& fields) override;

    engine::Ref<engine::Image> m_img_ore;
    engine::Ref<engine::Image> m_img_oreLineBg;
    engine::Ref<engine::Image> m_img_oreLine;
    engine::Ref<engine::Transform> m_img_explore;
    engine::Ref<engine::Transform> m_effectParent;
    engine::Ref<engine::GameObject> m_effectObj;
    std::int32_t m_residueNum = 10;
    float m_oreTime = 0.0f;
    float m_oreInitTime = 3.0f;
    std::int32_t m_type = kMiningType;
    std::shared_ptr<pb::ProtoGalaxyMineInfo> m_mineInfo;

private:
    // The mining licence's uses left by the own record; 0 without a row of its level.
    static std::int32_t ResidueNum(const pb::ProtoFighterInfo& own);
    void ShowEffect(bool shown);
    void LoadEffect();
    static tasks::Task<> LoadEffectAsync(engine::Ref<UIGalaxyOreView> view);

    bool m_effectLoading = false;
};

}  // namespace game
