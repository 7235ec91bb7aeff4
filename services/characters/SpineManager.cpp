/*
 * Creates, addresses and recycles shown characters through integer handles, and exposes them to
 * Lua. A create call hands out its handle while the object comes from the pool, and calls made on
 * that handle in the meantime are queued. When the object arrives, its components decide between
 * the UI and the world variant, the item is built, the callback shows and stores it, and the queue
 * is replayed in order. Calls on a handle go through ApplyOperation, except recycling, which must
 * also be able to cancel a load. Voice lines requested by handle take a sound id from the model's
 * sound row and pass it to FmodManager.
 */
#include "services/characters/SpineManager.h"

#include <fmt/format.h>

#include "core/log/Log.h"
#include "core/pool/AnimatedComponents.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"
#include "platform/lua/Lua.h"
#include "services/DeviceMethodNumbers.h"
#include "services/DeviceRandom.h"
#include "services/sound/FmodManager.h"

namespace game {
namespace {

using Method = methods::SpineManager;
using Pools = BrennoAsset::ObjectPoolManager;

// World-space skeletons stop while their object is parked in a pool.
const bool kSkeletonsPark = [] {
    // Runs during static initialization; the constant is there to trigger this call.
    AnimatedComponents::RegisterSwitchable<skeleton::SkeletonAnimation>();
    return true;
}();

// An entry of a voice list; nothing (found false) when the list is empty or short.
int32_t Entry(const std::optional<std::vector<int32_t>>& list, size_t index, bool& found) {
    // With one entry and index 1, found becomes false and 0 is returned. That 0 is a filler, so
    // callers must look at found and not at the value.
    found = list.has_value() && index < list->size();
    return found ? (*list)[index] : 0;
}

int32_t RandomEntry(const std::optional<std::vector<int32_t>>& list, bool& found) {
    const size_t count = list ? list->size() : 0;
    // Entry checks the index against the list again, so for a missing or empty list the number
    // drawn does not matter and nothing is found.
    return Entry(list, static_cast<size_t>(DeviceRandom::Range(static_cast<int32_t>(count))), found);
}

}  // namespace

void SpineManager::PendingSpineOperations::AddOperation(Operation operation) {
    Operations.push_back(std::move(operation));
}

void SpineManager::PendingSpineOperations::ExecuteAll(SpineItemBase& item) {
    // Moved to a local first, so an operation that queues another one does not change the vector
    // being walked.
    const std::vector<Operation> operations = std::move(Operations);
    Operations.clear();
    for (const Operation& operation : operations) operation(item);
}

int32_t SpineManager::GetSerializeId() {
    HOTFIX_HOOK(Method::GetSerializeId, int32_t, this);
    // Handles count down: from 0 the next one is -1. Decrementing INT32_MIN would overflow, so the
    // counter jumps to INT32_MAX first and the next handle is INT32_MAX - 1.
    if (SerializeId == INT32_MIN) SerializeId = INT32_MAX;
    return --SerializeId;
}

// The handle is returned even if the model row is missing. In that case GetSpineItem has logged an
// error and registered nothing, so later calls on the handle only log as well. If the pool
// delivers at once, the character is already shown when this returns.
int32_t SpineManager::CreatSpineInst(int32_t modelId, engine::Transform* parent, float durationTime, float delayTime,
                                     int32_t panelType) {
    HOTFIX_HOOK(Method::CreatSpineInst, int32_t, this, modelId, parent, durationTime, delayTime, panelType);
    const int32_t serializeId = GetSerializeId();
    // Held as a Ref because the parent may be destroyed while the object is still loading.
    engine::Ref<engine::Transform> where(parent);
    GetSpineItem(modelId, serializeId, [this, where, durationTime, delayTime](std::shared_ptr<SpineItemBase> item) {
        item->SetParent(where.get());
        // Must precede OnShow, which reads the times to start the fade in. Without a duration the
        // delay is ignored too.
        if (durationTime > 0.0f) item->SetTweenTime(durationTime, delayTime);
        item->OnShow();
        // From here on calls on the handle reach the item directly; up to this line they still
        // land in the pending queue.
        inUseDict[item->SerializeId()] = std::move(item);
    });
    return serializeId;
}

// Sets neither a parent nor tween times, so a UI character appears without a fade and callers
// place it themselves, for example with SetParent.
int32_t SpineManager::CreatSpineAnim(int32_t modelId) {
    HOTFIX_HOOK(Method::CreatSpineAnim, int32_t, this, modelId);
    const int32_t serializeId = GetSerializeId();
    GetSpineItem(modelId, serializeId, [this](std::shared_ptr<SpineItemBase> item) {
        item->OnShow();
        inUseDict[item->SerializeId()] = std::move(item);
    });
    return serializeId;
}

// Hands the built item to the callback and keeps no reference of its own. An item that the
// callback does not put in inUseDict is unknown to RecycleItem, so its holder has to call Recycle
// and then DestorySelf. After either early return below the callback is never called.
void SpineManager::GetSpineItem(int32_t modelId, int32_t serializeId,
                                std::function<void(std::shared_ptr<SpineItemBase>)> callback) {
    HOTFIX_HOOK(Method::GetSpineItem, void, this, modelId, serializeId, callback);
    const CSV::CSVModelConfig::Ptr cfg = CSV::CSVModelConfig::Get(modelId);
    if (!cfg) {
        Log::err(fmt::format("cfg null modelId  {0}", modelId));
        return;
    }
    // Scripts can pass a handle of their own choice, so it may clash with one that is shown or
    // still loading.
    if (inUseDict.ContainsKey(serializeId) || pendingOperationsDict.ContainsKey(serializeId)) {
        Log::err(fmt::format("serializeId {0} is in use already", serializeId));
        return;
    }
    // Registered before the spawn, because the object may arrive inside that call, and because
    // operations issued while loading need a queue to go to.
    pendingOperationsDict.Add(serializeId, std::make_shared<PendingSpineOperations>());
    // The pool's request handle goes back to its class pool once the object arrived,
    // which may be before SpawnGameObjectSync returns.
    struct Request {
        BrennoAsset::AsssetHandler* handler = nullptr;
        bool arrived = false;
    };
    // Shared between this function and the arrival callback, which may run long after this
    // function has returned.
    auto request = std::make_shared<Request>();
    // The manager is itself an engine object and may be gone when the load finishes, so the
    // callback tests this reference before using it.
    engine::Ref<SpineManager> self(this);
    Pools& pools = Pools::Instance();
    request->handler = pools.SpawnGameObjectSync(
        cfg->sModelPath.value_or(""), [self, serializeId, cfg, callback, request](engine::GameObject* spineGo) {
            request->arrived = true;
            // For a late arrival the handle is already stored and is given back here. If the
            // object arrives inside the spawn call, the handle has not been assigned yet and this
            // finds null. The exchange clears the field, so the handle cannot be given back twice.
            if (request->handler != nullptr) Pools::Instance().DespawnClass(std::exchange(request->handler, nullptr));
            if (self) self->OnSpineLoaded(serializeId, cfg, spineGo, callback);
        });
    // Covers the arrival inside the spawn call. For a load still under way arrived is false, and
    // the callback gives the handle back later.
    if (request->arrived && request->handler != nullptr) pools.DespawnClass(std::exchange(request->handler, nullptr));
}

void SpineManager::OnSpineLoaded(int32_t serializeId, const CSV::CSVModelConfig::Ptr& cfg, engine::GameObject* spineGo,
                                 const std::function<void(std::shared_ptr<SpineItemBase>)>& callback) {
    std::shared_ptr<PendingSpineOperations> pending;
    pendingOperationsDict.TryGetValue(serializeId, pending);
    // Recycled or cleared while loading: the object goes straight back to the pool, no item is
    // built, and neither the callback nor the queued operations run.
    if (pending && pending->ShouldRecycle) {
        pendingOperationsDict.Remove(serializeId);
        Pools::Instance().DespawnObject(cfg->sModelPath.value_or(""), spineGo);
        return;
    }
    const auto* graphic = spineGo->GetComponent<skeleton::SkeletonGraphic>();
    std::shared_ptr<SpineItemBase> item;
    // A live skeleton graphic makes a UI character. Anything else becomes a world character, even
    // an object without a skeleton, for which the item then logs errors.
    if (graphic != nullptr && graphic->IsAlive()) {
        item = std::make_shared<Graphic_SpineItem>(cfg, serializeId);
    } else {
        item = std::make_shared<Animation_SpineItem>(cfg, serializeId);
    }
    item->Build(*spineGo);
    // The callback shows the item before the queue runs, so queued calls win over its defaults. A
    // SetAnimation on track 0 made while loading, for instance, replaces the default animation
    // that OnShow has just started.
    if (callback) callback(item);
    if (pending) pending->ExecuteAll(*item);
    pendingOperationsDict.Remove(serializeId);
}

// Runs the operation now for a shown item, or stores it until the item is built. Since it may run
// long after the caller has returned, an operation must capture its arguments by value and hold
// engine objects through a Ref.
void SpineManager::ApplyOperation(int32_t serializeId, Operation operation) {
    // Looked up first because a handle is in both maps while its queue is replayed; a call made
    // from there acts at once instead of joining the queue.
    if (const auto* item = inUseDict.Find(serializeId)) {
        const std::shared_ptr<SpineItemBase> shown = *item;  // the operation may recycle it
        operation(*shown);
    } else if (const auto* pending = pendingOperationsDict.Find(serializeId)) {
        (*pending)->AddOperation(std::move(operation));
    } else {
        Log::err(fmt::format("No SpineItemBase found with serializeId {0} and no pending operations found either.",
                             serializeId));
    }
}

// The callback runs immediately for a shown item and after loading for a pending one, or not at
// all if the load is cancelled. It receives a plain pointer that does not keep the item alive.
void SpineManager::GetSpineInstanceItem(int32_t serializeId, ItemCallback callback) {
    HOTFIX_HOOK(Method::GetSpineInstanceItem, void, this, serializeId, callback);
    ApplyOperation(serializeId, [callback](SpineItemBase& item) {
        if (callback) callback(&item);
    });
}

void SpineManager::SetAnimation(int32_t serializeId, const std::string& animName, bool isLoop, int32_t trackIndex) {
    HOTFIX_HOOK(Method::SetAnimation, void, this, serializeId, animName, isLoop, trackIndex);
    ApplyOperation(serializeId, [animName, isLoop, trackIndex](SpineItemBase& item) {
        item.SetAnimation(trackIndex, animName, isLoop);
    });
}

void SpineManager::SetEmptyAnimation(int32_t serializeId) {
    HOTFIX_HOOK(Method::SetEmptyAnimation, void, this, serializeId);
    ApplyOperation(serializeId, [](SpineItemBase& item) { item.SetEmptyAnimation(); });
}

// Leaves the character standing in its setup pose. Cleared tracks do not complete, so neither the
// end callback nor the default animation follows.
void SpineManager::StopAnimation(int32_t serializeId) {
    HOTFIX_HOOK(Method::StopAnimation, void, this, serializeId);
    ApplyOperation(serializeId, [](SpineItemBase& item) { item.ResetSpine(); });
}

// For a character still loading this takes effect after OnShow, so the default animation has
// already started by then. Switching it off only stops it from returning after later animations.
void SpineManager::SetAutoPlayDefaultAnim(int32_t serializeId, bool isAuto) {
    HOTFIX_HOOK(Method::SetAutoPlayDefaultAnim, void, this, serializeId, isAuto);
    ApplyOperation(serializeId, [isAuto](SpineItemBase& item) { item.SetAutoPlayDefaultAnim(isAuto); });
}

void SpineManager::SetEndCall(int32_t serializeId, std::function<void()> endCall) {
    HOTFIX_HOOK(Method::SetEndCall, void, this, serializeId, endCall);
    ApplyOperation(serializeId, [endCall](SpineItemBase& item) { item.SetEndCall(endCall); });
}

void SpineManager::SetInteractCall(int32_t serializeId, std::function<void()> interactCall) {
    HOTFIX_HOOK(Method::SetInteractCall, void, this, serializeId, interactCall);
    ApplyOperation(serializeId, [interactCall](SpineItemBase& item) { item.SetInteractCall(interactCall); });
}

// Unlike the parent given to CreatSpineInst, this one holds for world characters too, because it
// is applied after OnShow has detached them. It also resets position, rotation and scale, so
// placement and scaling calls belong after it.
void SpineManager::SetParent(int32_t serializeId, engine::Transform* parent) {
    HOTFIX_HOOK(Method::SetParent, void, this, serializeId, parent);
    engine::Ref<engine::Transform> where(parent);
    ApplyOperation(serializeId, [where](SpineItemBase& item) { item.SetParent(where.get()); });
}

void SpineManager::SetAnchoredPos(int32_t serializeId, engine::Vector2 anchoredPos) {
    HOTFIX_HOOK(Method::SetAnchoredPos, void, this, serializeId, anchoredPos);
    ApplyOperation(serializeId, [anchoredPos](SpineItemBase& item) {
        // World characters have no anchored position, and the call passes over them without
        // logging.
        if (auto* graphic = dynamic_cast<Graphic_SpineItem*>(&item)) graphic->SetAnchoredPos(anchoredPos);
    });
}

void SpineManager::SetItemPostion(int32_t serializeId, engine::Vector3 pos) {
    HOTFIX_HOOK(Method::SetItemPostion, void, this, serializeId, pos);
    ApplyOperation(serializeId, [pos](SpineItemBase& item) {
        // Sets the world position, whereas SetParent works on the local one.
        if (engine::Transform* root = item.SpineTrans()) root->SetPosition(pos);
    });
}

void SpineManager::SetScaleRate(int32_t serializeId, float scaleRate) {
    HOTFIX_HOOK(Method::SetScaleRate, void, this, serializeId, scaleRate);
    ApplyOperation(serializeId, [scaleRate](SpineItemBase& item) {
        // Replaces the scale rather than multiplying it: a rate of 0.5 applied twice still gives
        // 0.5. Depth stays at 1, and a later SetParent puts the scale back to one.
        if (engine::Transform* root = item.SpineTrans()) root->SetLocalScale({scaleRate, scaleRate, 1.0f});
    });
}

void SpineManager::SetAnimGroupTrigger(int32_t serializeId, bool canTriggre) {
    HOTFIX_HOOK(Method::SetAnimGroupTrigger, void, this, serializeId, canTriggre);
    // Works on UI characters; a world character logs an error from the base method instead.
    ApplyOperation(serializeId, [canTriggre](SpineItemBase& item) { item.SetPartClickTrigger(canTriggre); });
}

void SpineManager::PlayMoveAnim(int32_t serializeId) {
    HOTFIX_HOOK(Method::PlayMoveAnim, void, this, serializeId);
    ApplyOperation(serializeId, [](SpineItemBase& item) { item.PlayMoveAnim(); });
}

void SpineManager::RecycleItem(int32_t serializeId) {
    HOTFIX_HOOK(Method::RecycleItem, void, this, serializeId);
    std::shared_ptr<SpineItemBase> shown;
    // Taken out of the map before any fade begins, so the handle is dead at once even though the
    // character may remain visible for a while. A second recycle of it only logs a warning.
    if (inUseDict.Remove(serializeId, shown)) {
        RecycleSpineItem(shown);
    } else if (auto* pending = pendingOperationsDict.Find(serializeId)) {
        (*pending)->ShouldRecycle = true;
    } else {
        Log::w(
            fmt::format("试图回收serializeId对应的spineItem，但它没有被使用或挂起。  serializeId ：{0}", serializeId));
    }
}

void SpineManager::RecycleSpineItem(const std::shared_ptr<SpineItemBase>& item) {
    HOTFIX_HOOK(Method::RecycleSpineItem, void, this, item.get());
    // The lambda's shared_ptr keeps the item alive through a fade out, as inUseDict no longer
    // holds it. Recycle goes first because it still works on the components of an object that
    // DestorySelf then gives to the pool.
    item->OnRecycle([item] {
        item->Recycle();
        item->DestorySelf();
    });
}

void SpineManager::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    // Works on a copy with the map already emptied, so nothing that recycling sets off can disturb
    // the loop. OnRecycle is skipped, which means that characters vanish without a fade.
    const auto shown = inUseDict;
    inUseDict.Clear();
    for (const auto& [serializeId, item] : shown) {
        // The root was destroyed elsewhere, so there is nothing to give back. The item is just let
        // go with the copy at the end of this method.
        if (item->SpineTrans() == nullptr) {
            Log::w(fmt::format("角色已销毁，但是使用者没有调用回收，数据对不上，请检查问题！！！ ModelId : {0}",
                               item->ModelId()));
            continue;
        }
        item->Recycle();
        item->DestorySelf();
    }
    // Pending entries stay in the map: OnSpineLoaded must still find the flag when the object
    // arrives, or it would show the character after all.
    for (const auto& [serializeId, pending] : pendingOperationsDict) pending->ShouldRecycle = true;
}

