/*
 * Runs the view side of bullets: a common base looks up the bullet's table row and handles its
 * sounds, one subclass shows an ordinary object and the other draws lines. Init runs InitBullet
 * first and then adds the components, OnLoaded fits the loaded object, and Clear undoes both for
 * reuse. Because objects are reused, a loop sound still being started is matched to its bullet by
 * a life number. In thumbnail mode the damage checker's row decides asset, size and colour.
 */
#include "battle/view/BulletEntities.h"

#include "battle/core/AirShipBattleMgr.h"
#include "battle/core/EAssetResourceType.h"
#include "battle/core/EShapeType.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/TableLists.h"
#include "battle/view/BattleViewServices.h"
#include "battle/view/EntityAnimCom.h"
#include "battle/view/EntityRedBoxCom.h"
#include "core/log/Log.h"
#include "core/pool/GetComponentCache.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

engine::Color ColorOf(const CSV::CSVDamageCheckerConfig& checker) {
    // The first four entries of the list become the colour's components in order.
    const auto& c = checker.fListColor;
    return {ListItem(c, 0), ListItem(c, 1), ListItem(c, 2), ListItem(c, 3)};
}

bool Thumbnail() { return AirShipBattleMgr::Instance().BulletIsThumbnail; }

constexpr const char* kUnsupported = "不支持的类型";

}  // namespace

// Null when the bullet has no attribute row or that row's checker is missing, so callers test the
// result.
CSV::CSVDamageCheckerConfig::Ptr BulletEntityBase::DamageChecker() const {
    return m_BulletAttrConfig ? CSV::CSVDamageCheckerConfig::Get(m_BulletAttrConfig->iDamageCheckId) : nullptr;
}

void BulletEntityBase::InitBullet(EFactionType factionType, uint32_t bulletSrl, int32_t assetId, int32_t skillId,
                                  int32_t skillLevel) {
    HOTFIX_HOOK(methods::BulletEntityBase::InitBullet, void, this, factionType, bulletSrl, assetId, skillId,
                skillLevel);
    m_SkillId = skillId;
    m_SkillLevel = skillLevel;
    // Stored before InitEnity, so that DamageChecker already has this bullet's row and not the
    // last one's.
    m_BulletAttrConfig = CSV::CSVBulletAttrConfig::Get(skillId, skillLevel);
    InitEnity(factionType, bulletSrl, assetId);
    // Each use of the object gets a new number, by which InitLoopSound recognises that its bullet
    // has changed.
    const uint32_t life = ++m_Life;
    // Without a row the entity is still initialised; it only stays without sounds.
    if (!m_BulletAttrConfig) {
        return;
    }
    if (m_BulletAttrConfig->iBulletSoundID > 0) {
        BattleViewServices::Sound().PlaySound(m_BulletAttrConfig->iBulletSoundID);
    }
    // Only a loop waits for its serial: the task is made for it alone.
    if (m_BulletAttrConfig->iBulletSoundLoop >= 1) {
        tasks::Forget(InitLoopSound(life));
    }
}

// Rewrites the caller's asset ID in place, in thumbnail mode only. An asset without a row, or one
// whose shape is neither rectangle nor circle, keeps the ID it came with.
void BulletEntityBase::ChangeAssetID(int32_t& assetId) {
    HOTFIX_HOOK(methods::BulletEntityBase::ChangeAssetID, void, this, assetId);
    const CSV::CSVAssetConfig::Ptr asset = CSV::CSVAssetConfig::Get(assetId);
    if (!asset || !Thumbnail()) {
        return;
    }
    // Line assets are settled by resource type before the shape is looked at, so they need no
    // damage checker.
    if (asset->iResourceType == static_cast<int32_t>(EAssetResourceType::LineRender)) {
        assetId = kThumbnailLine;
        return;
    }
    const CSV::CSVDamageCheckerConfig::Ptr checker = DamageChecker();
    const int32_t shape = checker ? checker->iShape : 0;
    if (shape == static_cast<int32_t>(EShapeType::Rect)) {
        assetId = kThumbnailRect;
    } else if (shape == static_cast<int32_t>(EShapeType::Circle)) {
        assetId = kThumbnailCircle;
    } else {
        Log::err(kUnsupported);
    }
}

// Runs detached, so the bullet may be cleared, reused or destroyed before the serial arrives. What
// the later check needs is taken before the wait: the life number and a weak handle on the object.
tasks::Task<> BulletEntityBase::InitLoopSound(uint32_t life) {
    IBattleViewSound& sound = BattleViewServices::Sound();
    const std::weak_ptr<const void> alive = Life();
    const uint32_t serial = co_await sound.PlayLoopSound(m_BulletAttrConfig->iBulletSoundLoop);
    // The handle must be tested first, since the other two conditions read members. Reuse shows as
    // a changed number, for example 5 at the start and 6 now; a bullet cleared but not yet reused
    // shows by its serial.
    if (alive.expired() || life != m_Life || Srl() == kClearedSrl) {
        // The bullet was given back (and maybe reused) meanwhile: its sound has no owner.
        sound.StopSoundBySrl(serial);
        co_return;
    }
    m_LoopSoundSrl = serial;
    // A bullet already being recycled may have had its StopSound before the serial was known, so
    // the loop is ended here.
    if (BattleEntityState() == EBattleEntityState::Recycle) {
        StopSound();
    }
}

