#pragma once

// Shows an entity's attribute changes as numbers through one handler per attribute.
// Ships, monsters and aircraft register an hp handler; shield changes show nothing here.

#include "battle/core/EFighterAttrChangeCause.h"
#include "battle/core/EFighterAttrType.h"
#include "battle/view/EntityComBase.h"
#include "core/pool/DictionaryRecycle.h"

namespace game {

class AttrChangeHandlerBase;

class EntityAttrCom final : public EntityComBase {
public:
    void Init(EntityBase* entity) override;
    void AttrChange(EFighterAttrType attrType, EFighterAttrChangeCause changeCause, float oldValue, float newValue);
    void Clear() override;

    template <class T>
    void AddAttrChangeHandler(EFighterAttrType attrType);

private:
    void InitAttrDictByType();

    DictionaryRecycle<EFighterAttrType, AttrChangeHandlerBase*>* m_AttrChangeHandlerDict = nullptr;
};

}  // namespace game
