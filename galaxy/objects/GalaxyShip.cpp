/*
 * Builds, moves and dresses one ship on the galaxy map: a leading ship when Main is null,
 * otherwise an escort of Main. Init takes a player or NPC record, creates the root object and
 * starts loads that attach their parts as they finish. Update then moves a leader by its synced
 * data and an escort through Follow. Escorts read speed and fleet state through Main, so a
 * formation acts as one. m_LoadGeneration ties each load to one life of the ship: Clear raises it,
 * and a load that resumes later destroys what it brought.
 */
#include "galaxy/objects/GalaxyShip.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include <fmt/format.h>

#include "battle/units/ShipJoystick.h"
#include "config/CSVGlobalParam.h"
#include "config/CellText.h"
#include "config/tables/CSVAssetConfig.h"
#include "config/tables/CSVFactionTypeConfig.h"
#include "config/tables/CSVGalaxyConfig.h"
#include "core/assets/AssetsManager.h"
#include "core/log/Log.h"
#include "galaxy/objects/GalaxyFleet.h"
#include "galaxy/objects/GalaxyFleetMain.h"
#include "galaxy/objects/GalaxyFleetMath.h"
#include "galaxy/objects/GalaxyFleetMethodNumbers.h"
#include "galaxy/objects/GalaxyMainShip.h"
#include "galaxy/objects/GalaxyNumbers.h"
#include "galaxy/objects/GalaxyPlayerManager.h"
#include "galaxy/objects/GalaxyRingEffect.h"
#include "galaxy/objects/GalaxySubShip.h"
#include "galaxy/objects/IGalaxyWorld.h"
#include "core/pool/ObjectPoolManager.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/engine/math/ColorUtility.h"
#include "platform/skeleton/SkeletonComponents.h"
#include "platform/engine/Random.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Time.h"
#include "platform/engine/bundle/Sprite.h"
#include "platform/engine/math/Mathf.h"
#include "platform/engine/math/Quaternion.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

using Method = methods::GalaxyShip;
using engine::Vector2;
using engine::Vector3;

namespace {

constexpr const char* kCirclePath = "Ship/ship_circle.prefab";
constexpr const char* kFightTipPath = "Effect/Prefabs/scence/e_scence_fight.prefab";
constexpr std::int32_t kSpeedUpSkill = 1021;
constexpr std::int32_t kSkeletalResource = 4;
constexpr std::int32_t kInsectMineNpc = 4;
constexpr std::int32_t kHideTrace = static_cast<std::int32_t>(ESkillBuffType::HideTrace);
constexpr std::int32_t kHideTraceStatic = static_cast<std::int32_t>(ESkillBuffType::HideTraceStatic);

std::int32_t Crew(ESGirlBuffType type) { return static_cast<std::int32_t>(type); }

// Joins the parent without keeping the world placement and then resets the local one, so an offset
// or rotation stored in the prefab has no effect.
void PlaceAt(engine::GameObject* part, engine::Transform* parent, float scale) {
    engine::Transform* transform = part->transform();
    transform->SetParent(parent, false);
    transform->SetLocalScale(Vector3::one() * scale);
    transform->SetLocalRotation(engine::Quaternion::identity());
    transform->SetLocalPosition(Vector3::zero());
}

}  // namespace

GalaxyShip::~GalaxyShip() {
    if (engine::GameObject* root = m_gameObject.get()) engine::Object::Destroy(root);
}

void GalaxyShip::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // Raised so that a load still in flight sees another number when it resumes and drops its
    // prefab, instead of attaching it to an emptied ship or to whatever the ship is set up as
    // next.
    ++m_LoadGeneration;
    Main = nullptr;
    Fleet = nullptr;
    NPCData = nullptr;
    Data = nullptr;
    Conf = nullptr;
    NpcConf = nullptr;
    UID = 0;
    SrlId = 0;
    UnionUnique = 0;
    // The tip and the circle came from the assets manager and go back through it while they still
    // exist; destroying the root first would take them along.
    if (engine::GameObject* tip = m_fightTip.get()) AssetsManager::Instance().DestroyPrefab(tip);
    if (engine::GameObject* circle = m_circle.get()) AssetsManager::Instance().DestroyPrefab(circle);
    m_fightTip = nullptr;
    m_circle = nullptr;
    ClearAllSkill();
    ClearRing();
    // Sub ships are pooled and hang under the root, so they are handed back before the root is
    // destroyed.
    for (GalaxySubShip* sub : subShips) BrennoAsset::ObjectPoolManager::Instance().DespawnClass(sub);
    subShips.clear();
    // Only the references are dropped. The trail hangs under the effect point and goes with the
    // root.
    m_trailEffect = nullptr;
    m_speedupTrailEffect = nullptr;
    if (engine::GameObject* model = m_model.get()) engine::Object::Destroy(model);
    if (engine::GameObject* root = m_gameObject.get()) engine::Object::Destroy(root);
    m_model = nullptr;
    m_gameObject = nullptr;
    m_effectPoint = nullptr;
    ClearAllSoundGirl();
    pos = Vector2::zero();
    dir = Vector2::up();
}

std::int32_t GalaxyShip::Priority() const {
    HOTFIX_HOOK(Method::Priority, std::int32_t, this);
    return 10;
}

void GalaxyShip::ShowNotice(GalaxyPlayerManager& state, bool bShow) {
    HOTFIX_HOOK(Method::ShowNotice, void, this, hotfix::Opaque(&state), bShow);
    state.ShowPlayerBattle(bShow, Data);
}

