#pragma once

// The aid bar of a free battle: the player's mother ships in the battle against the
// allowed maximum n, as "count/n" and a fill, divided by n - 1 marks into equal slots.
// The count follows every birth and death of a defending mother ship, also of ships the
// player did not call.

#include <cstdint>

#include "battle/core/EFactionType.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace UI {

class UIAidInfoPart {
public:
    UIAidInfoPart() = default;
    UIAidInfoPart(const UIAidInfoPart&) = delete;
    UIAidInfoPart& operator=(const UIAidInfoPart&) = delete;

    void Init(engine::Transform* node);
    void SetActive(bool active);
    void Dispose();
    void AirShipBirth(uint32_t srl, game::EFactionType faction);
    void AirShipDead(uint32_t srl, game::EFactionType faction);

    int32_t AirshipNum() const { return m_AirshipNum; }

private:
    void InitLines();
    void RefreshShow();

    engine::Ref<engine::Transform> trans_Part;
    engine::Ref<engine::GameObject> go_LineItem;
    engine::Ref<engine::Image> img_ShipFill;
    engine::Ref<engine::Text> tex_ShipNumText;
    int32_t m_MaxAirshipCnt = 0;
    int32_t m_AirshipNum = 0;
};

}  // namespace UI
