#pragma once

// Taps on the battle scene: a tap that begins over one of the player's own ships selects
// it (game event SelectedAirship); one over a drifting flotsam picks it up (the monster
// leaves the battle at once and the logic server is asked for its reward).

#include <cstdint>

#include "platform/engine/Camera.h"
#include "platform/engine/Ref.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/physics/Physics2D.h"

namespace game {

class EntityClickEventCenter {
public:
    static constexpr const char* AIRSHIP_TAG = "BEntity_AirShip";
    static constexpr const char* FLOTSAM_TAG = "BEntity_Monster_PiaoLiu";
    static constexpr int32_t PICK_SOUND = 4007;

    // The camera of the current battle's scene, else of the galaxy scene's.
    void Init();
    // Looks at the first touch in the update in which it begins; not over UI.
    void Update(int32_t detalTime);
    void HitHandler(engine::Collider2D& collider);
    void Dispose();

    // Where the last flotsam picked by a tap was; (0, 0) until then.
    engine::Vector2 ClickPos;

private:
    engine::Ref<engine::Camera> m_BattleCamera;
};

}  // namespace game