// Main must be set before this call: it decides whether the circle and the fight marker are
// loaded, and it gives the first heading. A false result comes before any member is changed.
bool GalaxyShip::Init(std::int64_t srlId, std::shared_ptr<pb::ProtoFighterInfo> info, CSV::CSVAirShipConfig::Ptr conf,
                      CSV::CSVShipSkinConfig::Ptr skinConf) {
    HOTFIX_HOOK(Method::InitPlayer, bool, this, srlId, info.get(), hotfix::Opaque(conf.get()),
                hotfix::Opaque(skinConf.get()));
    if (!info || !conf) {
        Log::err(fmt::format("GalaxyShip {0}: no fighter record or design row", srlId));
        return false;
    }
    // The parameter is empty after this move, so everything below reads Data.
    Data = std::move(info);
    UnionUnique = Data->unionUnique();
    UID = Data->playerId();
    SrlId = srlId;
    Conf = std::move(conf);
    SkinConf = std::move(skinConf);
    SizeW = Conf->SizeW();
    SizeH = Conf->SizeH();
    circleColor = engine::Color(0.824f, 0.824f, 0.824f, 1.0f);
    CreateRoot(fmt::format("galaxyship_{0}_{1}", UID, Conf->iId));
    m_ring_cfg = Data->galaxyRingId() > 0 ? CSV::CSVStarRingSkinConfig::Get(Data->galaxyRingId()) : nullptr;
    // The colour must be settled before StartParts, because LoadCircle paints the sprite with
    // circleColor when the circle arrives.
    if (m_ring_cfg && m_ring_cfg->iType == 0) {
        if (const CSV::CSVFactionTypeConfig::Ptr faction = CSV::CSVFactionTypeConfig::Get(Data->gensCampId())) {
            SetCircleColor(faction->sStarringColor);
        }
    }
    StartModel(true);
    // Needs SrlId, set above, to pick out the weapon entries that belong to this ship.
    LoadSoundGirlBuff(*Data);
    StartParts();
    tgtDir = Main != nullptr ? Main->Dir() : Vector2::up();
    return true;
}

// The NPC counterpart of the player setup, with the same need for Main to be set first. UID holds
// the NPC's serial here, not a player id.
bool GalaxyShip::Init(std::shared_ptr<pb::ProtoNPCInfo> npcData, CSV::CSVNPCConfig::Ptr npcConf,
                      CSV::CSVAirShipConfig::Ptr conf) {
    HOTFIX_HOOK(Method::InitNpc, bool, this, npcData.get(), hotfix::Opaque(npcConf.get()), hotfix::Opaque(conf.get()));
    if (!npcData || !npcConf || !conf) {
        Log::err("GalaxyShip: an NPC ship without its record, NPC row or design row");
        return false;
    }
    NPCData = std::move(npcData);
    NpcConf = std::move(npcConf);
    Conf = std::move(conf);
    SizeW = Conf->SizeW();
    SizeH = Conf->SizeH();
    UID = NPCData->npcSrl();
    // A starting colour by NPC type. The lookups below may replace it, and it stays when they find
    // nothing.
    switch (NpcConf->iType) {
        case 1: circleColor = engine::Color(0.984f, 0.722f, 0.2f, 1.0f); break;
        case 2: circleColor = engine::Color(0.824f, 0.169f, 0.192f, 1.0f); break;
        default: circleColor = engine::Color(0.824f, 0.824f, 0.824f, 1.0f); break;
    }
    CreateRoot(fmt::format("galaxyship_npc_{0}_{1}", NpcConf->iID, UID));
    // This type takes the first colour of a global list. Other NPCs take the colour of the faction
    // that the room's galaxy belongs to, which needs a world, a galaxy row and a faction row.
    if (NpcConf->iType == kInsectMineNpc) {
        const CSV::CSVGlobalParam::StringList colors = CSV::CSVGlobalParam::GetStringListByKey("InsectMineralColor");
        if (colors && !colors->empty()) SetCircleColor(colors->front());
    } else if (IGalaxyWorld* world = GalaxyObjectsServices::World()) {
        const CSV::CSVGalaxyConfig::Ptr galaxy = CSV::CSVGalaxyConfig::Get(world->RoomGalaxyId().value_or(0));
        const CSV::CSVFactionTypeConfig::Ptr faction = galaxy ? CSV::CSVFactionTypeConfig::Get(galaxy->iType) : nullptr;
        if (faction) SetCircleColor(faction->sStarringColor);
    }
    StartModel(false);
    // Nulled before StartParts, since LoadCircle hangs a ring whenever a ring row is set.
    m_ring_cfg = nullptr;
    StartParts();
    tgtDir = Main != nullptr ? Main->Dir() : Vector2::up();
    return true;
}

// Needs Conf, for the size. An earlier root is destroyed first, together with what hangs under it.
void GalaxyShip::CreateRoot(const std::string& name) {
    HOTFIX_HOOK(Method::CreateRoot, void, this, name);
    if (engine::GameObject* old = m_gameObject.get()) engine::Object::Destroy(old);
    engine::GameObject* root = engine::GameObject::Create(name);
    engine::GameObject* effectPoint = engine::GameObject::Create("effectPoint");
    effectPoint->transform()->SetParent(root->transform(), false);
    // Zero counts as 1; otherwise the ship would shrink to nothing and the inverse below would
    // divide by zero.
    galaxySize = Conf->fGalaxySize == 0.0f ? 1.0f : Conf->fGalaxySize;
    root->transform()->SetLocalScale(Vector3::one() * galaxySize);
    // Cancels the root's scale for effects: with a galaxy size of 2 the point gets 0.5, so parts
    // below it keep their own size.
    effectPoint->transform()->SetLocalScale(Vector3::one() * (1.0f / galaxySize));
    m_gameObject = root;
    m_effectPoint = effectPoint;
    // New parts start fully visible, so the flag must agree; the next hide check then sees a
    // change and fades them again if needed.
    isTraceHiding = false;
}

