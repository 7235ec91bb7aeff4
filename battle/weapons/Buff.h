#pragma once

// One timed effect on one fighter, described by its row of the buff table. What it does
// is written as generated command functions that it runs at four moments (first add,
// each interval of a periodic buff, each add while present, removal) on its own command
// object; the buff itself keeps the time, the stack count, the control flags, the visual
// effect, the optional shield and the optional push-back.
//
// Pooled, owned by its fighter's buff component. Its blackboard, command object, caster
// snapshot, push-back, shield and caster attribute copy are pooled too and owned by it.
// The target pointer is valid while the buff is on the target's component.

#include <cstdint>

#include "battle/core/IUpdate.h"
#include "config/tables/CSVBuffConfig_N.h"
#include "core/boot/IClear.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class BattleAttrDataBase;
class BlackBoard;
class BuffCmd;
class IFighter;

class Buff : public IUpdate, public IClear {
public:
    // Who added the buff, as it was then.
    class BuffCaster : public IClear {
    public:
        // The caster's serial and position; without a caster 0 and the target's position.
        void Init(IFighter* caster, IFighter* target);
        void Clear() override;

        uint32_t m_Srl = 0;
        engine::Vector2 Pos;
    };

    // A shield that absorbs whole hits while its value is above 0.
    class BuffShield : public IClear {
    public:
        // The value is floor(max hp x scale) on an air ship or monster, whose shield shape
        // goes up; 0 on any other fighter.
        void InitByScale(IFighter* target, float shieldScale, Buff* buff);
        void InitValue(IFighter* target, float value, Buff* buff);
        // A shield above 0 takes the whole hit (it may go negative) and answers true; at 0
        // or below it invalidates its buff and answers false.
        bool OnDamage(int32_t damageValue);
        // Shows the break effect for delayTime seconds of real time and puts the owner
        // back on its normal hit shape.
        void Remove(int32_t effectID, float delayTime);
        void Clear() override;

        int32_t ShieldValue() const { return m_ShieldValue; }
        int32_t ShieldMaxValue() const { return m_ShieldMaxValue; }

    private:
        void Setup(IFighter* target, Buff* buff);

        int32_t m_ShieldValue = 0;
        int32_t m_ShieldMaxValue = 0;
        Buff* m_Buff = nullptr;
        uint32_t m_OwnerSrl = 0;
    };

    // Pushes its owner away from where the caster stood, at a fixed speed.
    class BackAffact : public IClear {
    public:
        void Init(IFighter* owner, engine::Vector2 casterPos, float speed);
        void Update(int32_t deltaTime);
        void Clear() override;

    private:
        IFighter* m_Owner = nullptr;
        engine::Vector2 m_BackDir;
        float m_Speed = 0.0f;
    };

    static constexpr int32_t BUFF_TYPE_INTERVAL = 2;
    static constexpr int32_t BUFF_TYPE_INSTANT = 3;

    // Runs the first-add commands; false for an instant buff, which is not kept.
    bool Init(int32_t buffID, IFighter* target, IFighter* caster);
    // One more stack (with its commands) below the row's limit; time is not refreshed.
    void ExecuteMultiAdd();
    bool CheckBuffIsEnd() const;
    bool CheckHasCtrlFlag(int32_t ctrlFlag) const;
    void AddBackAffact(float speed);
    void AddBuffShield(float shieldScale);
    void AddBuffShieldByValue(float value);
    void RemoveBuffShield(int32_t effectID, float delayTime);
    BuffShield* GetBuffShield() const { return m_BuffShield; }
    bool OnDamage(int32_t damageValue);
    void SetBuffInvalid();
    void ModifyDuration(int32_t duration);
    // Removal: the effect goes, then the removal commands run.
    void Dispose();
    void Update(int32_t deltaTime) override;
    void Clear() override;

    int32_t Id() const { return m_Id; }
    IFighter* Target() const { return m_Target; }
    game::BlackBoard* BlackBoard() const { return m_BlackBoard; }
    int32_t Duration() const { return m_Duration; }
    int32_t Priority() const { return m_BuffConfig->iPriority; }
    int32_t ConflictID() const { return m_BuffConfig->iConflictID; }
    int32_t CurStack() const { return m_CurStack; }
    BattleAttrDataBase* BattleAttrDataInCaster() const { return m_BattleAttrDataInCaster; }
    engine::Vector2 EffectOffsetPos() const { return m_EffectOffsetPos; }

private:
    void AddEffect();
    void RemoveEffect();
    void InitCtrlFlags(const std::vector<int32_t>& ctrlFlags);
    void UpdateIntervalTimeFunc(int32_t deltaTime);

    int32_t m_Id = 0;
    IFighter* m_Target = nullptr;
    game::BlackBoard* m_BlackBoard = nullptr;
    int32_t m_Duration = 0;
    int32_t m_CtrlFlags = 0;
    int32_t m_CurTime = 0;
    int32_t m_CurIntervalTime = 0;
    CSV::CSVBuffConfig_N::Ptr m_BuffConfig;
    BuffCmd* m_Cmd = nullptr;
    uint32_t m_BuffEffectSrl = 0;
    int32_t m_CurStack = 0;
    BuffCaster* m_Caster = nullptr;
    BackAffact* m_BackAffact = nullptr;
    BuffShield* m_BuffShield = nullptr;
    bool m_IsExist = false;
    engine::Vector2 m_EffectOffsetPos;
    BattleAttrDataBase* m_BattleAttrDataInCaster = nullptr;
};

}  // namespace game
