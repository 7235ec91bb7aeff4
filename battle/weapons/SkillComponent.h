#pragma once

// A fighter's skills (turrets, planes, monsters, the virtual player, super weapons): one
// SkillRuntime each in creation order, the skill being cast, and the questions the
// fighter's AI asks before it casts (which skill is ready, at whom), with a cache of each
// skill's last target. It casts a skill at a serial, and a super weapon's skill at
// targets it picks itself. It never decides when to cast: the owners' AI does. Every
// search walks the skills front to back, so the earlier skill wins. Pooled; owned by its
// fighter, which outlives it.

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "battle/core/ISkillComponent.h"
#include "battle/core/IUpdate.h"
#include "battle/core/SkillLevel.h"
#include "battle/weapons/PooledList.h"
#include "battle/weapons/SkillRuntime.h"
#include "core/boot/IClear.h"
#include "core/pool/ListRecycle.h"
#include "core/util/Dictionary.h"

namespace game {

class BulletLogic;
class IFighter;

class SkillComponent : public ISkillComponent, public IUpdate, public IClear {
public:
    // A skill's last target search: the target and the serial it had then (a pooled
    // fighter that now serves another serial counts as gone), and when it was made.
    class TargetCache : public IClear {
    public:
        IFighter* target = nullptr;
        uint32_t srl = 0;
        int32_t cacheTime = 0;
        bool IsAlive() const;
        void Clear() override;
    };

    // The owner's active skill, then each bullet skill of the list, all at level 0.
    void Init(IFighter* owner, int32_t activeSkill, const std::vector<int32_t>* bulletSkillList);
    void Init(IFighter* owner, const std::vector<int32_t>* skillList);
    void Init(IFighter* owner, const std::vector<SkillLevel>* skillLevelList);
    // The skill of each attribute row (by its own id); rows that are missing are skipped.
    void InitBySkillAttrId(IFighter* owner, int32_t skillAttrId, const std::vector<int32_t>& subSkillAttrIdList);
    // Null, logged, when the skill's rows are missing.
    SkillRuntime* CreateSkillRuntime(int32_t skillID, int32_t skillLevel);
    void InitAfterCardModify() override;

    int32_t CastingSkillID() const;
    SkillRuntime* GetSkillByID(int32_t skillID) const override;
    bool CheckSkillInCasting() const;
    int32_t GetBoomSkillID() const;
    const std::vector<SkillRuntime*>& SkillList() const { return m_SkillList; }

    bool TryGetValidSkillInfo(int32_t& skillID) const;
    bool TryGetValidSkillInfoInSkillRange(int32_t& skillID, IFighter*& target, uint32_t attackPrioritySrl,
                                          uint32_t healPrioritySrl);
    bool TryGetSkillTargetInSkillRange(const SkillRuntime& skill, IFighter*& target, uint32_t attackPrioritySrl,
                                       uint32_t healPrioritySrl);
    bool TryGetValidSkillByTarget(const IFighter& target, int32_t& skillID) const;
    bool TryGetSkillTargetInViewRange(IFighter*& target, float minDisLimit);
    // A target for a bullet's child skill in a full circle of the skill's range around the bullet.
    bool TryGetBulletTargetInSkillAttackRange(BulletLogic& bullet, const SkillRuntime& skill, IFighter*& target,
                                              uint32_t attackPrioritySrl, uint32_t healPrioritySrl);

    bool UseSkillByID(int32_t skillID, uint32_t targetSrl);
    bool UseSkillByIDAutoSelectTarget(int32_t skillID);
    bool SuperWeaponAutoUseSkill();
    // A bullet event's child skill, cast with the bullet as caster; silence, casting and
    // cool-down are not asked.
    void BulletUseSkill(IFighter* bullet, int32_t skillID, uint32_t targetSrl, engine::Vector2 initPos,
                        engine::Vector2 initDir, uint32_t blackSrl);

    void Update(int32_t deltaTime) override;
    void ClearOnSnap() override;
    void Clear() override;

private:
    static bool IsReady(const SkillRuntime& skill);
    bool IsSilenced() const;
    // The owner is a super weapon that may cast.
    bool MayAutoCast() const;
    // The skill's targets for a super weapon: false without a candidate.
    bool SelectTargets(const SkillRuntime& skill, std::vector<IFighter*>& targets);
    void CastAtTargets(SkillRuntime& skill, const std::vector<IFighter*>& targets);
    void HoldStillWhileCasting(const SkillRuntime& skill);
    bool FindByRule(engine::Vector2 pos, const SkillRuntime& skill, IFighter*& target) const;
    static IFighter* FindBySrl(const std::vector<IFighter*>& list, uint32_t srl);
    void DropCandidates(uint32_t excludedSrl, bool dropFullShips);

    IFighter* m_Owner = nullptr;
    std::vector<SkillRuntime*> m_SkillList;
    std::unordered_map<int32_t, SkillRuntime*> m_SkillDic;
    SkillRuntime* m_CastingSkill = nullptr;
    PooledList<IFighter*> m_FightersInView;
    std::unordered_set<const IFighter*> m_FighterHashSet;
    Dictionary<int32_t, Pooled<TargetCache>> m_TargetCacheDic;
};

}  // namespace game
