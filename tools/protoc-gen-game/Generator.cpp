#include "Generator.h"

#include <google/protobuf/io/printer.h>
#include <google/protobuf/io/zero_copy_stream.h>

#include <algorithm>
#include <map>
#include <memory>
#include <sstream>

#include "CppNames.h"
#include "Schema.h"

namespace protogen {

namespace pb = google::protobuf;
using FD = pb::FieldDescriptor;

namespace {

const char* const kHeaderDir = "protocol/messages/";

void WriteFile(pb::compiler::GeneratorContext* context, const std::string& name, const std::string& text) {
    std::unique_ptr<pb::io::ZeroCopyOutputStream> stream(context->Open(name));
    pb::io::Printer printer(stream.get(), '$');
    printer.PrintRaw(text);
}

bool IsMessage(const FD* field) { return field->type() == FD::TYPE_MESSAGE; }
bool IsText(const FD* field) { return field->type() == FD::TYPE_STRING || field->type() == FD::TYPE_BYTES; }
bool HasPresence(const FD* field) { return IsText(field) && field->is_required(); }

std::string ElementType(const FD* field) {
    switch (field->type()) {
        case FD::TYPE_INT32:
        case FD::TYPE_ENUM: return "int32_t";
        case FD::TYPE_INT64: return "int64_t";
        case FD::TYPE_FLOAT: return "float";
        case FD::TYPE_DOUBLE: return "double";
        case FD::TYPE_BOOL: return "bool";
        case FD::TYPE_STRING:
        case FD::TYPE_BYTES: return "std::string";
        default: return Qualified(CppName(field->message_type()));
    }
}

std::string StorageType(const FD* field) {
    if (field->is_repeated()) return "std::vector<" + ElementType(field) + ">";
    if (IsMessage(field)) return "::game::protocol::Box<" + ElementType(field) + ">";
    if (HasPresence(field)) return "std::optional<std::string>";
    return ElementType(field);
}

int StorageAlignment(const FD* field) {
    if (field->is_repeated() || IsMessage(field) || IsText(field)) return 8;
    switch (field->type()) {
        case FD::TYPE_INT64:
        case FD::TYPE_DOUBLE: return 8;
        case FD::TYPE_BOOL: return 1;
        default: return 4;
    }
}

// The declared default as the codec compares it; an enumeration without an
// explicit default defaults to the number 0.
int64_t IntegerDefault(const FD* field) {
    switch (field->type()) {
        case FD::TYPE_INT32: return field->default_value_int32();
        case FD::TYPE_INT64: return field->default_value_int64();
        case FD::TYPE_BOOL: return field->default_value_bool() ? 1 : 0;
        case FD::TYPE_ENUM: return field->has_default_value() ? field->default_value_enum()->number() : 0;
        default: return 0;
    }
}

double RealDefault(const FD* field) {
    if (field->type() == FD::TYPE_FLOAT) return field->default_value_float();
    if (field->type() == FD::TYPE_DOUBLE) return field->default_value_double();
    return 0;
}

std::string MemberInitializer(const FD* field) {
    if (field->is_repeated() || IsMessage(field) || HasPresence(field)) return "";
    switch (field->type()) {
        case FD::TYPE_INT32:
        case FD::TYPE_ENUM: return " = " + Int32Literal(static_cast<int32_t>(IntegerDefault(field)));
        case FD::TYPE_INT64: return " = " + Int64Literal(IntegerDefault(field));
        case FD::TYPE_BOOL: return IntegerDefault(field) ? " = true" : " = false";
        case FD::TYPE_FLOAT: return " = " + FloatLiteral(field->default_value_float());
        case FD::TYPE_DOUBLE: return " = " + DoubleLiteral(field->default_value_double());
        default:
            return field->default_value_string().empty() ? "" : " = " + CppStringLiteral(field->default_value_string());
    }
}

const char* FieldTypeName(const FD* field) {
    switch (field->type()) {
        case FD::TYPE_INT32: return "Int32";
        case FD::TYPE_INT64: return "Int64";
        case FD::TYPE_FLOAT: return "Float";
        case FD::TYPE_DOUBLE: return "Double";
        case FD::TYPE_BOOL: return "Bool";
        case FD::TYPE_ENUM: return "Enum";
        case FD::TYPE_STRING: return "String";
        case FD::TYPE_BYTES: return "Bytes";
        default: return "Message";
    }
}

const char* LabelName(const FD* field) {
    if (field->is_repeated()) return "Repeated";
    return field->is_required() ? "Required" : "Optional";
}

void EmitAccessors(std::ostream& out, const FieldModel& f) {
    const FD* field = f.descriptor;
    const std::string storage = StorageType(field);
    if (field->is_repeated()) {
        out << "  " << storage << "& " << f.getter << "() { return " << f.member << "; }\n";
        out << "  const " << storage << "& " << f.getter << "() const { return " << f.member << "; }\n";
    } else if (IsMessage(field)) {
        const std::string type = ElementType(field);
        out << "  const " << type << "* " << f.getter << "() const { return " << f.member << ".Get(); }\n";
        out << "  " << type << "* " << f.getter << "() { return " << f.member << ".Get(); }\n";
        out << "  " << type << "& Mutable" << f.raised << "();\n";
        out << "  void Set" << f.raised << "(" << type << " value);\n";
        out << "  void Clear" << f.raised << "() { " << f.member << ".Reset(); }\n";
    } else if (field->type() == FD::TYPE_ENUM) {
        const std::string type = Qualified(CppName(field->enum_type()));
        out << "  " << type << " " << f.getter << "() const { return static_cast<" << type << ">(" << f.member
            << "); }\n";
        out << "  void Set" << f.raised << "(" << type << " value) { " << f.member
            << " = static_cast<int32_t>(value); }\n";
    } else if (IsText(field)) {
        out << "  const " << storage << "& " << f.getter << "() const { return " << f.member << "; }\n";
        out << "  void Set" << f.raised << "(" << storage << " value) { " << f.member << " = std::move(value); }\n";
    } else {
        out << "  " << storage << " " << f.getter << "() const { return " << f.member << "; }\n";
        out << "  void Set" << f.raised << "(" << storage << " value) { " << f.member << " = value; }\n";
    }
}

void EmitClass(std::ostream& out, const MessageModel& m) {
    out << "class " << m.cppName << " {\n public:\n";
    for (const auto& [alias, cppName] : m.aliases) out << "  using " << alias << " = " << Qualified(cppName) << ";\n";
    // Special members are defined in the class's own source file, so no other
    // file compiles them again.
    const std::string& c = m.cppName;
    out << "  " << c << "();\n  " << c << "(const " << c << "& other);\n  " << c << "(" << c
        << "&& other) noexcept;\n  " << c << "& operator=(const " << c << "& other);\n  " << c << "& operator=(" << c
        << "&& other) noexcept;\n  ~" << c << "();\n\n";
    out << "  static const ::game::protocol::MessageInfo& Info() { return info::" << m.cppName << "; }\n";
    out << "  // The encoder of this class (protocol/FieldWriters.h): every field at `cursor`, in tag order.\n"
           "  static uint8_t* WriteFields(const void* message, uint8_t* cursor, ::game::protocol::WireWriter& out);\n";
    out << "  ::game::protocol::Extension* GetExtensionObject(bool createIfMissing) {\n"
           "    return m_Extension.Get(createIfMissing);\n  }\n";
    for (const FieldModel& f : m.fields) EmitAccessors(out, f);
    for (const FieldModel& f : m.clientFields) EmitAccessors(out, f);
    if (!m.fields.empty()) out << "\n  static const ::game::protocol::FieldInfo kFields[];\n";
    out << "\n private:\n  ::game::protocol::ExtensionBox m_Extension;  // first member: the codec finds it at offset "
           "0\n";
    // Members by falling alignment, so the class carries no padding between them.
    std::vector<const FieldModel*> members;
    for (const FieldModel& f : m.fields) members.push_back(&f);
    for (const FieldModel& f : m.clientFields) members.push_back(&f);
    std::stable_sort(members.begin(), members.end(), [](const FieldModel* a, const FieldModel* b) {
        return StorageAlignment(a->descriptor) > StorageAlignment(b->descriptor);
    });
    for (const FieldModel* f : members) {
        out << "  " << StorageType(f->descriptor) << " " << f->member << MemberInitializer(f->descriptor) << ";";
        if (std::find_if(m.clientFields.begin(), m.clientFields.end(), [&](const FieldModel& c) { return &c == f; }) !=
            m.clientFields.end())
            out << "  // never on the wire";
        out << "\n";
    }
    out << "};\n\n";
}

// Accessors that need the nested class complete come after every class of the file.
void EmitLateAccessors(std::ostream& out, const MessageModel& m) {
    for (const FieldModel& f : m.fields) {
        if (f.descriptor->is_repeated() || !IsMessage(f.descriptor)) continue;
        const std::string type = ElementType(f.descriptor);
        out << "inline " << type << "& " << m.cppName << "::Mutable" << f.raised << "() { return " << f.member
            << ".Emplace(); }\n";
        out << "inline void " << m.cppName << "::Set" << f.raised << "(" << type << " value) { " << f.member
            << ".Set(std::move(value)); }\n";
    }
}

std::string Header(const FileModel& file) {
    std::ostringstream out;
    out << "// Generated by protoc-gen-game from " << file.stem << ".proto. Do not edit.\n#pragma once\n\n"
        << "#include <cstdint>\n#include <optional>\n#include <string>\n#include <utility>\n#include <vector>\n\n"
        << "#include \"protocol/Box.h\"\n#include \"protocol/MessageInfo.h\"\n";
    for (const std::string& import : file.imports) out << "#include \"" << kHeaderDir << import << ".pb.h\"\n";
    out << "\nnamespace game::pb {\n\n";
    for (const EnumModel& e : file.enums) {
        out << "enum class " << e.cppName << " : int32_t {\n";
        for (const auto& [name, number] : e.values) out << "  " << name << " = " << Int32Literal(number) << ",\n";
        out << "};\n\n";
    }
    for (const MessageModel& m : file.messages) out << "class " << m.cppName << ";\n";
    out << "\nnamespace info {\n";
    for (const MessageModel& m : file.messages)
        out << "extern const ::game::protocol::MessageInfo " << m.cppName << ";\n";
    out << "}  // namespace info\n\n";
    for (const MessageModel& m : file.messages) EmitClass(out, m);
    for (const MessageModel& m : file.messages) EmitLateAccessors(out, m);
    out << "\n}  // namespace game::pb\n";
    return out.str();
}

bool IsSingleNumber(const FD* field) { return !field->is_repeated() && !IsMessage(field) && !IsText(field); }

std::string NumberDefault(const FD* field) {
    switch (field->type()) {
        case FD::TYPE_INT64: return Int64Literal(IntegerDefault(field));
        case FD::TYPE_BOOL: return IntegerDefault(field) ? "true" : "false";
        case FD::TYPE_FLOAT: return FloatLiteral(field->default_value_float());
        case FD::TYPE_DOUBLE: return DoubleLiteral(field->default_value_double());
        default: return Int32Literal(static_cast<int32_t>(IntegerDefault(field)));
    }
}

// The writer call of one field; single numbers write into room reserved for their run.
std::string FieldWrite(const FD* field, const std::string& member) {
    const std::string tag = std::to_string(field->number());
    const std::string value = "m." + member;
    if (IsSingleNumber(field)) {
        const std::string type = ElementType(field);
        if (field->is_required()) return "wire::Number<" + tag + ", " + type + ">(p, " + value + ")";
        return "wire::Optional<" + tag + ", " + type + ">(p, " + value + ", " + NumberDefault(field) + ")";
    }
    if (field->is_repeated()) {
        const char* writer = IsMessage(field) ? "Nesteds" : IsText(field) ? "Texts" : "Numbers";
        return std::string("wire::") + writer + "<" + tag + ">(p, out, " + value + ")";
    }
    if (IsMessage(field)) return "wire::Nested<" + tag + ">(p, out, " + value + ")";
    if (field->is_required()) return "wire::RequiredText<" + tag + ">(p, out, " + value + ")";
    const std::string& declaredDefault = field->default_value_string();
    return "wire::OptionalText<" + tag + ">(p, out, " + value +
           (declaredDefault.empty() ? "" : ", " + CppStringLiteral(declaredDefault)) + ")";
}

void EmitWriteFields(std::ostream& out, const MessageModel& m) {
    const std::string& c = m.cppName;
    out << "uint8_t* " << c << "::WriteFields(const void* message, uint8_t* p, pbrt::WireWriter& out) {\n"
        << "  const " << c << "& m = *static_cast<const " << c << "*>(message);\n";
    for (size_t i = 0; i < m.fields.size(); ++i) {
        const FD* field = m.fields[i].descriptor;
        const bool runStarts = IsSingleNumber(field) && (i == 0 || !IsSingleNumber(m.fields[i - 1].descriptor));
        if (runStarts) {
            out << "  p = out.Reserve(p, ";
            for (size_t j = i; j < m.fields.size() && IsSingleNumber(m.fields[j].descriptor); ++j)
                out << (j == i ? "" : " + ") << "wire::Room<" << ElementType(m.fields[j].descriptor) << ">("
                    << m.fields[j].descriptor->number() << ")";
            out << ");\n";
        }
        out << "  p = " << FieldWrite(field, m.fields[i].member) << ";\n";
    }
    out << "  return wire::Unknown(p, out, m.m_Extension);\n}\n";
}

void EmitFieldTable(std::ostream& out, const MessageModel& m) {
    if (m.fields.empty()) return;
    const std::string cls = Qualified(m.cppName);
    out << "constinit const pbrt::FieldInfo " << m.cppName << "::kFields[] = {\n";
    for (const FieldModel& f : m.fields) {
        const FD* field = f.descriptor;
        out << "    {\"" << f.wire << "\", " << field->number() << ", pbrt::FieldType::" << FieldTypeName(field)
            << ", pbrt::FieldLabel::" << LabelName(field) << ", offsetof(" << cls << ", " << f.member << "), ";
        out << (IsMessage(field) ? "&info::" + CppName(field->message_type()) : std::string("nullptr")) << ", ";
        out << Int64Literal(IntegerDefault(field)) << ", " << DoubleLiteral(RealDefault(field)) << ", ";
        out << (IsText(field) && !field->is_required() ? CppStringLiteral(field->default_value_string()) : "\"\"")
            << "},\n";
    }
    out << "};\n";
}

std::string Source(const FileModel& file) {
    std::ostringstream out;
    out << "// Generated by protoc-gen-game from " << file.stem << ".proto. Do not edit.\n"
        << "#include \"" << kHeaderDir << file.stem << ".pb.h\"\n\n#include <cstddef>\n#include <limits>\n\n"
        << "#include \"protocol/FieldWriters.h\"\n\n"
        << "namespace pbrt = ::game::protocol;\nnamespace wire = ::game::protocol::wire;\n\nnamespace game::pb {\n\n";
    for (const MessageModel& m : file.messages) {
        const std::string& c = m.cppName;
        out << c << "::" << c << "() = default;\n"
            << c << "::" << c << "(const " << c << "&) = default;\n"
            << c << "::" << c << "(" << c << "&&) noexcept = default;\n"
            << c << "& " << c << "::operator=(const " << c << "&) = default;\n"
            << c << "& " << c << "::operator=(" << c << "&&) noexcept = default;\n"
            << c << "::~" << c << "() = default;\n";
        EmitWriteFields(out, m);
        EmitFieldTable(out, m);
    }
    out << "\nnamespace info {\n";
    for (const MessageModel& m : file.messages) {
        const std::string cls = Qualified(m.cppName);
        out << "constinit const pbrt::MessageInfo " << m.cppName << "{\"" << m.registryName << "\", "
            << Int32Literal(m.command.value_or(0)) << ", "
            << (m.fields.empty() ? std::string("nullptr") : cls + "::kFields") << ", " << m.fields.size()
            << ", pbrt::OpsOf<" << cls << ">()};\n";
    }
    out << "}  // namespace info\n\n}  // namespace game::pb\n";
    return out.str();
}

std::string CommandHeader(const std::vector<CommandModel>& commands) {
    std::ostringstream out;
    out << "// Generated by protoc-gen-game from every schema file. Do not edit.\n#pragma once\n\n"
        << "#include <cstdint>\n\nnamespace game::pb {\n\n// Every command id; the member of a message is \"CMD\" + "
           "its name.\nenum class PBCMD : int32_t {\n";
    for (const CommandModel& c : commands) out << "  " << c.name << " = " << Int32Literal(c.id) << ",\n";
    out << "};\n\n}  // namespace game::pb\n";
    return out.str();
}

std::string RegistrySource(const std::vector<CommandModel>& commands, std::vector<const MessageModel*> messages) {
    std::ostringstream out;
    out << "// Generated by protoc-gen-game from every schema file. Do not edit.\n"
        << "#include \"protocol/Registry.h\"\n\nnamespace game::pb::info {\n";
    for (const MessageModel* m : messages) out << "extern const ::game::protocol::MessageInfo " << m->cppName << ";\n";
    out << "}  // namespace game::pb::info\n\nnamespace game::protocol::generated {\n\n"
        << "constinit const CommandEntry kCommands[] = {\n";
    for (const CommandModel& c : commands) {
        out << "    {\"" << c.name << "\", " << Int32Literal(c.id) << ", "
            << (c.message.empty() ? std::string("nullptr") : "&::game::pb::info::" + c.message) << "},\n";
    }
    out << "};\nconstinit const uint32_t kCommandCount = " << commands.size() << ";\n\n";
    std::vector<size_t> byName(commands.size());
    for (size_t i = 0; i < byName.size(); ++i) byName[i] = i;
    std::sort(byName.begin(), byName.end(), [&](size_t a, size_t b) { return commands[a].name < commands[b].name; });
    out << "constinit const uint16_t kCommandsByName[] = {";
    for (size_t i = 0; i < byName.size(); ++i) out << (i % 16 ? " " : "\n    ") << byName[i] << ",";
    out << "\n};\n\n";
    std::sort(messages.begin(), messages.end(),
              [](const MessageModel* a, const MessageModel* b) { return a->registryName < b->registryName; });
    out << "constinit const MessageInfo* const kMessages[] = {\n";
    for (const MessageModel* m : messages) out << "    &::game::pb::info::" << m->cppName << ",\n";
    out << "};\nconstinit const uint32_t kMessageCount = " << messages.size() << ";\n\n"
        << "}  // namespace game::protocol::generated\n";
    return out.str();
}

// Ids and names of PBCMD are unique over every schema file.
bool CheckCommands(const std::vector<CommandModel>& commands, std::string* error) {
    std::map<std::string, const CommandModel*> byName;
    std::map<int32_t, const CommandModel*> byId;
    for (const CommandModel& c : commands) {
        if (auto [it, fresh] = byName.emplace(c.name, &c); !fresh) {
            *error = "PBCMD member " + c.name + " is declared in " + it->second->origin + " and in " + c.origin;
            return false;
        }
        if (auto [it, fresh] = byId.emplace(c.id, &c); !fresh) {
            *error = "PBCMD id " + std::to_string(c.id) + " is taken by " + it->second->name + " (" +
                     it->second->origin + ") and by " + c.name + " (" + c.origin + ")";
            return false;
        }
    }
    if (commands.size() > 0xFFFF) {
        *error = "more PBCMD members than the registry index holds";
        return false;
    }
    return true;
}

bool GenerateFile(const FileModel& model, pb::compiler::GeneratorContext* context) {
    WriteFile(context, kHeaderDir + model.stem + ".pb.h", Header(model));
    WriteFile(context, kHeaderDir + model.stem + ".pb.cpp", Source(model));
    return true;
}

}  // namespace

bool GameGenerator::Generate(const pb::FileDescriptor* file, const std::string&,
                             pb::compiler::GeneratorContext* context, std::string* error) const {
    FileModel model;
    return ReadSchema(file, model, error) && GenerateFile(model, context);
}

bool GameGenerator::GenerateAll(const std::vector<const pb::FileDescriptor*>& files, const std::string& parameter,
                                pb::compiler::GeneratorContext* context, std::string* error) const {
    std::vector<FileModel> models(files.size());
    for (size_t i = 0; i < files.size(); ++i) {
        if (!ReadSchema(files[i], models[i], error) || !GenerateFile(models[i], context)) return false;
    }
    // "messages_only": classes for a test schema, without PBCMD and registry of their own.
    if (parameter == "messages_only") return true;
    if (!parameter.empty()) {
        *error = "unknown parameter " + parameter;
        return false;
    }
    std::vector<CommandModel> commands;
    std::vector<const MessageModel*> messages;
    for (const FileModel& model : models) {
        commands.insert(commands.end(), model.commands.begin(), model.commands.end());
        for (const MessageModel& m : model.messages) messages.push_back(&m);
    }
    if (!CheckCommands(commands, error)) return false;
    std::stable_sort(commands.begin(), commands.end(), [](const auto& a, const auto& b) { return a.id < b.id; });
    WriteFile(context, "protocol/PBCMD.h", CommandHeader(commands));
    WriteFile(context, "protocol/PBCMD.cpp", RegistrySource(commands, messages));
    return true;
}

}  // namespace protogen
