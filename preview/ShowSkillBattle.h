#pragma once

// The running skill preview: its description, its two registries and its own loop. The
// frame time, at the normal battle speed (never the player's chosen one), is cut into
// logic steps of 120 ms; what is left over waits for the next frame. A step runs the
// views first, then the fighters.
//
// Pooled; owned by BattleManager. It owns the description and both registries (views are
// released before fighters); the tower change list only refers to tower records that the
// description's ship records own.

#include <cstdint>
#include <vector>

#include "battle/weapons/PooledList.h"
#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"
#include "preview/ShowSkillBattleData.h"
#include "preview/XFighterEntityCenter.h"
#include "preview/XFighterLogicCenter.h"

namespace game::NerroBattle {

class ShowSkillBattle final : public IClear {
public:
    static constexpr int32_t FRAME_TIME = 120;
    // Where bullets that start at the target start, and where the movements aim.
    static constexpr engine::Vector2 kTargetPos{1000.0f, 1020.0f};
    static constexpr engine::Vector2 kHuoJianBezierTargetPos{1012.0f, 1020.0f};

    ShowSkillBattle() = default;
    ShowSkillBattle(const ShowSkillBattle&) = delete;
    ShowSkillBattle& operator=(const ShowSkillBattle&) = delete;

    void Init();
    // Takes the description; the previous one goes back to its pool. Rebuilds every ship.
    void SetBattleData(Pooled<ShowSkillBattleData> data);
    // Applies a description of the same ship and skin: removed equipment's cannons vanish
    // at the next step, new equipment's cannons appear at once, the rest stay.
    void ChangeShipEquip(ShowSkillBattleData& newData);
    void ShowEquipSkill(int32_t equipId);
    void UpdateBattleLogic(int32_t deltaTime);
    // The per-frame update: deltaTime is the engine's scaled frame time in seconds.
    void FrameUpdate(float deltaTime);
    void Clear() override;

    engine::Vector2 TargetPos() const { return kTargetPos; }
    engine::Vector2 HuoJianBezierTargetPos() const { return kHuoJianBezierTargetPos; }
    ShowSkillBattleData* BattleData() const { return m_BattleData.get(); }
    XFighterLogicCenter* FighterLogicCenter() const { return m_FighterLogicCenter.get(); }
    XFighterEntityCenter* FighterEntityCenter() const { return m_FighterEntityCenter.get(); }
    float TimeScale() const { return m_TimeScale; }
    int32_t CurFrameTime() const { return m_CurFrameTime; }
    bool FinishedInit() const { return m_FinishedInit; }
    const std::vector<TowerData*>& TowerUpRecycle() const { return m_TowerUpRecycle; }

private:
    // Gives back the change list's records that no ship record took.
    void ReleaseUnplacedTowers(const std::vector<TowerData*>& placed);

    Pooled<ShowSkillBattleData> m_BattleData;
    Pooled<XFighterLogicCenter> m_FighterLogicCenter;
    Pooled<XFighterEntityCenter> m_FighterEntityCenter;
    float m_TimeScale = 1;
    std::vector<TowerData*> m_TowerUpRecycle;
    bool m_FinishedInit = false;
    int32_t m_CurFrameTime = 0;
};

}  // namespace game::NerroBattle