// ---- voice lines ----

void SpineManager::PlayVoice(int32_t serializeId,
                             std::function<int32_t(const CSV::CSVModelSoundConfig&, bool& found)> pick) {
    // While the character is loading, the line is queued and plays on arrival. A missing sound row
    // is logged by ModelSoundConfig, but an entry that is not found stays silent.
    ApplyOperation(serializeId, [pick](SpineItemBase& item) {
        const CSV::CSVModelSoundConfig::Ptr voices = item.ModelSoundConfig();
        if (!voices) return;
        bool found = false;
        const int32_t soundId = pick(*voices, found);
        if (found) FmodManager::Instance().PlayVocal(soundId);
    });
}

void SpineManager::PlayUnlockRoleSound(int32_t serializeId) {
    HOTFIX_HOOK(Method::PlayUnlockRoleSound, void, this, serializeId);
    PlayVoice(serializeId, [](const CSV::CSVModelSoundConfig& v, bool& found) {
        // A single id is taken as it stands; only the list lookups can report nothing found.
        found = true;
        return v.iUnlockRoleSoundID;
    });
}

void SpineManager::PlayIdleSound(int32_t serializeId) {
    HOTFIX_HOOK(Method::PlayIdleSound, void, this, serializeId);
    PlayVoice(serializeId,
              [](const CSV::CSVModelSoundConfig& v, bool& found) { return RandomEntry(v.iListIdleSoundID, found); });
}

