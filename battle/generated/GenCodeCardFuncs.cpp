/*
 * Builds the card rows once in a function-local static, so the row references Install captures
 * stay valid.
 */
#include "battle/generated/GenCodeCardFuncs.h"

namespace game {

const GenCodeCardFuncs::Dic& GenCodeCardFuncs::CardModFuncDic() {
    static const Dic dic = {
        {61, {0, 0, 1}},
        {281, {0, 0, 1}},
        {100081, {0, 0, 1}},
        {100101, {0, 0, -1}},
    };
    return dic;
}

}  // namespace game
