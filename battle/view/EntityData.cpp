/*
 * Registers the component type by name during static initialisation, and stamps a scene object
 * with an entity's serial.
 */
#include "battle/view/EntityData.h"

#include "battle/view/BattleViewMethodNumbers.h"
#include "platform/engine/ComponentFactory.h"
#include "platform/engine/GameObject.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

const bool kRegistered = [] {
    engine::ComponentFactory::Register<EntityData>("EntityData");
    return true;
}();

}  // namespace

void EntityData::Mark(engine::GameObject* go, uint32_t srl) {
    HOTFIX_HOOK(methods::EntityData::Mark, void, go, srl);
    EntityData* data = go->GetComponent<EntityData>();
    // Marking an object with 5 and later with 9 leaves one component holding 9.
    if (data == nullptr) {
        data = go->AddComponent<EntityData>();
    }
    data->Srl = srl;
}

}  // namespace game
