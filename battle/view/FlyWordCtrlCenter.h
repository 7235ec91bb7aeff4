#pragma once

// The damage and heal numbers of a battle or galaxy scene: the live words under one
// root object, updated with every view update and dropped when their lifetime is over.
// Owned by the view root; Init makes the root, Dispose gives every word back.

#include <cstdint>
#include <vector>

#include "battle/core/IUpdate.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class FlyWordItemLogic;

class FlyWordCtrlCenter final : public IUpdate {
public:
    FlyWordCtrlCenter();

    void Init();
    // A number of the fly-word row at a world point.
    void ShowFlyWord(int32_t flyWordCfgId, engine::Vector2 pos, int32_t damageValue);
    void Update(int32_t detalTime) override;
    void Dispose();

    engine::Transform* FlyWordRoot() const { return m_FlyWordRootTrans.get(); }
    const std::vector<FlyWordItemLogic*>& FlyWordItems() const { return m_FlyWordItems; }

private:
    engine::Ref<engine::Transform> m_FlyWordRootTrans;
    std::vector<FlyWordItemLogic*> m_FlyWordItems;
};

}  // namespace game
