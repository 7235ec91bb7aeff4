#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "core/util/Boxed.h"
#include "protocol/AnyMessage.h"
#include "protocol/MessageInfo.h"
#include "protocol/messages/fight_monster.pb.h"
#include "protocol/messages/frame_sync.pb.h"

namespace game {

// A field accessor: sets and reads the fields of one message type by field
// number. A target of another type, or a number the accessor does not handle,
// changes nothing (GetValue gives an empty value). Numbers and enumerations
// travel as values of their field's type; a message field is set from a
// message value and read as a pointer into the target; a repeated field takes
// one element per SetValue and reads as a pointer to its list.
class IProtoDecorator {
public:
    virtual ~IProtoDecorator() = default;
    virtual const protocol::MessageInfo& Type() const = 0;
    virtual void SetValue(protocol::AnyMessage& target, const Boxed& value, int32_t fieldNumber) const = 0;
    virtual Boxed GetValue(protocol::AnyMessage& target, int32_t fieldNumber) const = 0;
};

template <class Message>
class ProtoDecorator : public IProtoDecorator {
public:
    const protocol::MessageInfo& Type() const override { return Message::Info(); }

    void SetValue(protocol::AnyMessage& target, const Boxed& value, int32_t fieldNumber) const override {
        Message* message = target.As<Message>();
        const Field* field = Find(fieldNumber);
        if (message && field && field->set) field->set(*message, value);
    }

    Boxed GetValue(protocol::AnyMessage& target, int32_t fieldNumber) const override {
        Message* message = target.As<Message>();
        const Field* field = Find(fieldNumber);
        if (message && field && field->get) return field->get(*message);
        return {};
    }

protected:
    struct Field {
        int32_t number;
        std::function<void(Message&, const Boxed&)> set;
        std::function<Boxed(Message&)> get;  // empty for a field that is only set
    };

    // A single field of type V: `set(message, v)` stores, `get(message)` reads.
    template <class V, class Set, class Get>
    static Field Single(int32_t number, Set set, Get get) {
        Field field{number,
                    [set](Message& m, const Boxed& value) {
                        if (const V* v = value.Get<V>()) set(m, *v);
                    },
                    {}};
        if constexpr (!std::is_same_v<Get, std::nullptr_t>) field.get = [get](Message& m) { return Boxed(get(m)); };
        return field;
    }

    // A repeated field whose list `list(message)` returns.
    template <class List>
    static Field Repeated(int32_t number, List list) {
        using Element = typename std::remove_reference_t<decltype(list(std::declval<Message&>()))>::value_type;
        return {number,
                [list](Message& m, const Boxed& value) {
                    if (const Element* element = value.Get<Element>()) list(m).push_back(*element);
                },
                [list](Message& m) { return Boxed(&list(m)); }};
    }

    explicit ProtoDecorator(std::vector<Field> fields) : m_Fields(std::move(fields)) {}

private:
    const Field* Find(int32_t number) const {
        for (const Field& field : m_Fields) {
            if (field.number == number) return &field;
        }
        return nullptr;
    }

    std::vector<Field> m_Fields;
};

class NtfBattleFrameDataDecorator final : public ProtoDecorator<pb::ntf_battle_frame_data> {
public:
    NtfBattleFrameDataDecorator();
};

class OneSlotDecorator final : public ProtoDecorator<pb::ntf_battle_frame_data::one_slot> {
public:
    OneSlotDecorator();
};

class CmdWithFrameDecorator final : public ProtoDecorator<pb::ntf_battle_frame_data::cmd_with_frame> {
public:
    CmdWithFrameDecorator();
};

class OneCmdDecorator final : public ProtoDecorator<pb::one_cmd> {
public:
    OneCmdDecorator();
};

class ProtoFighterResultDecorator final : public ProtoDecorator<pb::ProtoFighterResult> {
public:
    ProtoFighterResultDecorator();
};

}  // namespace game
