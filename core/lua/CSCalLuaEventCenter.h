/*
 * Holds callback fields that Lua scripts fill and methods through which compiled code fires them,
 * in one shared object. GAME_LUA_CALLBACKS is the single list of fields, and the class expands it
 * into public std::function members; the methods are written by hand. A field holds one callback,
 * so a second assignment replaces the first. Some methods differ from the listed field in name or
 * in argument order, so a new entry or a changed signature has to be matched by hand in the
 * method.
 */
#pragma once

#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"
#include "platform/engine/RectTransform.h"

#include <cstdint>
#include <functional>
#include <string>

namespace game {

// The galaxy skill-buff kinds; defined with the galaxy skills.
enum class ESkillBuffType : std::int32_t;

namespace Gameplay {

// The callbacks that the scripts assign and that compiled code fires, each
// with its argument list: (field, signature).
#define GAME_LUA_CALLBACKS(X)                                       \
    X(updateTotalShipEnergy, void())                                \
    X(setAirShipType, void())                                       \
    X(openGalaxyMainPanel, void(const std::string&))                \
    X(closeGalaxyMainPanel, void())                                 \
    X(hideGalaxyBattlePanel, void(std::int32_t))                    \
    X(closeGalaxyWorldChatMiniUI, void(std::int32_t))               \
    X(showItemTips, void(std::int32_t, float, float, float, float)) \
    X(oreIsClear, void(bool))                                       \
    X(orePos, void(float, float, std::int32_t))                     \
    X(openGalaxyEventFinishPop, void(std::int32_t))                 \
    X(openGalaxyPop, void(std::int32_t))                            \
    X(openGalaxyEvent, void(std::int32_t, bool))                    \
    X(curImg, void(std::int32_t))                                   \
    X(startMove, void(std::int32_t))                                \
    X(sendRefreshDefend, void(std::int32_t))                        \
    X(sendTwoDefend, void(std::int32_t))                            \
    X(sendDefend, void(std::int32_t))                               \
    X(openPlayerBattleUI, void(std::int64_t, bool))                 \
    X(openGalaxyBattleUI, void(std::int32_t, bool))                 \
    X(openPortDetailPop, void(std::int32_t))                        \
    X(openMainLevelUI, void(std::int32_t))                          \
    X(onClickUp, void(std::int64_t))                                \
    X(onPlayPlot, void(std::function<void()>))                      \
    X(prizeDrawAction, void(std::int32_t, std::int32_t, bool))      \
    X(drawAction, void(std::int32_t, std::int32_t, bool, float))    \
    X(monsterDropAction, void(float, float, std::int32_t))          \
    X(act_OnLevelPercentageChanged, void(float))                    \
    X(openGalaxyPlanetPopup, void(std::int32_t, bool))              \
    X(showOverlappingObject, void(std::int32_t, bool))              \
    X(receivePlanetInfo, void())                                    \
    X(receivePlanetHistory, void())                                 \
    X(receivePlanetItemLevelUp, void())                             \
    X(receiveBuyPlanetItem, void())                                 \
    X(receivePlanetChallengeResult, void())                         \
    X(receiveRecycle, void())                                       \
    X(receiveRefreshOre, void(bool))                                \
    X(RefreshMineDayData, void())                                   \
    X(ringTaskExplor, void(bool))                                   \
    X(receiveResetOreNotice, void(bool))                            \
    X(refreshBuyShop, void())                                       \
    X(receiveUniverseResource, void(std::int32_t))                  \
    X(openMultiPlayerBattleUI, void(bool))                          \
    X(openReplayPVPResult, void())                                  \
    X(refeshSunInfo, void())                                        \
    X(endSunInfo, void())                                           \
    X(closeGalaxyActiveSkill, void(std::int32_t))                   \
    X(openGalaxyTaskPanel, void(std::int64_t))                      \
    X(cancelFollowTip, void(const std::string&))                    \
    X(clickScreenOffHandle, void())                                 \
    X(openDamageTestResultPanel, void())

// The second channel from compiled code to the Lua screens: callback fields
// the scripts assign. A Call method of an unassigned field does nothing; an
// error inside the callback reaches the caller.
class CSCalLuaEventCenter : public TSingleton<CSCalLuaEventCenter>, public IClear {
public:
    using OnClickUp = std::function<void(std::int64_t)>;
    using OnPlayPlot = std::function<void(std::function<void()>)>;

    CSCalLuaEventCenter();