void SpineManager::PlayPVEStartSound(int32_t serializeId) {
    HOTFIX_HOOK(Method::PlayPVEStartSound, void, this, serializeId);
    PlayVoice(serializeId, [](const CSV::CSVModelSoundConfig& v, bool& found) {
        found = true;
        return v.iPVEStartSoundID;
    });
}

void SpineManager::LifeCheckPlaySound(int32_t serializeId, bool isHigh) {
    HOTFIX_HOOK(Method::LifeCheckPlaySound, void, this, serializeId, isHigh);
    PlayVoice(serializeId, [isHigh](const CSV::CSVModelSoundConfig& v, bool& found) {
        // Entry 0 is for high life and entry 1 for low, so a list with a single entry stays silent
        // when isHigh is false.
        return Entry(v.iListLifeCheckSoundID, isHigh ? 0 : 1, found);
    });
}

void SpineManager::PlayBattleEndSound(int32_t serializeId, bool isWin) {
    HOTFIX_HOOK(Method::PlayBattleEndSound, void, this, serializeId, isWin);
    PlayVoice(serializeId, [isWin](const CSV::CSVModelSoundConfig& v, bool& found) {
        // Entry 0 is the line for a win and entry 1 the one for a loss.
        return Entry(v.iListBattleEndSoundID, isWin ? 0 : 1, found);
    });
}