void GalaxyShip::StartModel(bool withFightTip) {
    // The skin's model wins over the design row's.
    const std::int32_t modelId = SkinConf ? SkinConf->iMod : Conf->iShipMode;
    // A player's main ship carries the fight marker; its Main is set before Init.
    tasks::Forget(LoadModel(modelId, withFightTip && Main == nullptr));
}

void GalaxyShip::StartParts() {
    // Escorts get no selection circle, and so no ring either.
    if (Main == nullptr) tasks::Forget(LoadCircle());
    InitSubShips();
    tasks::Forget(LoadTrail());
}

void GalaxyShip::SetCircleColor(const std::optional<std::string>& hex) {
    engine::Color color;
    // The text comes without its leading #. Parsing goes into a local colour, so missing, empty or
    // malformed text leaves the current colour alone.
    if (hex && !hex->empty() && engine::ColorUtility::TryParseHtmlString("#" + *hex, color)) circleColor = color;
}

// Rebuilds the sub ships from the design row. With an entry "12#3" and a skin entry "12#3#700",
// the sub ship is set up with 12, 3 and model 700; without a matching skin entry the model is 0.
void GalaxyShip::InitSubShips() {
    HOTFIX_HOOK(Method::InitSubShips, void, this);
    auto& pools = BrennoAsset::ObjectPoolManager::Instance();
    for (GalaxySubShip* sub : subShips) pools.DespawnClass(sub);
    subShips.clear();
    auto ids = [](const std::string& entry, std::size_t count, std::vector<std::int32_t>& out) {
        const std::vector<std::string> parts = Split(entry, '#');
        out.assign(count, 0);
        // Too few parts or a part that is no number rejects the entry; surplus parts are ignored.
        if (parts.size() < count) return false;
        for (std::size_t i = 0; i < count; ++i) {
            if (!TryParseInt(parts[i], out[i])) return false;
        }
        return true;
    };
    std::vector<std::int32_t> pair;
    std::vector<std::int32_t> skin;
    for (const std::string& entry : Conf->sListSubship.value_or(std::vector<std::string>{})) {
        if (!ids(entry, 2, pair) || pair[0] == 0 || pair[1] == 0) continue;
        std::int32_t model = 0;
        if (SkinConf) {
            for (const std::string& skinEntry : SkinConf->sListSubshipMod.value_or(std::vector<std::string>{})) {
                // The search does not stop at a match, so the last matching skin entry wins.
                if (ids(skinEntry, 3, skin) && skin[0] == pair[0] && skin[1] == pair[1]) model = skin[2];
            }
        }
        GalaxySubShip* sub = pools.SpawnClass<GalaxySubShip>();
        if (!sub->Init(pair[0], pair[1], model)) {
            // A refused sub ship goes straight back to the pool, so the list holds only those that
            // were set up.
            pools.DespawnClass(sub);
            continue;
        }
        sub->SetParent(m_gameObject.get());
        subShips.push_back(sub);
    }
}

tasks::Task<> GalaxyShip::LoadTrail() {
    const CSV::CSVAssetConfig::Ptr row = CSV::CSVAssetConfig::Get(Conf->iGalaxyEffectID);
    if (!row || !row->sPath || CSV::IsBlank(*row->sPath)) co_return;
    // Taken before the wait, so that Adopt can tell whether the ship was cleared in the meantime.
    const std::uint32_t generation = m_LoadGeneration;
    engine::GameObject* root = m_gameObject.get();
    engine::Ref<engine::GameObject> loaded =
        co_await AssetsManager::Instance().LoadPrefab(*row->sPath, root != nullptr ? root->transform() : nullptr, 0);
    if (!Adopt(loaded, generation, 1.0f)) co_return;
    m_trailEffect = loaded;
    engine::Transform* speedup = loaded->transform()->Find("FX/Trail_006");
    m_speedupTrailEffect = speedup != nullptr ? speedup->gameObject() : nullptr;
    // The fleet may already have the speed-up in effect when the trail arrives, so its state is
    // applied at once. Without the child found above this does nothing.
    SetShipSpeedUpTrailEffect();
    const std::vector<float> shift = Conf->fListEffectShifting.value_or(std::vector<float>{});
    // Has to follow Adopt, which puts the trail at the origin. Missing shifts count as 0.
    loaded->transform()->SetLocalPosition(
        Vector3(shift.size() > 0 ? shift[0] : 0.0f, shift.size() > 1 ? shift[1] : 0.0f, 0.0f));
}

void GalaxyShip::ChangeGalaxyRing(std::int32_t ringId) {
    HOTFIX_HOOK(Method::ChangeGalaxyRing, void, this, ringId);
    // Stored even when no circle exists yet: the ring load below then discards its prefab, and
    // LoadCircle hangs the ring from this row once the circle is there.
    m_ring_cfg = CSV::CSVStarRingSkinConfig::Get(ringId);
    if (m_ring_cfg) tasks::Forget(CreatGalaxyRing(m_ring_cfg));
}

