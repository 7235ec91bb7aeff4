#pragma once

// The battle's damage statistics in the bottom panel's info panel. The first page lists
// the signed-in player's ships and planes (copied once when the panel is made) with their
// shield or hp bar and a damage bar scaled to the best entry; tapping a living ship opens
// the second page with its weapons. Game events only mark a row's redraw or a page's sort
// as pending; the per-frame pass runs each pending piece once, so a burst of events in one
// frame costs one sort and one redraw per row. The statistics are read, never changed.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/core/AirShipFightData.h"
#include "battle/core/CannonFightData.h"
#include "battle/core/EFactionType.h"
#include "battle/core/EntityFightData.h"
#include "platform/engine/Delegate.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"

namespace UI {

class IFightShipItem {
public:
    virtual ~IFightShipItem() = default;
    // Redraws what is pending.
    virtual void Update() = 0;
    // Unsubscribes and drops the references.
    virtual void Dispose() = 0;
};

using FightItemClick = engine::Delegate<void(IFightShipItem*)>;

// The damage number's short form, from the global parameter "AirShipHpShowRule":
// damages from 10^e on are divided by 10^n and followed by a suffix.
struct DamageShowRule {
    DamageShowRule();
    std::string Format(int64_t damage) const;

    int32_t m_FormatNum = 0;
    int32_t m_ShowFormatNum = 0;
    std::string m_ShowSuffix;
};

class UIShipFightDataItem final : public IFightShipItem {
public:
    explicit UIShipFightDataItem(engine::Transform* node);
    UIShipFightDataItem(const UIShipFightDataItem&) = delete;
    UIShipFightDataItem& operator=(const UIShipFightDataItem&) = delete;

    void Init(game::EntityFightData* entry, int64_t highest, const FightItemClick& click);
    void Update() override;
    void Dispose() override;
    // Whether Init(entry, highest) and then Update would change nothing: the row shows this
    // entry on this scale, no redraw of what it shows is pending and no destroyed ship's
    // silhouette is due.
    bool Settled(const game::EntityFightData* entry, int64_t highest) const;
    game::EntityFightData* fightData() const { return m_FightData; }

private:
    // The widgets by path, the click listener and the row's events.
    void Bind(engine::Transform* node);
    void ShowShield();
    void ShowHp();
    void ShowDamage();
    void OnClick();
    void OnHpEvent(uint32_t srl, int32_t value);
    void OnShieldEvent(uint32_t srl, int32_t value);
    void OnShipDamage(uint32_t srl);
    void OnMechaDamage(uint32_t srl);
    template <class Action>
    void ForEachEvent(Action&& action);

    engine::Ref<engine::Button> btnItem;
    engine::Ref<engine::GameObject> hpInfo;
    engine::Ref<engine::Text> hpValue;
    engine::Ref<engine::Slider> hpSlider;
    engine::Ref<engine::GameObject> damagedTans;
    engine::Ref<engine::GameObject> shieldInfo;
    engine::Ref<engine::Text> shieldValue;
    engine::Ref<engine::Slider> shieldSlider;
    engine::Ref<engine::Text> damageValue;
    engine::Ref<engine::Slider> damageSlider;
    engine::Ref<engine::Text> txtShipName;
    engine::Ref<engine::GameObject> redFlag;
    game::EntityFightData* m_FightData = nullptr;
    int64_t highstDamage = 0;
    DamageShowRule m_Rule;
    // The numbers the labels show (none before the first write).
    std::optional<int32_t> m_ShownShield;
    std::optional<int32_t> m_ShownHp;
    std::optional<int64_t> m_ShownDamage;
    FightItemClick clickHandle;
    bool updateShieldInfo = false;
    bool updateHpInfo = false;
    bool updateDamageInfo = false;
};

class UICannonFightDataItem final : public IFightShipItem {
public:
    explicit UICannonFightDataItem(engine::Transform* node);
    UICannonFightDataItem(const UICannonFightDataItem&) = delete;
    UICannonFightDataItem& operator=(const UICannonFightDataItem&) = delete;

