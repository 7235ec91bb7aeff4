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

const bool kRegistered = [] {
    engine::ComponentFactory::Register<game::BattleSliderBar>("BattleSliderBar");
    engine::ComponentFactory::Register<game::BezierShower>("BezierShower");
    engine::ComponentFactory::Register<game::ChangeShaderLOD>("ChangeShaderLOD");
    engine::ComponentFactory::Register<game::AirshipShow>("AirshipShow");
    return true;
}();

}  // namespace

LUA_BINDING(ViewHelpers) {
    using engine::Image;
    using engine::Material;
    using game::MaterialExtensions;
    using game::Vector3Extensions;
    game::BindUiGraphicClasses(state);
    lua::Class<MaterialExtensions>(state, "MaterialExtensions")
        .Constant("IMG_GREY", std::string(MaterialExtensions::IMG_GREY))
        .Constant("IMG_SOFT_GREY", std::string(MaterialExtensions::IMG_SOFT_GREY))
        .Constant("IMG_SOFT", std::string(MaterialExtensions::IMG_SOFT))
        .StaticField("MAIN", &MaterialExtensions::MAIN)
        .StaticField("TINT", &MaterialExtensions::TINT)
        .StaticFunction("SetTransformGrey", &MaterialExtensions::SetTransformGrey)
        .StaticFunction("ClearTransformGrey", &MaterialExtensions::ClearTransformGrey)
        .StaticFunction(
            "SetImageGrey", [](Image* image) { MaterialExtensions::SetImageGrey(image); },
            [](Image* image, bool isGrey) { MaterialExtensions::SetImageGrey(image, isGrey); })
        .StaticFunction("SetImageGreyAsync",
                        [](Image* image) { tasks::Forget(MaterialExtensions::SetImageGreyAsync(image)); })
        .StaticFunction("ResetGrey", &MaterialExtensions::ResetGrey)
        .StaticFunction("SetSkeletonGraphicGrey", &MaterialExtensions::SetSkeletonGraphicGrey)
        .StaticFunction("SetSoftClipGrey", &MaterialExtensions::SetSoftClipGrey)
        .StaticFunction("SetSoftClip", &MaterialExtensions::SetSoftClip)
        .StaticFunction("SetMaterial", &MaterialExtensions::SetMaterial)
        .StaticFunction("SetTexture", &MaterialExtensions::SetTexture)
        .StaticFunction("SetColorRGBA", &MaterialExtensions::SetColorRGBA)
        .StaticFunction("SetColorRGB", &MaterialExtensions::SetColorRGB)
        .StaticFunction("SetMainColorRGBA", &MaterialExtensions::SetMainColorRGBA)
        .StaticFunction("SetMainColorRGB", &MaterialExtensions::SetMainColorRGB)
        .StaticFunction("SetTintColorRGBA", &MaterialExtensions::SetTintColorRGBA)
        .StaticFunction("SetTintColorRGB", &MaterialExtensions::SetTintColorRGB)
        .StaticFunction("SetPropFloat", &MaterialExtensions::SetPropFloat)
        .StaticFunction("GetMaterial", &MaterialExtensions::GetMaterial);
    lua::Class<Vector3Extensions>(state, "Vector3Extensions")
        .StaticFunction("Clone",
                        [](engine::Vector3 t) {
                            engine::Vector3 v;
                            Vector3Extensions::Clone(t, v);
                            return v;
                        })
        .StaticFunction("CustomScale", &Vector3Extensions::CustomScale)
        .StaticFunction("CalculateAngle", [](engine::Vector3 from, float x, float z) {
            float angle = 0.0f;
            Vector3Extensions::CalculateAngle(from, x, z, angle);
            return angle;
        });
}
