/*
 * Fills a reward cell from the item and quality tables and reads the reward texts that say which
 * cells to make. ReadFields takes the widgets the template names, then Awake looks for those still
 * unset and hooks up the click; SetData writes texts and colours at once and leaves the sprites to
 * tasks. ParseRewardEntries and AddRewardCell serve screens that build rows of such cells.
 */
#include "ui/battle/UIRewardItem.h"

#include "config/tables/CSVItemNewConfig.h"
#include "config/tables/CSVItemQualityConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"
#include "core/lua/LuaScriptManager.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ui/Button.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UiBattleMethodNumbers.h"

namespace UI {
namespace {

using Method = game::methods::UIRewardItem;

// Registers the component name during static initialization, so that templates and copied cells
// can carry it.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<UIRewardItem>("UIRewardItem");
    return true;
}();

// A missing list or a list too short gives 0 for the part: with {0.5, 0.2} the name gets red 0.5,
// green 0.2 and blue 0.
float ColorPart(const std::optional<std::vector<float>>& list, std::size_t index) {
    return list && index < list->size() ? (*list)[index] : 0.0f;
}

}  // namespace

// An unknown item is logged but the cell is still filled: the count appears, the name uses
// language id 0, and icon, quality frame and name colour are left alone.
void UIRewardItem::SetData(int32_t itemId, int32_t itemNum, bool jumpEnable) {
    HOTFIX_HOOK(Method::SetData, void, this, itemId, itemNum, jumpEnable);
    m_jumpEnable = jumpEnable;
    m_ItemId = itemId;
    const auto item = game::CSV::CSVItemNewConfig::Get(itemId);
    if (!item) game::Log::err("UIRewardItem: no item row " + std::to_string(itemId));
    const auto quality = item ? game::CSV::CSVItemQualityConfig::Get(item->iQuality) : nullptr;
    if (item) tasks::Forget(LoadSprite(img_RewardIcon, item->sIconPath.value_or("")));
    if (img_Quality && quality) tasks::Forget(LoadSprite(img_Quality, quality->sBgIcon.value_or("")));
    if (tex_ItemNum) {
        tex_ItemNum->SetText(std::to_string(itemNum));
        // A count of -3 is written as "-3" in red; zero and above do not touch the colour.
        if (itemNum < 0) tex_ItemNum->SetColor(engine::Color(1.0f, 0.0f, 0.0f, 1.0f));
    }
    if (tex_ItemName) {
        tex_ItemName->SetText(Lang(item ? item->iItemName : 0));
        if (quality) {
            const auto& color = quality->fListVertexColor;
            tex_ItemName->SetColor(engine::Color(ColorPart(color, 0), ColorPart(color, 1), ColorPart(color, 2), 1.0f));
        }
    }
    if (img_Bg) img_Bg->gameObject()->SetActive(false);
}

// Image and path are taken by value because the task goes on after SetData has returned and its
// config rows may be released. The image is tested again after the wait, since the cell can be
// destroyed while the sprite loads.
tasks::Task<> UIRewardItem::LoadSprite(engine::Ref<engine::Image> image, std::string path) {
    engine::Ref<engine::Sprite> sprite = co_await game::AssetsManager::Instance().GetSpriteNative(std::move(path));
    if (image) image->SetSprite(sprite.get());
}

void UIRewardItem::OnItemClickHandler() {
    HOTFIX_HOOK(Method::OnItemClickHandler, void, this);
    game::LuaScriptManager::Instance().OnOpenNewItemTipsPop(m_ItemId, gameObject(), m_jumpEnable);
}

void UIRewardItem::Awake() {
    HOTFIX_HOOK(Method::Awake, void, this);
    // Must come after ReadFields: it fills only empty references, so widgets named by the template
    // win over those found by child name.
    FindUnsetWidgets();
    if (auto* button = GetComponent<engine::Button>()) {
        button->onClick().AddListener(ENGINE_DELEGATE(this, &UIRewardItem::OnItemClickHandler));
    }
}

void UIRewardItem::FindUnsetWidgets() {
    engine::Transform* cell = transform();
    if (!img_Bg) img_Bg = ComponentAt<engine::Image>(cell, "bg");
    if (!img_BgBox) img_BgBox = ComponentAt<engine::Image>(cell, "bgBox");
    if (!img_RewardIcon) img_RewardIcon = ComponentAt<engine::Image>(cell, "icon");
    if (!tex_ItemNum) tex_ItemNum = ComponentAt<engine::Text>(cell, "num");
    if (!tex_ItemName) tex_ItemName = ComponentAt<engine::Text>(cell, "name");
    if (!img_Quality) img_Quality = ComponentAt<engine::Image>(cell, "quality");
}

void UIRewardItem::OnDestroy() {
    HOTFIX_HOOK(Method::OnDestroy, void, this);
    if (auto* button = GetComponent<engine::Button>()) {
        // Removes just the listener Awake added, leaving listeners that others put on the same
        // button.
        button->onClick().RemoveListener(ENGINE_DELEGATE(this, &UIRewardItem::OnItemClickHandler));
    }
}

void UIRewardItem::ReadFields(const engine::FieldReader& fields) {
    img_Bg = fields.ComponentField<engine::Image>("img_Bg");
    img_BgBox = fields.ComponentField<engine::Image>("img_BgBox");
    img_RewardIcon = fields.ComponentField<engine::Image>("img_RewardIcon");
    tex_ItemNum = fields.ComponentField<engine::Text>("tex_ItemNum");
    tex_ItemName = fields.ComponentField<engine::Text>("tex_ItemName");
    // This field is optional in the template, hence the check; without it, Awake still tries the
    // child "quality" and SetData skips the frame if there is none.
    if (fields.Has("img_Quality")) img_Quality = fields.ComponentField<engine::Image>("img_Quality");
}

std::vector<RewardEntry> ParseRewardEntries(const std::string& rewards, const char* owner) {
    std::vector<RewardEntry> entries;
    for (const std::string& entry : game::Split(rewards, ';')) {
        const std::vector<std::string> parts = game::Split(entry, '#');
        RewardEntry reward;
        // "101#5;x#2;102#3" yields 101 with 5 and 102 with 3, and logs the middle entry. Both
        // numbers must parse before the entry is kept, so no half-filled entry reaches the result.
        if (parts.size() < 2 || !game::TryParseInt(parts[0], reward.itemId) ||
            !game::TryParseInt(parts[1], reward.itemNum)) {
            game::Log::err(std::string(owner) + ": the reward entry \"" + entry + "\" is not item#count; skipped");
            continue;
        }
        entries.push_back(reward);
    }
    return entries;
}

void AddRewardCell(engine::Transform* parent, engine::Transform* cell, int32_t itemId, int32_t itemNum,
                   bool jumpEnable) {
    if (parent == nullptr || cell == nullptr) return;
    // The copy is filled right after it is made; a copy without the reward component stays in the
    // parent unfilled.
    engine::GameObject* copy = CloneRow(cell->gameObject(), parent);
    auto* reward = copy != nullptr ? copy->GetComponent<UIRewardItem>() : nullptr;
    if (reward != nullptr) reward->SetData(itemId, itemNum, jumpEnable);
}

}  // namespace UI
