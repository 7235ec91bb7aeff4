#include "core/boot/meshrenderlayer.h"

#include "core/log/Log.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Renderer.h"

namespace game {
namespace {

const bool kRegistered = [] {
    engine::ComponentFactory::Register<meshrenderlayer>("meshrenderlayer");
    return true;
}();

}  // namespace

void meshrenderlayer::Start() {
    if (auto* renderer = gameObject()->GetComponent<engine::MeshRenderer>()) {
        renderer->SetSortingOrder(OrderInlayer);
    } else {
        Log::err("meshrenderlayer: " + gameObject()->name() + " has no MeshRenderer");
    }
}

void meshrenderlayer::ReadFields(const engine::FieldReader& fields) { fields.Read("OrderInlayer", OrderInlayer); }

}  // namespace game
