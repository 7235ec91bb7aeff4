/*
 * Runs the tutorial as a chain of config rows with one current step. RefreshGuideData loads a row,
 * reports it to the server and notes what the step waits for; TriggerGuide carries the step out
 * according to its trigger type; CurrentGuideComplete resumes the battle and moves to the next
 * row. Some steps complete inside TriggerGuide itself, so these methods can nest, while others
 * pause the battle until a pop-up callback, a game event or a script completes them. A null
 * current row means that no step is active.
 */
#include "battle/core/BattleGuideMgr.h"

#include <fmt/format.h>

#include <charconv>
#include <optional>
#include <string_view>
#include <vector>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/BattleData.h"
#include "battle/core/IBattleGuideActions.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVBattleGuideConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "network/LogicServerProxy.h"
#include "network/NetworkManager.h"
#include "network/PlayerManager.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "protocol/messages/chapter.pb.h"
#include "protocol/messages/task.pb.h"

namespace game {
namespace {

using Method = methods::BattleGuideMgr;

// The whole text as an integer; 0 for empty text and, logged, for text that is not one.
int32_t ParseInt(std::string_view text) {
    int32_t value = 0;
    if (text.empty()) return 0;
    // from_chars stops at the first character that does not fit, so the comparison of end rejects
    // "12a", which would otherwise count as 12. A leading space or plus sign and a number beyond
    // int32_t give 0 too.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size()) {
        Log::err(fmt::format("battle guide: \"{0}\" is not an integer", text));
        return 0;
    }
    return value;
}

// The explicit string_view selects the overload above; a bare std::string could convert to either
// one.
int32_t ParseInt(const std::optional<std::string>& text) { return text ? ParseInt(std::string_view{*text}) : 0; }

}  // namespace

BattleGuideMgr::BattleGuideMgr() {
    // Filled only while empty, so a prefix that is already set keeps its player id. Player 7 gives
    // "7_BattleGuide_".
    if (s_BattleGuideCachePrefix.empty()) {
        s_BattleGuideCachePrefix = fmt::format("{0}_BattleGuide_", Player::PlayerManager::Instance().GetPlayerID());
    }
}

// The result may be null, so callers test it and skip the message; the guide goes on without a
// server.
LogicServerProxy* BattleGuideMgr::Proxy() const {
    return m_LogicServerProxy ? m_LogicServerProxy : NetworkManager::Instance().LogicServerProxy();
}

void BattleGuideMgr::PrepareGuideBattle() {
    HOTFIX_HOOK(Method::PrepareGuideBattle, void, this);
    IsBattleGuide = true;
    pb::C2SChallengeChapter request;
    request.SetChapterId(static_cast<int32_t>(CSV::CSVGlobalParam::GetNumberByKey("TutorialLevelId")));
    request.SetChallengeType(1);
    if (LogicServerProxy* proxy = Proxy()) proxy->C2SChallengeChapter(request);
    StartGuide();
}

void BattleGuideMgr::StartGuide() {
    HOTFIX_HOOK(Method::StartGuide, void, this);
    // Step 1 can be triggered, and even completed, inside this call, before the event handlers are
    // registered.
    RefreshGuideData(1, true);
    RegisterHandlers();
}

void BattleGuideMgr::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // Must be tested before the flag is reset below, since the flag decides whether the handlers
    // are taken off.
    if (IsBattleGuide) UnRegisterHandlers();
    PlayerPrefsDict.Clear();
    IsBattleGuide = false;
    // Without this, a new run whose waiting step has the id triggered last would be taken as
    // already triggered by LevelProgressChanged.
    m_TriggeredGuideId = 0;
}

bool BattleGuideMgr::IsCanSelectedMecha() const {
    HOTFIX_HOOK(Method::IsCanSelectedMecha, bool, const_cast<BattleGuideMgr*>(this));
    // Either the current step asks for a mecha, or an earlier one has unlocked free selection for
    // the steps after it.
    return m_GuideTriggleType == EBattleGuideTriggerType::MechaEnable || m_IsMechaFreeClick;
}

std::string BattleGuideMgr::GetPrefsByKey(const std::string& key) const {
    HOTFIX_HOOK(Method::GetPrefsByKey, std::string, const_cast<BattleGuideMgr*>(this), key);
    const std::string* value = PlayerPrefsDict.Find(key);
    // A missing key and a stored empty text look the same to the caller.
    return value ? *value : std::string{};
}

void BattleGuideMgr::SetPrefsData(const std::string& key, const std::string& value) {
    HOTFIX_HOOK(Method::SetPrefsData, void, this, key, value);
    PlayerPrefsDict[key] = value;
}

void BattleGuideMgr::RegisterHandlers() {
    GameEventCenter::Instance().RegisterEvent(GameEventID::LevelProgressChanged,
                                              ENGINE_DELEGATE(this, &BattleGuideMgr::LevelProgressChanged));
    GameEventCenter::Instance().RegisterEvent(GameEventID::BattleGuideEnableMecha,
                                              ENGINE_DELEGATE(this, &BattleGuideMgr::BattleGuideEnableMecha));
}

