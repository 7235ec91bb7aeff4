#pragma once

#include <memory>

#include "core/boot/IClear.h"
#include "core/boot/TSingleton.h"
#include "core/util/Dictionary.h"
#include "network/ProtoDecorators.h"
#include "protocol/MessageInfo.h"

namespace game {

// What the message serialiser is prepared with: a custom field accessor per
// message type, and the source of new message objects (the type's pool, else
// the type's own constructor). Our codec decodes in place and needs neither;
// they are kept for code that builds frame-synchronisation messages by field
// number.
class ProtoTypeModel {
public:
    void SetCustomAccessor(std::unique_ptr<IProtoDecorator> accessor);
    // The accessor of `type`, or null.
    const IProtoDecorator* CustomAccessor(const protocol::MessageInfo& type) const;
    // The types with an accessor, in registration order.
    std::vector<const protocol::MessageInfo*> AccessorTypes() const;
    // A new message object of `type`, from its pool when it has one.
    std::shared_ptr<void> CreateInstance(const protocol::MessageInfo& type) const;

private:
    Dictionary<const protocol::MessageInfo*, std::unique_ptr<IProtoDecorator>> m_Accessors;
};

// Prepares the serialiser once at game start, before the Lua state and any
// connection exist: the five field accessors, then the eleven message pools.
// The global reset drops both; Init does not run again.
class ProtoBufSerializer : public TSingleton<ProtoBufSerializer>, public IClear {
public:
    void Init();
    void Clear() override;
    // Null before Init and after Clear.
    const ProtoTypeModel* model() const { return m_model.get(); }

private:
    std::unique_ptr<ProtoTypeModel> m_model;
};

}  // namespace game
