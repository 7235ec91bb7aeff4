#pragma once

// Frames an opponent entity with a red box, outside PVE battles, when its asset row gives
// the box's size. The box object comes from the object pool and goes back in Clear.

#include "battle/view/EntityComBase.h"
#include "core/pool/AsssetHandler.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Renderer.h"

namespace game {

class EntityRedBoxCom final : public EntityComBase {
public:
    static constexpr const char* kPath = "EnemyRedBox/EnemyRedBox.prefab";

    void OnEntityLoaded() override;
    void LoadRedBoxCall(engine::GameObject* obj);
    void Clear() override;

    engine::GameObject* RedBox() const { return m_EnemyRedBoxGo.get(); }

private:
    void DeSpawnAssetHandler();
    void RecycleRedBox();

    engine::Ref<engine::GameObject> m_EnemyRedBoxGo;
    engine::Ref<engine::SpriteRenderer> m_SpriteRenderer;
    BrennoAsset::AsssetHandler* m_AsssetHandler = nullptr;
};

}  // namespace game