// Mirrors RegisterHandlers: an event added there has to be removed here with the same id and
// method.
void BattleGuideMgr::UnRegisterHandlers() {
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::LevelProgressChanged,
                                                ENGINE_DELEGATE(this, &BattleGuideMgr::LevelProgressChanged));
    GameEventCenter::Instance().UnRegisterEvent(GameEventID::BattleGuideEnableMecha,
                                                ENGINE_DELEGATE(this, &BattleGuideMgr::BattleGuideEnableMecha));
}

void BattleGuideMgr::RefreshGuideData(int32_t curGuidId, bool isStart) {
    HOTFIX_HOOK(Method::RefreshGuideData, void, this, curGuidId, isStart);
    // Assigned before the test, so an id without a row leaves the current row null. That is how
    // the chain ends, and the event handlers then ignore what they receive.
    m_CurGuideConfig = CSV::CSVBattleGuideConfig::Get(curGuidId);
    if (!m_CurGuideConfig) return;
    pb::C2SNotifyBattleGuide notice;
    notice.SetGuideId(curGuidId);
    // Sent when the step becomes current, which can be well before it is triggered.
    if (LogicServerProxy* proxy = Proxy()) proxy->C2SNotifyBattleGuide(notice);
    m_GuideTriggleType = static_cast<EBattleGuideTriggerType>(m_CurGuideConfig->iTriggerType);
    m_MoniterEventType = static_cast<EMoniterEventType>(m_CurGuideConfig->iMoniterEventType);
    if (m_MoniterEventType == EMoniterEventType::LevelProgress) {
        // From here the step waits for LevelProgressChanged to reach this value.
        m_MoniterLevelProgress = ParseInt(m_CurGuideConfig->sMoniterEventParam);
    } else if (m_MoniterEventType == EMoniterEventType::None && isStart) {
        // Only the start of the guide triggers here. CurrentGuideComplete passes false and
        // triggers a linked step itself, so triggering regardless of isStart would run that step
        // twice.
        TriggerGuide();
    }
}

void BattleGuideMgr::TriggerGuide() {
    HOTFIX_HOOK(Method::TriggerGuide, void, this);
    // Needs a current row, which every caller checks. The reference must not be used after the
    // switch: a step that completes at once replaces m_CurGuideConfig, which may free this row.
    const CSV::CSVBattleGuideConfig& row = *m_CurGuideConfig;
    if (row.iBgmId > 0 && m_Actions) m_Actions->PlayBGM(row.iBgmId);
    if (row.sCameraId && !row.sCameraId->empty() && m_Actions) {
        // The text is an animation id with an optional delay in milliseconds after '#': "12#500"
        // plays 12 with 0.5, and "12" plays it with 0.
        const std::string_view camera = *row.sCameraId;
        const size_t hash = camera.find('#');
        const int32_t delayMs = hash == std::string_view::npos ? 0 : ParseInt(camera.substr(hash + 1));
        m_Actions->PlayCameraAnimation(ParseInt(camera.substr(0, hash)), static_cast<float>(delayMs) / 1000.0f);
    }
    // Set before the switch because a step may complete there and trigger the next one; set
    // afterwards, it would overwrite the newer id with this one.
    m_TriggeredGuideId = row.iID;
    switch (m_GuideTriggleType) {
        case EBattleGuideTriggerType::OneCard:
        case EBattleGuideTriggerType::TwoCard: StartCardSelect(); break;
        case EBattleGuideTriggerType::MechaEnable: StartPlaneSelect(); break;
        case EBattleGuideTriggerType::Dialogue: StartDialogue(); break;
        case EBattleGuideTriggerType::TriggerOver: CurrentGuideComplete(); break;
        case EBattleGuideTriggerType::FriendAid: CallFriendAid(); break;
        case EBattleGuideTriggerType::SwitchAI: WakeShips(); break;
        case EBattleGuideTriggerType::None: break;
    }
}

void BattleGuideMgr::StartCardSelect() {
    AirShipBattleMgr::Instance().PauseBattle();
    if (!m_Actions) {
        Log::err(fmt::format("battle guide step {0}: no selection pop-up is installed", m_CurGuideConfig->iID));
        return;
    }
    // The callback completes whichever step is current when it runs, so the pop-up should call it
    // once, while its own step is still current.
    m_Actions->OpenSelectPop(m_GuideTriggleType, *m_CurGuideConfig, [this] { CurrentGuideComplete(); });
}

void BattleGuideMgr::StartPlaneSelect() {
    AirShipBattleMgr::Instance().PauseBattle();
    // No callback is passed: this step is completed by the BattleGuideEnableMecha event or by a
    // direct call to CurrentGuideComplete.
    if (m_Actions) m_Actions->PlayPlaneSelectHint();
}

