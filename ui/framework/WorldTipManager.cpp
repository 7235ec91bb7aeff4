/*
 * Hands out world tips and recycles them by kind. A request takes a hidden tip from that kind's
 * queue or makes a new one, and either way the tip enters the shown list. Hide moves it back to
 * the queue, from which a later request can take it.
 */
#include "ui/framework/WorldTipManager.h"

#include <algorithm>
#include <string>

#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace game {
namespace {

using Method = methods::WorldTipManager;

}  // namespace

std::shared_ptr<WorldTipBase> WorldTipManager::ShowWorldTip(WoldTipType type, engine::Vector3 position,
                                                            ScreenParams args) {
    HOTFIX_HOOK(Method::ShowWorldTip, std::shared_ptr<WorldTipBase>, this, static_cast<int32_t>(type), position);
    auto queue = mDic.find(type);
    if (queue == mDic.end() || queue->second.empty()) return CreateWoldTip(type, position, std::move(args));
    // The pointer is copied before pop_front destroys the queue's own. Tips come back in the order
    // they were hidden: after A then B, the next request gets A.
    std::shared_ptr<WorldTipBase> tip = queue->second.front();
    queue->second.pop_front();
    tip->Show(position, std::move(args));
    mShowList.push_back(tip);
    return tip;
}

std::shared_ptr<WorldTipBase> WorldTipManager::CreateWoldTip(WoldTipType type, engine::Vector3 position,
                                                             ScreenParams args) {
    HOTFIX_HOOK(Method::CreateWoldTip, std::shared_ptr<WorldTipBase>, this, static_cast<int32_t>(type), position);
    std::shared_ptr<WorldTipBase> tip;
    switch (type) {
        case WoldTipType::MineInfoResidentTip: tip = std::make_shared<MineInfoResidentTips>(); break;
        case WoldTipType::GainTip: tip = std::make_shared<GainWorldTips>(); break;
        // Such a tip reports TextTip, so Hide queues it under 1 whatever value was asked for.
        default: tip = std::make_shared<TextWorldTips>(); break;
    }
    mShowList.push_back(tip);
    // Begin takes a weak pointer to the tip, which works only because make_shared already owns it.
    tip->Begin(position, std::move(args));
    return tip;
}

void WorldTipManager::Hide(const std::shared_ptr<WorldTipBase>& tip) {
    HOTFIX_HOOK(Method::Hide, void, this, tip);
    tip->Hide();
    auto& queue = mDic[tip->TipType()];
    auto shown = std::find(mShowList.begin(), mShowList.end(), tip);
    // A tip missing from the list, as after Clear, is still queued below.
    if (shown != mShowList.end()) mShowList.erase(shown);
    queue.push_back(tip);
}

void WorldTipManager::ChangeAllActive(bool active) {
    HOTFIX_HOOK(Method::ChangeAllActive, void, this, active);
    // Walks a copy, so the list may change during the calls. Queued tips are not reached, since
    // Hide took them off the list.
    for (const auto& tip : std::vector(mShowList)) tip->ChangeActive(active);
}

void WorldTipManager::Remove(std::deque<std::shared_ptr<WorldTipBase>>& queue) {
    for (const auto& tip : queue) tip->Remove();
    queue.clear();
}

void WorldTipManager::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    for (auto& [type, queue] : mDic) Remove(queue);
    mDic.clear();
    mShowList.clear();
}

}  // namespace game

LUA_BINDING(WorldTipManager) {
    using game::WorldTipManager;
    // Instance passes a pointer, so scripts act on the one manager; this binding registers no way
    // to make or hide tips.
    lua::Class<WorldTipManager>(state, "WorldTipManager")
        .StaticProperty("Instance", [] { return &WorldTipManager::Instance(); })
        .Method<&WorldTipManager::ChangeAllActive>("ChangeAllActive");
}
