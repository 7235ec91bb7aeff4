#include "Schema.h"

#include <google/protobuf/descriptor.pb.h>
#include <google/protobuf/unknown_field_set.h>

#include <algorithm>
#include <set>

#include "CppNames.h"

namespace protogen {

namespace pb = google::protobuf;

namespace {

// Field numbers of the extensions declared in game_options.proto.
constexpr int kCmdOption = 51000;
constexpr int kCommandIdsOption = 51001;
constexpr int kClientOnlyOption = 51002;
const char* const kOptionsFile = "game_options.proto";

// The plugin does not link game_options.proto, so its options arrive as unknown fields.
std::optional<uint64_t> VarintOption(const pb::Message& options, int number) {
    const pb::UnknownFieldSet& unknown = options.GetReflection()->GetUnknownFields(options);
    for (int i = 0; i < unknown.field_count(); ++i) {
        const pb::UnknownField& field = unknown.field(i);
        if (field.number() == number && field.type() == pb::UnknownField::TYPE_VARINT) return field.varint();
    }
    return std::nullopt;
}

std::string StemOf(const std::string& fileName) {
    const std::string suffix = ".proto";
    if (fileName.size() > suffix.size() &&
        fileName.compare(fileName.size() - suffix.size(), suffix.size(), suffix) == 0)
        return fileName.substr(0, fileName.size() - suffix.size());
    return fileName;
}

class SchemaReader {
public:
    SchemaReader(const pb::FileDescriptor* file, FileModel& model, std::string* error)
        : m_File(file), m_Model(model), m_Error(error) {}

    bool Read() {
        m_Model.stem = StemOf(m_File->name());
        if (m_File->syntax() != pb::FileDescriptor::SYNTAX_PROTO2) return Fail("the schema is proto2 only");
        if (!m_File->package().empty()) return Fail("schema files declare no package");
        if (m_File->extension_count() > 0) return Fail("schema files declare no extensions");
        if (m_File->service_count() > 0) return Fail("schema files declare no services");
        for (int i = 0; i < m_File->dependency_count(); ++i) {
            const std::string& name = m_File->dependency(i)->name();
            if (name != kOptionsFile) m_Model.imports.push_back(StemOf(name));
        }
        for (int i = 0; i < m_File->enum_type_count(); ++i)
            if (!ReadEnum(m_File->enum_type(i))) return false;
        for (int i = 0; i < m_File->message_type_count(); ++i)
            if (!ReadMessage(m_File->message_type(i))) return false;
        return true;
    }

private:
    bool Fail(const std::string& what) {
        *m_Error = m_File->name() + ": " + what;
        return false;
    }

    bool ReadEnum(const pb::EnumDescriptor* enumeration) {
        if (VarintOption(enumeration->options(), kCommandIdsOption).value_or(0) != 0) {
            if (enumeration->containing_type())
                return Fail(enumeration->full_name() + ": command ids are top-level enums");
            for (int i = 0; i < enumeration->value_count(); ++i) {
                const pb::EnumValueDescriptor* value = enumeration->value(i);
                m_Model.commands.push_back({value->name(), value->number(), "", m_File->name()});
            }
            return true;
        }
        EnumModel model{CppName(enumeration), {}};
        for (int i = 0; i < enumeration->value_count(); ++i) {
            const pb::EnumValueDescriptor* value = enumeration->value(i);
            model.values.emplace_back(IsCppKeyword(value->name()) ? value->name() + "_" : value->name(),
                                      value->number());
        }
        m_Model.enums.push_back(std::move(model));
        return true;
    }

    bool CheckField(const pb::FieldDescriptor* field) {
        const std::string where = field->containing_type()->full_name() + "." + field->name() + ": ";
        switch (field->type()) {
            case pb::FieldDescriptor::TYPE_INT32:
            case pb::FieldDescriptor::TYPE_INT64:
            case pb::FieldDescriptor::TYPE_FLOAT:
            case pb::FieldDescriptor::TYPE_DOUBLE:
            case pb::FieldDescriptor::TYPE_BOOL:
            case pb::FieldDescriptor::TYPE_ENUM:
            case pb::FieldDescriptor::TYPE_STRING:
            case pb::FieldDescriptor::TYPE_BYTES:
            case pb::FieldDescriptor::TYPE_MESSAGE: break;
            default: return Fail(where + "type " + field->type_name() + " is not used by the protocol");
        }
        if (field->is_map()) return Fail(where + "maps are not used by the protocol");
        if (field->containing_oneof()) return Fail(where + "oneofs are not used by the protocol");
        if (field->options().has_packed()) return Fail(where + "repeated fields are written unpacked; drop [packed]");
        if (field->is_repeated() && field->type() == pb::FieldDescriptor::TYPE_BOOL)
            return Fail(where + "repeated bool is not used by the protocol");
        if (field->is_repeated() && field->type() == pb::FieldDescriptor::TYPE_ENUM)
            return Fail(where + "repeated enumerations are not used by the protocol");
        return true;
    }

