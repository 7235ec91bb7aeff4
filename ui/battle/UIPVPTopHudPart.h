#pragma once

// The PVP HUD part under the top panel: the opponent's name and one small silhouette per
// enemy ship. An item shows the ship's shield silhouette while it has shield, its hp
// silhouette once the shield is gone, and a dead mark at hp 0; each item follows the
// events of its own ship and removes exactly those handlers on Dispose.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "ui/battle/ITopHudPart.h"

namespace UI {

class UIPVPTopHudItem {
public:
    UIPVPTopHudItem() = default;
    UIPVPTopHudItem(const UIPVPTopHudItem&) = delete;
    UIPVPTopHudItem& operator=(const UIPVPTopHudItem&) = delete;

    // Binds the copy's children; its "line" separator shows unless it is the last item.
    void Init(engine::Transform* itemTrans, bool last);
    void SetShipData(uint32_t airshipSrl, int32_t configId);
    void Dispose();

    uint32_t AirshipSrl() const { return m_AirshipSrl; }

private:
    // Puts the ship's silhouettes on the fills once they load.
    void RefreshShow(int32_t configId);
    void RefreshAirshipInfo();
    void AirShipHpChanged(uint32_t srl, int32_t hp);
    void AirShipShieldChanged(uint32_t srl, int32_t shield);
    void AirShipMaxHpChanged(uint32_t srl, int32_t maxHp);
    void AirShipMaxShieldChanged(uint32_t srl, int32_t maxShield);

    // Bound by nothing in the template: the background silhouette is loaded for it and
    // never shown.
    engine::Ref<engine::Image> img_Bg;
    engine::Ref<engine::Image> img_HpFillAmount;
    engine::Ref<engine::Image> img_ShieldFillAmount;
    engine::Ref<engine::Image> img_DeadImage;
    uint32_t m_AirshipSrl = 0;
    float m_MaxHp = 0.0f;
    float m_MaxShield = 0.0f;
};

class UIPVPTopHudPart final : public ITopHudPart {
public:
    void Init(engine::Transform* partTrans) override;
    void Dispose() override;

    // The items in the order of the enemy ships at the start.
    const std::vector<std::unique_ptr<UIPVPTopHudItem>>& Items() const { return m_PVPTopHudItems; }

private:
    void InitCom();
    void InitItems();
    // A robot opponent's name is a language text id.
    void InitTargetName();

    engine::Ref<engine::Transform> trans_PartTrans;
    engine::Ref<engine::Text> tex_TargetNameText;
    engine::Ref<engine::GameObject> go_airshipItem;
    engine::Ref<engine::Transform> trans_ItemLayout;
    // Each item is registered with the event center by address, so it is held by pointer.
    std::vector<std::unique_ptr<UIPVPTopHudItem>> m_PVPTopHudItems;
};

}  // namespace UI
