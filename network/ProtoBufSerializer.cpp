/*
 * Builds the model that maps message types to field accessors and creates message objects, and
 * registers the message pools. The model belongs to the serialiser, while the pools sit in
 * ProtoFactory, so Init fills two places and Clear has to empty both. CreateInstance joins them by
 * asking the pools first.
 */
#include "network/ProtoBufSerializer.h"

#include "network/NetworkMethodNumbers.h"
#include "network/ProtoFactory.h"
#include "network/ProtoPools.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

void ProtoTypeModel::SetCustomAccessor(std::unique_ptr<IProtoDecorator> accessor) {
    // The key is the address of the type's MessageInfo, so lookups must pass that same object, not
    // a copy. A second accessor for a type replaces the first.
    const protocol::MessageInfo* type = &accessor->Type();
    m_Accessors[type] = std::move(accessor);
}

const IProtoDecorator* ProtoTypeModel::CustomAccessor(const protocol::MessageInfo& type) const {
    const std::unique_ptr<IProtoDecorator>* accessor = m_Accessors.Find(&type);
    // The model keeps ownership; the pointer is good until the accessor is replaced or the model
    // destroyed.
    return accessor ? accessor->get() : nullptr;
}

std::vector<const protocol::MessageInfo*> ProtoTypeModel::AccessorTypes() const {
    std::vector<const protocol::MessageInfo*> types;
    for (const auto& [type, accessor] : m_Accessors) types.push_back(type);
    return types;
}

std::shared_ptr<void> ProtoTypeModel::CreateInstance(const protocol::MessageInfo& type) const {
    if (std::shared_ptr<void> pooled = ProtoFactory::Get(type)) return pooled;
    // Reached when Get answers null. The type's own destroy becomes the deleter, because
    // shared_ptr<void> cannot delete the object by itself.
    return std::shared_ptr<void>(type.ops.create(), type.ops.destroy);
}

namespace {

// Takes the message type from what the pool's GetTyped points to, so a pool cannot be registered
// under another type. The decltype is not evaluated and creates no message.
template <class Pool>
void AddPool() {
    using Message = typename std::remove_reference_t<decltype(*std::declval<Pool&>().GetTyped())>;
    ProtoFactory::AddProtoPool(Message::Info(), std::make_unique<Pool>());
}

}  // namespace

void ProtoBufSerializer::Init() {
    HOTFIX_HOOK(methods::ProtoBufSerializer::Init, void, this);
    m_model = std::make_unique<ProtoTypeModel>();
    m_model->SetCustomAccessor(std::make_unique<NtfBattleFrameDataDecorator>());
    m_model->SetCustomAccessor(std::make_unique<OneSlotDecorator>());
    m_model->SetCustomAccessor(std::make_unique<CmdWithFrameDecorator>());
    m_model->SetCustomAccessor(std::make_unique<OneCmdDecorator>());
    m_model->SetCustomAccessor(std::make_unique<ProtoFighterResultDecorator>());

    AddPool<NtfBattleFrameDataPool>();
    AddPool<OneSlotPool>();
    AddPool<CmdWithFramePool>();
    AddPool<OneCmdPool>();
    AddPool<ProtoFighterResultPool>();
    AddPool<ProtoFlyBulletPool>();
    AddPool<ProtoSrlInfoPool>();
    AddPool<ProtoBulletFightResultPool>();
    AddPool<ProtoDamageResultPool>();
    AddPool<ProtoBuffInfoPool>();
    AddPool<DirPool>();
}

void ProtoBufSerializer::Clear() {
    HOTFIX_HOOK(methods::ProtoBufSerializer::Clear, void, this);
    m_model.reset();
    ProtoFactory::ClearProtoPool();
}

}  // namespace game
