#pragma once

// The battle panel's overlay for picking one of several offered mecha cards. It is driven
// by game events only: an offer arrives as ShowSelectMechaCards (36) with the card ids
// (the battle cards post it when they offer cards), a tap on a card posts
// SelectedMechaCard (52) with its id and any 52 hides the panel, and the refresh button
// asks for a new offer with RefreshShowSelecMechatCards (51). Card views only grow: their
// number is the largest offer seen.

#include <cstdint>
#include <memory>
#include <vector>

#include "config/tables/CSVCardConfig_N.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/Task.h"

namespace UI {

class UICardItem : public std::enable_shared_from_this<UICardItem> {
public:
    void Init(engine::Transform* node);
    // Loads the card's icon, then shows its name and description.
    void RefreshCardData(int32_t cardId);
    void Selected();
    void Dispose();
    engine::Transform* ItemTrans() const { return m_ItemTrans.get(); }

private:
    static tasks::Task<> RefreshAsync(std::shared_ptr<UICardItem> self, int32_t cardId);

    engine::Ref<engine::Transform> m_ItemTrans;
    game::CSV::CSVCardConfig_N::Ptr m_CSVCardConfig_N;
    engine::Ref<engine::Button> btn_Button;
    engine::Ref<engine::Image> img_CardIcon;
    engine::Ref<engine::Text> text_CardName;
    engine::Ref<engine::Text> text_CardDes;
};

class UISelectCardPanel {
public:
    UISelectCardPanel() = default;
    UISelectCardPanel(const UISelectCardPanel&) = delete;
    UISelectCardPanel& operator=(const UISelectCardPanel&) = delete;

    void Init(engine::Transform* node);
    void Dispose();
    void ShowSelectCards(std::vector<int32_t> cardIds);
    void SelectedCard(int32_t cardId);
    void AdBtnClick();

    engine::Transform* PanelTrans() const { return m_PanelTrans.get(); }
    size_t CardItemCount() const { return m_CardItems.size(); }

private:
    void SyncCardItems(size_t count);

    engine::Ref<engine::Transform> m_PanelTrans;
    engine::Ref<engine::Button> btn_Ad;
    engine::Ref<engine::Transform> trans_GridLayer;
    engine::Ref<engine::GameObject> go_CardItem;
    std::vector<std::shared_ptr<UICardItem>> m_CardItems;
};

}  // namespace UI
