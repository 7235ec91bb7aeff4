#pragma once

// The panel of the tutorial battle, opened as "guide/BattleGuidePanel" in place of the
// ordinary battle panel: the chapter name and the level's planet, the level progress, a
// skip button (a win) and one button per own mecha, each locked behind a countdown until
// the tutorial lets the player pick it. Shown once per tutorial battle.

#include <cstdint>
#include <memory>

#include "core/util/Dictionary.h"
#include "platform/engine/ParticleSystem.h"
#include "platform/engine/Ref.h"
#include "platform/engine/template/SerializedFields.h"
#include "platform/engine/ui/Button.h"
#include "platform/engine/ui/Image.h"
#include "platform/engine/ui/Slider.h"
#include "platform/engine/ui/Text.h"
#include "platform/tasks/Task.h"
#include "ui/battle/GuideSubShipItem.h"
#include "ui/framework/UIScreenBase.h"

namespace game {
class IGuideMecha;
}

namespace UI {

class BattleGuidePanel final : public game::UIBattleBase, public engine::ISerializedFields {
public:
    static constexpr const char* kTemplateName = "guide/BattleGuidePanel";

    // The button of one own mecha (start-up makes one per mecha of the registry); nothing
    // for a mecha id that has one.
    void MakeMechaItem(game::IGuideMecha* plane);
    // The tutorial asks for a pick: the highlight restarts.
    void StartMechaSelect();

    // The mecha buttons by mecha id, in the order they were made.
    const game::Dictionary<int32_t, engine::Ref<GuideSubShipItem>>& Items() const { return m_GuideSubShipItemDict; }

    void ReadFields(const engine::FieldReader& fields) override;

protected:
    void OnShow() override;
    void OnClose() override;

private:
    tasks::Task<> StartUp();
    void LevelProgressChanged(float cur, float max);
    void BattleGuideEnableMecha(int32_t mechaId);
    void SkipClick();

    engine::Ref<engine::Transform> trans_SubShipParent;
    engine::Ref<engine::Slider> sd_LevelProgressSD;
    engine::Ref<engine::Image> img_Planet;
    engine::Ref<engine::Button> btn_SkipBtn;
    engine::Ref<engine::Text> text_ChapterName;
    engine::Ref<engine::Text> text_CurLevelProgress;
    engine::Ref<engine::ParticleSystem> ps_MechaSelectPS;
    engine::Ref<GuideSubShipItem> com_GuideSubShipItem;

    game::Dictionary<int32_t, engine::Ref<GuideSubShipItem>> m_GuideSubShipItemDict;
    int32_t m_MechaTimeDown = 0;
};

}  // namespace UI
