/*
 * Edits and searches the friend list by linear scan, so each look-up costs time in proportion to
 * the list's length.
 */
#include "core/stores/FriendModelData.h"

#include <algorithm>

#include "core/stores/StoresMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::Gameplay {

using Method = methods::FriendModelData;

void FriendModelData::ChangeFriendData(int64_t friendID, bool isAdd) {
    HOTFIX_HOOK(Method::ChangeFriendData, void, this, friendID, isAdd);
    const auto found = std::find(friendIDList.begin(), friendIDList.end(), friendID);
    // Adding a present id or removing an absent one does nothing, which keeps ids unique; erase
    // preserves the order of the rest.
    if (isAdd && found == friendIDList.end()) friendIDList.push_back(friendID);
    if (!isAdd && found != friendIDList.end()) friendIDList.erase(found);
}

bool FriendModelData::GetIsFriend(int64_t friendID) {
    HOTFIX_HOOK(Method::GetIsFriend, bool, this, friendID);
    return std::find(friendIDList.begin(), friendIDList.end(), friendID) != friendIDList.end();
}

void FriendModelData::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    friendIDList.clear();
}

}  // namespace game::Gameplay
