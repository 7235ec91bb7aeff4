#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/boot/DoMain.h"
#include "core/boot/IClear.h"
#include "core/boot/TSingletonComponent.h"
#include "core/util/Dictionary.h"
#include "platform/engine/Transform.h"
#include "platform/engine/math/Vector2.h"
#include "platform/engine/math/Vector3.h"
#include "services/characters/SpineItemBase.h"

namespace game {

// Shows skeletal-animation characters and hands out integer handles for them. A
// handle is issued at once; the character's object comes from the object pool later,
// and operations issued on the handle meanwhile are queued and replayed, in order,
// right after the character appears. Handle 0 means no character. Main thread only.
class SpineManager : public TSingletonComponent<SpineManager>, public IClear {
public:
    static constexpr EResetOrderRole ResetOrderRole = EResetOrderRole::SkeletalManager;

    using Operation = std::function<void(SpineItemBase& item)>;
    using ItemCallback = std::function<void(SpineItemBase* item)>;

    // The operations of a character that is still loading.
    class PendingSpineOperations {
    public:
        bool ShouldRecycle = false;
        std::vector<Operation> Operations;

        void AddOperation(Operation operation);
        // Runs them in order, then empties the list.
        void ExecuteAll(SpineItemBase& item);
    };

    int32_t SerializeId = 0;
    Dictionary<int32_t, std::shared_ptr<SpineItemBase>> inUseDict;
    Dictionary<int32_t, std::shared_ptr<PendingSpineOperations>> pendingOperationsDict;

    int32_t CreatSpineInst(int32_t modelId, engine::Transform* parent, float durationTime, float delayTime,
                           int32_t panelType);
    int32_t CreatSpineAnim(int32_t modelId);
    void GetSpineItem(int32_t modelId, int32_t serializeId,
                      std::function<void(std::shared_ptr<SpineItemBase>)> callback);
    void GetSpineInstanceItem(int32_t serializeId, ItemCallback callback);
    void SetAnimation(int32_t serializeId, const std::string& animName, bool isLoop, int32_t trackIndex);
    void SetEmptyAnimation(int32_t serializeId);
    void StopAnimation(int32_t serializeId);
    void SetAutoPlayDefaultAnim(int32_t serializeId, bool isAuto);
    void SetEndCall(int32_t serializeId, std::function<void()> endCall);
    void SetInteractCall(int32_t serializeId, std::function<void()> interactCall);
    void SetParent(int32_t serializeId, engine::Transform* parent);
    void SetAnchoredPos(int32_t serializeId, engine::Vector2 anchoredPos);
    void SetItemPostion(int32_t serializeId, engine::Vector3 pos);
    void SetScaleRate(int32_t serializeId, float scaleRate);
    void SetAnimGroupTrigger(int32_t serializeId, bool canTriggre);
    void PlayMoveAnim(int32_t serializeId);
    void RecycleItem(int32_t serializeId);
    void Clear() override;

    void PlayUnlockRoleSound(int32_t serializeId);
    void PlayIdleSound(int32_t serializeId);
    void PlayPVEStartSound(int32_t serializeId);
    void LifeCheckPlaySound(int32_t serializeId, bool isHigh);
    void PlayBattleEndSound(int32_t serializeId, bool isWin);
    void PlayChangeCharacterSound(int32_t serializeId);
    void PlayConfirmCharacterSound(int32_t serializeId);
    void PlayLoginSound(int32_t serializeId);
    void PlayBecomeKanBan(int32_t serializeId);
    void PlayPVEStartSoundByModelId(int32_t modelId);

    int32_t GetSerializeId();

private:
    void ApplyOperation(int32_t serializeId, Operation operation);
    void RecycleSpineItem(const std::shared_ptr<SpineItemBase>& item);
    void OnSpineLoaded(int32_t serializeId, const CSV::CSVModelConfig::Ptr& cfg, engine::GameObject* spineGo,
                       const std::function<void(std::shared_ptr<SpineItemBase>)>& callback);
    // Plays the voice line that `pick` takes from the character's voice row.
    void PlayVoice(int32_t serializeId, std::function<int32_t(const CSV::CSVModelSoundConfig&, bool& found)> pick);
};

}  // namespace game
