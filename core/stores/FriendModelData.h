#pragma once

#include <cstdint>
#include <vector>

#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"

namespace game::Gameplay {

// The player's friend ids, filled by the scripts: no duplicates, in insertion order.
class FriendModelData : public TSingleton<FriendModelData>, public IClear {
public:
    void ChangeFriendData(int64_t friendID, bool isAdd);
    bool GetIsFriend(int64_t friendID);
    void Clear() override;

    std::vector<int64_t> friendIDList;

private:
    friend class TSingleton<FriendModelData>;
    FriendModelData() = default;
};

}  // namespace game::Gameplay
