#pragma once

// The mecha icons of the info panel: one icon per mecha the signed-in player brought,
// greyed with a filling mask and a percentage while it refills, and a small bar with its
// shield, or its hp once the shield is gone, or the refill progress.

#include <cstdint>
#include <string>

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"

namespace UI {

// The refill progress of a mecha that is back: the time since its last use over the full
// refill time, as a float, at most 1 (1 for a refill time of 0 or less: nothing to wait for).
float MechaRefillProgress(int32_t lastTime, int32_t countTime);
// "就绪" once refilled, else the whole percent ("50%").
std::string MechaRefillText(float progress);

// The bar of one mecha: shield or hp ("shieldProgress", "hpProgress") or the refill
// ("prepareProgress"), each with its filled image "progress".
class UIMechaProgressPart {
public:
    UIMechaProgressPart() = default;
    UIMechaProgressPart(const UIMechaProgressPart&) = delete;
    UIMechaProgressPart& operator=(const UIMechaProgressPart&) = delete;

    void Init(engine::Transform* node);
    void RefreshPlaneData(uint32_t srl, int32_t shield, int32_t maxShield, int32_t hp, int32_t maxHp);
    void RefreshPrepareData(float progress);
    void SetPrepareActive(bool active);
    void HpChanged(uint32_t srl, int32_t hp);
    void ShieldChanged(uint32_t srl, int32_t shield);
    void Dispose();

private:
    void ShowAttrBar();

    engine::Ref<engine::Transform> m_PartTrans;
    engine::Ref<engine::GameObject> go_ShieldProgress;
    engine::Ref<engine::GameObject> go_HpProgress;
    engine::Ref<engine::GameObject> go_PrepareProgress;
    engine::Ref<engine::Image> img_HpProgress;
    engine::Ref<engine::Image> img_ShieldProgress;
    engine::Ref<engine::Image> img_PrepareProgress;
    uint32_t m_PlaneSrl = 0;
    int32_t m_CurHpNum = 0;
    int32_t m_MaxHpNum = 0;
    int32_t m_CurShieldNum = 0;
    int32_t m_MaxShieldNum = 0;
};

// One mecha's icon ("Image"), refill mask ("cdMask"), percentage ("percentTex") and bar
// ("progressPart").
class UIMechaIconItem {
public:
    UIMechaIconItem() = default;
    UIMechaIconItem(const UIMechaIconItem&) = delete;
    UIMechaIconItem& operator=(const UIMechaIconItem&) = delete;

    void Init(engine::Transform* node);
    // The look of a refilling mecha (greyed, mask and percentage shown, the refill bar)
    // or of one that is out (the attribute bar).
    void RefreshState(bool refilling);
    // The refill display of a mecha that is back.
    void RefreshByInCache(int32_t countTime, int32_t lastTime);
    void Dispose();

    UIMechaProgressPart& ProgressPart() { return com_MechaProgressPart; }

private:
    engine::Ref<engine::Transform> trans_ItemTrans;
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Image> img_CDMask;
    engine::Ref<engine::Text> tex_PercentTex;
    UIMechaProgressPart com_MechaProgressPart;
};

}  // namespace UI