tasks::Task<> GalaxyShip::CreatGalaxyRing(CSV::CSVStarRingSkinConfig::Ptr cfg) {
    ClearRing();
    const CSV::CSVAssetConfig::Ptr row = CSV::CSVAssetConfig::Get(cfg->iModel);
    if (!row) {
        Log::err(fmt::format("GalaxyShip {0}: ring model {1} has no row", SrlId, cfg->iModel));
        co_return;
    }
    const std::uint32_t generation = m_LoadGeneration;
    // Remembers which circle the ring was meant for. The check after the wait rejects the ring if
    // there was none or if it has since been replaced.
    engine::Ref<engine::GameObject> circle = m_circle;
    engine::Ref<engine::GameObject> loaded = co_await AssetsManager::Instance().LoadPrefab(
        row->sPath.value_or(""), circle ? circle->transform() : nullptr, 0);
    if (generation != m_LoadGeneration || !m_gameObject || !circle || circle != m_circle) {
        if (engine::GameObject* late = loaded.get()) AssetsManager::Instance().DestroyPrefab(late);
        co_return;
    }
    if (!loaded) co_return;
    // Cleared again because another ring load may have finished during the wait; without this two
    // rings would show.
    ClearRing();
    GalaxyRingEffect* ring = loaded->AddComponent<GalaxyRingEffect>();
    m_ringEffect = ring;
    // The circle was placed at TotalCircleSize, so the ring gets the same number to cancel that
    // scale.
    ring->SetData(circle->transform(), *cfg, TotalCircleSize);
}

void GalaxyShip::ClearRing() {
    HOTFIX_HOOK(Method::ClearRing, void, this);
    if (GalaxyRingEffect* ring = m_ringEffect.get()) ring->Clear();
    m_ringEffect = nullptr;
}

void GalaxyShip::SetParent(engine::Transform* parent) {
    HOTFIX_HOOK(Method::SetParent, void, this, parent);
    engine::GameObject* root = m_gameObject.get();
    if (parent == nullptr || root == nullptr) return;
    engine::Transform* transform = root->transform();
    transform->SetParent(parent, false);
    // Restores the ship's own size under the new parent. The position is left alone, as SetPos
    // writes it in world space.
    transform->SetLocalScale(Vector3::one() * galaxySize);
    transform->SetLocalRotation(engine::Quaternion::identity());
}

engine::GameObject* GalaxyShip::SkillEffect(std::int32_t skillId) const {
    const engine::Ref<engine::GameObject>* found = skillEffectDict.Find(skillId);
    // Null covers both cases: no entry for the skill, and an entry whose object has been
    // destroyed.
    return found != nullptr ? found->get() : nullptr;
}

Vector2 GalaxyShip::Pos() const {
    HOTFIX_HOOK(Method::Pos, Vector2, this);
    return pos;
}

void GalaxyShip::SetPos(Vector2 value) {
    HOTFIX_HOOK(Method::SetPos, void, this, value);
    // The field is the ship's real position and is kept even without a root; the object only
    // mirrors it.
    pos = value;
    if (engine::GameObject* root = m_gameObject.get()) root->transform()->SetPosition(Vector3(value.x, value.y, 0.0f));
}

Vector2 GalaxyShip::Dir() const {
    HOTFIX_HOOK(Method::Dir, Vector2, this);
    return dir;
}

void GalaxyShip::SetDir(Vector2 value) {
    HOTFIX_HOOK(Method::SetDir, void, this, value);
    dir = value;
    if (engine::GameObject* root = m_gameObject.get()) {
        // The heading is turned into degrees from the up vector, so a ship facing up has no
        // rotation.
        root->transform()->SetRotation(engine::Quaternion::Euler(0.0f, 0.0f, fleetmath::AngleFromUp(value)));
    }
}

float GalaxyShip::Angle() const {
    HOTFIX_HOOK(Method::Angle, float, this);
    return fleetmath::AngleFromUp(dir);
}

void GalaxyShip::SyncStatus(std::int32_t value) {
    HOTFIX_HOOK(Method::SyncStatus, void, this, value);
    status = value;
    ShowFightTip();
}

// Called when the status changes and again when the marker arrives, so the order of the two does
// not matter.
void GalaxyShip::ShowFightTip() {
    if (engine::GameObject* tip = m_fightTip.get()) tip->SetActive(status == 1 || status == 3);
}

void GalaxyShip::Update() {
    HOTFIX_HOOK(Method::Update, void, this);
    const float dt = engine::Time::deltaTime();
    // Escorts ignore MoveType: their place comes entirely from the leader.
    if (Main != nullptr) {
        Follow(dt);
        return;
    }
    if (MoveType == Synced) {
        UpdatePos(dt);
    } else if (MoveType == Moving) {
        const Vector2 start = fleetmath::Unit(SyncStartDir);
        // The nose eases a tenth of the way each frame, while the movement below takes the full
        // synced direction at once.
        SetDir(Vector2::Lerp(dir, start, 0.1f));
        SetPos(pos + start * (GetMoveSpeed() * dt));
    }
    UpdateShipHideTrace(IsSelf);
}

void GalaxyShip::UpdatePos(float deltaTime) {
    HOTFIX_HOOK(Method::UpdatePos, void, this, deltaTime);
    SetDir(Vector2::Lerp(dir, SyncTargetDir, engine::Mathf::Clamp01(1.5f * deltaTime)));
    const Vector2 toTarget = SyncTargetPos - pos;
    const float distance = toTarget.magnitude();
    // Slows down inside the last 2 units: at 1 unit the factor is 0.5, so the ship closes in at
    // half speed instead of stopping hard.
    const float factor = distance < 2.0f ? distance * 0.5f : 1.0f;
    SetPos(pos + fleetmath::Unit(toTarget) * (factor * GetMoveSpeed() * deltaTime));
}

