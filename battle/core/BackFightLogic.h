#pragma once

// The holder of a galaxy fight run later in the background, of the last fast fight (for
// its replay) and of a galaxy result that arrived while a background fight was pending.

#include <memory>

#include "battle/core/BattleData.h"
#include "protocol/messages/galaxy_challenge.pb.h"

namespace game {

class BackFightLogic {
public:
    void SetBackData(std::shared_ptr<BattleData> data) { m_backData = std::move(data); }
    void SetReplayData(std::shared_ptr<BattleData> data) { m_replayData = std::move(data); }
    void SetBackResultData(std::shared_ptr<pb::S2CNotifyGalaxyBattleResult> data) { m_resultData = std::move(data); }

    const std::shared_ptr<BattleData>& backData() const { return m_backData; }
    const std::shared_ptr<BattleData>& replayData() const { return m_replayData; }
    const std::shared_ptr<pb::S2CNotifyGalaxyBattleResult>& resultData() const { return m_resultData; }
    bool IsBackFight() const { return m_backData != nullptr; }

private:
    std::shared_ptr<BattleData> m_backData;
    std::shared_ptr<BattleData> m_replayData;
    std::shared_ptr<pb::S2CNotifyGalaxyBattleResult> m_resultData;
};

}  // namespace game
