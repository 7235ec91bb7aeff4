/*
 * Shows an offer of cards and reports the one tapped, with the event center between the two
 * classes. An offer event grows the list of views, starts a refresh per card and opens the panel.
 * A tapped card posts its id without knowing the panel, and the panel hides because it listens to
 * that same event. Card refreshes run as coroutines that may finish after the panel is already
 * open.
 */
#include "ui/battle/UISelectCardPanel.h"

#include <fmt/format.h>

#include "core/events/GameEventCenter.h"
#include "core/log/Log.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/battle/LangText.h"
#include "ui/battle/NodeLookup.h"
#include "ui/battle/UiBattleMethodNumbers.h"

namespace UI {
namespace {

using game::GameEventCenter;
using game::GameEventID;

}  // namespace

void UICardItem::Init(engine::Transform* node) {
    HOTFIX_HOOK(game::methods::UICardItem::Init, void, this);
    m_ItemTrans = node;
    // The button sits on the card's own node; the icon and both texts are looked up below it.
    btn_Button = node != nullptr ? engine::Ref<engine::Button>(node->GetComponent<engine::Button>()) : nullptr;
    img_CardIcon = ComponentAt<engine::Image>(node, "cardIcon");
    text_CardName = ComponentAt<engine::Text>(node, "cardName");
    text_CardDes = ComponentAt<engine::Text>(node, "cardDes");
    if (btn_Button) btn_Button->onClick().AddListener(ENGINE_DELEGATE(this, &UICardItem::Selected));
}

void UICardItem::RefreshCardData(int32_t cardId) {
    HOTFIX_HOOK(game::methods::UICardItem::RefreshCardData, void, this, cardId);
    // The task is not awaited, so the shared pointer is what keeps the item alive until the icon
    // has loaded. The item must therefore be owned by a shared_ptr, as SyncCardItems makes it.
    tasks::Forget(RefreshAsync(shared_from_this(), cardId));
}

tasks::Task<> UICardItem::RefreshAsync(std::shared_ptr<UICardItem> self, int32_t cardId) {
    // The row is stored before the icon load, so a tap during the load already posts the new
    // card's id. With no row the member is null and Selected posts nothing.
    self->m_CSVCardConfig_N = game::CSV::CSVCardConfig_N::Get(cardId);
    // A local copy holds this call's row across the await, where another refresh may replace the
    // member.
    const auto card = self->m_CSVCardConfig_N;
    if (!card) {
        game::Log::err(fmt::format("UICardItem: no card row {0}", cardId));
        co_return;
    }
    // The texts are written after the icon, and just when its load reports success.
    if (!co_await LoadSpriteInto(self->img_CardIcon, card->sIcon.value_or(""))) co_return;
    if (self->text_CardName) self->text_CardName->SetText(Lang(card->iName));
    if (self->text_CardDes) self->text_CardDes->SetText(Lang(card->iText));
}

void UICardItem::Selected() {
    HOTFIX_HOOK(game::methods::UICardItem::Selected, void, this);
    if (m_CSVCardConfig_N) GameEventCenter::Instance().Post(GameEventID::SelectedMechaCard, m_CSVCardConfig_N->iID);
}

void UICardItem::Dispose() {
    HOTFIX_HOOK(game::methods::UICardItem::Dispose, void, this);
    // Clears the button's whole listener list, not just the one added in Init.
    if (btn_Button) btn_Button->onClick().RemoveAllListeners();
}

void UISelectCardPanel::Init(engine::Transform* node) {
    HOTFIX_HOOK(game::methods::UISelectCardPanel::Init, void, this);
    m_PanelTrans = node;
    btn_Ad = ComponentAt<engine::Button>(node, "AdBtn");
    trans_GridLayer = NodeAt(node, "CenterLayout");
    go_CardItem = ObjectAt(node, "cardItem");
    GameEventCenter& events = GameEventCenter::Instance();
    events.RegisterEvent(GameEventID::ShowSelectMechaCards, ENGINE_DELEGATE(this, &UISelectCardPanel::ShowSelectCards));
    events.RegisterEvent(GameEventID::SelectedMechaCard, ENGINE_DELEGATE(this, &UISelectCardPanel::SelectedCard));
    if (btn_Ad) btn_Ad->onClick().AddListener(ENGINE_DELEGATE(this, &UISelectCardPanel::AdBtnClick));
}

void UISelectCardPanel::ShowSelectCards(std::vector<int32_t> cardIds) {
    HOTFIX_HOOK(game::methods::UISelectCardPanel::ShowSelectCards, void, this);
    SyncCardItems(cardIds.size());
    if (cardIds.size() < m_CardItems.size()) {
        // Views only grow; a shorter offer fills the first views and leaves the rest as they were.
        game::Log::err(
            fmt::format("UISelectCardPanel: an offer of {0} cards for {1} views", cardIds.size(), m_CardItems.size()));
    }
    // Bounded by both sizes: there may be more views than ids after a larger offer, or fewer when
    // a clone failed. Offers of 3 and then 5 cards add two views and refresh five.
    for (size_t i = 0; i < m_CardItems.size() && i < cardIds.size(); ++i) m_CardItems[i]->RefreshCardData(cardIds[i]);
    if (m_PanelTrans) m_PanelTrans->gameObject()->SetActive(true);
}

void UISelectCardPanel::SyncCardItems(size_t count) {
    HOTFIX_HOOK(game::methods::UISelectCardPanel::SyncCardItems, void, this);
    while (m_CardItems.size() < count) {
        engine::GameObject* view = CloneRow(go_CardItem.get(), trans_GridLayer.get());
        // A failed clone ends the growth; trying again here could loop for ever, as the count
        // would not rise.
        if (view == nullptr) return;
        auto item = std::make_shared<UICardItem>();
        item->Init(view->transform());
        m_CardItems.push_back(std::move(item));
    }
}

void UISelectCardPanel::SelectedCard(int32_t cardId) {
    HOTFIX_HOOK(game::methods::UISelectCardPanel::SelectedCard, void, this, cardId);
    // The id is not needed: whichever card was chosen, the choice is over.
    if (m_PanelTrans) m_PanelTrans->gameObject()->SetActive(false);
}

void UISelectCardPanel::AdBtnClick() {
    HOTFIX_HOOK(game::methods::UISelectCardPanel::AdBtnClick, void, this);
    // Only asks. The panel stays open, and a new offer arrives through ShowSelectCards, which
    // refills the views in place.
    GameEventCenter::Instance().Post(GameEventID::RefreshShowSelecMechatCards);
}

void UISelectCardPanel::Dispose() {
    HOTFIX_HOOK(game::methods::UISelectCardPanel::Dispose, void, this);
    GameEventCenter& events = GameEventCenter::Instance();
    // Undoes the registrations of Init with delegates built from the same object and methods.
    events.UnRegisterEvent(GameEventID::ShowSelectMechaCards,
                           ENGINE_DELEGATE(this, &UISelectCardPanel::ShowSelectCards));
    events.UnRegisterEvent(GameEventID::SelectedMechaCard, ENGINE_DELEGATE(this, &UISelectCardPanel::SelectedCard));
    if (btn_Ad) btn_Ad->onClick().RemoveAllListeners();
}

}  // namespace UI