void GalaxyShip::Follow(float deltaTime) {
    HOTFIX_HOOK(Method::Follow, void, this, deltaTime);
    tgtDir = Main->Dir();
    // Only escorts of the player's own main ship look where the joystick points, and only while it
    // is held off centre and no automatic flight is on. Otherwise they face as the leader does.
    if (auto* own = dynamic_cast<GalaxyMainShip*>(Main);
        own != nullptr && !own->isAutoMoving() && ShipJoystick::IsOn()) {
        const Vector2 delta = ShipJoystick::Delta();
        if (delta.x != 0.0f || delta.y != 0.0f) tgtDir = delta;
    }
    const float now = engine::Time::time();
    // Picks a new wander target at the interval of the design row; between picks the offset below
    // glides towards it.
    if (now - lastSurroundTime > lastSurroundInterval) {
        GetRandSurroundPos();
        lastSurroundTime = now;
        lastSurroundInterval = Conf->fsurroundInterval;
    }
    randSurroundPos =
        Vector2::Lerp(randSurroundPos, tgtRandSurroundPos, engine::Mathf::Clamp01(Conf->fsurroundSpeed * deltaTime));
    // The offset is kept as if the leader faced up, so it must be turned with the leader's
    // heading. With the leader facing up, (0, -2) puts the escort 3 units behind it.
    const Vector2 offset = fleetmath::Rotate(randSurroundPos, fleetmath::AngleFromUp(Main->Dir()));
    const Vector2 target = Main->Pos() + offset * 1.5f;
    const Vector2 toTarget = target - pos;
    // The speed grows with the gap: 5 units give half the leader's speed, 10 give all of it, 20
    // give twice. Beyond 20 units the escort jumps to its place.
    const float ratio = std::max(toTarget.magnitude() / 10.0f, 0.0f);
    if (ratio > 2.0f) {
        SetPos(target);
    } else {
        SetPos(GetPos(fleetmath::Unit(toTarget), deltaTime, ratio * GetMoveSpeed()));
    }
    SetDir(GetDir(tgtDir, dir, deltaTime));
    // Whether an escort counts as the player's own follows from its leader.
    UpdateShipHideTrace(Main->IsSelf);
}

void GalaxyShip::GetRandSurroundPos() {
    HOTFIX_HOOK(Method::GetRandSurroundPos, void, this);
    // A target still at zero means the first call: the escort starts exactly in its layout slot,
    // with a random angle for later picks. A slot at the origin stays on this branch.
    if (tgtRandSurroundPos.x == 0.0f && tgtRandSurroundPos.y == 0.0f) {
        tgtRandSurroundPos = layoutPos;
        randSurroundPos = layoutPos;
        lastAngle = static_cast<float>(engine::Random::Range(0, 360));
        return;
    }
    // The range leans to the positive side, so over time the target drifts round the leader
    // instead of shaking about one spot.
    lastAngle = std::fmod(lastAngle + static_cast<float>(engine::Random::Range(-60, 90)), 360.0f);
    const float mainSize = Main != nullptr ? Main->TotalCircleSize : TotalCircleSize;
    // Only the angle varies; the distance is fixed by the slot and the leader's circle. A slot 3
    // units out with a circle size of 2 gives 3 * 2 / 3 = 2 units.
    tgtRandSurroundPos =
        fleetmath::Rotate(fleetmath::Unit(layoutPos), lastAngle) * (layoutPos.magnitude() * mainSize / 3.0f);
}

// Uses only the direction and does not stop at a target; Follow passes a speed that fades as the
// gap closes.
Vector2 GalaxyShip::GetPos(Vector2 direction, float deltaTime, float speed) {
    HOTFIX_HOOK(Method::GetPosWithSpeed, Vector2, this, direction, deltaTime, speed);
    return pos + fleetmath::Unit(direction) * (speed * deltaTime);
}

Vector2 GalaxyShip::GetPos(Vector2 direction, float deltaTime) {
    HOTFIX_HOOK(Method::GetPos, Vector2, this, direction, deltaTime);
    const float step = GetMoveSpeed() * deltaTime;
    // Here the length of the direction is the way still to go. At speed 10 for 0.1 seconds the
    // step is 1, so a remaining 0.4 is covered exactly instead of being overshot.
    if (direction.magnitude() < step) return pos + direction;
    return pos + fleetmath::Unit(direction) * step;
}

Vector2 GalaxyShip::GetDir(Vector2 destDir, Vector2 currDir, float deltaTime) {
    HOTFIX_HOOK(Method::GetDir, Vector2, this, destDir, currDir, deltaTime);
    // A vector of almost no length has no usable angle, so the wanted heading is taken as it is.
    if (destDir.magnitude() * currDir.magnitude() < 1e-15f) return destDir;
    const float angle = Vector2::Angle(currDir, destDir);
    if (angle <= 1.0f) return destDir;
    // The turn is capped by the angle left: at 90 degrees a second for 0.1 seconds the limit is 9,
    // but with 5 degrees left it turns 5.
    const float turn = std::min(Conf->fSelfAngleSpeed2 * deltaTime, angle);
    // The sign of the cross product picks the shorter side: from (0, 1) to (-1, 0) it is 1, so the
    // turn is counter-clockwise.
    const bool counterClockwise = currDir.x * destDir.y - currDir.y * destDir.x > 0.0f;
    return fleetmath::Rotate(currDir, counterClockwise ? turn : -turn);
}