void SpineManager::PlayChangeCharacterSound(int32_t serializeId) {
    HOTFIX_HOOK(Method::PlayChangeCharacterSound, void, this, serializeId);
    PlayVoice(serializeId, [](const CSV::CSVModelSoundConfig& v, bool& found) {
        found = true;
        return v.iChangeCharacterSoundID;
    });
}

void SpineManager::PlayConfirmCharacterSound(int32_t serializeId) {
    HOTFIX_HOOK(Method::PlayConfirmCharacterSound, void, this, serializeId);
    PlayVoice(serializeId, [](const CSV::CSVModelSoundConfig& v, bool& found) {
        found = true;
        return v.iConfirmCharacterSoundID;
    });
}

void SpineManager::PlayLoginSound(int32_t serializeId) {
    HOTFIX_HOOK(Method::PlayLoginSound, void, this, serializeId);
    PlayVoice(serializeId,
              [](const CSV::CSVModelSoundConfig& v, bool& found) { return RandomEntry(v.iListLoginSoundID, found); });
}

void SpineManager::PlayBecomeKanBan(int32_t serializeId) {
    HOTFIX_HOOK(Method::PlayBecomeKanBan, void, this, serializeId);
    PlayVoice(serializeId,
              [](const CSV::CSVModelSoundConfig& v, bool& found) { return RandomEntry(v.iListBecomeKanBan, found); });
}