void BattleGuideMgr::StartDialogue() {
    AirShipBattleMgr::Instance().PauseBattle();
    if (!m_Actions) {
        Log::err(fmt::format("battle guide step {0}: no dialogue pop-up is installed", m_CurGuideConfig->iID));
        return;
    }
    m_Actions->OpenDialoguePop(m_CurGuideConfig->iID, [this] { CurrentGuideComplete(); });
}

void BattleGuideMgr::CallFriendAid() {
    const int32_t shipId = ParseInt(m_CurGuideConfig->sTriggerParam);
    if (const AirShipInfoList* aidShips = AirShipBattleMgr::Instance().AidshipInfos(); aidShips && m_Actions) {
        for (const auto& ship : *aidShips) {
            // The loop does not stop at the first match, so every listed ship with this id is
            // called.
            if (ship->ShipID == shipId) m_Actions->CallFriendAid(*ship);
        }
    }
    // Completes even if no ship matched, so a wrong id in the row does not hold up the chain.
    CurrentGuideComplete();
}

void BattleGuideMgr::WakeShips() {
    if (m_Actions) m_Actions->WakeShips();
    CurrentGuideComplete();
}

void BattleGuideMgr::CurrentGuideComplete() {
    HOTFIX_HOOK(Method::CurrentGuideComplete, void, this);
    // Comes before the row test, so a paused battle runs on even when there is no step left. It is
    // also called for steps that never paused.
    AirShipBattleMgr::Instance().ResumeBattle();
    if (!m_CurGuideConfig) return;
    // The copy keeps the finished row alive while RefreshGuideData puts another one in
    // m_CurGuideConfig.
    const std::shared_ptr<CSV::CSVBattleGuideConfig> row = m_CurGuideConfig;
    if (m_GuideTriggleType == EBattleGuideTriggerType::MechaEnable && ParseInt(row->sTriggerParam) == 1) {
        m_IsMechaFreeClick = true;
    }
    // The link decides whether the next step waits. Row 4 with iNextID 0 loads row 5 and leaves it
    // to its monitored event; row 4 with iNextID 9 loads row 9 and triggers it at once, whatever
    // event that row names.
    if (row->iNextID <= 0) {
        RefreshGuideData(row->iID + 1, false);
        return;
    }
    RefreshGuideData(row->iNextID, false);
    if (m_CurGuideConfig) TriggerGuide();
}

void BattleGuideMgr::LevelProgressChanged(float curLenght, float maxLength) {
    HOTFIX_HOOK(Method::LevelProgressChanged, void, this, curLenght, maxLength);
    // Progress keeps being reported while a step is open, so the id test keeps the step from being
    // triggered again. With a threshold of 300, a length of 299.5 does nothing and 300 triggers.
    if (m_CurGuideConfig && m_CurGuideConfig->iID != m_TriggeredGuideId &&
        m_MoniterEventType == EMoniterEventType::LevelProgress &&
        curLenght >= static_cast<float>(m_MoniterLevelProgress)) {
        TriggerGuide();
    }
}

void BattleGuideMgr::BattleGuideEnableMecha(int32_t mechaId) {
    HOTFIX_HOOK(Method::BattleGuideEnableMecha, void, this, mechaId);
    // Ignored in steps of another type, so the event cannot complete a dialogue or card step.
    if (m_CurGuideConfig && m_GuideTriggleType == EBattleGuideTriggerType::MechaEnable) CurrentGuideComplete();
}

}  // namespace game

// The tutorial as the Lua scripts and the guide's screens use it.
LUA_BINDING(BattleGuideMgr) {
    using game::BattleGuideMgr;
    // IsBattleGuide is bound with a getter only, so scripts change it through PrepareGuideBattle
    // and Clear. CurrentGuideComplete is exposed so that a script can finish the current step.
    lua::Class<BattleGuideMgr>(state, "BattleGuideMgr")
        .StaticProperty("Instance", [] { return &BattleGuideMgr::Instance(); })
        .StaticProperty("BattleGuideCachePrefix", [] { return BattleGuideMgr::BattleGuideCachePrefix(); })
        .Property("IsBattleGuide", [](BattleGuideMgr& m) { return m.IsBattleGuide; })
        .Method<&BattleGuideMgr::PrepareGuideBattle>("PrepareGuideBattle")
        .Method<&BattleGuideMgr::StartGuide>("StartGuide")
        .Method<&BattleGuideMgr::Clear>("Clear")
        .Method<&BattleGuideMgr::IsCanSelectedMecha>("IsCanSelectedMecha")
        .Method<&BattleGuideMgr::GetPrefsByKey>("GetPrefsByKey")
        .Method<&BattleGuideMgr::SetPrefsData>("SetPrefsData")
        .Method<&BattleGuideMgr::CurrentGuideComplete>("CurrentGuideComplete");
}