float GalaxyShip::GetMoveSpeed() {
    HOTFIX_HOOK(Method::GetMoveSpeed, float, this);
    // An escort takes the leader's speed, so its own buffs and design row do not count for
    // movement.
    return Main != nullptr ? Main->GetMoveSpeed() : SpeedBase();
}

float GalaxyShip::SpeedBase() const {
    HOTFIX_HOOK(Method::SpeedBase, float, this);
    // NPC ships move at the fixed speed of their row; the fleet, energy and buffs below are for
    // players.
    if (NpcConf) return NpcConf->fSpeed;
    const GalaxyShip* main = Main != nullptr ? Main : this;
    GalaxyFleet* fleet = main->Fleet;
    // Without a fleet or a design row the speed is 0 and the ship stands still.
    if (fleet == nullptr || !Conf) return 0.0f;
    const float curEnergy = main->Data ? main->Data->curEnergy() : 0.0f;
    float energy = curEnergy;
    if (auto* own = dynamic_cast<GalaxyFleetMain*>(fleet);
        own != nullptr && main->UID == GalaxyPlayerManager::Instance().PlayerId()) {
        // The player's own fleet supplies its converted energy for the energy buff; for other
        // players the value in the record is used.
        energy = own->ConvertEnergy();
    }
    const float add = static_cast<float>(fleet->SpeedAddPer());
    const float reduce = static_cast<float>(fleet->SpeedReducePer());
    const float e = static_cast<float>(fleet->GetExtraSkillBuffValue(
        static_cast<std::int32_t>(ESkillBuffType::Energy2MoveSpeedAdd), TruncateToInt(energy)));
    const float g = static_cast<float>(GetExtraSGirlBuffValue(Crew(ESGirlBuffType::IncreaseSpeed)) +
                                       GetExtraSGirlBuffValue(Crew(ESGirlBuffType::GlobalIncreaseSpeed)));
    // A flat bonus while the record shows any energy: a parameter of 20 gives 1.2. It depends on
    // the recorded energy, not the converted one.
    const float bonus =
        curEnergy > 0.0f ? 1.0f + CSV::CSVGlobalParam::GetNumberByKey("FleetSourceSpeedBonus") * 0.01f : 1.0f;
    // Buffs count in ten-thousandths and are added to the bonus, not multiplied with it. With add
    // 1500, reduce 500, no other buffs, a bonus of 1.2 and a base speed of 10, the result is (0.1
    // + 1.2) * 10 = 13.
    return ((add - reduce + e + g) / 10000.0f + bonus) * Conf->fSpeed2;
}

float GalaxyShip::FullFuelValue() const {
    HOTFIX_HOOK(Method::FullFuelValue, float, this);
    if (!Conf) return 0.0f;
    const float buff = static_cast<float>(GetExtraSGirlBuffValue(Crew(ESGirlBuffType::IncreaseFuel)) +
                                          GetExtraSGirlBuffValue(Crew(ESGirlBuffType::GlobalIncreaseFuel)));
    // Buffs are in ten-thousandths: 2000 raises a tank of 100 to 120.
    return (1.0f + buff / 10000.0f) * static_cast<float>(Conf->FuelValue());
}

float GalaxyShip::FuelCostSpeed() const {
    HOTFIX_HOOK(Method::FuelCostSpeed, float, this);
    if (!Conf) return 0.0f;
    const float buff = static_cast<float>(GetExtraSGirlBuffValue(Crew(ESGirlBuffType::CostFuel)) +
                                          GetExtraSGirlBuffValue(Crew(ESGirlBuffType::GlobalCostFuel)));
    // The buff is subtracted, so 2000 lowers the fuel cost to 80 percent.
    return (1.0f - buff / 10000.0f) * Conf->fFuelCost;
}

// Adds the effects of this ship's own weapon entries, then those that apply to all ships. It adds
// to what is already stored, so loading the same record twice without ClearAllSoundGirl counts it
// double.
void GalaxyShip::LoadSoundGirlBuff(const pb::ProtoFighterInfo& info) {
    HOTFIX_HOOK(Method::LoadSoundGirlBuff, void, this, info);
    for (const pb::ProtoGalaxyShipSuperWeaponInfo& weapons : info.shipWeaponInfos()) {
        if (weapons.shipSrl() != SrlId) continue;
        for (const pb::Int2Int& effect : weapons.outsideEffects()) AddSoundGirlBuff(effect.key(), effect.value());
    }
    for (const pb::Int2Int& effect : info.allOutsideEffects()) AddSoundGirlBuff(effect.key(), effect.value());
}

void GalaxyShip::AddSoundGirlBuff(std::int32_t buffType, std::int32_t addValue) {
    HOTFIX_HOOK(Method::AddSoundGirlBuff, void, this, buffType, addValue);
    std::int32_t& value = sGirlBuffValueDict[buffType];
    // Summed in 64 bits and then clamped, so a sum past the 32-bit range stops at its end instead
    // of wrapping to the other sign.
    value = static_cast<std::int32_t>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(value) + addValue, INT32_MIN, INT32_MAX));
}

std::int32_t GalaxyShip::GetExtraSGirlBuffValue(std::int32_t buffType) const {
    HOTFIX_HOOK(Method::GetExtraSGirlBuffValue, std::int32_t, this, buffType);
    const std::int32_t* value = sGirlBuffValueDict.Find(buffType);
    return value != nullptr ? *value : 0;
}

