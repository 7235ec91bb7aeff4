#pragma once

// A preview cannon: one per turret an equipment occupies. It stands at its turret's spot
// on its ship facing the turret's initial angle for its whole life, holds the skill of its
// equipment (changed by the equipment's cards) and casts it only when Lua shows that
// equipment. No targets, turning, hits or damage.
//
// Pooled; registered in the preview's registry. It owns its skill component. Its serial
// becomes 0 when it goes back to its pool, so the bullets that remember it see it gone.

#include <cstdint>
#include <tuple>
#include <vector>

#include "battle/core/CardInfo.h"
#include "preview/XInertFighter.h"
#include "battle/weapons/PooledList.h"
#include "config/tables/CSVSkillModConfig.h"
#include "config/tables/CSVTurretConfig.h"
#include "preview/XCannonInitData.h"
#include "preview/XSkillComponent.h"

namespace game::NerroBattle {

class XCannonLogic final : public XInertFighter {
public:
    // IFighter
    engine::Vector2 Pos() const override { return m_Pos; }
    engine::Vector2 Dir() const override { return m_Dir; }
    engine::Vector2 CannonDir() const override { return m_Dir; }
    uint32_t Srl() const override { return m_Srl; }
    ShapeBase* Shape() const override { return nullptr; }
    bool IsExist() const override { return m_IsExist; }
    int32_t ConfigID() const override { return m_ConfigID; }
    int32_t SkinModeID() const override { return 0; }
    EFighterType FighterType() const override { return EFighterType::Cannon; }
    EFactionType FactionType() const override { return m_FactionType; }
    // Its position plus its direction times the barrel length.
    engine::Vector2 GetBarrelPos() const override;
    void Update(int32_t deltaTime) override;
    void Clear() override;

    void Init(const XCannonInitData& initData, uint32_t shipSrl, EFactionType factionType, engine::Vector2 shipPos,
              engine::Vector2 shipDir, uint32_t srl);
    void InitPosAndDir(engine::Vector2 shipPos, engine::Vector2 shipDir);
    void InitCards(const std::vector<CardInfo>& cards);
    void ModifyCannonSkillAttr(const CSV::CSVSkillModConfig& row);

    void SetIsExist(bool value) { m_IsExist = value; }
    int32_t EquipId() const { return m_CannonInitData.EquipID; }
    XSkillComponent* GetXSkillCmp() const { return m_SkillCmp.get(); }
    uint32_t AirShipSrl() const { return m_AirShipSrl; }
    const XCannonInitData& CannonInitData() const { return m_CannonInitData; }
    const std::vector<CardInfo>& CardList() const { return m_CardList; }
    float BarrelLength() const { return m_BarrlLength; }

private:
    CSV::CSVTurretConfig::Ptr m_Config;
    engine::Vector2 m_Pos{0.0f, 0.0f};
    engine::Vector2 m_Dir{0.0f, 0.0f};
    engine::Vector2 m_InitDir{0.0f, 0.0f};
    uint32_t m_AirShipSrl = 0;
    float m_BarrlLength = 0;
    uint32_t m_Srl = 0;
    int32_t m_ConfigID = 0;
    EFactionType m_FactionType = EFactionType::None;
    bool m_IsExist = false;
    XCannonInitData m_CannonInitData;
    Pooled<XSkillComponent> m_SkillCmp;
    std::vector<CardInfo> m_CardList;
    // (card id, use count, sort value)
    std::vector<std::tuple<int32_t, int32_t, int32_t>> m_ModifyCards;
};

}  // namespace game::NerroBattle
