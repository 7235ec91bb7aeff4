#pragma once

// The entry to the generated effect functions: each runs the function registered for a
// design-table id on the record to change, and does nothing (and logs nothing) for an
// id without one. The generated code fills the tables. Main thread only.

#include <cstdint>

#include "battle/core/GenCodeFuncTable.h"

namespace game {

class BuffCmd;
class BulletAttrData;
class CardModData;
class SkillAttrData;

class GenCodeFuncs {
public:
    // By card id.
    static void RunCardModFunc(int32_t cardID, CardModData& cardModData);
    // By skill modification id.
    static void RunSkillAttrModFunc(int32_t skillModID, SkillAttrData& skillAttrData);
    static void RunBulletAttrModFunc(int32_t skillModID, BulletAttrData& bulletAttrData);

    // By buff id, at the four moments of a buff: first add, each interval of a periodic
    // buff, each add of a present buff, removal.
    static void RunBuffFirstAddCmd(int32_t buffID, BuffCmd& cmd);
    static void RunBuffIntervalTimeCmd(int32_t buffID, BuffCmd& cmd);
    static void RunBuffMultiAddCmd(int32_t buffID, BuffCmd& cmd);
    static void RunBuffRemoveCmd(int32_t buffID, BuffCmd& cmd);

    static GenCodeFuncTable<CardModData>& CardModFuncDic();
    static GenCodeFuncTable<BuffCmd>& BuffFirstAddFuncDic();
    static GenCodeFuncTable<BuffCmd>& BuffIntervalTimeFuncDic();
    static GenCodeFuncTable<BuffCmd>& BuffMultiAddFuncDic();
    static GenCodeFuncTable<BuffCmd>& BuffRemoveFuncDic();
    static GenCodeFuncTable<SkillAttrData>& ReviseSkillFuncDic();
    static GenCodeFuncTable<BulletAttrData>& ReviseBulletFuncDic();
};

}  // namespace game
