#pragma once

// The mode of a freedom battle (free chapters, galaxy freedom fights, multiplayer rooms),
// of its galaxy fast fight and of that fight's replay: a result controller of the mode's
// kind, stepped once per logic step, the friendly reinforcements (none in the fast fights
// and replays: their aid controller stays empty) and the card controllers. The aid-ship
// list of the battle screens finds the reinforcements through IFriendAidSource.

#include <memory>

#include "battle/core/BattleData.h"
#include "battle/core/IFriendAidCtrl.h"
#include "battle/units/FreedomBattleResultCtrl.h"
#include "battle/units/FriendAidCtrl.h"
#include "battle/units/ModeCtrlBase.h"

namespace game {

class FreedomBattleModeCtrl : public ModeCtrlBase, public IFriendAidSource {
public:
    FreedomBattleModeCtrl() : FreedomBattleModeCtrl(true) {}

    void Init(BattleData& battleData);
    void Update(int32_t deltaTime) override;
    void Dispose() override;
    bool ResultReported() const override;
    // Null once disposed.
    FriendAidCtrl* GetFriendAidCtrl() const { return m_FriendAidCtrl.get(); }
    IFriendAidCtrl* FriendAid() const override;
    FreedomBattleResultCtrl* GetResultCtrl() const { return m_BattleResultCtrl.get(); }

protected:
    // Whether the mode calls friendly reinforcements at all.
    explicit FreedomBattleModeCtrl(bool hasFriendAid)
        : m_FriendAidCtrl(std::make_unique<FriendAidCtrl>()), m_HasFriendAid(hasFriendAid) {}
    virtual std::shared_ptr<FreedomBattleResultCtrl> NewResultCtrl();

private:
    // Shared, so a step that ends the battle cannot free the controller under its own call.
    std::shared_ptr<FreedomBattleResultCtrl> m_BattleResultCtrl;
    std::unique_ptr<FriendAidCtrl> m_FriendAidCtrl;
    bool m_HasFriendAid;
};

class FastFightFreedomModelCtrl final : public FreedomBattleModeCtrl {
public:
    FastFightFreedomModelCtrl() : FreedomBattleModeCtrl(false) {}

protected:
    std::shared_ptr<FreedomBattleResultCtrl> NewResultCtrl() override;
};

class ReplayFreeModelCtrl final : public FreedomBattleModeCtrl {
public:
    ReplayFreeModelCtrl() : FreedomBattleModeCtrl(false) {}

protected:
    std::shared_ptr<FreedomBattleResultCtrl> NewResultCtrl() override;
};

}  // namespace game
