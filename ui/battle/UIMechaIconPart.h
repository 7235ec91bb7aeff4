#pragma once

// The mecha icons of the info panel: one icon per mecha the signed-in player brought,
// greyed with a filling mask and a percentage while it refills, and a small bar with its
// shield, or its hp once the shield is gone, or the refill progress. The icons refresh
// from the battle's time, at most every 100 ms of it; the set of icons never changes.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/MechaInfo.h"
#include "battle/units/PlaneTimeData.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/ScrollRect.h"
#include "platform/engine/ui/Text.h"

namespace game {
class FighterLogicColletion;
class PlaneLogic;
class PlaneManager;
}  // namespace game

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
    // Shows the plane's mecha (icon and bar data when it is new to the icon) in its phase.
    void Refresh(const game::PlaneLogic& plane, const game::PlaneTimeStateData& state);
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
    // The mecha shown, by value: the plane's record may go back to its pool.
    std::optional<game::MechaInfo> m_MechaInfo;
    game::PlaneTimeStateData m_LastPlaneTimeStateData;
    UIMechaProgressPart com_MechaProgressPart;
};

// The icons of the signed-in player's mechas ("mechaItem" copies under "Scroll View/
// Viewport/Content"), or "noMechaTex" when there are none.
class UIMechaIconPart {
public:
    UIMechaIconPart() = default;
    UIMechaIconPart(const UIMechaIconPart&) = delete;
    UIMechaIconPart& operator=(const UIMechaIconPart&) = delete;

    void Init(engine::Transform* node);
    // Showing refreshes at once.
    void SetActive(bool active);
    void RefreshShow();
    void UpdateBattleDurTime(int32_t battleDurTime);
    void Dispose();

    std::size_t IconCount() const { return m_MechaItems.size(); }

private:
    engine::Ref<engine::Transform> trans_MechaPart;
    std::vector<std::unique_ptr<UIMechaIconItem>> m_MechaItems;
    // The planes by serial, index-aligned with the icons: a plane that left the registry
    // went back to its pool, so a plane found is kept only while the registry says no
    // ship or plane has left it since (`KeptPlane`).
    std::vector<uint32_t> m_PlaneLogics;
    // An icon's plane and its carrier's plane timing as last found in `registry`, good
    // while `departures` (`game::ShipAndPlaneDepartures`) stays and the plane's owner is
    // still `ownerSrl`.
    struct KeptPlane {
        const game::FighterLogicColletion* registry = nullptr;
        uint64_t departures = 0;
        game::PlaneLogic* plane = nullptr;
        uint32_t ownerSrl = 0;
        const game::PlaneManager* timing = nullptr;
    };
    std::vector<KeptPlane> m_KeptPlanes;
    engine::Ref<engine::GameObject> go_MechaItem;
    engine::Ref<engine::Transform> trans_RectContent;
    engine::Ref<engine::ScrollRect> rect_ScrollRect;
    engine::Ref<engine::Text> tex_NoMecha;
    float m_LastRefershTime = 0.0f;
};

}  // namespace UI
