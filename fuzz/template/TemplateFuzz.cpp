// libFuzzer target: the object-template reader on arbitrary text. A template that
// reads is instantiated (objects, transforms, components and their serialised
// fields) and torn down again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/template/ObjectTemplate.h"

// The reader's error lines would flood the fuzzer's output.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Engine::Reset();
    engine::Debug::SetConsoleOutput(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    engine::ObjectTemplate* objectTemplate =
        engine::ObjectTemplate::FromJson(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!objectTemplate) {
        if (error.empty()) std::abort();
        return 0;
    }
    if (engine::GameObject* instance = objectTemplate->Instantiate()) engine::Object::DestroyImmediate(instance);
    engine::Object::DestroyImmediate(objectTemplate);
    return 0;
}
