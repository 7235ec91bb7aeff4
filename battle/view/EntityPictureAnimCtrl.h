#pragma once

// An entity drawn by plain sprites: nothing animates but the hit flash.

#include <cstdint>

#include "battle/view/HitEffectTweenList.h"
#include "battle/view/IEntityAnimCtrl.h"

namespace game {

class EntityPictureAnimCtrl final : public IEntityAnimCtrl {
public:
    void Init(EntityBase* entity) override;
    void Clear() override;
    void Update(int32_t deltaTime) override;
    void UpdateInPlace(int32_t deltaTime) override;
    void ShowHitEffectAnim();

private:
    HitEffectTweenList m_HitEffectTweens;
};

}  // namespace game
