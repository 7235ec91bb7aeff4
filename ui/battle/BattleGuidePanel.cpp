/*
 * Runs the tutorial battle's screen from events. OnShow launches StartUp, which makes the mecha
 * buttons, starts the countdowns of the locked ones and then fills in the chapter name and planet.
 * Afterwards LevelProgressChanged moves the progress display, and BattleGuideEnableMecha unlocks
 * the chosen button while the locked ones count down again. The buttons live in
 * m_GuideSubShipItemDict, which both countdown passes and OnClose walk. OnClose takes back the
 * registrations of OnShow and disposes the buttons.
 */
#include "ui/battle/BattleGuidePanel.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IFighter.h"
#include "battle/core/IGuideMecha.h"
#include "config/CSVGlobalParam.h"
#include "config/tables/CSVChapterConfig.h"
#include "config/tables/CSVLevelDataConfig.h"
#include "core/events/GameEventCenter.h"
#include "core/pool/ListRecycle.h"
#include "core/pool/ObjectPoolManager.h"
#include "network/PlayerManager.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/PlayerPrefs.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/OneDecimalText.h"
#include "ui/battle/UiBattleMethodNumbers3.h"
#include "ui/framework/UIScreenTable.h"

namespace UI {
namespace {

using Method = game::methods::BattleGuidePanel;
using game::AirShipBattleMgr;
using game::GameEventCenter;
using game::GameEventID;

// The constant exists only to run the lambda during static initialization, which makes the class
// known to the component factory and to the screen table under its template name.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<BattleGuidePanel>("BattleGuidePanel");
    game::UIScreenTable::Register<BattleGuidePanel>(BattleGuidePanel::kTemplateName);
    return true;
}();

}  // namespace

void BattleGuidePanel::OnShow() {
    HOTFIX_HOOK(Method::OnShow, void, this);
    // Not awaited: StartUp ends with a sprite load, and the listeners below should not have to
    // wait for it.
    tasks::Forget(StartUp());
    GameEventCenter& events = GameEventCenter::Instance();
    events.RegisterEvent(GameEventID::LevelProgressChanged,
                         ENGINE_DELEGATE(this, &BattleGuidePanel::LevelProgressChanged));
    events.RegisterEvent(GameEventID::BattleGuideEnableMecha,
                         ENGINE_DELEGATE(this, &BattleGuidePanel::BattleGuideEnableMecha));
    if (btn_SkipBtn) btn_SkipBtn->onClick().AddListener(ENGINE_DELEGATE(this, &BattleGuidePanel::SkipClick));
    // Applies the saved battle speed; without a stored value the scale is 1.
    AirShipBattleMgr::Instance().ChangeTimeScale(engine::PlayerPrefs::GetInt("AirShip_TimeScale", 1));
}

