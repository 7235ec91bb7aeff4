#pragma once

// Connects a battle field's presenter bridge to its view: Init registers one handler
// per view command, each passing its arguments to the entity centre of the view root. Clear cuts the view off (the
// bridge stays and reaches nothing), so commands the logic sends while it is disposed after its view change nothing. A
// view root without an entity centre shows nothing.

#include <cstdint>
#include <string>
#include <type_traits>

#include "battle/core/BattleCoreMethodNumbers.h"
#include "battle/core/BridgeFighterPresenter.h"
#include "battle/core/EFactionType.h"
#include "battle/core/IBattleViewParts.h"
#include "battle/core/IBattleFieldRender.h"
#include "battle/core/IEntityCtrlCenter.h"
#include "battle/core/PresenterBridge.h"
#include "platform/engine/math/Vector2.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

class BattleFieldPresenter final : public IBattleFieldPresenter {
public:
    // The view root outlives the presenter or its Clear.
    void Init(IBattleFieldRender* battleFieldRender);
    void Init(IBattleFieldRender& battleFieldRender) override { Init(&battleFieldRender); }
    // Switches the bridge's delivery; the handlers stay registered.
    void SetEnable(bool enable) override;
    PresenterBridge& GetBridge() { return m_Bridge; }
    IFighterPresenter* FighterPresenter() override { return &m_FighterPresenter; }
    PresenterBridge* GetPresenterBridge() override { return &m_Bridge; }
    void Clear() override;

    // Handlers that do more than pass their arguments on.
    void CreateBullet(EFactionType factionType, uint32_t bulletSrl, int32_t modelId, int32_t skillId,
                      int32_t skillLevel, engine::Vector2 pos, engine::Vector2 dir, float scale);
    void CreateMonster(EFactionType factionType, uint32_t monsterSrl, int32_t monsterId, engine::Vector2 pos,
                       engine::Vector2 dir);

private:
    void InitBridge();

    // Registers for the id a handler named methodName that passes its arguments to Operation
    // of the entity centre. The handler is a plain function of the presenter, the delegate's
    // direct form, so a Run reaches it with one call.
    template <auto Operation>
    void Forward(EBattleFieldPresenterFunc funcID, const char* methodName) {
        m_Bridge.Register(funcID, ForwardingHandler<Operation, false>(funcID, methodName, Operation));
    }
    // The same for a turn command, whose operation only turns the entity it finds: while
    // no method patch is installed it is passed over when the centre may turn nothing.
    template <auto Operation>
    void ForwardTurn(EBattleFieldPresenterFunc funcID, const char* methodName) {
        m_Bridge.Register(funcID, ForwardingHandler<Operation, true>(funcID, methodName, Operation));
    }

    // While no method patch is installed the handler reads the centre by EntityCtrlCenter's
    // body, so it makes no call before its jump to the centre (and saves no registers for
    // one); with any patch installed it asks the hooked EntityCtrlCenter, out of line.
    template <auto Operation, bool kTurns, class... Args>
    engine::Delegate<void(Args...)> ForwardingHandler(EBattleFieldPresenterFunc funcID, const char* methodName,
                                                      void (IEntityCtrlCenter::*)(Args...)) {
        return engine::Delegate<void(Args...)>::WithTokenFunction(
            this, static_cast<uint64_t>(funcID),
            [](const void* presenter, const std::decay_t<Args>&... args) {
                const auto& self = *static_cast<const BattleFieldPresenter*>(presenter);
                if (hotfix::AnyPatchInstalled()) [[unlikely]] {
                    ForwardThroughHook<Operation>(self, args...);
                } else if (IEntityCtrlCenter* centre = self.ViewEntityCtrlCenter()) {
                    if constexpr (kTurns) {
                        if (!centre->MayTurnEntities()) {
                            return;
                        }
                    }
                    (centre->*Operation)(args...);
                }
            },
            engine::DelegateNames{"BattleFieldPresenter", methodName});
    }

    template <auto Operation, class... Plain>
    [[gnu::noinline]] static void ForwardThroughHook(const BattleFieldPresenter& self, const Plain&... args) {
        if (IEntityCtrlCenter* centre = self.EntityCtrlCenter()) {
            (centre->*Operation)(args...);
        }
    }

    // In the header, so that each forwarding handler inlines it: every command asks it.
    IEntityCtrlCenter* EntityCtrlCenter() const {
        HOTFIX_HOOK(methods::BattleFieldPresenter::EntityCtrlCenter, IEntityCtrlCenter*,
                    const_cast<BattleFieldPresenter*>(this));
        return ViewEntityCtrlCenter();
    }
    // EntityCtrlCenter's body.
    IEntityCtrlCenter* ViewEntityCtrlCenter() const {
        return m_BattleFieldRender != nullptr ? m_BattleFieldRender->EntityCtrlCenter() : nullptr;
    }

    PresenterBridge m_Bridge;
    BridgeFighterPresenter m_FighterPresenter{m_Bridge};
    IBattleFieldRender* m_BattleFieldRender = nullptr;
};

}  // namespace game
