/*
 * Applies one card in two stages that both end in generated functions chosen by a configuration
 * ID. The first changes the ship's values through the shared CardModData record. The second looks
 * up the card's skill modification row, collects the skills of the card's turret and changes each
 * skill's own and bullet attributes in place.
 */
#include "battle/core/ModifyCard.h"

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "battle/core/CardModData.h"
#include "battle/core/GenCodeFuncs.h"
#include "battle/core/ICannonCarrier.h"
#include "battle/core/ISkillRuntime.h"
#include "core/pool/ListRecycle.h"
#include "core/pool/ObjectPoolManager.h"
#include "battle/core/BattleCoreMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using SkillList = ListRecycle<ISkillRuntime*>;

// Gives the pooled list back however the modification ends.
struct ReturnToPool {
    void operator()(SkillList* list) const { BrennoAsset::ObjectPoolManager::Instance().DespawnClass(list); }
};

// An absent list and an empty one count the same.
bool IsEmpty(const std::optional<std::vector<int32_t>>& list) { return !list || list->empty(); }

}  // namespace

ModifyCard::ModifyCard(int32_t cardID, int32_t turrentID, int32_t sortValue, CSV::CSVCardConfig_N::Ptr cardConfig,
                       CardModData& cardModData)
    : m_SortValue(sortValue),
      m_CardID(cardID),
      m_TurrentID(turrentID),
      m_CardConfig(std::move(cardConfig)),
      m_CardModData(&cardModData) {}

void ModifyCard::Use() const {
    HOTFIX_HOOK(methods::ModifyCard::Use, void, const_cast<ModifyCard*>(this));
    AttrModify();
    SkillModify();
}

void ModifyCard::AttrModify() const {
    HOTFIX_HOOK(methods::ModifyCard::AttrModify, void, const_cast<ModifyCard*>(this));
    // The generated function receives just the card ID and the record, so the turret has to be put
    // into the record before the call.
    m_CardModData->SetTempTurrentID(m_TurrentID);
    GenCodeFuncs::RunCardModFunc(m_CardID, *m_CardModData);
}

void ModifyCard::SkillModify() const {
    HOTFIX_HOOK(methods::ModifyCard::SkillModify, void, const_cast<ModifyCard*>(this));
    // A null row means that the card changes no skills, which is not an error.
    if (CSV::CSVSkillModConfig::Ptr skillModConfig = CSV::CSVSkillModConfig::Get(m_CardConfig->iSkillChangeId)) {
        ModifyCannonSkillAttr(*skillModConfig);
    }
}

void ModifyCard::ModifyCannonSkillAttr(const CSV::CSVSkillModConfig& skillModConfig) const {
    HOTFIX_HOOK(methods::ModifyCard::ModifyCannonSkillAttr, void, const_cast<ModifyCard*>(this), skillModConfig);
    // A row takes effect here just when iSkillParentParam is 1 and it names at least one skill
    // type or skill ID.
    if (skillModConfig.iSkillParentParam != 1 ||
        (IsEmpty(skillModConfig.iListSkillType) && IsEmpty(skillModConfig.iListSkillId))) {
        return;
    }
    std::unique_ptr<SkillList, ReturnToPool> skills(BrennoAsset::ObjectPoolManager::Instance().SpawnClass<SkillList>());
    // Stands in for an absent ID list. As a named constant it lets the conditional below yield a
    // reference, so neither list is copied.
    static const std::vector<int32_t> noSkillIds;
    m_CardModData->AirShipLogic().GetCannonSkillsByCannonID(
        m_TurrentID, skillModConfig.iListSkillId ? *skillModConfig.iListSkillId : noSkillIds, *skills);
    for (ISkillRuntime* skill : skills->List()) {
        GenCodeFuncs::RunSkillAttrModFunc(skillModConfig.iID, skill->SkillAttrData());
        GenCodeFuncs::RunBulletAttrModFunc(skillModConfig.iID, skill->BulletAttrData());
    }
}

}  // namespace game
