/*
 * Builds buff objects from the sun's config rows, then serves them in two ways: GetBuffValue folds
 * a number through one group on request, and Update counts time for the preparation loss.
 * InitBuffMap has to run after the sun's record is in GalaxyPlayerManager, since it reads the buff
 * ids from there. It ends by picking the buff that the timed path uses, and that path stays idle
 * while none is picked. The buff classes hold only constants from their row, so the running time
 * lives in GalaxyBuffComp.
 */
#include "galaxy/world/GalaxyBuffComp.h"

#include <fmt/format.h>

#include "config/tables/CSVStellarBuffConfig.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/world/GalaxySceneManager.h"
#include "galaxy/world/GalaxyTaskMethodNumbers.h"
#include "network/C2SNet.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace Galaxy {
namespace {

// Rate parameters count in ten-thousandths: 2000 stands for 20 percent, 10000 for the full value.
constexpr float kPercentScale = 10000.0f;

// Entry k of a parameter list, 0 when the list is shorter.
std::int32_t EntryOr0(const std::optional<std::vector<std::int32_t>>& list, std::size_t k) {
    // An absent list counts as an empty one, so a row may leave out trailing parameters. With
    // types {1, 5} and first parameters {2000}, entry 1 gets 0.
    return list && k < list->size() ? (*list)[k] : 0;
}

}  // namespace

// Gives the change, not the new value: with parameter 1500 and an old value of 200 it returns 30
// when raising and -30 when lowering.
float Buff::Percentage(bool raises, float oldValue) const {
    HOTFIX_HOOK(methods::GalaxyBuff::Percentage, float, const_cast<Buff*>(this), raises, oldValue);
    return static_cast<float>(buffParameter1) / (raises ? kPercentScale : -kPercentScale) * oldValue;
}

float ShipSpeedBuff::AddBuff(float oldValue) {
    HOTFIX_HOOK(methods::ShipSpeedBuff::AddBuff, float, this, oldValue);
    // Any sub-kind other than ShipSpeedUp lowers the speed. CreateStellarBuff pairs this class
    // only with ShipSpeedUp and ShipSpeedDown.
    return Percentage(subBuffType == SubBuffType::ShipSpeedUp, oldValue);
}

float HideMipMapBuff::AddBuff(float oldValue) {
    HOTFIX_HOOK(methods::HideMipMapBuff::AddBuff, float, this, oldValue);
    // A flag rather than an amount: the old value is ignored and GetBuffValue adds 1 for each such
    // buff. Starting from 0, one buff gives 1 and two give 2, so a test for exactly 1 would miss
    // the second case.
    return 1.0f;
}

// Parameter 2 is in milliseconds and is turned into seconds once, here, to match the frame time
// summed in UpdatePrepareLoss: 5000 becomes 5.0.
PrepareLossBuff::PrepareLossBuff(BuffType buffType, SubBuffType subBuffType, std::int32_t buffParameter1,
                                 std::int32_t buffParameter2)
    : Buff(buffType, subBuffType, buffParameter1, buffParameter2),
      m_LossInterval(static_cast<float>(buffParameter2) / 1000.0f) {}

float PrepareLossBuff::AddBuff(float oldValue) {
    HOTFIX_HOOK(methods::PrepareLossBuff::AddBuff, float, this, oldValue);
    return 1.0f;
}

float PrepareLossBuff::LossInterval() const {
    HOTFIX_HOOK(methods::PrepareLossBuff::LossInterval, float, const_cast<PrepareLossBuff*>(this));
    return m_LossInterval;
}

std::int32_t PrepareLossBuff::LostValue() const {
    HOTFIX_HOOK(methods::PrepareLossBuff::LostValue, std::int32_t, const_cast<PrepareLossBuff*>(this));
    // Integer division drops the remainder: 250 gives 2, and anything from 0 to 99 gives 0.
    return buffParameter1 / 100;
}

float EnergyBuff::AddBuff(float oldValue) {
    HOTFIX_HOOK(methods::EnergyBuff::AddBuff, float, this, oldValue);
    return Percentage(subBuffType == SubBuffType::EnergyAdditional, oldValue);
}

}  // namespace Galaxy

using Method = methods::GalaxyBuffComp;

void GalaxyBuffComp::InitBuffMap() {
    HOTFIX_HOOK(Method::InitBuffMap, void, this);
    // Cleared before the sun is looked at, so a repeated call does not double the buffs and a
    // missing sun leaves none behind.
    ClearBuffMap();
    const std::shared_ptr<pb::ProtoSunInfo>& sun = GalaxyPlayerManager::Instance().galaxySunInfo;
    if (!sun) return;
    for (const std::int32_t buffId : sun->sunBuffs()) {
        const CSV::CSVStellarBuffConfig::Ptr row = CSV::CSVStellarBuffConfig::Get(buffId);
        if (!row) {
            engine::Debug::LogError(fmt::format("GalaxyBuffComp: stellar buff {0} has no row; passed over", buffId));
            continue;
        }
        if (!row->iListType) continue;
        for (std::size_t k = 0; k < row->iListType->size(); ++k) {
            std::shared_ptr<Galaxy::Buff> buff =
                CreateStellarBuff((*row->iListType)[k], Galaxy::EntryOr0(row->iListParameter1, k),
                                  Galaxy::EntryOr0(row->iListParameter2, k));
            // Sub-kinds that CreateStellarBuff does not know are dropped here. The group key is
            // read before push_back takes over the pointer. Config order is kept inside a group,
            // and GetBuffValue depends on it.
            if (buff) buffMap[buff->buffType].push_back(std::move(buff));
        }
    }
    // Must follow the loop, because it looks up its buff in the filled map.
    InitPrepareBuff();
}

