// pathtool CURVE [--data-root DIR]: places the curve's component in a scene, clicks once,
// runs frames until the curve is drawn and prints the file written. `pathtool --help`
// lists the options.

#include <cstdio>
#include <string>

#include "platform/engine/Application.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Input.h"
#include "tools/options/ToolOptions.h"
#include "tools/pathtool/Curves.h"

namespace {

// The names must match those accepted by the reader in main: Draw uses the result without a null
// test, so a name added only there would break it.
DrawLine::DrawLine* AddCurve(engine::GameObject& object, const std::string& kind) {
    if (kind == "circle") return object.AddComponent<DrawLine::CirCle>();
    if (kind == "spiral") return object.AddComponent<DrawLine::AchimedeanSpiral>();
    if (kind == "eight") return object.AddComponent<DrawLine::Elliptical>();
    return nullptr;
}

// Draws the curve; 1 when its file could not be written (the engine log says why).
int Draw(const std::string& kind, const std::string& dataRoot) {
    engine::Engine::Reset();
    if (!dataRoot.empty()) engine::Application::SetDataRoot(dataRoot);
    bool failed = false;
    // Write returns nothing and reports a failure only through the log, so this listener is how
    // Draw learns of it. It has to be in place before the first frame, and it refers to a local
    // variable, which lives until after Quit.
    engine::Debug::AddLogMessageReceived([&failed](const std::string&, const std::string&, engine::LogType type) {
        failed = failed || (type != engine::LogType::Log && type != engine::LogType::Warning);
    });
    engine::GameObject* object = engine::GameObject::Create("DrawLine");
    auto* line = object->AddComponent<engine::LineRenderer>();
    DrawLine::DrawLine* curve = AddCurve(*object, kind);
    // Set before any frame runs, because the curve skips all line drawing while this pointer is
    // null.
    curve->lineRenderer = line;
    // Stands in for the user's click; without a press Update never computes a curve and the list
    // stays empty.
    engine::Input::PressKey(engine::KeyCode::Mouse0);
    // The test comes after the frame because index and list size both start at 0, which would look
    // finished before anything was computed. Each frame shows one point, so a circle's 301 points
    // need 301 frames.
    do {
        engine::Engine::Frame(1.0f / 60.0f);
    } while (curve->index < static_cast<int32_t>(curve->spiralPointList.size()));
    // Path and count are copied out before Quit, after which the curve is no longer touched.
    const std::string path = curve->FilePath();
    const size_t points = curve->spiralPointList.size();
    engine::Engine::Quit();
    if (failed) {
        std::fprintf(stderr, "pathtool: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("%s: %zu points\n", path.c_str(), points);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Both strings are filled through references held by the readers, so they are declared ahead
    // of the options and outlive them.
    std::string kind;
    std::string dataRoot;
    tools::ToolOptions options("pathtool",
                               "Draws a curve point by point and writes its points to DIR/DrawLine.<Class>.txt, named "
                               "after the curve's component: DrawLine.CirCle.txt, DrawLine.AchimedeanSpiral.txt, "
                               "DrawLine.Elliptical.txt.");
    options
        .Positional("<circle|spiral|eight>", "the curve drawn: CirCle, AchimedeanSpiral or Elliptical",
                    [&kind](const std::string& value) -> std::optional<std::string> {
                        // Read adds no flag in front of a positional's refusal, so this text must
                        // make sense alone: `pathtool: unknown curve: square`.
                        if (value != "circle" && value != "spiral" && value != "eight")
                            return "unknown curve: " + value;
                        kind = value;
                        return std::nullopt;
                    })
        .Value("--data-root", "DIR", "the folder the file is written to (default: the working folder)",
               tools::ToolOptions::Text(dataRoot));
    // Tests whether a code is present, not its value, so the 0 that follows --help also ends the
    // program here.
    if (auto exit = options.Read(argc, argv)) return *exit;
    return tools::RunTool("pathtool", [&] { return Draw(kind, dataRoot); });
}
