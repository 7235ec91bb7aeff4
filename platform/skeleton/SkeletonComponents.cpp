/*
 * Ties skeletons to the engine's components: a text asset becomes shared skeleton data, and each
 * component builds its own skeleton and animation state from it. Receiving the data builds the
 * instance and starts the initial animation; each Update then advances the time and poses the
 * skeleton. Both drawing components go through the same SkeletonInstance, which stays empty until
 * it is given data.
 */
#include "platform/skeleton/SkeletonComponents.h"

#include <map>

#include "platform/engine/ComponentFactory.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Time.h"
#include "platform/engine/bundle/TextAsset.h"

namespace skeleton {
namespace {

struct CachedData {
    std::weak_ptr<engine::detail::ObjectLife> asset;
    std::shared_ptr<const SkeletonData> data;
};

// Initialising this constant is what registers the component names with the factory.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<SkeletonAnimation>("SkeletonAnimation");
    engine::ComponentFactory::Register<SkeletonGraphic>("SkeletonGraphic");
    engine::ComponentFactory::Register<SkeletonSubmeshGraphic>("SkeletonSubmeshGraphic");
    return true;
}();

std::shared_ptr<const SkeletonData> ReadData(const engine::FieldReader& fields) {
    if (!fields.Has("skeletonData")) return nullptr;
    const auto* asset = fields.AssetField<engine::TextAsset>("skeletonData");
    return asset != nullptr ? DataOfAsset(*asset) : nullptr;
}

}  // namespace

std::shared_ptr<const SkeletonData> DataOfAsset(const engine::TextAsset& asset) {
    static auto* cache = new std::map<int32_t, CachedData>();  // instance ids are never reused
    // Entries whose asset is gone are dropped before the lookup, so the cache does not hold their
    // parsed data. Skeletons still using that data share its ownership and keep it alive.
    std::erase_if(*cache,
                  [](const auto& entry) { return entry.second.asset.expired() || !entry.second.asset.lock()->object; });
    if (const auto found = cache->find(asset.GetInstanceID()); found != cache->end()) return found->second.data;
    try {
        auto data = SkeletonData::Parse(asset.bytes());
        // Only a successful parse is stored; data that fails is parsed, and its error logged,
        // again on the next call.
        cache->emplace(asset.GetInstanceID(), CachedData{asset.Life(), data});
        return data;
    } catch (const SkeletonError& error) {
        engine::Debug::LogErrorFormat("skeleton data {}: {}", asset.name(), error.what());
        return nullptr;
    }
}

namespace detail {

void SkeletonInstance::Build(std::shared_ptr<const SkeletonData> data, const std::string& skin) {
    if (!data) return;
    // The state is made from a copy of the pointer, because the next line moves it into the
    // skeleton; both share the same data.
    m_State = std::make_unique<AnimationState>(data);
    m_Skeleton = std::make_unique<Skeleton>(std::move(data));
    // An unknown skin is only logged: the skeleton has been built and stays in its setup pose.
    if (!skin.empty() && !m_Skeleton->SetSkin(skin)) {
        engine::Debug::LogErrorFormat("skeleton {} has no skin {}", m_Skeleton->data().name(), skin);
    }
}

void SkeletonInstance::Start(const std::string& animationName, bool loop, const engine::Object& owner) {
    if (!Has() || animationName.empty()) return;
    // Checked first because SetAnimation throws for an unknown name; on this path the track keeps
    // what it was playing.
    if (m_Skeleton->data().FindAnimation(animationName) == nullptr) {
        engine::Debug::LogErrorFormat("{}: skeleton {} has no animation {}", owner.name(), m_Skeleton->data().name(),
                                      animationName);
        return;
    }
    m_State->SetAnimation(0, animationName, loop);
    // Poses the skeleton at once instead of leaving the former pose until the next Advance.
    m_State->Apply(*m_Skeleton);
}

void SkeletonInstance::Advance(float seconds) {
    if (!Has()) return;
    // Apply poses at the tracks' current times, so the time has to move first.
    m_State->Update(seconds);
    m_State->Apply(*m_Skeleton);
}

}  // namespace detail

// ---- SkeletonAnimation ----

void SkeletonAnimation::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    m_Instance.Build(std::move(data), initialSkin);
    m_Instance.Start(m_InitialAnimation, loop, *this);
}

std::string SkeletonAnimation::AnimationName() const {
    const AnimationState* state = m_Instance.state();
    // With no state to ask, the answer is the name waiting to be started.
    if (state == nullptr) return m_InitialAnimation;
    const auto current = state->GetCurrent(0);
    return current && !current->IsEmptyAnimation() ? current->animation().name : std::string();
}

void SkeletonAnimation::SetAnimationName(const std::string& name) {
    // Before the data arrives the name is only kept; SetSkeletonData starts it later.
    if (!m_Instance.Has()) {
        m_InitialAnimation = name;
        return;
    }
    if (name.empty()) {
        m_Instance.state()->ClearTrack(0);
        return;
    }
    m_Instance.Start(name, loop, *this);
}

void SkeletonAnimation::ReadFields(const engine::FieldReader& fields) {
    fields.Read("animationName", m_InitialAnimation);
    fields.Read("loop", loop);
    fields.Read("timeScale", timeScale);
    fields.Read("clearStateOnDisable", clearStateOnDisable);
    fields.Read("skin", initialSkin);
    // Comes last, because SetSkeletonData uses the skin, animation name and loop flag read above.
    if (auto data = ReadData(fields)) SetSkeletonData(std::move(data));
}

// This scale is multiplied with the state's own: a delta of 0.02 with timeScale 0.5 and a state
// scale of 3 moves the tracks by 0.03 seconds.
void SkeletonAnimation::Update() { m_Instance.Advance(engine::Time::deltaTime() * timeScale); }

void SkeletonAnimation::OnDisable() {
    if (!clearStateOnDisable || !m_Instance.Has()) return;
    // Clearing the tracks leaves the pose where it is, so the setup pose has to be restored
    // separately.
    m_Instance.state()->ClearTracks();
    m_Instance.skeleton()->SetToSetupPose();
}

// ---- SkeletonGraphic ----

void SkeletonGraphic::SetSkeletonData(std::shared_ptr<const SkeletonData> data) {
    m_Instance.Build(std::move(data), initialSkin);
    m_Instance.Start(startingAnimation, startingLoop, *this);
}

engine::RectTransform* SkeletonGraphic::rectTransform() const {
    return dynamic_cast<engine::RectTransform*>(transform());
}

void SkeletonGraphic::ReadFields(const engine::FieldReader& fields) {
    Graphic::ReadFields(fields);
    fields.Read("startingAnimation", startingAnimation);
    fields.Read("startingLoop", startingLoop);
    fields.Read("freeze", freeze);
    fields.Read("timeScale", timeScale);
    fields.Read("skin", initialSkin);
    if (auto data = ReadData(fields)) SetSkeletonData(std::move(data));
}

void SkeletonGraphic::Update() {
    Graphic::Update();
    // Freezing skips only the skeleton; the graphic's own update still runs, and the frozen time
    // is not caught up afterwards.
    if (!freeze) m_Instance.Advance(engine::Time::deltaTime() * timeScale);
}

}  // namespace skeleton
