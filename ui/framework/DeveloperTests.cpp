/*
 * Runs three small test behaviours and holds the entry points that Lua calls and a method patch
 * fills. In the aiming test, Update turns keys into the flags start, end and attack, moves the
 * target under the pointer, and only then acts on the flags, so the bone follows the target's
 * position of the same frame. The curve test lists its control nodes once in Start and rebuilds
 * the curve from their positions in each Update. Most bodies begin with a hook through which a
 * patch can step in.
 */
#include "ui/framework/DeveloperTests.h"

#include "core/log/Log.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "platform/engine/ui/EventSystem.h"
#include "platform/hotfix/PatchRegistry.h"
#include "ui/framework/UiFrameworkMethodNumbers.h"

namespace game {
namespace {

// Runs during static initialisation, since the lambda initialises a namespace-scope constant; the
// bool only gives the registrations a place to run.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<SkeletonAimTargetTest>("SkeletonAimTargetTest");
    engine::ComponentFactory::Register<BezierDynamicTest>("BezierDynamicTest");
    engine::ComponentFactory::Register<ChgSkeletonMaterial>("ChgSkeletonMaterial");
    engine::ComponentFactory::Register<MiniGameInputs>("MiniGameInputs");
    return true;
}();

constexpr float kStep = 0.01f;

}  // namespace

void SkeletonAimTargetTest::Start() {
    HOTFIX_HOOK(methods::SkeletonAimTargetTest::Start, void, this);
    cam = engine::Camera::main();
    skeletonAnimation = GetComponentInChildren<skeleton::SkeletonAnimation>();
}

void SkeletonAimTargetTest::Update() {
    HOTFIX_HOOK(methods::SkeletonAimTargetTest::Update, void, this);
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha1)) {
        Print("开始瞄准");
        start = true;
    }
    // Tested after key 1, so if both go down in one frame, ending wins: start is cleared again
    // before it is acted on.
    if (engine::Input::GetKeyDown(engine::KeyCode::Alpha2)) {
        Print("结束瞄准");
        start = false;
        end = true;
    }
    if (engine::Input::GetKeyDown(engine::KeyCode::E)) {
        Print("攻击");
        attack = true;
    }
    if (engine::EventSystem::GetMouseButton() && AimingTarget && cam) {
        const engine::Vector2 pointer = engine::EventSystem::pointerPosition();
        engine::Vector3 world = cam->ScreenToWorldPoint({pointer.x, pointer.y, 0.0f});
        // Keeps the target in the z = 0 plane whatever depth the camera conversion returns.
        world.z = 0.0f;
        AimingTarget->SetPosition(world);
    }
    skeleton::AnimationState* state = skeletonAnimation ? skeletonAnimation->GetAnimationState() : nullptr;
    // Leaves the flags as they are, so a key pressed before the animation state exists takes
    // effect once it does.
    if (state == nullptr) return;
    // A one-shot flag, cleared first; the attack plays on track 0 and leaves the aim on track 2
    // alone.
    if (attack) {
        attack = false;
        state->SetAnimation(0, parallelAnimName, false);
    }
    // Unlike the other two flags, start stays set, so the animation is set and the bone placed on
    // every frame until key 2. The zero mix duration leaves no blend-in time.
    if (start) {
        if (auto entry = state->SetAnimation(2, aimAnimName, false)) entry->mixDuration = 0.0f;
        AimBone();
    }
    // Sets the aim afresh without a blend, then queues an empty animation behind it on the same
    // track to let the aim go.
    if (end) {
        end = false;
        if (auto entry = state->SetAnimation(2, aimAnimName, false)) entry->mixDuration = 0.0f;
        state->AddEmptyAnimation(2, 0.5f, 0.1f);
    }
}