void SpineManager::PlayPVEStartSoundByModelId(int32_t modelId) {
    HOTFIX_HOOK(Method::PlayPVEStartSoundByModelId, void, this, modelId);
    FmodManager::Instance().PlayVocal(modelId);
}

}  // namespace game

// The strings are the names that scripts call, so spellings such as CreatSpineInst or
// SetItemPostion must stay as they are, or scripts using them break.
LUA_BINDING(SpineManager) {
    using namespace game;
    lua::Class<Empty4Raycast, engine::Graphic>(state, "Empty4Raycast")
        .Property(
            "raycastTarget", [](const Empty4Raycast& target) { return target.raycastTarget(); },
            [](Empty4Raycast& target, bool value) { target.SetRaycastTarget(value); });
    // The item is reached through its weak pointer, so scripts get an empty result once it has
    // ended. OnPointerClick lets a script trigger a click with default event data.
    lua::Class<SpinePartClick, engine::Behaviour>(state, "SpinePartClick")
        .Property("spineItem", [](SpinePartClick& click) { return click.spineItem.lock(); })
        .Method<[](SpinePartClick& click) {
            engine::PointerEventData eventData;
            click.OnPointerClick(eventData);
        }>("OnPointerClick");
    // Scripts may change the timing, flags and callbacks, but the config rows are read-only.
    // Methods called here act on the item directly, without the manager's queue or its handle
    // maps.
    lua::Class<SpineItemBase>(state, "SpineItemBase")
        .Field("m_TweenDelayTime", &SpineItemBase::m_TweenDelayTime)
        .Field("m_TweenDurationTime", &SpineItemBase::m_TweenDurationTime)
        .Field("m_DefaultAnimName", &SpineItemBase::m_DefaultAnimName)
        .ReadOnlyField("m_ModelConfig", &SpineItemBase::m_ModelConfig)
        .ReadOnlyField("m_modelSoundConfig", &SpineItemBase::m_modelSoundConfig)
        .Field("m_Interactive", &SpineItemBase::m_Interactive)
        .Field("m_AutoPlayDefaultAnim", &SpineItemBase::m_AutoPlayDefaultAnim)
        .Field("m_PlayEndAction", &SpineItemBase::m_PlayEndAction)
        .Field("m_InteractAction", &SpineItemBase::m_InteractAction)
        .Property("SerializeId", &SpineItemBase::SerializeId)
        .Property("ModelId", &SpineItemBase::ModelId)
        .Property("SpineTrans", &SpineItemBase::SpineTrans)
        .Property("ModelSoundConfig", &SpineItemBase::ModelSoundConfig)
        .Method<&SpineItemBase::OnShow>("OnShow")
        .Method<&SpineItemBase::OnRecycle>("OnRecycle")
        .Method<&SpineItemBase::InitPartClickCom>("InitPartClickCom")
        .Method<&SpineItemBase::SetPartClickTrigger>("SetPartClickTrigger")
        .Method<&SpineItemBase::Recycle>("Recycle")
        .Method<&SpineItemBase::DestorySelf>("DestorySelf")
        .Method<&SpineItemBase::PlayDefaultAnim>("PlayDefaultAnim")
        .Method<&SpineItemBase::SetParent>("SetParent")
        .Method<&SpineItemBase::SetAnimation>("SetAnimation")
        .Method<&SpineItemBase::SetEmptyAnimation>("SetEmptyAnimation")
        .Method<&SpineItemBase::ResetSpine>("ResetSpine")
        .Method<&SpineItemBase::SetEndCall>("SetEndCall")
        .Method<&SpineItemBase::SetInteractCall>("SetInteractCall")
        .Method<&SpineItemBase::SetTweenTime>("SetTweenTime")
        .Method<&SpineItemBase::SetAutoPlayDefaultAnim>("SetAutoPlayDefaultAnim")
        .Method<&SpineItemBase::PlayMoveAnim>("PlayMoveAnim")
        .Method<&SpineItemBase::PlayAnimByGroup>("PlayAnimByGroup");
    lua::Class<Animation_SpineItem, SpineItemBase>(state, "Animation_SpineItem");
    // SetAnchoredPos exists only on the UI variant; the manager's method of that name accepts
    // either kind.
    lua::Class<Graphic_SpineItem, SpineItemBase>(state, "Graphic_SpineItem")
        .Method<&Graphic_SpineItem::SetAnchoredPos>("SetAnchoredPos");
    // The handle counter is read-only for scripts, since moving it could produce handles that are
    // already in use.
    lua::Class<SpineManager, engine::Behaviour>(state, "SpineManager")
        .StaticProperty("Instance", [] { return &SpineManager::Instance(); })
        .ReadOnlyField("SerializeId", &SpineManager::SerializeId)
        .Method<&SpineManager::CreatSpineInst>("CreatSpineInst")
        .Method<&SpineManager::CreatSpineAnim>("CreatSpineAnim")
        // The script shares the item it receives: the manager does not keep items it
        // loads for a handle of the caller's.
        .Method<([](SpineManager& m, int32_t modelId, int32_t serializeId,
                    std::function<void(std::shared_ptr<SpineItemBase>)> callback) {
            m.GetSpineItem(modelId, serializeId, std::move(callback));
        })>("GetSpineItem")
        .Method<&SpineManager::GetSpineInstanceItem>("GetSpineInstanceItem")
        .Method<&SpineManager::SetAnimation>("SetAnimation")
        .Method<&SpineManager::SetEmptyAnimation>("SetEmptyAnimation")
        .Method<&SpineManager::StopAnimation>("StopAnimation")
        .Method<&SpineManager::SetAutoPlayDefaultAnim>("SetAutoPlayDefaultAnim")
        .Method<&SpineManager::SetEndCall>("SetEndCall")
        .Method<&SpineManager::SetInteractCall>("SetInteractCall")
        .Method<&SpineManager::SetParent>("SetParent")
        .Method<&SpineManager::SetAnchoredPos>("SetAnchoredPos")
        .Method<&SpineManager::SetItemPostion>("SetItemPostion")
        .Method<&SpineManager::SetScaleRate>("SetScaleRate")
        .Method<&SpineManager::SetAnimGroupTrigger>("SetAnimGroupTrigger")
        .Method<&SpineManager::PlayMoveAnim>("PlayMoveAnim")
        .Method<&SpineManager::RecycleItem>("RecycleItem")
        .Method<&SpineManager::Clear>("Clear")
        .Method<&SpineManager::PlayUnlockRoleSound>("PlayUnlockRoleSound")
        .Method<&SpineManager::PlayIdleSound>("PlayIdleSound")
        .Method<&SpineManager::PlayPVEStartSound>("PlayPVEStartSound")
        .Method<&SpineManager::LifeCheckPlaySound>("LifeCheckPlaySound")
        .Method<&SpineManager::PlayBattleEndSound>("PlayBattleEndSound")
        .Method<&SpineManager::PlayChangeCharacterSound>("PlayChangeCharacterSound")
        .Method<&SpineManager::PlayConfirmCharacterSound>("PlayConfirmCharacterSound")
        .Method<&SpineManager::PlayLoginSound>("PlayLoginSound")
        .Method<&SpineManager::PlayBecomeKanBan>("PlayBecomeKanBan")
        .Method<&SpineManager::PlayPVEStartSoundByModelId>("PlayPVEStartSoundByModelId");
}