    void RegisterEvent();
    void UnRegisterEvent();
    // Runs UnRegisterEvent; every assigned callback stays.
    void Clear() override;

// Turns one list entry into one member: X(oreIsClear, void(bool)) becomes a std::function of
// signature void(bool) named oreIsClear. The semicolon belongs to the macro because the list has
// no separators. A signature with several arguments still arrives whole, since commas inside its
// parentheses do not split macro arguments.
#define GAME_LUA_CALLBACK_FIELD(name, signature) std::function<signature> name;
    // Each field starts empty, and calling an empty std::function throws std::bad_function_call,
    // so code that fires a field directly must test it first. The list macro itself stays defined,
    // so a file that includes this header can expand it again.
    GAME_LUA_CALLBACKS(GAME_LUA_CALLBACK_FIELD)
#undef GAME_LUA_CALLBACK_FIELD

    void CallUpdateTotalShipEnergy();
    void CallSetAirShipType();
    void CallOpenGalaxyMainPanel(const std::string& panelType);
    void CallCloseGalaxyMainPanel();
    void CallHideGalaxyBattlePanel(std::int32_t itemID);
    // Never fires closeGalaxyWorldChatMiniUI.
    void CallCloseGalaxyWorldChatMiniPanel(std::int32_t id);
    // (itemID, width, height, world x, world y) of the rect; nothing without a rect.
    void CallShowItemTips(std::int32_t itemID, engine::RectTransform* rect);
    void CallIsClear(bool isClear);
    void CallOrePos(float x, float y, std::int32_t id);
    void CallOpenGalaxyEventFinishPop(std::int32_t id);
    void CallOpenGalaxyPop(std::int32_t id);
    // Id first and flag second, the same order as the field, unlike CallOpenGalaxyBattleUI below.
    void CallOpenGalaxyEvent(std::int32_t id, bool isGo);
    void CallCurImg(std::int32_t id);
    void CallStartMove(std::int32_t id);
    void CallSendRefreshDefend(std::int32_t id);
    // The list has the words the other way round, as sendTwoDefend. Its neighbours sendDefend and
    // sendRefreshDefend take the same single int32, so the compiler does not notice when one is
    // used for another.
    void CallSendDefendTwo(std::int32_t id);
    void CallSendDefend(std::int32_t id);
    // The id goes first to Lua.
    void CallOpenPlayerBattleUI(bool isOpen, std::int64_t id);
    // Takes the flag first, while openGalaxyBattleUI has the id first. Since bool and int convert
    // to each other silently, arguments given in the field's order still compile: (7, false) would
    // arrive as isOpen true and id 0.
    void CallOpenGalaxyBattleUI(bool isOpen, std::int32_t id);
    void CallOpenPortDetailPop(std::int32_t id);
    void CallOpenMainLevelUI(std::int32_t id);
    void CallOnClickUp(std::int64_t id);
    // The field's signature takes the action by value, so a callback can keep it and run it after
    // this call has returned. Whatever the action captures by reference must live that long.
    void CallOnPlayPlot(std::function<void()> action);
    // Passes (index, prizeDrawIndex, isFinish).
    void CallOnPrizeDraw(std::int32_t index, bool isFinish, std::int32_t prizeDrawIndex);
    // Passes (index, drawIndex, isFinish, time).
    void CallDraw(std::int32_t index, bool isFinish, std::int32_t drawIndex, float time);
    void CallOnMonsterDrop(float x, float y, std::int32_t num);
    void CallOnLevelPercentageChanged(float levelPercentage);
    void CallOpenGalaxyPlanetPopup(std::int32_t t, bool bShow);
    void CallShowOverlappingObject(std::int32_t type, bool bShow);
    void CallReceivePlanetInfo();
    void CallReceivePlanetHistory();
    void CallReceivePlanetItemLevelUp();
    void CallReceiveBuyPlanetItem();
    void CallReceivePlanetChallengeResult();
    void CallReceiveRecycle();
    void CallRefreshOre(bool bRefresh);
    void CallRefreshMineDayData();
    void CallRingTaskExplor(bool explor);
    void CallResetOreNotice(bool bRefresh);
    void CallRefreshBagShow();
    void CallShowUniverseResource(std::int32_t universeIndex);
    void CallOpenMultiPlayerBattleUI(bool bwin);
    void CallOpenReplayPvpResult();
    void CallRefeshSunInfo();
    void CallEndSunInfo();
    // The enum is only declared in this header, which is enough to pass it by value because its
    // underlying type is fixed. closeGalaxyActiveSkill takes a plain int32, and a scoped enum does
    // not convert by itself, so the value needs a cast on its way to the field.
    void CloseGalaxyActiveSkill(ESkillBuffType buffType);
    void OpenGalaxyTaskPanel(std::int64_t functionId);
    void OpenCancelFollowTip(const std::string& name);
    // Differs from the field clickScreenOffHandle only in the case of its first letter, and both
    // can be called with empty parentheses. The lower-case one is the std::function itself, which
    // throws when nothing is assigned.
    void ClickScreenOffHandle();
};

}  // namespace Gameplay
}  // namespace game