    bool ReadMessage(const pb::Descriptor* message) {
        MessageModel model;
        model.descriptor = message;
        model.cppName = CppName(message);
        model.registryName = message->full_name();
        if (const auto command = VarintOption(message->options(), kCmdOption)) {
            if (message->containing_type()) return Fail(message->full_name() + ": nested messages have no command id");
            model.command = static_cast<int32_t>(*command);
            m_Model.commands.push_back({"CMD" + message->name(), *model.command, model.cppName, m_File->name()});
        }
        if (message->extension_range_count() > 0 || message->extension_count() > 0)
            return Fail(message->full_name() + ": extensions are not used by the protocol");
        if (message->oneof_decl_count() > 0)
            return Fail(message->full_name() + ": oneofs are not used by the protocol");

        // Every generated member name of the class must be distinct and legal.
        std::set<std::string> taken = {model.cppName,        "Info",    "WriteFields",
                                       "GetExtensionObject", "kFields", "m_Extension"};
        auto claim = [&](const std::string& name) {
            if (!taken.insert(name).second)
                return Fail(message->full_name() + ": the generated name " + name + " clashes");
            return true;
        };
        for (int i = 0; i < message->nested_type_count(); ++i) {
            const pb::Descriptor* nested = message->nested_type(i);
            if (nested->options().map_entry()) continue;
            model.aliases.emplace_back(nested->name(), CppName(nested));
            if (!claim(nested->name())) return false;
        }
        for (int i = 0; i < message->enum_type_count(); ++i) {
            model.aliases.emplace_back(message->enum_type(i)->name(), CppName(message->enum_type(i)));
            if (!claim(message->enum_type(i)->name())) return false;
        }

        std::vector<const pb::FieldDescriptor*> fields;
        for (int i = 0; i < message->field_count(); ++i) fields.push_back(message->field(i));
        std::stable_sort(fields.begin(), fields.end(), [](auto* a, auto* b) { return a->number() < b->number(); });
        for (const pb::FieldDescriptor* field : fields) {
            if (!CheckField(field)) return false;
            FieldModel f{field, field->name(), field->name(), Raised(field->name()), "m_" + field->name()};
            if (IsCppKeyword(f.getter) || f.getter == model.cppName) f.getter += "_";
            if (!claim(f.getter) || !claim("Set" + f.raised)) return false;
            if (field->type() == pb::FieldDescriptor::TYPE_MESSAGE && !field->is_repeated()) {
                if (!claim("Mutable" + f.raised) || !claim("Clear" + f.raised)) return false;
            }
            if (VarintOption(field->options(), kClientOnlyOption).value_or(0) != 0) {
                if (field->is_repeated() || field->type() == pb::FieldDescriptor::TYPE_MESSAGE)
                    return Fail(message->full_name() + "." + field->name() +
                                ": a client-only field is a single number");
                model.clientFields.push_back(std::move(f));
            } else {
                model.fields.push_back(std::move(f));
            }
        }
        m_Model.messages.push_back(std::move(model));

        for (int i = 0; i < message->enum_type_count(); ++i)
            if (!ReadEnum(message->enum_type(i))) return false;
        for (int i = 0; i < message->nested_type_count(); ++i) {
            if (message->nested_type(i)->options().map_entry()) continue;
            if (!ReadMessage(message->nested_type(i))) return false;
        }
        return true;
    }

    const pb::FileDescriptor* m_File;
    FileModel& m_Model;
    std::string* m_Error;
};

std::string Flattened(const std::string& fullName) {
    std::string name = fullName;
    std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

}  // namespace

bool ReadSchema(const pb::FileDescriptor* file, FileModel& model, std::string* error) {
    return SchemaReader(file, model, error).Read();
}

std::string Qualified(const std::string& cppName) { return "::game::pb::" + cppName; }
std::string CppName(const pb::Descriptor* message) { return Flattened(message->full_name()); }
std::string CppName(const pb::EnumDescriptor* enumeration) { return Flattened(enumeration->full_name()); }

}  // namespace protogen
