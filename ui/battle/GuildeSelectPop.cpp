/*
 * Offers the cards of a tutorial step and carries out the player's choice. SetGuideData splits the
 * step's parameter into ids, clones the template item for each number and disables the ids found
 * in the stored picks. A tap travels from the item through its handler to OnItemClickHandler,
 * which plays the card, stores the pick, disposes the pop-up and runs the callback. The trigger
 * type and parameter kept by SetGuideData form the storage key for both reading and writing, so
 * they must be set before PrefsKey is called.
 */
#include "ui/battle/GuildeSelectPop.h"

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/BattleGuideMgr.h"
#include "battle/core/CardSelectCtrl.h"
#include "battle/units/ModeCtrlBase.h"
#include "config/tables/CSVBattleGuideConfig.h"
#include "config/tables/CSVCardConfig_N.h"
#include "core/log/Log.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UiBattleMethodNumbers3.h"
#include "ui/framework/UIBatteManager.h"
#include "ui/framework/UIScreenTable.h"

namespace UI {
namespace {

using ItemMethod = game::methods::GuideSelectItem;
using Method = game::methods::GuildeSelectPop;
using game::EBattleGuideTriggerType;

constexpr int32_t kYellowFrom = 1000000;
// Reads "unknown parse type"; logged for a step that is not a card step, both while building the
// row and on a tap.
constexpr const char* kUnknownType = "未知的解析类型!!!";

const bool kRegistered = [] {
    engine::ComponentFactory::Register<GuideSelectItem>("GuideSelectItem");
    engine::ComponentFactory::Register<GuildeSelectPop>("GuildeSelectPop");
    game::UIScreenTable::Register<GuildeSelectPop>(GuildeSelectPop::kTemplateName);
    return true;
}();

// Decides both how the items are filled and what a tap does, so a new kind of step needs a branch
// in SetGuideData and in OnItemClickHandler.
bool IsCardStep(EBattleGuideTriggerType type) {
    return type == EBattleGuideTriggerType::OneCard || type == EBattleGuideTriggerType::TwoCard;
}

}  // namespace

void GuideSelectItem::Awake() {
    HOTFIX_HOOK(ItemMethod::Awake, void, this);
    engine::Transform* node = transform();
    btn_Item = ComponentAt<engine::Button>(node, "btn_Item");
    img_icon = ComponentAt<engine::Image>(node, "img_icon");
    text_Name = ComponentAt<engine::Text>(node, "text_Name");
    text_Des = ComponentAt<engine::Text>(node, "text_Des");
    cg_Item = ComponentAt<engine::CanvasGroup>(node, "cg_Item");
    go_GreenBg = ObjectAt(node, "go_GreenBg");
    go_YellowBg = ObjectAt(node, "go_YellowBg");
    // Attached once per copy, while the handler arrives later with SetData; until then OnClick
    // finds it empty and does nothing.
    if (btn_Item) btn_Item->onClick().AddListener(ENGINE_DELEGATE(this, &GuideSelectItem::OnClick));
}

void GuideSelectItem::OnClick() {
    HOTFIX_HOOK(ItemMethod::OnClick, void, this);
    if (m_ItemClickHandler) m_ItemClickHandler(m_ItemParam);
}

// The strings are taken by value because the coroutine may outlive the caller's locals while the
// icon loads. The id, handler and texts are set before that wait, so an item without an icon path
// still shows its name and can be picked.
tasks::Task<> GuideSelectItem::SetData(int32_t itemParam, std::string iconPath, std::string itemName, std::string des,
                                       std::function<void(int32_t)> itemClickHandler) {
    m_ItemParam = itemParam;
    m_ItemClickHandler = std::move(itemClickHandler);
    if (text_Name) text_Name->SetText(itemName);
    if (text_Des) text_Des->SetText(des);
    SetShown(go_GreenBg, itemParam < kYellowFrom);
    SetShown(go_YellowBg, itemParam >= kYellowFrom);
    if (iconPath.empty()) {
        game::Log::err(fmt::format("当前配置的图标路径为空:  itemParam  {0}", itemParam));
        co_return;
    }
    co_await LoadSpriteInto(img_icon, std::move(iconPath));
}

void GuideSelectItem::SetItemEnable(bool isEnable) {
    HOTFIX_HOOK(ItemMethod::SetItemEnable, void, this, isEnable);
    if (btn_Item) btn_Item->SetInteractable(isEnable);
    if (cg_Item) cg_Item->SetAlpha(isEnable ? 1.0f : 0.3f);
}

// The parameter is part of the key: type 3 with "101#102" gives "{prefix}_3_101#102". Changing a
// step's card list in the config therefore starts it with a new key, and picks stored under the
// old one are no longer found.
std::string GuildeSelectPop::PrefsKey() const {
    HOTFIX_HOOK(Method::PrefsKey, std::string, const_cast<GuildeSelectPop*>(this));
    return fmt::format("{0}_{1}_{2}", game::BattleGuideMgr::BattleGuideCachePrefix(), m_TriggerType, m_TriggerParam);
}

void GuildeSelectPop::SetGuideData(EBattleGuideTriggerType guideType,
                                   const game::CSV::CSVBattleGuideConfig& guideConfig,
                                   std::function<void()> completeCall) {
    HOTFIX_HOOK(Method::SetGuideData, void, this, static_cast<int32_t>(guideType));
    m_GuideType = guideType;
    m_CompleteCall = std::move(completeCall);
    m_TriggerType = guideConfig.iTriggerType;
    m_TriggerParam = guideConfig.sTriggerParam.value_or("");
    const std::string picks = game::BattleGuideMgr::Instance().GetPrefsByKey(PrefsKey());
    for (const std::string& entry : game::Split(m_TriggerParam, '#')) {
        int32_t cardId = 0;
        // A bad entry costs only its own card; the rest of the row is still built.
        if (!game::TryParseInt(entry, cardId)) {
            game::Log::err("GuildeSelectPop: the card entry \"" + entry + "\" is not a number; skipped");
            continue;
        }
        std::string icon;
        std::string name;
        std::string des;
        if (IsCardStep(m_GuideType)) {
            // A missing card row leaves the texts and icon path empty, yet the item is still made
            // and keeps its id.
            if (const auto card = game::CSV::CSVCardConfig_N::Get(cardId)) {
                icon = card->sIcon.value_or("");
                name = Lang(card->iName);
                des = Lang(card->iText);
            }
        } else {
            game::Log::err(kUnknownType);
        }
        if (!com_GuideSelectItem || !hlg_Layout) continue;
        engine::GameObject* copy = CloneRow(com_GuideSelectItem->gameObject(), hlg_Layout.get());
        engine::Ref<GuideSelectItem> item(copy != nullptr ? copy->GetComponent<GuideSelectItem>() : nullptr);
        if (!item) continue;
        m_Items.push_back(item);
        // The handler holds a plain pointer to the pop-up, so an item must not be tapped after the
        // pop-up is gone.
        tasks::Forget(item->SetData(cardId, icon, name, des, [this](int32_t id) { OnItemClickHandler(id); }));
        if (picks.find(std::to_string(cardId)) != std::string::npos) item->SetItemEnable(false);
    }
}

// A missing card controller or an unknown step type is logged but does not stop the method: the
// pick is still stored and the callback still runs, so the tutorial does not hang on this step.
void GuildeSelectPop::OnItemClickHandler(int32_t itemParam) {
    HOTFIX_HOOK(Method::OnItemClickHandler, void, this, itemParam);
    if (IsCardStep(m_GuideType)) {
        // The cast gives null when the running mode is not a ModeCtrlBase, which ends in the same
        // log as a mode without a card controller.
        auto* mode = dynamic_cast<game::ModeCtrlBase*>(game::AirShipBattleMgr::Instance().GetModelCtrl());
        game::CardSelectCtrl* cards = mode != nullptr ? mode->GetMainShipCardCtrl() : nullptr;
        if (cards != nullptr) {
            cards->UseCardForce(itemParam);
        } else {
            game::Log::err("GuildeSelectPop: the battle has no main ship card controller; the card is not played");
        }
    } else {
        game::Log::err(kUnknownType);
    }
    game::BattleGuideMgr& guide = game::BattleGuideMgr::Instance();
    const std::string key = PrefsKey();
    // Appends to the stored text: from an empty text, picking 101 gives "#101", and picking 102
    // later gives "#101#102". This has to come before the dispose, as the key is built from
    // members.
    guide.SetPrefsData(key, fmt::format("{0}#{1}", guide.GetPrefsByKey(key), itemParam));
    // The callback may free this pop-up's owner: take it before the dispose.
    std::function<void()> complete = std::move(m_CompleteCall);
    game::UIBatteManager::Instance().DisposePop<GuildeSelectPop>();
    // Runs from the local copy; no member may be used once the pop-up is disposed.
    if (complete) complete();
}

void GuildeSelectPop::ReadFields(const engine::FieldReader& fields) {
    com_GuideSelectItem = fields.ComponentField<GuideSelectItem>("com_GuideSelectItem");
    // Read as a plain Transform because it serves only as the parent of the cloned items.
    hlg_Layout = fields.ComponentField<engine::Transform>("hlg_Layout");
}

}  // namespace UI
