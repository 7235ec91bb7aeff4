#pragma once

// A reward cell: the item's icon, quality frame, count and name coloured by quality.
// Its click asks the scripts to open the item's tips. The pause pop and the result
// screens fill it with SetData.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/Task.h"

namespace UI {

class UIRewardItem : public engine::Behaviour, public engine::ISerializedFields {
public:
    static constexpr const char* kTemplatePath = "UI/Prefabs/airship/rewardItem.prefab";

    // Returns at once; the sprites arrive when they have loaded.
    void SetData(int32_t itemId, int32_t itemNum, bool jumpEnable);
    void OnItemClickHandler();

    int32_t ItemId() const { return m_ItemId; }

    void Awake() override;
    void OnDestroy() override;
    // The widgets, each {"object": path} of the cell.
    void ReadFields(const engine::FieldReader& fields) override;

private:
    static tasks::Task<> LoadSprite(engine::Ref<engine::Image> image, std::string path);
    // A cell copied inside a screen's template has no references of its own (their paths
    // would name the screen's objects): the widgets the template leaves unset are found
    // below the cell by the names of the cell template ("bg", "bgBox", "icon", "num",
    // "name", "quality").
    void FindUnsetWidgets();

    engine::Ref<engine::Image> img_Bg;
    engine::Ref<engine::Image> img_BgBox;
    engine::Ref<engine::Image> img_RewardIcon;
    engine::Ref<engine::Text> tex_ItemNum;
    engine::Ref<engine::Text> tex_ItemName;
    engine::Ref<engine::Image> img_Quality;
    int32_t m_ItemId = 0;
    bool m_jumpEnable = false;
};

// One entry of a reward text.
struct RewardEntry {
    int32_t itemId = 0;
    int32_t itemNum = 0;
};

// The entries of a reward text ("item#count;item#count"), in order. An entry that is not
// two integers joined by "#" (an empty one after a trailing ";" too) is logged under the
// owner's name and skipped.
std::vector<RewardEntry> ParseRewardEntries(const std::string& rewards, const char* owner);

// A copy of the template cell under the parent, shown and filled; nothing without either.
void AddRewardCell(engine::Transform* parent, engine::Transform* cell, int32_t itemId, int32_t itemNum,
                   bool jumpEnable);

}  // namespace UI
