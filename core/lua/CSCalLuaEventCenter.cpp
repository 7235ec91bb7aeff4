/*
 * Carries game events from C++ to the scripts. Scripts get the shared instance through the Lua
 * binding at the end and assign functions to its callback fields; a call to one of the methods
 * then goes through that method's patch hook and, for nearly all of them, on to the matching
 * callback through Fire. Nothing is queued or remembered: an event raised while its callback is
 * unset is gone, and a callback assigned later does not hear of it.
 */
#include "core/lua/CSCalLuaEventCenter.h"

#include "core/lua/LuaMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"

namespace game::Gameplay {
namespace {

using M = methods::CSCalLuaEventCenter;

// Tests the callback first, so a script may assign just the fields it cares about and the other
// events pass without effect. The arguments go on in the order given to Fire, which in some
// methods differs from the method's own parameter order. Nothing is caught here, so what a
// callback throws goes on to the caller.
template <class F, class... A>
void Fire(const F& callback, const A&... args) {
    if (callback) callback(args...);
}

}  // namespace

// The RegisterEvent hook receives the object while its constructor is still running, before a
// script can have assigned a callback to it.
CSCalLuaEventCenter::CSCalLuaEventCenter() { RegisterEvent(); }

// Neither this method nor UnRegisterEvent does anything beyond its hook; the callback fields are
// not connected or emptied here.
void CSCalLuaEventCenter::RegisterEvent() { HOTFIX_HOOK(M::RegisterEvent, void, this); }
void CSCalLuaEventCenter::UnRegisterEvent() { HOTFIX_HOOK(M::UnRegisterEvent, void, this); }

// Runs two hooks in turn, its own and then that of UnRegisterEvent. The callback fields keep their
// functions, so events raised afterwards still reach the scripts.
void CSCalLuaEventCenter::Clear() {
    HOTFIX_HOOK(M::Clear, void, this);
    UnRegisterEvent();
}

void CSCalLuaEventCenter::CallUpdateTotalShipEnergy() {
    HOTFIX_HOOK(M::CallUpdateTotalShipEnergy, void, this);
    Fire(updateTotalShipEnergy);
}

void CSCalLuaEventCenter::CallSetAirShipType() {
    HOTFIX_HOOK(M::CallSetAirShipType, void, this);
    Fire(setAirShipType);
}

// The panel type is passed on unread, an empty string included; its meaning is left to the
// callback.
void CSCalLuaEventCenter::CallOpenGalaxyMainPanel(const std::string& panelType) {
    HOTFIX_HOOK(M::CallOpenGalaxyMainPanel, void, this, panelType);
    Fire(openGalaxyMainPanel, panelType);
}

void CSCalLuaEventCenter::CallCloseGalaxyMainPanel() {
    HOTFIX_HOOK(M::CallCloseGalaxyMainPanel, void, this);
    Fire(closeGalaxyMainPanel);
}

void CSCalLuaEventCenter::CallHideGalaxyBattlePanel(std::int32_t itemID) {
    HOTFIX_HOOK(M::CallHideGalaxyBattlePanel, void, this, itemID);
    Fire(hideGalaxyBattlePanel, itemID);
}

// Ends at the hook: no callback field is fired, so the id goes no further than a patch. The method
// is still bound for scripts.
void CSCalLuaEventCenter::CallCloseGalaxyWorldChatMiniPanel(std::int32_t id) {
    HOTFIX_HOOK(M::CallCloseGalaxyWorldChatMiniPanel, void, this, id);
}

// The hook comes before the null check, so a patch can receive a null rect.
void CSCalLuaEventCenter::CallShowItemTips(std::int32_t itemID, engine::RectTransform* rect) {
    HOTFIX_HOOK(M::CallShowItemTips, void, this, itemID, rect);
    // Size and position both come from the rect, so without one the event is dropped rather than
    // sent with zeros.
    if (!rect) return;
    const engine::Rect area = rect->rect();
    const engine::Vector3 position = rect->position();
    // Flattens the two structs into plain numbers and leaves out z: item 7 with a rect of 120 by
    // 40 at position (300, 200, 5) arrives as 7, 120, 40, 300, 200.
    Fire(showItemTips, itemID, area.width, area.height, position.x, position.y);
}

// The field to assign is oreIsClear, which cannot be derived from the method name. It fires for
// false as well as for true.
void CSCalLuaEventCenter::CallIsClear(bool isClear) {
    HOTFIX_HOOK(M::CallIsClear, void, this, isClear);
    Fire(oreIsClear, isClear);
}

void CSCalLuaEventCenter::CallOrePos(float x, float y, std::int32_t id) {
    HOTFIX_HOOK(M::CallOrePos, void, this, x, y, id);
    Fire(orePos, x, y, id);
}

void CSCalLuaEventCenter::CallOpenGalaxyEventFinishPop(std::int32_t id) {
    HOTFIX_HOOK(M::CallOpenGalaxyEventFinishPop, void, this, id);
    Fire(openGalaxyEventFinishPop, id);
}

void CSCalLuaEventCenter::CallOpenGalaxyPop(std::int32_t id) {
    HOTFIX_HOOK(M::CallOpenGalaxyPop, void, this, id);
    Fire(openGalaxyPop, id);
}

void CSCalLuaEventCenter::CallOpenGalaxyEvent(std::int32_t id, bool isGo) {
    HOTFIX_HOOK(M::CallOpenGalaxyEvent, void, this, id, isGo);
    Fire(openGalaxyEvent, id, isGo);
}

void CSCalLuaEventCenter::CallCurImg(std::int32_t id) {
    HOTFIX_HOOK(M::CallCurImg, void, this, id);
    Fire(curImg, id);
}

void CSCalLuaEventCenter::CallStartMove(std::int32_t id) {
    HOTFIX_HOOK(M::CallStartMove, void, this, id);
    Fire(startMove, id);
}

// This method and the next two feed three separate fields, so a script that sets only sendDefend
// does not hear of the other two. Note that CallSendDefendTwo fires sendTwoDefend, with the words
// swapped.
void CSCalLuaEventCenter::CallSendRefreshDefend(std::int32_t id) {
    HOTFIX_HOOK(M::CallSendRefreshDefend, void, this, id);
    Fire(sendRefreshDefend, id);
}

void CSCalLuaEventCenter::CallSendDefendTwo(std::int32_t id) {
    HOTFIX_HOOK(M::CallSendDefendTwo, void, this, id);
    Fire(sendTwoDefend, id);
}

void CSCalLuaEventCenter::CallSendDefend(std::int32_t id) {
    HOTFIX_HOOK(M::CallSendDefend, void, this, id);
    Fire(sendDefend, id);
}

// The callback gets the arguments in the opposite order to the hook: for
// CallOpenPlayerBattleUI(true, 7) a patch sees true, 7 and the script function sees 7, true. Keep
// both orders when changing this, as patches and scripts each rely on their own.
void CSCalLuaEventCenter::CallOpenPlayerBattleUI(bool isOpen, std::int64_t id) {
    HOTFIX_HOOK(M::CallOpenPlayerBattleUI, void, this, isOpen, id);
    Fire(openPlayerBattleUI, id, isOpen);
}

// Swaps its arguments like CallOpenPlayerBattleUI, but the id is 32 bits wide here, so ids above
// 2147483647 do not fit.
void CSCalLuaEventCenter::CallOpenGalaxyBattleUI(bool isOpen, std::int32_t id) {
    HOTFIX_HOOK(M::CallOpenGalaxyBattleUI, void, this, isOpen, id);
    Fire(openGalaxyBattleUI, id, isOpen);
}

void CSCalLuaEventCenter::CallOpenPortDetailPop(std::int32_t id) {
    HOTFIX_HOOK(M::CallOpenPortDetailPop, void, this, id);
    Fire(openPortDetailPop, id);
}

void CSCalLuaEventCenter::CallOpenMainLevelUI(std::int32_t id) {
    HOTFIX_HOOK(M::CallOpenMainLevelUI, void, this, id);
    Fire(openMainLevelUI, id);
}

// The id stays 64 bits wide up to the callback; cut to 32 bits, 4294967301 would arrive as 5.
void CSCalLuaEventCenter::CallOnClickUp(std::int64_t id) {
    HOTFIX_HOOK(M::CallOnClickUp, void, this, id);
    Fire(onClickUp, id);
}

// The action is only handed on, neither run nor tested for being empty, so whether and when it
// runs is up to the callback. With onPlayPlot unset it is dropped without having run.
void CSCalLuaEventCenter::CallOnPlayPlot(std::function<void()> action) {
    HOTFIX_HOOK(M::CallOnPlayPlot, void, this, action);
    Fire(onPlayPlot, action);
}

// The flag moves to the end for the callback: CallOnPrizeDraw(2, true, 5) reaches a patch as 2,
// true, 5 and the script function as 2, 5, true.
void CSCalLuaEventCenter::CallOnPrizeDraw(std::int32_t index, bool isFinish, std::int32_t prizeDrawIndex) {
    HOTFIX_HOOK(M::CallOnPrizeDraw, void, this, index, isFinish, prizeDrawIndex);
    Fire(prizeDrawAction, index, prizeDrawIndex, isFinish);
}

// Reordered like CallOnPrizeDraw, with the time last: CallDraw(2, true, 5, 0.5) fires drawAction
// with 2, 5, true, 0.5.
void CSCalLuaEventCenter::CallDraw(std::int32_t index, bool isFinish, std::int32_t drawIndex, float time) {
    HOTFIX_HOOK(M::CallDraw, void, this, index, isFinish, drawIndex, time);
    Fire(drawAction, index, drawIndex, isFinish, time);
}

void CSCalLuaEventCenter::CallOnMonsterDrop(float x, float y, std::int32_t num) {
    HOTFIX_HOOK(M::CallOnMonsterDrop, void, this, x, y, num);
    Fire(monsterDropAction, x, y, num);
}

// The value is neither clamped nor compared with the previous one, so repeated equal values fire
// again.
void CSCalLuaEventCenter::CallOnLevelPercentageChanged(float levelPercentage) {
    HOTFIX_HOOK(M::CallOnLevelPercentageChanged, void, this, levelPercentage);
    Fire(act_OnLevelPercentageChanged, levelPercentage);
}

// One callback serves both showing and hiding: bShow is an argument, not a condition, and false
// fires too. CallShowOverlappingObject does the same.
void CSCalLuaEventCenter::CallOpenGalaxyPlanetPopup(std::int32_t t, bool bShow) {
    HOTFIX_HOOK(M::CallOpenGalaxyPlanetPopup, void, this, t, bShow);
    Fire(openGalaxyPlanetPopup, t, bShow);
}

void CSCalLuaEventCenter::CallShowOverlappingObject(std::int32_t type, bool bShow) {
    HOTFIX_HOOK(M::CallShowOverlappingObject, void, this, type, bShow);
    Fire(showOverlappingObject, type, bShow);
}

// This method and the five after it carry no data. The callback learns only that the event took
// place and has to get any content by other means.
void CSCalLuaEventCenter::CallReceivePlanetInfo() {
    HOTFIX_HOOK(M::CallReceivePlanetInfo, void, this);
    Fire(receivePlanetInfo);
}

void CSCalLuaEventCenter::CallReceivePlanetHistory() {
    HOTFIX_HOOK(M::CallReceivePlanetHistory, void, this);
    Fire(receivePlanetHistory);
}

void CSCalLuaEventCenter::CallReceivePlanetItemLevelUp() {
    HOTFIX_HOOK(M::CallReceivePlanetItemLevelUp, void, this);
    Fire(receivePlanetItemLevelUp);
}

void CSCalLuaEventCenter::CallReceiveBuyPlanetItem() {
    HOTFIX_HOOK(M::CallReceiveBuyPlanetItem, void, this);
    Fire(receiveBuyPlanetItem);
}

void CSCalLuaEventCenter::CallReceivePlanetChallengeResult() {
    HOTFIX_HOOK(M::CallReceivePlanetChallengeResult, void, this);
    Fire(receivePlanetChallengeResult);
}

void CSCalLuaEventCenter::CallReceiveRecycle() {
    HOTFIX_HOOK(M::CallReceiveRecycle, void, this);
    Fire(receiveRecycle);
}

// A false bRefresh still fires receiveRefreshOre; the callback must look at the flag itself. The
// same holds for CallResetOreNotice.
void CSCalLuaEventCenter::CallRefreshOre(bool bRefresh) {
    HOTFIX_HOOK(M::CallRefreshOre, void, this, bRefresh);
    Fire(receiveRefreshOre, bRefresh);
}

// This field starts with a capital letter, unlike the others here, and Lua names are
// case-sensitive.
void CSCalLuaEventCenter::CallRefreshMineDayData() {
    HOTFIX_HOOK(M::CallRefreshMineDayData, void, this);
    Fire(RefreshMineDayData);
}

void CSCalLuaEventCenter::CallRingTaskExplor(bool explor) {
    HOTFIX_HOOK(M::CallRingTaskExplor, void, this, explor);
    Fire(ringTaskExplor, explor);
}

void CSCalLuaEventCenter::CallResetOreNotice(bool bRefresh) {
    HOTFIX_HOOK(M::CallResetOreNotice, void, this, bRefresh);
    Fire(receiveResetOreNotice, bRefresh);
}

// Fires refreshBuyShop, so look for that name, not for the bag, when tracing the event into a
// script.
void CSCalLuaEventCenter::CallRefreshBagShow() {
    HOTFIX_HOOK(M::CallRefreshBagShow, void, this);
    Fire(refreshBuyShop);
}

void CSCalLuaEventCenter::CallShowUniverseResource(std::int32_t universeIndex) {
    HOTFIX_HOOK(M::CallShowUniverseResource, void, this, universeIndex);
    Fire(receiveUniverseResource, universeIndex);
}

void CSCalLuaEventCenter::CallOpenMultiPlayerBattleUI(bool bwin) {
    HOTFIX_HOOK(M::CallOpenMultiPlayerBattleUI, void, this, bwin);
    Fire(openMultiPlayerBattleUI, bwin);
}

// The capitals differ between the method (Pvp) and the field (PVP); a script has to match each
// exactly.
void CSCalLuaEventCenter::CallOpenReplayPvpResult() {
    HOTFIX_HOOK(M::CallOpenReplayPvpResult, void, this);
    Fire(openReplayPVPResult);
}

// The spelling is part of the script interface, since the method is bound under this name and the
// field under its own. Renaming either breaks the scripts that use it.
void CSCalLuaEventCenter::CallRefeshSunInfo() {
    HOTFIX_HOOK(M::CallRefeshSunInfo, void, this);
    Fire(refeshSunInfo);
}

void CSCalLuaEventCenter::CallEndSunInfo() {
    HOTFIX_HOOK(M::CallEndSunInfo, void, this);
    Fire(endSunInfo);
}

// Both the patch and the callback get the enum as its number, so renumbering ESkillBuffType
// changes what existing scripts receive.
void CSCalLuaEventCenter::CloseGalaxyActiveSkill(ESkillBuffType buffType) {
    HOTFIX_HOOK(M::CloseGalaxyActiveSkill, void, this, static_cast<std::int32_t>(buffType));
    Fire(closeGalaxyActiveSkill, static_cast<std::int32_t>(buffType));
}

void CSCalLuaEventCenter::OpenGalaxyTaskPanel(std::int64_t functionId) {
    HOTFIX_HOOK(M::OpenGalaxyTaskPanel, void, this, functionId);
    Fire(openGalaxyTaskPanel, functionId);
}

void CSCalLuaEventCenter::OpenCancelFollowTip(const std::string& name) {
    HOTFIX_HOOK(M::OpenCancelFollowTip, void, this, name);
    Fire(cancelFollowTip, name);
}

void CSCalLuaEventCenter::ClickScreenOffHandle() {
    HOTFIX_HOOK(M::ClickScreenOffHandle, void, this);
    Fire(clickScreenOffHandle);
}

}  // namespace game::Gameplay