bool GalaxyShip::CheckExtraSGirlBuffExist(std::int32_t buffType) const {
    HOTFIX_HOOK(Method::CheckExtraSGirlBuffExist, bool, this, buffType);
    const std::int32_t* value = sGirlBuffValueDict.Find(buffType);
    // An entry whose sum is zero or negative counts as absent.
    return value != nullptr && *value > 0;
}

void GalaxyShip::ClearAllSoundGirl() {
    HOTFIX_HOOK(Method::ClearAllSoundGirl, void, this);
    sGirlBuffValueDict.Clear();
}

Vector2 GalaxyShip::LayoutPos() const {
    HOTFIX_HOOK(Method::LayoutPos, Vector2, this);
    return layoutPos;
}

void GalaxyShip::SetLayoutPos(Vector2 value) {
    HOTFIX_HOOK(Method::SetLayoutPos, void, this, value);
    layoutPos = value;
}

tasks::Task<> GalaxyShip::LoadModel(std::int32_t assetId, bool withFightTip) {
    const CSV::CSVAssetConfig::Ptr row = CSV::CSVAssetConfig::Get(assetId);
    if (!row) {
        Log::err(fmt::format("GalaxyShip {0}: model asset {1} has no row", SrlId, assetId));
        co_return;
    }
    const std::uint32_t generation = m_LoadGeneration;
    engine::GameObject* root = m_gameObject.get();
    engine::Ref<engine::GameObject> loaded = co_await AssetsManager::Instance().LoadPrefab(
        row->sPath.value_or(""), root != nullptr ? root->transform() : nullptr, 0);
    // Read again after the wait, because the root may have been destroyed or replaced while the
    // load ran.
    root = m_gameObject.get();
    if (generation != m_LoadGeneration || root == nullptr) {
        if (engine::GameObject* late = loaded.get()) AssetsManager::Instance().DestroyPrefab(late);
        co_return;
    }
    if (!loaded) co_return;
    // The model hangs on the root itself and so takes the ship's galaxy size, unlike parts that go
    // through Adopt to the effect point.
    PlaceAt(loaded.get(), root->transform(), 1.0f);
    m_model = loaded;
    if (row->iResourceType == kSkeletalResource) {
        const float speed = CSV::CSVGlobalParam::GetNumberByKey("SpineShipAnimaSpeed");
        for (auto* animation : loaded->GetComponentsInChildren<skeleton::SkeletonAnimation>(true))
            animation->timeScale = speed;
    }
    // Hiding may have begun while the model was loading, and UpdateShipHideTrace acts only on a
    // change, so the fade is applied here too.
    if (isTraceHiding) SetHidingAlpha(loaded.get(), Main != nullptr ? Main->IsSelf : IsSelf);
    // Must come after the model is stored, since the marker's height is measured on it.
    if (withFightTip) co_await LoadFightTip();
}

tasks::Task<> GalaxyShip::LoadCircle() {
    const std::uint32_t generation = m_LoadGeneration;
    engine::GameObject* root = m_gameObject.get();
    engine::Ref<engine::GameObject> loaded =
        co_await AssetsManager::Instance().LoadPrefab(kCirclePath, root != nullptr ? root->transform() : nullptr, 0);
    if (!Adopt(loaded, generation, TotalCircleSize)) co_return;
    m_circle = loaded;
    if (auto* sprite = loaded->GetComponentInChildren<engine::SpriteRenderer>(true)) sprite->SetColor(circleColor);
    // The ring needs the circle as its parent, so it can only start here.
    if (m_ring_cfg) co_await CreatGalaxyRing(m_ring_cfg);
}

tasks::Task<> GalaxyShip::LoadFightTip() {
    const std::uint32_t generation = m_LoadGeneration;
    engine::GameObject* point = m_effectPoint.get();
    engine::Ref<engine::GameObject> loaded = co_await AssetsManager::Instance().LoadPrefab(
        kFightTipPath, point != nullptr ? point->transform() : nullptr, 0);
    // The marker belongs to a model; if that went away during the wait, the marker is destroyed as
    // well.
    if (!m_model) {
        if (engine::GameObject* late = loaded.get()) AssetsManager::Instance().DestroyPrefab(late);
        co_return;
    }
    if (!Adopt(loaded, generation, 1.0f)) co_return;
    m_fightTip = loaded;
    if (engine::Transform* top = m_model->transform()->Find("root"); top != nullptr && top->childCount() > 0) {
        if (auto* sprite = top->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>();
            sprite != nullptr && sprite->sprite() != nullptr) {
            // Pixels divided by pixels per unit give the height in world units. A sprite 200
            // pixels high at 100 per unit is 2 units; with a circle size of 3 the marker sits 2 *
            // 3 * 0.5 = 3 units up. Without such a sprite it stays at the centre.
            const float height = sprite->sprite()->rect().height / sprite->sprite()->pixelsPerUnit();
            loaded->transform()->SetLocalPosition(Vector3(0.0f, height * TotalCircleSize * 0.5f, 0.0f));
        }
    }
    ShowFightTip();
}

// The common end of the loads that hang on the effect point. True means the part is attached. On
// false the caller must stop: the load failed, or the part came too late and has been destroyed.
bool GalaxyShip::Adopt(engine::Ref<engine::GameObject>& loaded, std::uint32_t generation, float scale) {
    engine::GameObject* point = m_effectPoint.get();
    if (generation != m_LoadGeneration || !m_gameObject || point == nullptr) {
        if (engine::GameObject* late = loaded.get()) AssetsManager::Instance().DestroyPrefab(late);
        return false;
    }
    if (!loaded) return false;
    PlaceAt(loaded.get(), point->transform(), scale);
    return true;
}

