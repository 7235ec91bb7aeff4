#pragma once

// The battle tutorial: a scripted chapter (the global number "TutorialLevelId") whose
// steps, rows of CSVBattleGuideConfig, pause the battle for a dialogue, a card or plane
// pick, call a reinforcement or wake the ships. A step triggers at once, when the
// chapter's progress reaches its value, or when the step before it completes; each step
// reports itself to the logic server. The Lua scripts start it; the result notices end
// it. Main thread.

#include <cstdint>
#include <memory>
#include <string>

#include "battle/core/EBattleGuideTriggerType.h"
#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"
#include "core/util/Dictionary.h"

namespace game {

class IBattleGuideActions;
class LogicServerProxy;

namespace CSV {
class CSVBattleGuideConfig;
}

class BattleGuideMgr : public TSingleton<BattleGuideMgr>, public IClear {
public:
    enum class EMoniterEventType : int32_t { None = 0, LevelProgress = 1 };

    BattleGuideMgr();

    // The prefix of the selection pop-up's keys: the signed-in player's id of the first use.
    static const std::string& BattleGuideCachePrefix() { return s_BattleGuideCachePrefix; }

    // Turns the guide on, asks the logic server for the tutorial chapter and starts the steps.
    void PrepareGuideBattle();
    // Loads the first step and listens to the chapter progress and the plane picks.
    void StartGuide();
    void Clear() override;

    bool IsCanSelectedMecha() const;
    // The pop-ups' memory of this process; empty text for a key never set.
    std::string GetPrefsByKey(const std::string& key) const;
    void SetPrefsData(const std::string& key, const std::string& value);

    // Completes the current step: the battle resumes and the next step loads.
    void CurrentGuideComplete();
    void LevelProgressChanged(float curLenght, float maxLength);
    void BattleGuideEnableMecha(int32_t mechaId);

    bool IsBattleGuide = false;

    const CSV::CSVBattleGuideConfig* CurGuideConfig() const { return m_CurGuideConfig.get(); }
    int32_t TriggeredGuideId() const { return m_TriggeredGuideId; }

    // The layers above the battle core; not owned, null uninstalls.
    void SetActions(IBattleGuideActions* actions) { m_Actions = actions; }
    IBattleGuideActions* Actions() const { return m_Actions; }
    // Where the requests go; null (the default) is the network's current logic-server proxy.
    void SetLogicServerProxy(LogicServerProxy* proxy) { m_LogicServerProxy = proxy; }

private:
    void RefreshGuideData(int32_t curGuidId, bool isStart);
    void TriggerGuide();
    void StartCardSelect();
    void StartPlaneSelect();
    void StartDialogue();
    void CallFriendAid();
    void WakeShips();
    void RegisterHandlers();
    void UnRegisterHandlers();
    LogicServerProxy* Proxy() const;

    static inline std::string s_BattleGuideCachePrefix;

    std::shared_ptr<CSV::CSVBattleGuideConfig> m_CurGuideConfig;
    Dictionary<std::string, std::string> PlayerPrefsDict;
    EBattleGuideTriggerType m_GuideTriggleType = EBattleGuideTriggerType::None;
    EMoniterEventType m_MoniterEventType = EMoniterEventType::None;
    int32_t m_MoniterLevelProgress = 0;
    int32_t m_TriggeredGuideId = 0;
    bool m_IsMechaFreeClick = false;
    bool m_HandlersRegistered = false;

    IBattleGuideActions* m_Actions = nullptr;
    LogicServerProxy* m_LogicServerProxy = nullptr;
};

}  // namespace game
