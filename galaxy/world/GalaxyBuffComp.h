#pragma once

// The buffs a battle sun grants inside its stellar scene, apart from the battle's buffs:
// faster or slower ships, more or less energy spent, the mini-map hidden and a steady loss
// of the ships' battle preparation. GalaxyBuffComp turns the sun's buff list into small
// buffs grouped by kind, answers what a value becomes under them, and in the stellar
// scene reports the preparation loss at the buff's interval. The galaxy manager owns the
// one instance. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace game {

enum class BuffType : std::int32_t { ShipSpeed = 1, HideMipMap = 2, PrepareLossInterval = 3, EnergyConsumption = 4 };
enum class SubBuffType : std::int32_t {
    ShipSpeedUp = 1,
    ShipSpeedDown = 2,
    HideMipMap = 3,
    PrepareLossInterval = 4,
    EnergyAdditional = 5,
    EnergyReduction = 6,
};

namespace Galaxy {

class Buff {
public:
    Buff(BuffType buffType, SubBuffType subBuffType, std::int32_t buffParameter1, std::int32_t buffParameter2)
        : buffType(buffType),
          subBuffType(subBuffType),
          buffParameter1(buffParameter1),
          buffParameter2(buffParameter2) {}
    virtual ~Buff() = default;
    // The amount to add to a value.
    virtual float AddBuff(float oldValue) = 0;

    const BuffType buffType;
    const SubBuffType subBuffType;
    const std::int32_t buffParameter1;
    const std::int32_t buffParameter2;

protected:
    // parameter 1 / (+ or -) 10000 x v in single precision; `raises` picks the sign.
    float Percentage(bool raises, float oldValue) const;
};

class ShipSpeedBuff final : public Buff {
public:
    using Buff::Buff;
    float AddBuff(float oldValue) override;
};

class HideMipMapBuff final : public Buff {
public:
    using Buff::Buff;
    float AddBuff(float oldValue) override;
};

class PrepareLossBuff final : public Buff {
public:
    PrepareLossBuff(BuffType buffType, SubBuffType subBuffType, std::int32_t buffParameter1,
                    std::int32_t buffParameter2);
    float AddBuff(float oldValue) override;
    // Seconds between two losses.
    float LossInterval() const;
    // The loss per battle ship.
    std::int32_t LostValue() const;

private:
    float m_LossInterval;
};

class EnergyBuff final : public Buff {
public:
    using Buff::Buff;
    float AddBuff(float oldValue) override;
};

}  // namespace Galaxy

class GalaxyBuffComp {
public:
    void InitBuffMap();
    void ClearBuffMap();
    // Null for a sub-kind outside 1 to 6.
    static std::shared_ptr<Galaxy::Buff> CreateStellarBuff(std::int32_t subBuffType, std::int32_t parameter1,
                                                           std::int32_t parameter2);
    void InitPrepareBuff();
    // `oldVlaue` passed through the group's buffs in order, each on what the ones before left.
    float GetBuffValue(BuffType buffType, float oldVlaue) const;
    void Update();
    // Whether Update would do more than return: the scene is a stellar warfare.
    bool HasFrameWork() const;
    void UpdatePrepareLoss();
    void CostPrepare();

    const std::map<BuffType, std::vector<std::shared_ptr<Galaxy::Buff>>>& BuffMap() const { return buffMap; }
    const Galaxy::PrepareLossBuff* PrepareBuff() const { return prepareLossBuff.get(); }

private:
    std::map<BuffType, std::vector<std::shared_ptr<Galaxy::Buff>>> buffMap;
    std::shared_ptr<Galaxy::PrepareLossBuff> prepareLossBuff;
    float prepareLossBuffTime = 0.0f;
};

}  // namespace game
