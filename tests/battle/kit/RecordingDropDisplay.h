#pragma once

// The screens' drop display as the battle tests see it: while it has a camera, the battle
// camera moves a map point by (+1000, +2000); each flight is noted as "(x,y) item N xC",
// the monsters' drops and the picked flotsam's items apart.

#include <cstdint>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "battle/core/ILootDropDisplay.h"

namespace game::battletest {

class RecordingDropDisplay final : public ILootDropDisplay {
public:
    bool WorldToScreenPoint(engine::Vector2 mapPos, engine::Vector2& screenPoint) override {
        screenPoint = {mapPos.x + 1000.0f, mapPos.y + 2000.0f};
        return hasCamera;
    }
    void ShowMonsterDeathDropItem(float x, float y, int32_t itemId, int32_t count) override {
        shown.push_back(Flight(x, y, itemId, count));
    }
    void ShowDropItem(float x, float y, int32_t itemId, int32_t count) override {
        picked.push_back(Flight(x, y, itemId, count));
    }

    bool hasCamera = true;
    std::vector<std::string> shown;
    std::vector<std::string> picked;

private:
    static std::string Flight(float x, float y, int32_t itemId, int32_t count) {
        return fmt::format("({0},{1}) item {2} x{3}", x, y, itemId, count);
    }
};

}  // namespace game::battletest