void GalaxyBuffComp::ClearBuffMap() {
    HOTFIX_HOOK(Method::ClearBuffMap, void, this);
    prepareLossBuff = nullptr;
    buffMap.clear();
}

std::shared_ptr<Galaxy::Buff> GalaxyBuffComp::CreateStellarBuff(std::int32_t subBuffType, std::int32_t parameter1,
                                                                std::int32_t parameter2) {
    HOTFIX_HOOK(Method::CreateStellarBuff, std::shared_ptr<Galaxy::Buff>, subBuffType, parameter1, parameter2);
    // The enum has a fixed underlying type, so casting any config number is well defined. An
    // unknown one matches no case and reaches the null return.
    const auto sub = static_cast<SubBuffType>(subBuffType);
    switch (sub) {
        case SubBuffType::ShipSpeedUp:
        case SubBuffType::ShipSpeedDown:
            return std::make_shared<Galaxy::ShipSpeedBuff>(BuffType::ShipSpeed, sub, parameter1, parameter2);
        case SubBuffType::HideMipMap:
            return std::make_shared<Galaxy::HideMipMapBuff>(BuffType::HideMipMap, sub, parameter1, parameter2);
        case SubBuffType::PrepareLossInterval:
            return std::make_shared<Galaxy::PrepareLossBuff>(BuffType::PrepareLossInterval, sub, parameter1,
                                                             parameter2);
        case SubBuffType::EnergyAdditional:
        case SubBuffType::EnergyReduction:
            return std::make_shared<Galaxy::EnergyBuff>(BuffType::EnergyConsumption, sub, parameter1, parameter2);
    }
    return nullptr;
}

// With several loss buffs only the last one added counts. The unchecked downcast holds because
// CreateStellarBuff creates nothing but PrepareLossBuff for this kind, and a new class under the
// same kind would break it.
void GalaxyBuffComp::InitPrepareBuff() {
    HOTFIX_HOOK(Method::InitPrepareBuff, void, this);
    const auto found = buffMap.find(BuffType::PrepareLossInterval);
    prepareLossBuff = found != buffMap.end() && !found->second.empty()
                          ? std::static_pointer_cast<Galaxy::PrepareLossBuff>(found->second.back())
                          : nullptr;
}

float GalaxyBuffComp::GetBuffValue(BuffType buffType, float oldVlaue) const {
    HOTFIX_HOOK(Method::GetBuffValue, float, const_cast<GalaxyBuffComp*>(this), buffType, oldVlaue);
    const auto found = buffMap.find(buffType);
    if (found == buffMap.end()) return oldVlaue;
    float value = oldVlaue;
    // Each buff works on the running value, so rates compound. A speed of 100 with 2000 up and
    // then 1000 down goes to 120 and then 108, not 110.
    for (const std::shared_ptr<Galaxy::Buff>& buff : found->second) value = value + buff->AddBuff(value);
    return value;
}

void GalaxyBuffComp::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    if (GalaxySceneManager::Instance().SceneType() == EGalaxySceneType::StellarWarfare) UpdatePrepareLoss();
}

bool GalaxyBuffComp::HasFrameWork() const {
    // Repeats the test in Update. If Update gains work for another scene type, this has to widen
    // with it.
    return GalaxySceneManager::Instance().SceneType() == EGalaxySceneType::StellarWarfare;
}

void GalaxyBuffComp::UpdatePrepareLoss() {
    HOTFIX_HOOK(Method::UpdatePrepareLoss, void, this);
    if (!prepareLossBuff) return;
    prepareLossBuffTime += engine::Time::deltaTime();
    if (prepareLossBuffTime < prepareLossBuff->LossInterval()) return;
    CostPrepare();
    // Restarts from zero, so the overshoot is not carried over: with a 5 second interval, a report
    // at 5.02 seconds is followed by a full 5 seconds. One call sends at most one report, however
    // long the frame was.
    prepareLossBuffTime = 0.0f;
}

// Dereferences prepareLossBuff without a test and relies on the null check in UpdatePrepareLoss.
// It only sends the amount and changes no value here.
void GalaxyBuffComp::CostPrepare() {
    HOTFIX_HOOK(Method::CostPrepare, void, this);
    C2SNet::Instance().C2SCostShipPrepare(prepareLossBuff->LostValue());
}

}  // namespace game
