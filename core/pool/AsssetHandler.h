#pragma once

// The handle of one scene-object request (ObjectPoolManager::SpawnGameObjectSync),
// itself taken from and returned to the class pools. Its serial tells a completion
// whether the handle still stands for the request that started it.

#include <cstdint>

#include "core/boot/IClear.h"
#include "platform/lua/Object.h"

namespace game::BrennoAsset {

class AsssetHandler final : public IClear, public lua::Lifeline {
public:
    // Takes a new serial.
    void Init();
    // The next serial: 1 first, wrapping as an unsigned 32-bit count.
    static std::uint32_t GenSrl();
    void Cancel();
    void Loaded();
    void Clear() override;

    bool IsCanceled = false;
    bool IsLoaded = false;
    // 0 while the handle stands for no request.
    std::uint32_t Srl = 0;

private:
    static inline std::uint32_t m_GenSrlRecord = 0;
};

}  // namespace game::BrennoAsset