void BulletEntityBase::PlayHitSound() {
    HOTFIX_HOOK(methods::BulletEntityBase::PlayHitSound, void, this);
    if (m_BulletAttrConfig && m_BulletAttrConfig->iBulletHitSoundId > 0) {
        BattleViewServices::Sound().PlaySound(m_BulletAttrConfig->iBulletHitSoundId);
    }
}

void BulletEntityBase::StopSound() {
    HOTFIX_HOOK(methods::BulletEntityBase::StopSound, void, this);
    // Zeroing the serial makes a second call harmless, as when a recycled bullet is stopped and
    // then cleared.
    if (m_LoopSoundSrl != 0) {
        BattleViewServices::Sound().StopSoundBySrl(m_LoopSoundSrl);
        m_LoopSoundSrl = 0;
    }
}

void BulletEntityBase::Clear() {
    HOTFIX_HOOK(methods::BulletEntityBase::Clear, void, this);
    EntityBase::Clear();
    // Needs only the stored serial and not the row. A loop whose serial is still to come is left
    // to InitLoopSound.
    StopSound();
    m_BulletAttrConfig.reset();
}

void BulletEntity::Init(EFactionType factionType, uint32_t bulletSrl, int32_t assetId, int32_t skillId,
                        int32_t skillLevel) {
    HOTFIX_HOOK(methods::BulletEntity::Init, void, this, factionType, bulletSrl, assetId, skillId, skillLevel);
    InitBullet(factionType, bulletSrl, assetId, skillId, skillLevel);
    AddEntityCom<EntityAnimCom>();
    AddEntityCom<EntityRedBoxCom>();
}

// Outside thumbnail mode the loaded object keeps its own size and colour.
void BulletEntity::OnLoaded() {
    HOTFIX_HOOK(methods::BulletEntity::OnLoaded, void, this);
    if (!Thumbnail()) {
        return;
    }
    const CSV::CSVDamageCheckerConfig::Ptr checker = DamageChecker();
    if (!checker) {
        return;
    }
    const float first = ListItem(checker->fListShapeParam, 0);
    if (checker->iShape == static_cast<int32_t>(EShapeType::Rect)) {
        CacheTransform()->SetLocalScale({first, ListItem(checker->fListShapeParam, 1), 0.0f});
    } else if (checker->iShape == static_cast<int32_t>(EShapeType::Circle)) {
        // The first parameter is doubled for both axes: 1.5 gives a scale of 3 by 3. A rectangle
        // uses its two parameters undoubled.
        CacheTransform()->SetLocalScale({2.0f * first, 2.0f * first, 0.0f});
    } else {
        Log::err(kUnsupported);
    }
    // Runs for an unsupported shape too, which is logged above but still coloured.
    if (auto* sprite = GetComponentCache::GetComponentInCache<engine::SpriteRenderer>(CacheTransform())) {
        sprite->SetColor(ColorOf(*checker));
    }
}

void BulletLREntity::Init(EFactionType factionType, uint32_t bulletSrl, int32_t assetId, int32_t skillId,
                          int32_t skillLevel, float x, float y) {
    HOTFIX_HOOK(methods::BulletLREntity::Init, void, this, factionType, bulletSrl, assetId, skillId, skillLevel, x, y);
    InitBullet(factionType, bulletSrl, assetId, skillId, skillLevel);
    AddEntityCom<EntityAnimCom>();
    SetActiveSelf(true);
}

void BulletLREntity::OnLoaded() {
    HOTFIX_HOOK(methods::BulletLREntity::OnLoaded, void, this);
    trans_HitPointEffect = CacheTransform()->Find("FX/Hit");
    // The object may be loaded again after reuse, so lines of an earlier load must not stay in the
    // list.
    m_LineRenderers.clear();
    for (const auto& line : GetComponentCache::GetComponentsInChildrenInCache<engine::LineRenderer>(CacheTransform())) {
        m_LineRenderers.push_back(line);
    }
    ResetLineRender();
}

