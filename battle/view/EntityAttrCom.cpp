/*
 * Passes attribute changes of an entity to handlers looked up by attribute type. Init takes a
 * dictionary from the class pool and fills it according to the entity's type, AttrChange looks up
 * the handler, and Clear gives the handlers and the dictionary back. Each Init needs a Clear
 * before the next one, because the dictionary pointer is overwritten.
 */
#include "battle/view/EntityAttrCom.h"

#include <fmt/format.h>

#include "battle/view/AttrChangeHandler.h"
#include "battle/view/BattleViewMethodNumbers.h"
#include "battle/view/EntityBase.h"
#include "core/log/Log.h"
#include "core/pool/ObjectPoolManager.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {
namespace {

using Method = methods::EntityAttrCom;

BrennoAsset::ObjectPoolManager& Pools() { return BrennoAsset::ObjectPoolManager::Instance(); }

}  // namespace

// The dictionary holds a plain pointer to the pooled handler, which Clear has to return.
template <class T>
void EntityAttrCom::AddAttrChangeHandler(EFighterAttrType attrType) {
    T* handler = Pools().SpawnClass<T>();
    handler->Init(m_Entity);
    m_AttrChangeHandlerDict->Add(attrType, handler);
}

void EntityAttrCom::Init(EntityBase* entity) {
    HOTFIX_HOOK(Method::Init, void, this, entity);
    // The base goes first because InitAttrDictByType and the handlers use m_Entity.
    EntityComBase::Init(entity);
    m_AttrChangeHandlerDict = Pools().SpawnClass<DictionaryRecycle<EFighterAttrType, AttrChangeHandlerBase*>>();
    InitAttrDictByType();
}

void EntityAttrCom::InitAttrDictByType() {
    switch (m_Entity->EntityType()) {
        case EEntityType::AirShip:
        case EEntityType::Monster:
        case EEntityType::CarrierBaseAircraft: AddAttrChangeHandler<HpAttrChangeHandler>(EFighterAttrType::Hp); break;
        // Other types are logged and keep an empty dictionary, so their attribute changes later
        // find no handler.
        default:
            Log::err(fmt::format("沒有处理的实体类型!!!  m_Entity.EntityType  {0}",
                                 EEntityTypeName(m_Entity->EntityType())));
            break;
    }
}

void EntityAttrCom::AttrChange(EFighterAttrType attrType, EFighterAttrChangeCause changeCause, float oldValue,
                               float newValue) {
    HOTFIX_HOOK(Method::AttrChange, void, this, attrType, changeCause, oldValue, newValue);
    AttrChangeHandlerBase* handler = nullptr;
    // Attributes without a handler are ignored silently: only Hp is registered here.
    if (m_AttrChangeHandlerDict != nullptr && m_AttrChangeHandlerDict->TryGetValue(attrType, handler)) {
        handler->ChangeHandler(changeCause, oldValue, newValue);
    }
}

void EntityAttrCom::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    EntityComBase::Clear();
    if (m_AttrChangeHandlerDict == nullptr) {
        return;
    }
    // Handlers go back before the dictionary is emptied, since it holds the pointers needed to
    // return them.
    for (AttrChangeHandlerBase* handler : m_AttrChangeHandlerDict->GetValues()) {
        Pools().DespawnClass(handler);
    }
    m_AttrChangeHandlerDict->Clear();
    Pools().DespawnClass(m_AttrChangeHandlerDict);
    // Null makes a second Clear return early and a late AttrChange do nothing.
    m_AttrChangeHandlerDict = nullptr;
}

}  // namespace game
