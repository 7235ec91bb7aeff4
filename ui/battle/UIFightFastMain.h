#pragma once

// The main pop-up of a fast fight ("fightfast/fightFastMain"), opened by the fast galaxy
// fields: both sides with name, power and the mother ships' bars following the battle.

#include <memory>

#include "battle/core/MultiPlayerInfo.h"
#include "ui/battle/FightFastPlayerItem.h"
#include "ui/framework/UIScreenBase.h"

namespace UI {

class UIFightFastMain final : public game::UIPopupBase {
public:
    static constexpr const char* kTemplateName = "fightfast/fightFastMain";

    void CloseUI();

    FightFastPlayerItem* SelfItem() const { return selfFightFastPlayer.get(); }
    FightFastPlayerItem* OtherItem() const { return otherFightFastPlayer.get(); }

protected:
    void OnShow() override;
    void OnUpdate() override;
    void OnClose() override;

private:
    std::unique_ptr<FightFastPlayerItem> selfFightFastPlayer;
    std::unique_ptr<FightFastPlayerItem> otherFightFastPlayer;
    // The own player's record with the galaxy power in place of its fighting value.
    std::unique_ptr<game::MultiPlayerInfo> m_SelfShown;
};

}  // namespace UI
