#pragma once

#include <string>
#include <vector>

#include "platform/engine/Camera.h"
#include "platform/engine/Component.h"
#include "platform/engine/LineRenderer.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector3.h"
#include "platform/lua/Lua.h"
#include "platform/skeleton/SkeletonComponents.h"

namespace game {

// Aims a skeleton's bone at a target the pointer moves (a test scene's): key 1 starts
// aiming, 2 ends it, E attacks.
class SkeletonAimTargetTest : public engine::Behaviour {
public:
    engine::Ref<engine::Transform> AimingTarget;
    std::string aimAnimName = "aim2";
    std::string parallelAnimName = "aim2";
    std::string boneName;
    engine::Ref<skeleton::SkeletonAnimation> skeletonAnimation;
    engine::Ref<engine::Camera> cam;
    bool start = false;
    bool end = false;
    bool attack = false;

    void Start() override;
    void Update() override;
    void Print(const std::string& msg);

private:
    void AimBone();
};

// Draws a Bézier curve through the children of a parent object (a test scene's).
class BezierDynamicTest : public engine::Behaviour {
public:
    engine::Ref<engine::LineRenderer> m_LineRenderer;
    engine::Ref<engine::Transform> foceObjParent;
    std::vector<engine::Ref<engine::Transform>> child_Transform;
    std::vector<engine::Vector3> foceObjList;
    std::vector<engine::Vector3> bezierList;

    void Start() override;
    void Update() override;
    // De Casteljau: pairs blended by t until one point is left.
    static engine::Vector3 BezierMethod(std::vector<engine::Vector3> points, float t);
};

// Counts a skeleton renderer's materials; changes nothing.
class ChgSkeletonMaterial : public engine::Behaviour {
public:
    int32_t SkeletonRendererDelegate(engine::Renderer* renderer);
    void Print(const std::string& msg);
};

class MiniGameInputs : public engine::Behaviour {};

// Empty bodies for the Lua side that a method patch fills.
class LuaCallCSHotUpdateBridge {
public:
    static void CommonAction(const std::string& methodName, const std::string& param, const lua::Table& table);
    // Nil without a patch.
    static lua::Ref CommonFunction(const std::string& methodName, const std::string& param, const lua::Table& table);
};

}  // namespace game
