#pragma once

// The skill preview's manager, which the Lua screens drive: it builds the preview from a
// description table, applies equipment changes, shows an equipment's skill, hands out the
// preview's render texture and ends the preview. At most one preview runs; it steps in the
// manager's frame update, apart from the battle. The global reset leaves it running.
//
// A singleton component on its own persistent scene object. It owns the camera centre
// (made when the manager is created) and the running preview; both go back to their pools
// when the manager's object is destroyed. A description that Lua got wrong (a missing key,
// a value of the wrong kind) is logged and changes nothing.

#include <cstdint>
#include <string_view>

#include "battle/weapons/PooledList.h"
#include "core/boot/IClear.h"
#include "core/boot/TSingletonComponent.h"
#include "platform/engine/RenderTexture.h"
#include "platform/lua/Lua.h"
#include "preview/ShowSkillBattle.h"
#include "preview/XBattleCameraCenter.h"

namespace game::NerroBattle {

class BattleManager final : public TSingletonComponent<BattleManager>, public IClear {
public:
    static constexpr std::string_view TypeName() { return "NerroBattle.BattleManager"; }

    // The running preview and its registries, or null; these never create the manager.
    static ShowSkillBattle* Running();
    static XFighterLogicCenter* RunningLogicCenter();
    static XFighterEntityCenter* RunningEntityCenter();

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    // The global reset: the preview survives it.
    void Clear() override;

    // A running preview takes the table as an equipment change.
    void CreateShowSkillBattle(const lua::Table& table);
    // Same serial, ship and skin: only the equipment changes; otherwise the preview is rebuilt.
    void ChangeShipEquip(const lua::Table& table);
    void ShowEquipSkill(int32_t equipId);
    engine::RenderTexture* GetShowSkillRenderTexture() const;
    void SetCameraSize(int32_t size);
    // false ends the preview and turns the camera off; true does nothing at all.
    void DeleteShowSkillBattle(bool isDestroy);

    XBattleCameraCenter* BattleCameraCenter() const { return m_BattleCameraCenter.get(); }
    ShowSkillBattle* GetShowSkillBattle() const { return m_ShowSkillBattle.get(); }

private:
    // The table as a description, or null (logged) when it cannot be read.
    static Pooled<ShowSkillBattleData> ReadDescription(const lua::Table& table);
    void ApplyEquipChange(Pooled<ShowSkillBattleData> data);

    static inline BattleManager* s_Current = nullptr;

    Pooled<XBattleCameraCenter> m_BattleCameraCenter;
    Pooled<ShowSkillBattle> m_ShowSkillBattle;
};

}  // namespace game::NerroBattle