void BattleGuidePanel::OnClose() {
    HOTFIX_HOOK(Method::OnClose, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    events.UnRegisterEvent(GameEventID::LevelProgressChanged,
                           ENGINE_DELEGATE(this, &BattleGuidePanel::LevelProgressChanged));
    // Each registration in OnShow needs its counterpart here, with the same event and the same
    // method, or the event centre would keep a delegate to a closed panel.
    events.UnRegisterEvent(GameEventID::BattleGuideEnableMecha,
                           ENGINE_DELEGATE(this, &BattleGuidePanel::BattleGuideEnableMecha));
    if (btn_SkipBtn) btn_SkipBtn->onClick().RemoveAllListeners();
    for (const auto& [mechaId, item] : m_GuideSubShipItemDict) {
        if (item) item->Dispose();
    }
}

tasks::Task<> BattleGuidePanel::StartUp() {
    // The flag is kept per player: id 42 uses the key "IsFirstBattleGuide_42", so a second account
    // on the same device has its own.
    const std::string key =
        fmt::format("IsFirstBattleGuide_{0}", game::Player::PlayerManager::Instance().GetPlayerID());
    const int32_t shown = engine::PlayerPrefs::GetInt(key, 0);
    SetShown(btn_SkipBtn, true);
    if (shown <= 0) engine::PlayerPrefs::SetInt(key, 1);
    // Has to be set before any button counts down, since both StartTimeDown calls, here and in
    // BattleGuideEnableMecha, use it and it starts at 0. The configured number loses its fraction.
    m_MechaTimeDown = engine::Mathf::ToInt32Truncate(game::CSV::CSVGlobalParam::GetNumberByKey("TutorialMechaCD"));

    AirShipBattleMgr& mgr = AirShipBattleMgr::Instance();
    if (game::FighterLogicColletion* fighters = mgr.GetFighterLogicCollection()) {
        game::BrennoAsset::ObjectPoolManager& pools = game::BrennoAsset::ObjectPoolManager::Instance();
        // The list is borrowed from the class pool and goes back right after the loop. There is no
        // co_await in between, so it is never held across a suspension.
        auto* planes = pools.SpawnClass<game::ListRecycle<game::IFighter*>>();
        fighters->GetFightersByTypes(game::EFactionType::Defense, game::EFighterType::Mecha, *planes);
        for (game::IFighter* fighter : planes->List()) {
            // Fighters that do not implement IGuideMecha cast to null and get no button.
            if (auto* plane = dynamic_cast<game::IGuideMecha*>(fighter)) MakeMechaItem(plane);
        }
        pools.DespawnClass(planes);
    }
    // A separate pass once all buttons are made; a mecha that is already enabled gets no
    // countdown.
    for (const auto& [mechaId, item] : m_GuideSubShipItemDict) {
        if (item && !item->IsPlaneEnable()) item->StartTimeDown(m_MechaTimeDown, true);
    }

    const auto level = game::CSV::CSVLevelDataConfig::Get(mgr.DungeonID());
    // Either row may be missing: without a level there is neither chapter name nor planet, and
    // without a chapter the planet is still loaded.
    const auto chapter = level ? game::CSV::CSVChapterConfig::Get(level->iChapterID) : nullptr;
    if (chapter && text_ChapterName) text_ChapterName->SetText(Lang(chapter->iChapterName));
    // The only suspension point, placed last so that buttons, countdowns and texts do not depend
    // on how long the sprite takes and no panel field is touched by this method afterwards.
    if (level) co_await LoadSpriteInto(img_Planet, level->sIcon.value_or(""));
}

void BattleGuidePanel::MakeMechaItem(game::IGuideMecha* plane) {
    HOTFIX_HOOK(Method::MakeMechaItem, void, this, hotfix::Opaque(plane));
    // One button per mecha id, also when the panel is shown again.
    if (plane == nullptr || !com_GuideSubShipItem || !trans_SubShipParent ||
        m_GuideSubShipItemDict.ContainsKey(plane->MechaId())) {
        return;
    }
    engine::GameObject* copy = CloneRow(com_GuideSubShipItem->gameObject(), trans_SubShipParent.get());
    engine::Ref<GuideSubShipItem> item(copy != nullptr ? copy->GetComponent<GuideSubShipItem>() : nullptr);
    // A failed clone, or a copy without the component, leaves the mecha id unrecorded, so a later
    // call may try again.
    if (!item) return;
    // Entered before Init is started and without waiting for it, so the countdown pass and the
    // event handler can find the button while its own set-up may still be going on.
    m_GuideSubShipItemDict.Add(plane->MechaId(), item);
    tasks::Forget(item->Init(plane));
}

void BattleGuidePanel::StartMechaSelect() {
    HOTFIX_HOOK(Method::StartMechaSelect, void, this);
    if (!ps_MechaSelectPS) return;
    // BattleGuideEnableMecha leaves the effect's object inactive, so it is activated before
    // playing. Stop comes before Play so that an effect already running begins again.
    ps_MechaSelectPS->gameObject()->SetActive(true);
    ps_MechaSelectPS->Stop();
    ps_MechaSelectPS->Play();
}

void BattleGuidePanel::LevelProgressChanged(float cur, float max) {
    HOTFIX_HOOK(Method::LevelProgressChanged, void, this, cur, max);
    if (sd_LevelProgressSD) {
        sd_LevelProgressSD->SetValue(cur);
        // Only the upper end follows the event; the slider's own minimum is passed back unchanged.
        sd_LevelProgressSD->SetRange(sd_LevelProgressSD->minValue(), max);
    }
    if (text_CurLevelProgress) text_CurLevelProgress->SetText(OneDecimalText(cur));
}

void BattleGuidePanel::BattleGuideEnableMecha(int32_t mechaId) {
    HOTFIX_HOOK(Method::BattleGuideEnableMecha, void, this, mechaId);
    // The pick has been made, so the highlight begun by StartMechaSelect ends, whether or not a
    // button matches the id.
    if (ps_MechaSelectPS) {
        ps_MechaSelectPS->Stop();
        ps_MechaSelectPS->gameObject()->SetActive(false);
    }
    for (const auto& [id, item] : m_GuideSubShipItemDict) {
        if (!item) continue;
        // The event's id is compared with MechaConfigId, not with the dictionary key, which comes
        // from MechaId. For event id 7 the button with config id 7 is enabled, buttons enabled
        // earlier stay as they are, and those still locked start the countdown again.
        if (item->MechaConfigId() == mechaId) {
            item->SetPlaneEnable(true);
        } else if (!item->IsPlaneEnable()) {
            item->StartTimeDown(m_MechaTimeDown, false);
        }
    }
}

void BattleGuidePanel::SkipClick() {
    HOTFIX_HOOK(Method::SkipClick, void, this);
    // Only posts the end of the battle; closing the panel is left to whoever handles the event.
    GameEventCenter::Instance().Post(GameEventID::AirShipPVEBattleEnd, true, false);
}

// The strings are the names under which the fields were serialized, so renaming a member does not
// change them and renaming a string loses the link to the stored layout.
void BattleGuidePanel::ReadFields(const engine::FieldReader& fields) {
    trans_SubShipParent = fields.ComponentField<engine::Transform>("trans_SubShipParent");
    sd_LevelProgressSD = fields.ComponentField<engine::Slider>("sd_LevelProgressSD");
    img_Planet = fields.ComponentField<engine::Image>("img_Planet");
    btn_SkipBtn = fields.ComponentField<engine::Button>("btn_SkipBtn");
    text_ChapterName = fields.ComponentField<engine::Text>("text_ChapterName");
    text_CurLevelProgress = fields.ComponentField<engine::Text>("text_CurLevelProgress");
    ps_MechaSelectPS = fields.ComponentField<engine::ParticleSystem>("ps_MechaSelectPS");
    com_GuideSubShipItem = fields.ComponentField<GuideSubShipItem>("com_GuideSubShipItem");
}

}  // namespace UI
