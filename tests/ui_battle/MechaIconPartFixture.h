#pragma once

// The mecha icons' tests: a free battle whose own carrier (ship 120, one hangar) brings
// the signed-in player's mecha 302 (shield 10) and whose second own carrier brings a mecha
// of another player of the same side; a mecha's first sortie waits 10000 ms. The set-up,
// tear-down and helpers are in MechaIconPartFixture.cpp (the plane rows in
// MechaIconPartRows.cpp), compiled once.

#include <cstdint>
#include <string>

#include "tests/ui_battle/BattleScreenFixture.h"
#include "ui/battle/UIMechaIconPart.h"

namespace game {
struct AirShipInfo;
class PlaneLogic;
}  // namespace game

namespace uibattletest {

class MechaIconPartTest : public BattleScreenTest {
protected:
    MechaIconPartTest();
    ~MechaIconPartTest() override;
    void SetUp() override;
    void TearDown() override;

    game::AirShipInfo& AddCarrier(int32_t slot, int32_t mechaId, int64_t playerId);
    void StartWithMechas();
    // Logic steps of 120 ms until the battle time reaches `ms`.
    void RunTo(int32_t ms);
    game::PlaneLogic& OwnPlane();
    engine::Transform* Icon() const;
    bool Shown(const char* path) const;
    std::string Percent() const;

    static constexpr int64_t kOtherPlayer = 8;
    engine::Transform* node = nullptr;
    game::AirShipInfo* own = nullptr;
    UI::UIMechaIconPart part;

private:
    void LoadPlaneRows();
};

}  // namespace uibattletest
