#pragma once

// The buff rules of the design tables, by buff id: for each of the four moments of a buff
// (first add, each interval of a periodic buff, removal, add again) a dictionary from the
// buff id to the one command that runs on the buff's command object, with its constant
// arguments. 384 buff ids have commands; most only in one or two of the dictionaries.
// Built together on the first use of any of them and never changed.
//
// The command object (BuffCmd) belongs to the weapons layer above; this layer names it
// only as the runner's template parameter. Install puts one function per id into the
// battle's tables (GenCodeFuncs), which the buffs run; the client calls it once at start.

#include <cstdint>
#include <map>
#include <string>

#include "battle/core/GenCodeFuncTable.h"
#include "battle/generated/GeneratedMethodNumbers.h"
#include "core/util/Arithmetic.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

enum class EBuffCmdOp : uint8_t {
    PauseAnim,             // PauseAnim(Flag)
    AddBackAffact,         // AddBackAffact(Value)
    ReduceMoveSpeedByPct,  // ReduceMoveSpeedByPct(Number)
    RecoverMoveSpeed,      // RecoverMoveSpeed()
    AddHpByPct,            // AddHpByPct(Value)
    AddHpByValue,          // AddHpByValue(Value)
    AddBuffShield,         // AddBuffShield(Value)
    AddBuffShieldByValue,  // AddBuffShieldByValue(Value)
    RemoveBuffShield,      // RemoveBuffShield(Number, Value)
    WriteBlackBoard,       // BlackBoard: Key = Number
    AddToBlackBoard,       // BlackBoard: Key = Key + Number
};

struct BuffCmdRow {
    EBuffCmdOp Op;
    float Value = 0;
    int32_t Number = 0;
    bool Flag = false;
    std::string Key = {};
};

class GenCodeBuffFuncs {
public:
    using Dic = std::map<int32_t, BuffCmdRow>;

    GenCodeBuffFuncs() = delete;

    // In ascending id order.
    static const Dic& FirstAddFuncDic();
    static const Dic& IntervalTimeFuncDic();
    static const Dic& RemoveFuncDic();
    static const Dic& MultiAddFuncDic();

    // Runs the command of buff `id` on the buff's command object.
    template <class Cmd>
    static void Run(int32_t id, const BuffCmdRow& row, Cmd& cmd);

    template <class Cmd>
    static void Install(GenCodeFuncTable<Cmd>& firstAddFuncs, GenCodeFuncTable<Cmd>& intervalTimeFuncs,
                        GenCodeFuncTable<Cmd>& removeFuncs, GenCodeFuncTable<Cmd>& multiAddFuncs) {
        InstallDic(FirstAddFuncDic(), firstAddFuncs);
        InstallDic(IntervalTimeFuncDic(), intervalTimeFuncs);
        InstallDic(RemoveFuncDic(), removeFuncs);
        InstallDic(MultiAddFuncDic(), multiAddFuncs);
    }

private:
    template <class Cmd>
    static void InstallDic(const Dic& dic, GenCodeFuncTable<Cmd>& funcs) {
        for (const auto& [id, row] : dic) {
            funcs.Register(id, [id, &row](Cmd& cmd) { Run(id, row, cmd); });
        }
    }
};

template <class Cmd>
void GenCodeBuffFuncs::Run(int32_t id, const BuffCmdRow& row, Cmd& cmd) {
    HOTFIX_HOOK(methods::GenCodeBuffFuncs::Run, void, id, &cmd);
    switch (row.Op) {
        case EBuffCmdOp::PauseAnim: cmd.PauseAnim(row.Flag); break;
        case EBuffCmdOp::AddBackAffact: cmd.AddBackAffact(row.Value); break;
        case EBuffCmdOp::ReduceMoveSpeedByPct: cmd.ReduceMoveSpeedByPct(row.Number); break;
        case EBuffCmdOp::RecoverMoveSpeed: cmd.RecoverMoveSpeed(); break;
        case EBuffCmdOp::AddHpByPct: cmd.AddHpByPct(row.Value); break;
        case EBuffCmdOp::AddHpByValue: cmd.AddHpByValue(row.Value); break;
        case EBuffCmdOp::AddBuffShield: cmd.AddBuffShield(row.Value); break;
        case EBuffCmdOp::AddBuffShieldByValue: cmd.AddBuffShieldByValue(row.Value); break;
        case EBuffCmdOp::RemoveBuffShield: cmd.RemoveBuffShield(row.Number, row.Value); break;
        case EBuffCmdOp::WriteBlackBoard: cmd.BlackBoard()->WriteInt(row.Key, row.Number); break;
        case EBuffCmdOp::AddToBlackBoard:
            cmd.BlackBoard()->WriteInt(row.Key, WrapAdd(cmd.BlackBoard()->ReadInt(row.Key), row.Number));
            break;
    }
}

}  // namespace game
