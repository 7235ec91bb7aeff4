/*
 * Sets up one floating number and gives its resources back. Init stores the request and reads the
 * table row, then gets a word object either directly from the parked ones or through a pool
 * request; both ways end in LoadedCall, which places the object, fills in the number and starts
 * the animation. The lifetime is fixed there from the row's duration and the battle speed. Clear
 * returns what was taken and resets the counters for the next use.
 */
#include "battle/view/FlyWordItemLogic.h"

#include <string>

#include <fmt/format.h>

#include "battle/core/AirShipBattleMgr.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/DamageFlyWord.h"
#include "core/log/Log.h"
#include "core/pool/GetComponentCache.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/engine/Random.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::FlyWordItemLogic;

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

// The object pools' key of the word, made once: a word is spawned at every hit.
const std::string& WordPath() {
    static const std::string path(FlyWordItemLogic::kPath);
    return path;
}

}  // namespace

void FlyWordItemLogic::Init(int32_t flyWordCfgId, engine::Vector2 initPos, int32_t damageValue,
                            engine::Transform* flyWordRoot) {
    HOTFIX_HOOK(Method::Init, void, this, flyWordCfgId, initPos, damageValue, flyWordRoot);
    // These fields and the row are set before an object is asked for, because LoadedCall reads
    // them and on the parked path runs inside this call.
    m_FlyWordRoot = flyWordRoot;
    m_InitPos = initPos;
    m_DamageValue = damageValue;
    m_FlyWordConfig = CSV::CSVFlyWordConfig::Get(flyWordCfgId);
    // Without a row no object is requested, and Step returns false at once, so the owner drops the
    // item.
    if (!m_FlyWordConfig) {
        Log::err(fmt::format("FlyWordConfig {0} 不存在", flyWordCfgId));
        return;
    }
    // While no patch is installed, a parked word is lent without the request's layers and
    // handle, and arrives as the request would deliver it (docs/pool.md).
    if (!hotfix::AnyPatchInstalled()) {
        if (engine::GameObject* parked = Pools().LendParkedInPlace(WordPath())) {
            // No handle exists on this path, so Clear has only the object to give back.
            LoadedCall(parked);
            return;
        }
    }
    BrennoAsset::AsssetHandler* handler =
        Pools().SpawnGameObjectSync(WordPath(), [this](engine::GameObject* obj) { LoadedCall(obj); });
    m_AsssetHandler = handler;
}

void FlyWordItemLogic::LoadedCall(engine::GameObject* obj) {
    HOTFIX_HOOK(Method::LoadedCall, void, this, obj);
    m_WordObject = obj;
    obj->transform()->SetParent(m_FlyWordRoot.get(), false);
    // Set after the parent: reparenting with false keeps the local placement, so a world position
    // set earlier could shift.
    obj->transform()->SetPosition(GetRandomPos());
    // The object's one cache entry answers both look-ups.
    GetComponentCache::ComponentsCacheInfo* cached = GetComponentCache::GetComponentsCacheInfo(obj);
    if (auto* word = cached->GetComponent<DamageFlyWord>(false)) {
        word->ShowFlyWord(m_DamageValue, m_FlyWordConfig->iType, m_FlyWordConfig->bIsAdd);
    }
    m_Animator = cached->GetComponent<engine::Animator>(false);
    if (engine::Animator* animator = m_Animator.get()) {
        animator->SetEnabled(true);
        const auto& state = m_FlyWordConfig->sAniName;
        // Starting at time 0 matters for a reused object, whose animator may have played this
        // state before.
        animator->Play(state ? std::string_view(*state) : std::string_view(), 0, 0.0f);
    }
    AdjustAnimatorByTimeScale();
}

// Each axis varies by its own bound to both sides: point (3, 4) with offset (0.5, 0.2) gives x
// from 2.5 to 3.5 and y from 3.8 to 4.2.
engine::Vector3 FlyWordItemLogic::GetRandomPos() {
    HOTFIX_HOOK(Method::GetRandomPos, engine::Vector3, this);
    const engine::Vector2 offset = m_FlyWordConfig->RandomOffset;
    const float rx = engine::Random::Range(-offset.x, offset.x);
    const float ry = engine::Random::Range(-offset.y, offset.y);
    return {m_InitPos.x + rx, m_InitPos.y + ry, -0.2f};
}

void FlyWordItemLogic::AdjustAnimatorByTimeScale() {
    HOTFIX_HOOK(Method::AdjustAnimatorByTimeScale, void, this);
    const float speed = AirShipBattleMgr::Instance().GetRealTimeScale();
    if (engine::Animator* animator = m_Animator.get()) {
        animator->SetSpeed(speed);
    }
    // A duration of 1000 lasts 500 at speed 2 and 2000 at speed 0.5, matching the animator's pace.
    const auto duration = static_cast<float>(m_FlyWordConfig->iAnimationDuration);
    // A speed of 0 in the tables would make the word immortal: it lives its plain duration.
    m_AnimDurationTime = speed > 0.0f ? duration / speed : duration;
}

bool FlyWordItemLogic::Update(int32_t detalTime) {
    HOTFIX_HOOK(Method::Update, bool, this, detalTime);
    return Step(detalTime);
}

void FlyWordItemLogic::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    if (m_AsssetHandler != nullptr) {
        BrennoAsset::AsssetHandler* handler = m_AsssetHandler;
        m_AsssetHandler = nullptr;
        Pools().DespawnClass(handler);
    }
    if (engine::GameObject* word = m_WordObject.get()) {
        Pools().DespawnObject(WordPath(), engine::Ref<engine::Object>(word));
        if (engine::Animator* animator = m_Animator.get()) {
            animator->SetEnabled(false);
        }
    }
    m_WordObject = nullptr;
    m_Animator = nullptr;
    m_FlyWordConfig.reset();
    m_FlyWordRoot = nullptr;
    // Init does not reset this counter, so a reused item would otherwise start with its previous
    // age.
    m_CurShowTime = 0;
    m_AnimDurationTime = 0.0f;
}

}  // namespace game
