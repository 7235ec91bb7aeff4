#pragma once

// The top part of a damage-test battle: the shared labels and crew lines without any
// control, and the damage-test HUD part with the target, the remaining time and the
// damage per second. The round, area and stage texts never show in this battle kind.

#include "ui/battle/UITopBasePanel.h"

namespace UI {

class UITopDamageTestPanel final : public UITopBasePanel {
public:
    void Init(engine::Transform* transTopPanel) override;
    void Dispose() override;

private:
    void UpdateBattleDurTime(int32_t battleDurTime) override;
};

}  // namespace UI
