#pragma once

// One player row of the multiplayer screens: name (own player in green), level, head and
// frame models, and a bar of the player's share of the damage. The live strip marks a
// dead player; the result row adds the damage taken and the fighting power.

#include <cstdint>
#include <memory>

#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/Task.h"

namespace game {
struct MultiPlayerInfo;
class PlayerFightInfo;
}  // namespace game

namespace UI {

class MultipPlayerItem {
public:
    // Looks up the widgets below the row and hides it.
    explicit MultipPlayerItem(engine::Transform* row);
    // Loads still in flight then set nothing.
    virtual ~MultipPlayerItem() { *m_Alive = false; }
    MultipPlayerItem(const MultipPlayerItem&) = delete;
    MultipPlayerItem& operator=(const MultipPlayerItem&) = delete;

    virtual void ShowDamageInfo(float totaldamage);

    // Shows the row for the player (kept: it lives in the battle data, which outlives the row).
    void SetPlayerInfo(const game::MultiPlayerInfo& info);
    void ShowDamageInfo(float damageNum, float totaldamgeNum, bool death);
    void UnloadAsset();

    bool HasPlayer() const { return multiPlayerInfo != nullptr; }
    engine::Transform* Row() const { return itemTrans.get(); }

protected:
    // The player's statistics in the current battle, or null.
    game::PlayerFightInfo* FightInfo() const;
    void SetHead(int32_t iconId, int32_t fameId, const std::string& playerName);

    engine::Ref<engine::Transform> itemTrans;
    engine::Ref<engine::Slider> damageSlider;
    engine::Ref<engine::Text> txtDamageNum;
    engine::Ref<engine::Text> txtPlayerName;
    engine::Ref<engine::Text> txt_level;
    engine::Ref<engine::Transform> head_point;
    engine::Ref<engine::Image> img_head;
    engine::Ref<engine::Image> img_frame;
    engine::Ref<engine::Transform> frame_point;
    engine::Ref<engine::GameObject> txt_state;
    engine::Ref<engine::ObjectTemplate> asset1;
    engine::Ref<engine::ObjectTemplate> asset2;
    const game::MultiPlayerInfo* multiPlayerInfo = nullptr;

private:
    // Loads the model of an asset id under the holder (hidden meanwhile), at the scale.
    static tasks::Task<> LoadModel(std::shared_ptr<bool> alive, engine::Ref<engine::Transform> holder, int32_t assetId,
                                   float scale, engine::Ref<engine::ObjectTemplate>* kept);

    // False once the row is gone, for loads still in flight.
    std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

class MultipPlayerItemResult final : public MultipPlayerItem {
public:
    explicit MultipPlayerItemResult(engine::Transform* row);

    void ShowDamageInfo(float totaldamage) override;
    void ShowHurtInfo(float totalHurtNum);

private:
    engine::Ref<engine::Text> txtfightValue;
    engine::Ref<engine::Slider> hurtSlider;
    engine::Ref<engine::Text> txtHurt;
};

}  // namespace UI
