#pragma once
// The schema of one .proto file as the generator needs it, checked against the
// rules the codec supports (docs/protocol.md).
#include <google/protobuf/descriptor.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace protogen {

struct FieldModel {
    const google::protobuf::FieldDescriptor* descriptor;
    std::string wire;    // the wire name, also the Lua and registry name
    std::string getter;  // the wire name, with "_" added where C++ forbids it
    std::string raised;  // what follows Set / Mutable / Clear
    std::string member;  // the data member
};

struct EnumModel {
    std::string cppName;
    std::vector<std::pair<std::string, int32_t>> values;
};

struct MessageModel {
    const google::protobuf::Descriptor* descriptor;
    std::string cppName;       // Outer_Inner for nested messages
    std::string registryName;  // Outer.Inner
    std::optional<int32_t> command;
    std::vector<FieldModel> fields;                            // on the wire, in ascending tag order
    std::vector<FieldModel> clientFields;                      // members that never go on the wire
    std::vector<std::pair<std::string, std::string>> aliases;  // nested type name -> its C++ name
};

struct CommandModel {
    std::string name;  // the PBCMD member
    int32_t id;
    std::string message;  // the C++ class of the message, empty when there is none
    std::string origin;   // the .proto file that declares it
};

struct FileModel {
    std::string stem;
    std::vector<std::string> imports;  // stems of the imported schema files
    std::vector<EnumModel> enums;
    std::vector<MessageModel> messages;
    std::vector<CommandModel> commands;
};

// Fills `model` from `file`; false with `error` set when the file breaks a rule.
bool ReadSchema(const google::protobuf::FileDescriptor* file, FileModel& model, std::string* error);

std::string Qualified(const std::string& cppName);
std::string CppName(const google::protobuf::Descriptor* message);
std::string CppName(const google::protobuf::EnumDescriptor* enumeration);

}  // namespace protogen
