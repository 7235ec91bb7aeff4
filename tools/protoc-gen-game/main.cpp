/*
 * Hands GameGenerator to protobuf's PluginMain, which reads protoc's request from stdin and writes
 * the response to stdout.
 */
#include <google/protobuf/compiler/plugin.h>

#include "Generator.h"

int main(int argc, char* argv[]) {
    protogen::GameGenerator generator;
    return google::protobuf::compiler::PluginMain(argc, argv, &generator);
}
