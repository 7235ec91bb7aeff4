#pragma once

// The skill and bullet modifications that battle cards apply, by modification id (the
// CSVSkillModConfig row): one row of operation and operands per id in ReviseSkillFuncDic
// (skill records) and ReviseBulletFuncDic (bullet records), and one runner per record
// kind. No id is in both. Both dictionaries are built on their first use and never change.
//
// The records belong to the weapons layer above; this layer names them only as the
// runners' template parameters. Install puts one function per id into the battle's
// generated-function tables (GenCodeFuncs), where the card set-up finds them; the client
// calls it once at start (app/LayerSeams.cpp).

#include <cstdint>
#include <map>
#include <string>

#include "battle/core/GenCodeFuncTable.h"
#include "battle/generated/GeneratedMethodNumbers.h"
#include "core/util/Arithmetic.h"
#include "platform/engine/math/Mathf.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

enum class ESkillModOp : uint8_t {
    DamagePPT,     // += Value
    CritChance,    // += Value
    AmmoCount,     // += Number
    AttackSpeed,   // floor(x Value)
    ReloadTime,    // floor(x Value)
    SpreadAngles,  // SetSpreadAngles(Text[0])
    Volley,        // angles Text[0], delays Text[1], offsets Text[2], then BulletNum = Number
};

struct SkillModRow {
    ESkillModOp Op;
    float Value = 0;
    int32_t Number = 0;
    std::string Text[3] = {};
};

enum class EBulletModOp : uint8_t {
    BulletLife,      // floor(x Value)
    MoveSpeed,       // MovementData's speed x Value
    ShapeScale,      // DamageCheckerData's ShapeScale = Value
    EffectID,        // = Number
    Buffs,           // AddBuffsByCard(Text)
    Events,          // AddEventsByCard(Text)
    DisDamageScale,  // SetDisDamageScale(Text)
    MoveID,          // MovementData's ChangeMoveID(Number)
    Interval,        // DamageCheckerData's Interval -= 200
    Hp,              // += 1
    AcrossCount,     // += 1
    Untargetable,    // IsCanAttacked = false
    ExtraDamage,     // ExtraDamagePPT = 30, ExtraDamagePPTLimit = 30000
};

struct BulletModRow {
    EBulletModOp Op;
    float Value = 0;
    int32_t Number = 0;
    std::string Text = {};
};

// An integer field times a single-precision factor: the product is rounded to single
// precision, then floored (1000 x 0.7f gives 700, where a double product would give 699).
inline int32_t FloorFactor(int32_t value, float factor) {
    const float product = static_cast<float>(value) * factor;
    return engine::Mathf::FloorToInt(product);
}

class GenCodeSkillModFuncs {
public:
    GenCodeSkillModFuncs() = delete;

    // In ascending id order.
    static const std::map<int32_t, SkillModRow>& ReviseSkillFuncDic();
    static const std::map<int32_t, BulletModRow>& ReviseBulletFuncDic();

    // Runs the row of modification `id` on the record.
    template <class SkillRecord>
    static void Revise(int32_t id, const SkillModRow& row, SkillRecord& skill);
    template <class BulletRecord>
    static void Revise(int32_t id, const BulletModRow& row, BulletRecord& bullet);

    // One function per id, each running its row on the record it is given.
    template <class SkillRecord, class BulletRecord>
    static void Install(GenCodeFuncTable<SkillRecord>& skillFuncs, GenCodeFuncTable<BulletRecord>& bulletFuncs) {
        for (const auto& [id, row] : ReviseSkillFuncDic()) {
            skillFuncs.Register(id, [id, &row](SkillRecord& skill) { Revise(id, row, skill); });
        }
        for (const auto& [id, row] : ReviseBulletFuncDic()) {
            bulletFuncs.Register(id, [id, &row](BulletRecord& bullet) { Revise(id, row, bullet); });
        }
    }
};

template <class SkillRecord>
void GenCodeSkillModFuncs::Revise(int32_t id, const SkillModRow& row, SkillRecord& skill) {
    HOTFIX_HOOK(methods::GenCodeSkillModFuncs::ReviseSkill, void, id, &skill);
    switch (row.Op) {
        case ESkillModOp::DamagePPT: skill.DamagePPT += row.Value; break;
        case ESkillModOp::CritChance: skill.CritChance += row.Value; break;
        case ESkillModOp::AmmoCount: skill.AmmoCount = WrapAdd(skill.AmmoCount, row.Number); break;
        case ESkillModOp::AttackSpeed: skill.AttackSpeed = FloorFactor(skill.AttackSpeed, row.Value); break;
        case ESkillModOp::ReloadTime: skill.ReloadTime = FloorFactor(skill.ReloadTime, row.Value); break;
        case ESkillModOp::SpreadAngles: skill.SetSpreadAngles(row.Text[0]); break;
        case ESkillModOp::Volley:
            // The setters check the new lists against the bullet count from before the change.
            skill.SetBulletAngles(row.Text[0]);
            skill.SetBulletDelays(row.Text[1]);
            skill.SetBulletOffsets(row.Text[2]);
            skill.BulletNum = row.Number;
            break;
    }
}

template <class BulletRecord>
void GenCodeSkillModFuncs::Revise(int32_t id, const BulletModRow& row, BulletRecord& bullet) {
    HOTFIX_HOOK(methods::GenCodeSkillModFuncs::ReviseBullet, void, id, &bullet);
    switch (row.Op) {
        case EBulletModOp::BulletLife: bullet.BulletLife = FloorFactor(bullet.BulletLife, row.Value); break;
        case EBulletModOp::MoveSpeed: bullet.MovementData->BulletMoveSpeed *= row.Value; break;
        case EBulletModOp::ShapeScale: bullet.DamageCheckerData->SetShapeScale(row.Value); break;
        case EBulletModOp::EffectID: bullet.EffectID = row.Number; break;
        case EBulletModOp::Buffs: bullet.AddBuffsByCard(row.Text); break;
        case EBulletModOp::Events: bullet.AddEventsByCard(row.Text); break;
        case EBulletModOp::DisDamageScale: bullet.SetDisDamageScale(row.Text); break;
        case EBulletModOp::MoveID: bullet.MovementData->ChangeMoveID(row.Number); break;
        case EBulletModOp::Interval:
            bullet.DamageCheckerData->Interval = WrapSub(bullet.DamageCheckerData->Interval, 200);
            break;
        case EBulletModOp::Hp: bullet.Hp = WrapAdd(bullet.Hp, 1); break;
        case EBulletModOp::AcrossCount: bullet.AcrossCount = WrapAdd(bullet.AcrossCount, 1); break;
        case EBulletModOp::Untargetable: bullet.IsCanAttacked = false; break;
        case EBulletModOp::ExtraDamage:
            bullet.ExtraDamagePPT = 30;
            bullet.ExtraDamagePPTLimit = 30000;
            break;
    }
}

}  // namespace game
