#pragma once

// At every battle start, the combat values of the local side's ships as the battle
// will use them (attributes, planes, turret and super-weapon skills), sent to the logic
// server, which compares them with its own. Switched by the global number "IsDataCheck".
// Main thread.

#include <string_view>

#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"

namespace game {

namespace pb {
class C2SBeginCompareData;
}

class BattleData;
class IBattleCheckUnits;
class LogicServerProxy;

// The battle field that starts the battle, as the check sees it: the name of its class,
// which tells the galaxy fields from the others.
class IBattleCheckField {
public:
    virtual ~IBattleCheckField() = default;
    virtual std::string_view BattleFieldTypeName() const = 0;
};

class BattleDataCheckManager : public TSingleton<BattleDataCheckManager>, public IClear {
public:
    class CompareData;
    class CompareShipAttr;
    class ComparePlane;
    class CompareBattleSkill;

    // Rebuilds the comparison record from the Defense ships of `battleData` and sends it.
    // Nothing at all while "IsDataCheck" is 0 or no battle units are installed.
    void InitBattleCheck(const IBattleCheckField& baseBattleField, const BattleData& battleData);

    // The global reset: the comparison record goes back to its pool; the next check takes another.
    void Clear() override;

    // The record of the last check; null before the first and after a reset.
    const CompareData* InitCompareData() const { return m_InitCompareData; }

    // The battle units' computation of ship and plane values; not owned.
    void SetBattleCheckUnits(IBattleCheckUnits* units) { m_Units = units; }
    IBattleCheckUnits* BattleCheckUnits() const { return m_Units; }
    // Where the comparison goes; null (the default) is the network's current logic-server proxy.
    void SetLogicServerProxy(LogicServerProxy* proxy) { m_LogicServerProxy = proxy; }

private:
    void Send(const pb::C2SBeginCompareData& request) const;

    CompareData* m_InitCompareData = nullptr;
    IBattleCheckUnits* m_Units = nullptr;
    LogicServerProxy* m_LogicServerProxy = nullptr;
};

}  // namespace game
