// The small view components' object-template names and the material and vector
// helpers for the scripts. Both live here so that naming this block
// (LuaBind_ViewHelpers), as whoever links the core must, keeps the registrations too.

#include "core/ui/UiGraphicClasses.h"
#include "core/view/AirshipShow.h"
#include "core/view/BattleSliderBar.h"
#include "core/view/BezierShower.h"
#include "core/view/ChangeShaderLOD.h"
#include "core/view/MaterialExtensions.h"
#include "core/view/Vector3Extensions.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/lua/Lua.h"

namespace {

// The lambda runs during this file's static initialisation, so the registrations need no explicit
// call; the bool only gives them an initialiser to run in. The strings, not the C++ class names,
// are what templates refer to, so a class can be renamed freely while its string has to stay.
const bool kRegistered = [] {
    engine::ComponentFactory::Register<game::BattleSliderBar>("BattleSliderBar");
    engine::ComponentFactory::Register<game::BezierShower>("BezierShower");
    engine::ComponentFactory::Register<game::ChangeShaderLOD>("ChangeShaderLOD");
    engine::ComponentFactory::Register<game::AirshipShow>("AirshipShow");
    return true;
}();

}  // namespace

// Fills one script state with the helpers. The strings are the names scripts call, so changing one
// breaks its callers even though the C++ still compiles.
LUA_BINDING(ViewHelpers) {
    using engine::Image;
    using engine::Material;
    using game::MaterialExtensions;
    using game::Vector3Extensions;
    game::BindUiGraphicClasses(state);
    // SetImageGrey has two lambdas under one name, one for each argument count a script may pass.
    // The lambda of SetImageGreyAsync gives its task to tasks::Forget and returns nothing, so a
    // script has no handle to wait on and cannot tell from the call when the work is done.
    lua::Class<MaterialExtensions>(state, "MaterialExtensions")
        .Constant("IMG_GREY", std::string(MaterialExtensions::IMG_GREY))
        .Constant("IMG_SOFT_GREY", std::string(MaterialExtensions::IMG_SOFT_GREY))
        .Constant("IMG_SOFT", std::string(MaterialExtensions::IMG_SOFT))
        .StaticField("MAIN", &MaterialExtensions::MAIN)
        .StaticField("TINT", &MaterialExtensions::TINT)
        .StaticFunction<&MaterialExtensions::SetTransformGrey>("SetTransformGrey")
        .StaticFunction<&MaterialExtensions::ClearTransformGrey>("ClearTransformGrey")
        .StaticFunction<[](Image* image) { MaterialExtensions::SetImageGrey(image); },
                        [](Image* image, bool isGrey) { MaterialExtensions::SetImageGrey(image, isGrey); }>(
            "SetImageGrey")
        .StaticFunction<[](Image* image) { tasks::Forget(MaterialExtensions::SetImageGreyAsync(image)); }>(
            "SetImageGreyAsync")
        .StaticFunction<&MaterialExtensions::ResetGrey>("ResetGrey")
        .StaticFunction<&MaterialExtensions::SetSkeletonGraphicGrey>("SetSkeletonGraphicGrey")
        .StaticFunction<&MaterialExtensions::SetSoftClipGrey>("SetSoftClipGrey")
        .StaticFunction<&MaterialExtensions::SetSoftClip>("SetSoftClip")
        .StaticFunction<&MaterialExtensions::SetMaterial>("SetMaterial")
        .StaticFunction<&MaterialExtensions::SetTexture>("SetTexture")
        .StaticFunction<&MaterialExtensions::SetColorRGBA>("SetColorRGBA")
        .StaticFunction<&MaterialExtensions::SetColorRGB>("SetColorRGB")
        .StaticFunction<&MaterialExtensions::SetMainColorRGBA>("SetMainColorRGBA")
        .StaticFunction<&MaterialExtensions::SetMainColorRGB>("SetMainColorRGB")
        .StaticFunction<&MaterialExtensions::SetTintColorRGBA>("SetTintColorRGBA")
        .StaticFunction<&MaterialExtensions::SetTintColorRGB>("SetTintColorRGB")
        .StaticFunction<&MaterialExtensions::SetPropFloat>("SetPropFloat")
        .StaticFunction<&MaterialExtensions::GetMaterial>("GetMaterial");
    lua::Class<Vector3Extensions>(state, "Vector3Extensions")
        .StaticFunction<[](engine::Vector3 t) {
            // Clone writes through a reference, which a script has no way to supply for a value;
            // the wrapper turns the out parameter into a return value.
            engine::Vector3 v;
            Vector3Extensions::Clone(t, v);
            return v;
        }>("Clone")
        .StaticFunction<&Vector3Extensions::CustomScale>("CustomScale")
        .StaticFunction<[](engine::Vector3 from, float x, float z) {
            // The same turn from out parameter to result: a script passes `from`, x and z and gets
            // the degrees back, for example 90 for a point straight along +z.
            float angle = 0.0f;
            Vector3Extensions::CalculateAngle(from, x, z, angle);
            return angle;
        }>("CalculateAngle");
}
