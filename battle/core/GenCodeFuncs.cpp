#include "battle/core/GenCodeFuncs.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/CardModData.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void GenCodeFuncs::RunCardModFunc(int32_t cardID, CardModData& cardModData) {
    HOTFIX_HOOK(methods::GenCodeFuncs::RunCardModFunc, void, cardID, cardModData);
    CardModFuncDic().Run(cardID, cardModData);
}

void GenCodeFuncs::RunSkillAttrModFunc(int32_t skillModID, SkillAttrData& skillAttrData) {
    ReviseSkillFuncDic().Run(skillModID, skillAttrData);
}

void GenCodeFuncs::RunBulletAttrModFunc(int32_t skillModID, BulletAttrData& bulletAttrData) {
    ReviseBulletFuncDic().Run(skillModID, bulletAttrData);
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
