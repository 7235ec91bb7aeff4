#pragma once

// The tutorial's card pick: a row of cards built from the guide step's parameters (card
// ids joined by "#"), of which the player picks one. The picks of a step are kept by the
// guide manager as text ("#101#102"), so a step shown again keeps its earlier picks
// disabled; a card counts as picked when its id occurs anywhere in that text. The pick
// plays the card by force on the main ship, the pop-up goes and the guide goes on.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/core/EBattleGuideTriggerType.h"
#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/Task.h"
#include "ui/framework/UIScreenBase.h"

namespace game::CSV {
class CSVBattleGuideConfig;
}

namespace UI {

// One card of the pick: icon, name, description, a green background for ids below
// 1000000 and a yellow one from there up; dimmed and inert once picked. Its widgets are
// the children named as its fields, found when it is made, so a copy finds its own.
class GuideSelectItem : public engine::Behaviour {
public:
    void Awake() override;
    // Returns once the icon is set (or at once without an icon path).
    tasks::Task<> SetData(int32_t itemParam, std::string iconPath, std::string itemName, std::string des,
                          std::function<void(int32_t)> itemClickHandler);
    void SetItemEnable(bool isEnable);

    int32_t ItemParam() const { return m_ItemParam; }

private:
    void OnClick();

    engine::Ref<engine::Button> btn_Item;
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Text> text_Name;
    engine::Ref<engine::Text> text_Des;
    engine::Ref<engine::CanvasGroup> cg_Item;
    engine::Ref<engine::GameObject> go_GreenBg;
    engine::Ref<engine::GameObject> go_YellowBg;
    int32_t m_ItemParam = 0;
    std::function<void(int32_t)> m_ItemClickHandler;
};

class GuildeSelectPop final : public game::UIPopupBase, public engine::ISerializedFields {
public:
    static constexpr const char* kTemplateName = "guide/GuildeSelectPop";

    void SetGuideData(game::EBattleGuideTriggerType guideType, const game::CSV::CSVBattleGuideConfig& guideConfig,
                      std::function<void()> completeCall);
    void OnItemClickHandler(int32_t itemParam);

    const std::vector<engine::Ref<GuideSelectItem>>& Items() const { return m_Items; }

    void ReadFields(const engine::FieldReader& fields) override;

private:
    // "{prefix}_{triggerType}_{triggerParam}".
    std::string PrefsKey() const;

    engine::Ref<GuideSelectItem> com_GuideSelectItem;
    engine::Ref<engine::Transform> hlg_Layout;
    game::EBattleGuideTriggerType m_GuideType = game::EBattleGuideTriggerType::None;
    std::function<void()> m_CompleteCall;
    int32_t m_TriggerType = 0;
    std::string m_TriggerParam;
    std::vector<engine::Ref<GuideSelectItem>> m_Items;
};

}  // namespace UI
