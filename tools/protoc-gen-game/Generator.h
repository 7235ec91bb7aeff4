#pragma once
// protoc plugin: per .proto file a header and a source of message classes with
// static field tables; over all files the PBCMD enumeration and the registry tables.
#include <google/protobuf/compiler/code_generator.h>

#include <string>
#include <vector>

namespace protogen {

class GameGenerator : public google::protobuf::compiler::CodeGenerator {
public:
    bool Generate(const google::protobuf::FileDescriptor* file, const std::string& parameter,
                  google::protobuf::compiler::GeneratorContext* context, std::string* error) const override;
    bool GenerateAll(const std::vector<const google::protobuf::FileDescriptor*>& files, const std::string& parameter,
                     google::protobuf::compiler::GeneratorContext* context, std::string* error) const override;
};

}  // namespace protogen
