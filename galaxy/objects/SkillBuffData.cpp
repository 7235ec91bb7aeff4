/*
 * Sums the buffs of one kind per condition value and answers queries either by exact condition or
 * by threshold. AddBuffValue creates an entry the first time a condition appears, and removal and
 * exact lookup rebuild the same key through GetKey. For the energy kind the same shared entry also
 * goes into a list that is scanned by threshold, so a change made through the dictionary shows in
 * both.
 */
#include "galaxy/objects/SkillBuffData.h"

#include <algorithm>

#include "galaxy/objects/GalaxyObjectsMethodNumbers2.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void BuffData::AddValue(std::int32_t data) {
    HOTFIX_HOOK(methods::BuffData::AddValue, void, this, data);
    // Added as unsigned, where overflow wraps instead of being undefined: 2147483647 plus 1 gives
    // -2147483648.
    Value = static_cast<std::int32_t>(static_cast<std::uint32_t>(Value) + static_cast<std::uint32_t>(data));
}

void BuffData::RemoveValue(std::int32_t data) {
    HOTFIX_HOOK(methods::BuffData::RemoveValue, void, this, data);
    // Widened to 64 bits so the subtraction cannot overflow before the floor applies; 300 less 500
    // gives 0.
    Value = static_cast<std::int32_t>(std::max<std::int64_t>(static_cast<std::int64_t>(Value) - data, 0));
}

SkillBuffData::SkillBuffData(ESkillBuffType buffType)
    : mBuffType(buffType), mIsSpecialConditionBuff(buffType == ESkillBuffType::Energy2MoveSpeedAdd) {}

std::int32_t SkillBuffData::GetKey(std::int32_t conditionValue) const {
    HOTFIX_HOOK(methods::SkillBuffData::GetKey, std::int32_t, this, conditionValue);
    const std::uint32_t shifted = static_cast<std::uint32_t>(mBuffType) << 16;
    // Kind 17 with condition 5 gives 17 * 65536 + 5 = 1114117.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(conditionValue) + shifted);
}

void SkillBuffData::AddBuffValue(std::int32_t value, std::int32_t conditionValue) {
    HOTFIX_HOOK(methods::SkillBuffData::AddBuffValue, void, this, value, conditionValue);
    const std::int32_t key = GetKey(conditionValue);
    std::shared_ptr<BuffData>* found = mBuffValueDic.Find(key);
    if (found == nullptr) {
        auto entry = std::make_shared<BuffData>(key, conditionValue);
        mBuffValueDic[key] = entry;
        // Listed only on creation, so each entry appears once, in order of first arrival and not
        // sorted.
        if (mIsSpecialConditionBuff) mSpecialConditionBuffList.push_back(entry);
        found = mBuffValueDic.Find(key);
    }
    (*found)->AddValue(value);
}

void SkillBuffData::RemoveBuffValue(std::int32_t value, std::int32_t conditionValue) {
    HOTFIX_HOOK(methods::SkillBuffData::RemoveBuffValue, void, this, value, conditionValue);
    if (std::shared_ptr<BuffData>* found = mBuffValueDic.Find(GetKey(conditionValue))) (*found)->RemoveValue(value);
}

std::int32_t SkillBuffData::GetBuffValue(std::int32_t conditionValue) const {
    HOTFIX_HOOK(methods::SkillBuffData::GetBuffValue, std::int32_t, this, conditionValue);
    if (mIsSpecialConditionBuff) return GetSpecialConditionBuffValue(conditionValue);
    auto valueOf = [this](std::int32_t condition) -> std::int64_t {
        const std::shared_ptr<BuffData>* found = mBuffValueDic.Find(GetKey(condition));
        return found != nullptr ? (*found)->Value : 0;
    };
    std::int64_t sum = valueOf(0);
    // Condition 0 is the unconditional entry itself and must not count twice. With 100 under 0 and
    // 50 under 3, asking for 3 gives 150, for 4 or 0 gives 100.
    if (conditionValue != 0) sum += valueOf(conditionValue);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(sum, INT32_MIN, INT32_MAX));
}

std::int32_t SkillBuffData::GetSpecialConditionBuffValue(std::int32_t conditionValue) const {
    HOTFIX_HOOK(methods::SkillBuffData::GetSpecialConditionBuffValue, std::int32_t, this, conditionValue);
    if (mBuffType != ESkillBuffType::Energy2MoveSpeedAdd) return 0;
    const BuffData* best = nullptr;
    for (const std::shared_ptr<BuffData>& entry : mSpecialConditionBuffList) {
        // The list is unsorted, so all of it is scanned. With thresholds 10 and 20, a condition of
        // 15 picks 10, and 5 picks none.
        if (entry->ConditionValue <= conditionValue &&
            (best == nullptr || entry->ConditionValue > best->ConditionValue)) {
            best = entry.get();
        }
    }
    return best != nullptr ? best->Value : 0;
}

bool SkillBuffData::CheckSkillBuffExist() const {
    HOTFIX_HOOK(methods::SkillBuffData::CheckSkillBuffExist, bool, this);
    for (const auto& [key, entry] : mBuffValueDic) {
        // Removal leaves an entry in place at 0, so its presence alone proves nothing.
        if (entry->Value > 0) return true;
    }
    return false;
}

}  // namespace game