tasks::Task<> GalaxyShip::AddSkillEffect(std::int32_t skillId, std::int32_t skillLevel, bool isAffected) {
    // The old effect goes first, even if the new level turns out to have none to show.
    RemoveSkillEffect(skillId);
    const CSV::CSVGalaxyActiveConfig::Ptr row = CSV::CSVGalaxyActiveConfig::GetActiveCfgByLevel(skillId, skillLevel);
    if (!row) {
        Log::err(fmt::format("GalaxyShip: active skill {0} has no row of level {1}", skillId, skillLevel));
        co_return;
    }
    const std::int32_t effectId = isAffected ? row->iAffectedID : row->iEffectID;
    if (effectId == 0) co_return;
    const CSV::CSVAssetConfig::Ptr asset = CSV::CSVAssetConfig::Get(effectId);
    if (!asset) {
        Log::err(fmt::format("GalaxyShip: skill effect asset {0} has no row", effectId));
        co_return;
    }
    const std::uint32_t generation = m_LoadGeneration;
    engine::GameObject* root = m_gameObject.get();
    engine::Ref<engine::GameObject> loaded = co_await AssetsManager::Instance().LoadPrefab(
        asset->sPath.value_or(""), root != nullptr ? root->transform() : nullptr, 0);
    // Another call for the same skill may have finished during the wait. The effect already shown
    // stays, and this one is destroyed.
    if (SkillEffect(skillId) != nullptr) {
        if (engine::GameObject* late = loaded.get()) AssetsManager::Instance().DestroyPrefab(late);
        co_return;
    }
    const bool scaled = (isAffected ? row->iAffecteScale : row->iScale) != 0;
    if (!Adopt(loaded, generation, scaled ? TotalCircleSize : 1.0f)) co_return;
    skillEffectDict[skillId] = loaded;
    // A new effect arrives with its own alpha, so it is matched to the ship's present hiding
    // state.
    SetHidingAlpha(loaded.get(), Main != nullptr ? Main->IsSelf : IsSelf);
}

void GalaxyShip::RemoveSkillEffect(std::int32_t skillId) {
    HOTFIX_HOOK(Method::RemoveSkillEffect, void, this, skillId);
    engine::Ref<engine::GameObject> effect;
    // The entry leaves the dictionary before its object is destroyed, so SkillEffect no longer
    // finds it.
    if (!skillEffectDict.Remove(skillId, effect)) return;
    if (engine::GameObject* shown = effect.get()) engine::Object::Destroy(shown);
}

void GalaxyShip::ClearAllSkill() {
    HOTFIX_HOOK(Method::ClearAllSkill, void, this);
    for (auto& [skillId, effect] : skillEffectDict) {
        if (engine::GameObject* shown = effect.get()) engine::Object::Destroy(shown);
    }
    skillEffectDict.Clear();
}

void GalaxyShip::SetShipSpeedUpTrailEffect() {
    HOTFIX_HOOK(Method::SetShipSpeedUpTrailEffect, void, this);
    engine::GameObject* trail = m_speedupTrailEffect.get();
    // The skill belongs to the fleet, which an escort reaches through its leader.
    GalaxyFleet* fleet = Main != nullptr ? Main->Fleet : Fleet;
    if (trail != nullptr && fleet != nullptr) trail->SetActive(fleet->CheckActSkillInEffect(kSpeedUpSkill));
}

void GalaxyShip::UpdateShipHideTrace(bool isSelfShip) {
    HOTFIX_HOOK(Method::UpdateShipHideTrace, void, this, isSelfShip);
    const float now = engine::Time::time();
    // Update calls this each frame, but the buffs are looked up at most once a second, so a change
    // can show up to a second late.
    if (now - updateHideTraceTime < 1.0f) return;
    updateHideTraceTime = now;
    GalaxyFleet* fleet = Main != nullptr ? Main->Fleet : Fleet;
    if (fleet == nullptr) return;
    // For the player's own ship the fleet's extra buffs are asked, for other ships its other
    // buffs. Either of the two hiding buffs is enough.
    const bool hiding =
        isSelfShip ? fleet->CheckExtraSkillBuffExist(kHideTrace) || fleet->CheckExtraSkillBuffExist(kHideTraceStatic)
                   : fleet->CheckOtherSkillBuffExist(kHideTrace) || fleet->CheckOtherSkillBuffExist(kHideTraceStatic);
    // Repaints only on a change, which saves walking all sprites on each check.
    if (hiding == isTraceHiding) return;
    isTraceHiding = hiding;
    SetHidingAlpha(m_gameObject.get(), isSelfShip);
}

void GalaxyShip::SetHidingAlpha(engine::GameObject* target, bool isSelfShip) {
    HOTFIX_HOOK(Method::SetHidingAlpha, void, this, target, isSelfShip);
    if (target == nullptr) return;
    // While hiding, the player still sees the own ship faintly at 0.3, and other ships vanish at
    // 0. When hiding ends, the alpha returns to 1.
    const float alpha = isTraceHiding ? (isSelfShip ? 0.3f : 0.0f) : 1.0f;
    // Inactive children are included, so a part switched on later, such as the fight marker,
    // already has the right alpha.
    for (engine::SpriteRenderer* sprite : target->GetComponentsInChildren<engine::SpriteRenderer>(true)) {
        engine::Color color = sprite->color();
        color.a = alpha;
        sprite->SetColor(color);
    }
}

}  // namespace game
