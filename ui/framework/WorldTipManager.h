#pragma once

#include <deque>
#include <map>
#include <memory>
#include <vector>

#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"
#include "platform/engine/math/Vector3.h"
#include "ui/framework/ScreenParams.h"
#include "ui/framework/WorldTips.h"

namespace game {

// Makes the world tips, keeps the shown ones and pools the hidden ones by kind.
class WorldTipManager : public TSingleton<WorldTipManager>, public IClear {
public:
    std::map<WoldTipType, std::deque<std::shared_ptr<WorldTipBase>>> mDic;
    std::vector<std::shared_ptr<WorldTipBase>> mShowList;

    // A hidden tip of the kind shown again, or a new one; returned at once (its
    // template may still be loading).
    std::shared_ptr<WorldTipBase> ShowWorldTip(WoldTipType type, engine::Vector3 position, ScreenParams args);
    // A mine tip for 2, a gain tip for 0, a text tip for anything else.
    std::shared_ptr<WorldTipBase> CreateWoldTip(WoldTipType type, engine::Vector3 position, ScreenParams args);
    void Hide(const std::shared_ptr<WorldTipBase>& tip);
    void ChangeAllActive(bool active);
    void Remove(std::deque<std::shared_ptr<WorldTipBase>>& queue);
    // The queued tips are removed; the shown ones are only forgotten.
    void Clear() override;
};

}  // namespace game
