/*
 * Dispatches generated effect functions by id through seven separate tables, one for each kind of
 * effect. A runner passes its hotfix hook first, then looks the id up in its own table and lets
 * the function change the caller's record in place. The tables are static, so registrations
 * outlast a single battle until they are replaced or cleared.
 */
#include "battle/core/GenCodeFuncs.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/CardModData.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void GenCodeFuncs::RunCardModFunc(int32_t cardID, CardModData& cardModData) {
    HOTFIX_HOOK(methods::GenCodeFuncs::RunCardModFunc, void, cardID, cardModData);
    // The stored function is called in place, so it must not clear this table or register its own
    // id again while running.
    CardModFuncDic().Run(cardID, cardModData);
}

void GenCodeFuncs::RunSkillAttrModFunc(int32_t skillModID, SkillAttrData& skillAttrData) {
    // The hook gets the record's address wrapped as opaque, while the table function takes the
    // record itself by reference.
    HOTFIX_HOOK(methods::GenCodeFuncs::RunSkillAttrModFunc, void, skillModID, hotfix::Opaque(&skillAttrData));
    ReviseSkillFuncDic().Run(skillModID, skillAttrData);
}

void GenCodeFuncs::RunBulletAttrModFunc(int32_t skillModID, BulletAttrData& bulletAttrData) {
    HOTFIX_HOOK(methods::GenCodeFuncs::RunBulletAttrModFunc, void, skillModID, hotfix::Opaque(&bulletAttrData));
    ReviseBulletFuncDic().Run(skillModID, bulletAttrData);
}

void GenCodeFuncs::RunBuffFirstAddCmd(int32_t buffID, BuffCmd& cmd) {
    HOTFIX_HOOK(methods::GenCodeFuncs::RunBuffFirstAddCmd, void, buffID, hotfix::Opaque(&cmd));
    // The buff moments share ids but not tables: a function registered for buff 7 here does not
    // run when buff 7 is removed.
    BuffFirstAddFuncDic().Run(buffID, cmd);
}

void GenCodeFuncs::RunBuffIntervalTimeCmd(int32_t buffID, BuffCmd& cmd) {
    HOTFIX_HOOK(methods::GenCodeFuncs::RunBuffIntervalTimeCmd, void, buffID, hotfix::Opaque(&cmd));
    BuffIntervalTimeFuncDic().Run(buffID, cmd);
}

void GenCodeFuncs::RunBuffMultiAddCmd(int32_t buffID, BuffCmd& cmd) {
    HOTFIX_HOOK(methods::GenCodeFuncs::RunBuffMultiAddCmd, void, buffID, hotfix::Opaque(&cmd));
    BuffMultiAddFuncDic().Run(buffID, cmd);
}

void GenCodeFuncs::RunBuffRemoveCmd(int32_t buffID, BuffCmd& cmd) {
    HOTFIX_HOOK(methods::GenCodeFuncs::RunBuffRemoveCmd, void, buffID, hotfix::Opaque(&cmd));
    BuffRemoveFuncDic().Run(buffID, cmd);
}

// Function-local statics are built on first call, so code that registers during static
// initialisation still finds a constructed table.
GenCodeFuncTable<BuffCmd>& GenCodeFuncs::BuffFirstAddFuncDic() {
    static GenCodeFuncTable<BuffCmd> funcs;
    return funcs;
}

GenCodeFuncTable<BuffCmd>& GenCodeFuncs::BuffIntervalTimeFuncDic() {
    static GenCodeFuncTable<BuffCmd> funcs;
    return funcs;
}

GenCodeFuncTable<BuffCmd>& GenCodeFuncs::BuffMultiAddFuncDic() {
    static GenCodeFuncTable<BuffCmd> funcs;
    return funcs;
}

GenCodeFuncTable<BuffCmd>& GenCodeFuncs::BuffRemoveFuncDic() {
    static GenCodeFuncTable<BuffCmd> funcs;
    return funcs;
}

GenCodeFuncTable<CardModData>& GenCodeFuncs::CardModFuncDic() {
    static GenCodeFuncTable<CardModData> funcs;
    return funcs;
}

GenCodeFuncTable<SkillAttrData>& GenCodeFuncs::ReviseSkillFuncDic() {
    static GenCodeFuncTable<SkillAttrData> funcs;
    return funcs;
}

GenCodeFuncTable<BulletAttrData>& GenCodeFuncs::ReviseBulletFuncDic() {
    static GenCodeFuncTable<BulletAttrData> funcs;
    return funcs;
}

}  // namespace game
