// pathtool <circle|spiral|eight> [--data-root DIR]: places the curve's component in a
// scene, clicks once, runs frames until the curve is drawn and prints the file written.

#include <cstdio>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "tools/pathtool/Curves.h"

namespace {

int Usage(const std::string& reason) {
    std::fprintf(stderr, "%s\nusage: pathtool <circle|spiral|eight> [--data-root DIR]\n", reason.c_str());
    return 2;
}

DrawLine::DrawLine* AddCurve(engine::GameObject& object, const std::string& kind) {
    if (kind == "circle") return object.AddComponent<DrawLine::CirCle>();
    if (kind == "spiral") return object.AddComponent<DrawLine::AchimedeanSpiral>();
    if (kind == "eight") return object.AddComponent<DrawLine::Elliptical>();
    return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage("a curve is needed");
    const std::string kind = argv[1];
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument != "--data-root") return Usage("unknown argument: " + argument);
        if (i + 1 >= argc) return Usage("--data-root takes a folder, got nothing");
        engine::Application::SetDataRoot(argv[++i]);
    }
    engine::Engine::Reset();
    engine::GameObject* object = engine::GameObject::Create("DrawLine");
    auto* line = object->AddComponent<engine::LineRenderer>();
    DrawLine::DrawLine* curve = AddCurve(*object, kind);
    if (curve == nullptr) return Usage("unknown curve: " + kind);
    curve->lineRenderer = line;
    engine::Input::PressKey(engine::KeyCode::Mouse0);
    do {
        engine::Engine::Frame(1.0f / 60.0f);
    } while (curve->index < static_cast<int32_t>(curve->spiralPointList.size()));
    std::printf("%s: %zu points\n", curve->FilePath().c_str(), curve->spiralPointList.size());
    engine::Engine::Quit();
    return 0;
}
