#pragma once

// The in-world hp and shield bars of a battle or galaxy scene: one bar per followed
// entity under one root, whose active state shows or hides them all at once. Owned by
// the view root; it owns its bars (pooled) until their entity's bar component gives
// them back or the centre is disposed.

#include <cstdint>

#include "battle/view/EEntityType.h"
#include "core/boot/IClear.h"
#include "core/pool/AsssetHandler.h"
#include "core/util/Dictionary.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Ref.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"

namespace game {

class IBarProgressItem;

// One bar: loads its object, hands it to the bar content and follows its entity.
class EntityBarLogic final : public IClear {
public:
    static constexpr const char* kPath = "SliderBar/BattleSliderBar.prefab";

    void Init(engine::Transform* rootTrans, uint32_t followEntitySrl, EEntityType followEntityType,
              engine::Vector2 offset);
    void LoadEntityBar();
    void LoadedCall(engine::GameObject* obj);
    void SyncEntityPos(engine::Vector2 entityPos);
    void Clear() override;

    engine::Transform* BarTransform() const { return m_CacheRect.get(); }

private:
    void DeSpawnBarProgressItem();
    void DeSpawnAssetHandler();
    void DisposeEntityBar();

    engine::Ref<engine::Transform> m_RootRect;
    engine::Ref<engine::Transform> m_CacheRect;
    engine::Vector2 m_Offset{0.0f, 0.0f};
    uint32_t m_followEntitySrl = 0;
    EEntityType m_FollowEntityType = EEntityType::Base;
    BrennoAsset::AsssetHandler* m_AsssetHandler = nullptr;
    IBarProgressItem* com_BarProgressItem = nullptr;
};

class EntityBarCtrlCenter {
public:
    void Init();
    void SetBattleBarActive(bool isActive);
    EntityBarLogic* CreatInfoBar(uint32_t followEntitySrl, EEntityType followEntityType, engine::Vector2 offset);
    void DisposeInfoBar(uint32_t entitySrl);
    void ClearAllEntityBar();
    void Dispose();

    engine::Transform* BarRoot() const { return m_EntityBarRoot.get(); }
    int32_t BarCount() const { return m_EntityBarLogicsDict.Count(); }

private:
    engine::Ref<engine::Transform> m_EntityBarRoot;
    Dictionary<uint32_t, EntityBarLogic*> m_EntityBarLogicsDict;
};

}  // namespace game