// Brings the lines to their starting state: local space, two points, both at the origin, so
// nothing has length until a position arrives. OnLoaded uses it to prepare, Clear to wipe the last
// beam.
void BulletLREntity::ResetLineRender() {
    HOTFIX_HOOK(methods::BulletLREntity::ResetLineRender, void, this);
    if (m_LineRenderers.empty()) {
        return;
    }
    if (Thumbnail()) {
        if (const CSV::CSVDamageCheckerConfig::Ptr checker = DamageChecker()) {
            const float width = ListItem(checker->fListShapeParam, 0);
            for (const auto& line : m_LineRenderers) {
                // The list holds references that can go null when a renderer is destroyed, hence
                // the test before each use.
                if (engine::LineRenderer* live = line.get()) {
                    live->SetStartWidth(width);
                    live->SetEndWidth(width);
                }
            }
            engine::Transform* own = CacheTransform();
            // The width goes to all lines, the colour only to a renderer on the root object
            // itself.
            if (auto* line = own != nullptr ? own->gameObject()->GetComponent<engine::LineRenderer>() : nullptr) {
                line->SetStartColor(ColorOf(*checker));
                line->SetEndColor(ColorOf(*checker));
            }
        }
    }
    for (const auto& line : m_LineRenderers) {
        if (engine::LineRenderer* live = line.get()) {
            // The positions set below come from ToLocal, so the renderers must read them relative
            // to their own transform.
            live->SetUseWorldSpace(false);
        }
    }
    SetLineRenderPointCount(2);
    SetLineRenderPosition(0, 0.0f, 0.0f, 0.0f);
    SetLineRenderPosition(1, 0.0f, 0.0f, 0.0f);
}

void BulletLREntity::SetLineRenderPosition(int32_t index, float x, float y, float z) {
    HOTFIX_HOOK(methods::BulletLREntity::SetLineRenderPosition, void, this, index, x, y, z);
    for (const auto& line : m_LineRenderers) {
        if (engine::LineRenderer* live = line.get()) {
            live->SetPosition(index, {x, y, z});
        }
    }
}

void BulletLREntity::SetLineRenderPointCount(int32_t count) {
    HOTFIX_HOOK(methods::BulletLREntity::SetLineRenderPointCount, void, this, count);
    for (const auto& line : m_LineRenderers) {
        if (engine::LineRenderer* live = line.get()) {
            live->SetPositionCount(count);
        }
    }
}

// Uses the transform unchecked, so callers test IsLoaded first. The depth is flattened to 0 after
// the conversion, which keeps the line in the bullet's own plane.
engine::Vector3 BulletLREntity::ToLocal(engine::Vector2 world) const {
    engine::Vector3 local = CacheTransform()->InverseTransformPoint({world.x, world.y, 0.0f});
    local.z = 0.0f;
    return local;
}

// Moves the two ends and puts the hit effect at the end point, which also happens when there are
// no lines. The point count is not set here: indices 0 and 1 rely on the two points made by
// ResetLineRender.
void BulletLREntity::SetBulletJiGuangPos(engine::Vector2 start, engine::Vector2 end) {
    HOTFIX_HOOK(methods::BulletLREntity::SetBulletJiGuangPos, void, this, start, end);
    if (!IsLoaded()) {
        return;
    }
    const engine::Vector3 localStart = ToLocal(start);
    const engine::Vector3 localEnd = ToLocal(end);
    if (!m_LineRenderers.empty()) {
        SetLineRenderPosition(0, localStart.x, localStart.y, localStart.z);
        SetLineRenderPosition(1, localEnd.x, localEnd.y, localEnd.z);
    }
    if (engine::Transform* hit = trans_HitPointEffect.get()) {
        hit->SetLocalPosition(localEnd);
    }
}

void BulletLREntity::SetBulletJiGuangPos(const std::vector<engine::Vector2>& points) {
    if (!IsLoaded() || m_LineRenderers.empty()) {
        return;
    }
    // The count must be set before the positions, because a renderer accepts only indices below
    // it. Four points use indices 0 to 3.
    SetLineRenderPointCount(static_cast<int32_t>(points.size()));
    for (size_t i = 0; i < points.size(); ++i) {
        const engine::Vector3 local = ToLocal(points[i]);
        SetLineRenderPosition(static_cast<int32_t>(i), local.x, local.y, local.z);
    }
    // An empty list leaves the lines with no points and the hit effect where it was, since back()
    // needs an element.
    if (engine::Transform* hit = trans_HitPointEffect.get(); hit != nullptr && !points.empty()) {
        hit->SetLocalPosition(ToLocal(points.back()));
    }
}

void BulletLREntity::Clear() {
    HOTFIX_HOOK(methods::BulletLREntity::Clear, void, this);
    // Must come before the list is cleared, as the reset walks through it; a beam of many points
    // goes back to two.
    ResetLineRender();
    SetActiveSelf(false);
    m_LineRenderers.clear();
    trans_HitPointEffect = nullptr;
    // The base comes last, so the reset and the hiding above still work on an entity that has not
    // been cleared.
    BulletEntityBase::Clear();
}

}  // namespace game
