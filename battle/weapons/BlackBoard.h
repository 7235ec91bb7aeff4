#pragma once

// A buff's store of named integers: its generated commands write and read it (stack
// counts, "DamageReduce", "DamageDeepen"), and the damage formula reads it through the
// buff component. Pooled; one belongs to each kept buff.

#include <cstdint>
#include <string>
#include <unordered_map>

#include "core/boot/IClear.h"

namespace game {

class BlackBoard : public IClear {
public:
    // Sets the key's value, adding the key when absent.
    void WriteInt(const std::string& key, int32_t value);
    // 0 for a key never written.
    int32_t ReadInt(const std::string& key) const;
    void Clear() override;

private:
    // Lookup only: nothing walks it.
    std::unordered_map<std::string, int32_t> m_IntDic;
};

}  // namespace game
