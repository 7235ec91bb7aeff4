#pragma once

#include <array>
#include <string>
#include <vector>

#include "core/pool/AsssetHandler.h"
#include "core/util/Dictionary.h"
#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/tasks/Task.h"

namespace game {

// The asset test scene's buttons: load and destroy an effect through the asset
// manager (or destroy it directly), spawn and return monsters through the object
// pool, and release what is no longer used.
class LoaderButtons : public engine::Behaviour {
public:
    static constexpr const char* StarEffectPath = "Effect/Common/StarEffect.prefab";
    static constexpr std::array<int, 8> MonsterIds = {3001, 3002, 3003, 3004, 3005, 3006, 3007, 3010};
    // "Monster/<id>.prefab".
    static std::string MonsterPath(int id);

    engine::Ref<engine::GameObject> m_Obj;
    std::vector<engine::Ref<engine::GameObject>> m_ObjStack;  // the most recent last
    Dictionary<std::string, engine::Ref<engine::GameObject>> m_GoList;

    void OnClickLoad();
    void OnClickDestroy();
    void OnClickForceDestroy();
    void OnClickUnLoadAssets();
    void SpawnFromPool();
    void Despown();
    void ClearCache();

private:
    static tasks::Task<> Load(engine::Ref<LoaderButtons> self);
    bool PopObject();
    // Cancels the pool requests and gives their handles back to the class pools.
    void ReturnHandles();

    std::vector<BrennoAsset::AsssetHandler*> m_Handles;
};

}  // namespace game