    void Init(game::CannonFightData* entry, int64_t highest, const FightItemClick& click);
    void Update() override;
    void Dispose() override;
    void SetSelect(bool selected);
    game::CannonFightData* fightData() const { return m_FightData; }
    engine::Transform* trans() const { return m_Trans.get(); }

private:
    void Bind(engine::Transform* node);
    void ShowDamage();
    void ShowReload();
    void OnClick();
    void OnCannonDamage(uint32_t srl);

    engine::Ref<engine::Transform> m_Trans;
    engine::Ref<engine::Button> btnItem;
    engine::Ref<engine::Text> hurtValue;
    engine::Ref<engine::Slider> hurtSlider;
    engine::Ref<engine::Text> txtTurretName;
    engine::Ref<engine::Text> txtWeaponName;
    engine::Ref<engine::GameObject> reload;
    engine::Ref<engine::Text> reloadTex;
    engine::Ref<engine::Slider> reloadSlider;
    engine::Ref<engine::GameObject> selectIcon;
    DamageShowRule m_Rule;
    // The number the damage label shows (none before the first write).
    std::optional<int64_t> m_ShownDamage;
    game::CannonFightData* m_FightData = nullptr;
    int64_t highstDamage = 0;
    FightItemClick clickHandle;
    bool updateDamageInfo = false;
};

class UIFightDataPanel final : public IFightShipItem {
public:
    UIFightDataPanel() = default;
    UIFightDataPanel(const UIFightDataPanel&) = delete;
    UIFightDataPanel& operator=(const UIFightDataPanel&) = delete;

    void Init(engine::Transform* node);
    void Update() override;
    void Dispose() override;

    void OnDamageStatistics(uint32_t srl);
    void OnSelectedAirshipSrl(uint32_t srl);
    void OnAirShipDead(uint32_t srl, game::EFactionType faction);
    void OnClickItem(IFightShipItem* item);
    void OnClickBack();

    const std::vector<game::EntityFightData*>& ShipFightDatas() const { return shipFightDataLst; }
    const std::vector<std::unique_ptr<UIShipFightDataItem>>& ShipItems() const { return uIShipFightDataItems; }
    const std::vector<std::unique_ptr<UICannonFightDataItem>>& CannonItems() const { return uICannonFightDataItems; }
    game::AirShipFightData* SelectShipData() const { return selectShipData; }
    UICannonFightDataItem* SelectedCannonItem() const { return preSelectDataItem; }

private:
    void SortShips();
    void SortCannons();
    void RefreshShipItems();
    void RefreshCannonItems();
    void SelectShipItem(game::EntityFightData* entry);
    void MarkSorts();
    template <class Action>
    void ForEachEvent(Action&& action);

    engine::Ref<engine::GameObject> shipFightPanel;
    engine::Ref<engine::GameObject> cannonFightPanel;
    std::vector<game::EntityFightData*> shipFightDataLst;
    std::vector<std::unique_ptr<UIShipFightDataItem>> uIShipFightDataItems;
    engine::Ref<engine::Transform> shipItemParent;
    engine::Ref<engine::GameObject> shipItem;
    game::AirShipFightData* selectShipData = nullptr;
    std::vector<game::CannonFightData*> cannonFightDatas;
    std::vector<std::unique_ptr<UICannonFightDataItem>> uICannonFightDataItems;
    engine::Ref<engine::Transform> cannonItemParent;
    engine::Ref<engine::GameObject> cannonItem;
    UICannonFightDataItem* preSelectDataItem = nullptr;
    engine::Ref<engine::Button> clickBack;
    // The rows' click handler, made once: the rows are refreshed every frame.
    FightItemClick m_ClickItem = ENGINE_DELEGATE(this, &UIFightDataPanel::OnClickItem);
    bool updateShipDamageSort = false;
    bool updateCannonDamageSort = false;
};

}  // namespace UI