// Binds both the callback fields and the methods, so a script can raise an event as well as listen
// to it. RegisterEvent and UnRegisterEvent are not bound; a script reaches the latter through
// Clear.
LUA_BINDING(CSCalLuaEventCenter) {
    using game::Gameplay::CSCalLuaEventCenter;
    using C = CSCalLuaEventCenter;
    // Kept in a named variable because the macro below expands to separate statements that each
    // need it.
    lua::Class<C> center(state, "Gameplay.CSCalLuaEventCenter");
    // Hands out the address of the shared object, so a callback assigned by a script is the one
    // that C++ callers of Instance() fire.
    center.StaticProperty("Instance", [] { return &C::Instance(); });
// Turns the field name into its script name, so updateTotalShipEnergy is bound as
// "updateTotalShipEnergy"; the signature is not used here.
#define GAME_LUA_CALLBACK_BIND(name, signature) center.Field(#name, &C::name);
    // A callback added to the list is bound by this expansion, while a new method has to be added
    // by hand to the chain that follows. In that chain, CloseGalaxyActiveSkill goes through a
    // lambda so that scripts can pass a plain number for the enum.
    GAME_LUA_CALLBACKS(GAME_LUA_CALLBACK_BIND)
#undef GAME_LUA_CALLBACK_BIND
    center.Method<&C::CallUpdateTotalShipEnergy>("CallUpdateTotalShipEnergy")
        .Method<&C::CallSetAirShipType>("CallSetAirShipType")
        .Method<&C::CallOpenGalaxyMainPanel>("CallOpenGalaxyMainPanel")
        .Method<&C::CallCloseGalaxyMainPanel>("CallCloseGalaxyMainPanel")
        .Method<&C::CallHideGalaxyBattlePanel>("CallHideGalaxyBattlePanel")
        .Method<&C::CallCloseGalaxyWorldChatMiniPanel>("CallCloseGalaxyWorldChatMiniPanel")
        .Method<&C::CallShowItemTips>("CallShowItemTips")
        .Method<&C::CallIsClear>("CallIsClear")
        .Method<&C::CallOrePos>("CallOrePos")
        .Method<&C::CallOpenGalaxyEventFinishPop>("CallOpenGalaxyEventFinishPop")
        .Method<&C::CallOpenGalaxyPop>("CallOpenGalaxyPop")
        .Method<&C::CallOpenGalaxyEvent>("CallOpenGalaxyEvent")
        .Method<&C::CallCurImg>("CallCurImg")
        .Method<&C::CallStartMove>("CallStartMove")
        .Method<&C::CallSendRefreshDefend>("CallSendRefreshDefend")
        .Method<&C::CallSendDefendTwo>("CallSendDefendTwo")
        .Method<&C::CallSendDefend>("CallSendDefend")
        .Method<&C::CallOpenPlayerBattleUI>("CallOpenPlayerBattleUI")
        .Method<&C::CallOpenGalaxyBattleUI>("CallOpenGalaxyBattleUI")
        .Method<&C::CallOpenPortDetailPop>("CallOpenPortDetailPop")
        .Method<&C::CallOpenMainLevelUI>("CallOpenMainLevelUI")
        .Method<&C::CallOnClickUp>("CallOnClickUp")
        .Method<&C::CallOnPlayPlot>("CallOnPlayPlot")
        .Method<&C::CallOnPrizeDraw>("CallOnPrizeDraw")
        .Method<&C::CallDraw>("CallDraw")
        .Method<&C::CallOnMonsterDrop>("CallOnMonsterDrop")
        .Method<&C::CallOnLevelPercentageChanged>("CallOnLevelPercentageChanged")
        .Method<&C::CallOpenGalaxyPlanetPopup>("CallOpenGalaxyPlanetPopup")
        .Method<&C::CallShowOverlappingObject>("CallShowOverlappingObject")
        .Method<&C::CallReceivePlanetInfo>("CallReceivePlanetInfo")
        .Method<&C::CallReceivePlanetHistory>("CallReceivePlanetHistory")
        .Method<&C::CallReceivePlanetItemLevelUp>("CallReceivePlanetItemLevelUp")
        .Method<&C::CallReceiveBuyPlanetItem>("CallReceiveBuyPlanetItem")
        .Method<&C::CallReceivePlanetChallengeResult>("CallReceivePlanetChallengeResult")
        .Method<&C::CallReceiveRecycle>("CallReceiveRecycle")
        .Method<&C::CallRefreshOre>("CallRefreshOre")
        .Method<&C::CallRefreshMineDayData>("CallRefreshMineDayData")
        .Method<&C::CallRingTaskExplor>("CallRingTaskExplor")
        .Method<&C::CallResetOreNotice>("CallResetOreNotice")
        .Method<&C::CallRefreshBagShow>("CallRefreshBagShow")
        .Method<&C::CallShowUniverseResource>("CallShowUniverseResource")
        .Method<&C::CallOpenMultiPlayerBattleUI>("CallOpenMultiPlayerBattleUI")
        .Method<&C::CallOpenReplayPvpResult>("CallOpenReplayPvpResult")
        .Method<&C::CallRefeshSunInfo>("CallRefeshSunInfo")
        .Method<&C::CallEndSunInfo>("CallEndSunInfo")
        .Method<([](C& c, std::int32_t type) { c.CloseGalaxyActiveSkill(static_cast<game::ESkillBuffType>(type)); })>(
            "CloseGalaxyActiveSkill")
        .Method<&C::OpenGalaxyTaskPanel>("OpenGalaxyTaskPanel")
        .Method<&C::OpenCancelFollowTip>("OpenCancelFollowTip")
        .Method<&C::ClickScreenOffHandle>("ClickScreenOffHandle")
        .Method<&C::Clear>("Clear");
}