// Relies on Update having found an animation state, because skeletonAnimation is used here without
// a null test.
void SkeletonAimTargetTest::AimBone() {
    skeleton::Skeleton* pose = skeletonAnimation->GetSkeleton();
    if (pose == nullptr || !AimingTarget) return;
    const int32_t bone = pose->data().FindBoneIndex(boneName);
    // A negative index means that no bone has this name; cast to size_t it would point far outside
    // the bone array.
    if (bone < 0) return;
    // The skeleton itself carries no scale here: its x and y scale are 1.
    const engine::Vector3 local = skeletonAnimation->transform()->InverseTransformPoint(AimingTarget->position());
    pose->bones()[static_cast<std::size_t>(bone)].x = local.x;
    pose->bones()[static_cast<std::size_t>(bone)].y = local.y;
}

void SkeletonAimTargetTest::Print(const std::string& msg) {
    HOTFIX_HOOK(methods::SkeletonAimTargetTest::Print, void, this, msg);
    Log::d(msg);
}

void BezierDynamicTest::Start() {
    HOTFIX_HOOK(methods::BezierDynamicTest::Start, void, this);
    m_LineRenderer = GetComponent<engine::LineRenderer>();
    child_Transform.clear();
    // Nodes are collected here only, so one added under the parent later does not join the curve.
    if (foceObjParent) {
        for (engine::Transform* node : foceObjParent->gameObject()->GetComponentsInChildren<engine::Transform>(true)) {
            child_Transform.emplace_back(node);
        }
    }
    foceObjList.clear();
    bezierList.clear();
}

void BezierDynamicTest::Update() {
    HOTFIX_HOOK(methods::BezierDynamicTest::Update, void, this);
    foceObjList.clear();
    for (const auto& node : child_Transform) {
        // A node that has gone since Start is skipped, and the curve is drawn from the rest.
        if (node) foceObjList.push_back(node->position());
    }
    bezierList.clear();
    // With no control points the line keeps its last positions instead of collapsing to the
    // origin, which is what BezierMethod returns for an empty list.
    if (foceObjList.empty()) return;
    for (float t = 0.0f; t <= 1.0f; t += kStep) bezierList.push_back(BezierMethod(foceObjList, t));
    if (m_LineRenderer) m_LineRenderer->SetPositions(bezierList);
}

// Takes the points by value because each round replaces them with a list one shorter. With x
// values 0, 10, 20 and t = 0.5, the first round gives 5, 15 and the second gives 10.
engine::Vector3 BezierDynamicTest::BezierMethod(std::vector<engine::Vector3> points, float t) {
    while (points.size() > 1) {
        std::vector<engine::Vector3> blended;
        for (std::size_t i = 0; i + 1 < points.size(); ++i) blended.push_back(points[i] * (1 - t) + points[i + 1] * t);
        points = std::move(blended);
    }
    return points.empty() ? engine::Vector3() : points.front();
}

int32_t ChgSkeletonMaterial::SkeletonRendererDelegate(engine::Renderer* renderer) {
    HOTFIX_HOOK(methods::ChgSkeletonMaterial::SkeletonRendererDelegate, int32_t, this, renderer);
    // The result is 0 or 1: a null renderer and one without a shared material both count as 0.
    return renderer != nullptr && renderer->sharedMaterial() != nullptr ? 1 : 0;
}

void ChgSkeletonMaterial::Print(const std::string& msg) {
    HOTFIX_HOOK(methods::ChgSkeletonMaterial::Print, void, this, msg);
    Log::d(msg);
}

void LuaCallCSHotUpdateBridge::CommonAction(const std::string& methodName, const std::string& param,
                                            const lua::Table& table) {
    HOTFIX_HOOK(methods::LuaCallCSHotUpdateBridge::CommonAction, void, methodName, param, table);
}

lua::Ref LuaCallCSHotUpdateBridge::CommonFunction(const std::string& methodName, const std::string& param,
                                                  const lua::Table& table) {
    HOTFIX_HOOK(methods::LuaCallCSHotUpdateBridge::CommonFunction, lua::Ref, methodName, param, table);
    return {};
}

}  // namespace game

LUA_BINDING(DeveloperTests) {
    lua::Class<game::LuaCallCSHotUpdateBridge>(state, "LuaCallCSHotUpdateBridge")
        .StaticFunction<&game::LuaCallCSHotUpdateBridge::CommonAction>("CommonAction")
        .StaticFunction<&game::LuaCallCSHotUpdateBridge::CommonFunction>("CommonFunction");
}
