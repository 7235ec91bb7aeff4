#pragma once

// The Lua screens' compiled widgets on the UI hierarchy: templates built from JSON, a
// Lua state with every binding, a `record` function that notes each call's arguments,
// and pointer gestures on an overlay canvas.

#include <string>
#include <vector>

#include "platform/engine/template/ObjectTemplate.h"
#include "platform/engine/ui/PointerInput.h"
#include "platform/lua/Bindings.h"
#include "platform/lua/Lua.h"
#include "platform/tween/Tween.h"
#include "tests/ui/UiFixture.h"
#include "tests/uievents/UiScene.h"

namespace uitest {

class ScreenWidgetTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        StartUi();
        lua::Bindings::ApplyAll(lua);
        lua.DoString(
            "calls = {} function record(...) local parts = {} for i = 1, select('#', ...) do "
            "parts[i] = tostring((select(i, ...))) end calls[#calls + 1] = table.concat(parts, ' ') end");
        canvas = uievents::MakeCanvas("Canvas");
    }

    void TearDown() override {
        tween::Tween::ClearAll();
        UiTest::TearDown();
    }

    // A Lua function that records its arguments.
    lua::Function Recorder() {
        lua.DoString("fn = function(...) record(...) end");
        return lua.GetGlobal<lua::Function>("fn");
    }

    std::vector<std::string> Calls() {
        std::vector<std::string> calls;
        const auto table = lua.GetGlobal<lua::Table>("calls");
        for (int64_t i = 1; i <= table.RawLen(); ++i) calls.push_back(table.RawGetI<std::string>(i));
        lua.DoString("calls = {}");
        return calls;
    }

    engine::GameObject* Build(const std::string& json, engine::Transform* parent = nullptr) {
        std::string error;
        engine::ObjectTemplate* prefab = engine::ObjectTemplate::FromJson(json, error);
        EXPECT_NE(prefab, nullptr) << error;
        return prefab->Instantiate(parent != nullptr ? parent : canvas->transform());
    }

    // A finger pressed at `from`, moved through `path` and lifted at its end; a frame
    // after the moves and one after the lift.
    static void Swipe(engine::Vector2 from, const std::vector<engine::Vector2>& path, float frame = 0.1f) {
        engine::PointerInput::Down(0, from);
        for (engine::Vector2 at : path) engine::PointerInput::Move(0, at);
        Frames(1, frame);
        engine::PointerInput::Up(0, path.back());
        Frames(1, frame);
    }

    lua::State lua;
    engine::GameObject* canvas = nullptr;
};

}  // namespace uitest
