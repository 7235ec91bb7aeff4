#pragma once

// The crew lines at the top of a battle: short lines with a portrait (a sprite or a
// loaded model) when a plane of the player's side first takes off and when one of the
// player's own ships is lost outside PVE. Lines wait in a queue and fill up to six
// slots, at most one new line per second of battle time, each shown for eight seconds
// of battle time. Created by the top part on its "cicLayout" child; all timing follows
// the battle-time event, so the lines stop while the battle is paused.

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/tables/CSVMechaConfig.h"
#include "core/util/HashSet.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/Task.h"

namespace game::CSV {
class CSVCicConfig;
}

namespace UI {

// One queued line.
struct UICICInfo2 {
    // 1 plane sortie, 3 own ship lost; the display also knows 4.
    int32_t Type = 0;
    int32_t EventType = 0;
    // Type 1: an asset id of a model; types 3 and 4: a crew id.
    int32_t IconId = 0;
    float OffsetX = 0.0f;
    float OffsetY = 0.0f;
    float Scale = 0.0f;
    int32_t LangId = 0;
    // Type 3: the lost ship.
    uint32_t Srl = 0;
};

// A line of a mecha with its text, for the scripts' and patches' use.
struct UICICInfo {
    UICICInfo(game::CSV::CSVMechaConfig::Ptr mechaConfig, std::string msgText)
        : mechaConfig(std::move(mechaConfig)), MsgText(std::move(msgText)) {}

    game::CSV::CSVMechaConfig::Ptr mechaConfig;
    std::string MsgText;
};

// One slot. Its portrait loads asynchronously; the slot is held through a shared
// pointer by the load, so a part disposed meanwhile leaves the load nothing to touch
// but engine objects, which read null once destroyed.
class UICICItem : public std::enable_shared_from_this<UICICItem> {
public:
    void Init(engine::Transform* itemTrans);
    void SetActive(bool isActive);
    bool Active() const;
    bool InUse() const { return m_InUse; }
    int32_t ShowTime() const { return m_ShowTime; }
    // Ages the slot: idle again more than 8000 ms after it was shown.
    void Refresh(int32_t battleDurTime);
    void Dispose();
    // Reserves the slot at once; shows it once its portrait has loaded.
    void Show(const UICICInfo2& uiCicInfo, int32_t battleDurTime);
    // The mecha's cast model (its sprite when the model has no asset row) and the text,
    // shown once loaded; the slot is not reserved meanwhile.
    void Show(const game::CSV::CSVMechaConfig::Ptr& mechaConfig, const std::string& msgText, int32_t battleDurTime);

    const engine::Ref<engine::Text>& MsgText() const { return tex_MsgText; }

private:
    static tasks::Task<> ShowAsync(std::shared_ptr<UICICItem> self, UICICInfo2 info, int32_t battleDurTime);
    static tasks::Task<> ShowMechaAsync(std::shared_ptr<UICICItem> self, game::CSV::CSVMechaConfig::Ptr mechaConfig,
                                        std::string msgText, int32_t battleDurTime);
    tasks::Task<> ShowCrewPortrait(int32_t crewId, const UICICInfo2& info);
    // Hides the model holder and shows the sprite at `path` on the icon.
    tasks::Task<> ShowIconSprite(std::string path);
    void PlaceModel(engine::GameObject* model, const UICICInfo2& info);
    void ShowSlot(int32_t battleDurTime, const std::string* text);

    engine::Ref<engine::Transform> m_ItemTrans;
    bool m_InUse = false;
    engine::Ref<engine::Image> img_MechaIcon;
    engine::Ref<engine::Text> tex_MsgText;
    engine::Ref<engine::Transform> mechaSkeleton;
    int32_t m_ShowTime = 0;
};

class UICICPart {
public:
    static constexpr int32_t kShowIntervalMs = 1000;

    UICICPart() = default;
    UICICPart(const UICICPart&) = delete;
    UICICPart& operator=(const UICICPart&) = delete;

    void Init(engine::Transform* partTrans);
    void Dispose();
    void SetActive(bool isActive);

    const std::vector<std::shared_ptr<UICICItem>>& Items() const { return m_CICItems; }
    std::size_t WaitingCount() const { return m_WaitCICInfos.size(); }

private:
    void Register();
    void Unregister();
    void UpdateBattleDurTime(int32_t battleDurTime);
    void PlaneSortie(int32_t mechaId);
    void OnPlaneDead(int32_t mechaId);
    void OnAirShipDeadCic(uint32_t srl);
    void CheckShowCIC();
    // Queues the row's front and back lines, each when its icon id is above 0.
    void Enqueue(const game::CSV::CSVCicConfig& row, int32_t type, int32_t frontIconId, uint32_t srl);

    engine::Ref<engine::Transform> m_PartTransform;
    int32_t m_MaxItemNum = 6;
    std::vector<std::shared_ptr<UICICItem>> m_CICItems;
    std::deque<UICICInfo2> m_WaitCICInfos;
    game::HashSet<int32_t> AttackedIds;
    int32_t m_CurBattleDurTime = 0;
    int32_t m_LastShowCICTime = 0;
};

}  // namespace UI
