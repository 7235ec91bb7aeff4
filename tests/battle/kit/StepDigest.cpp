/*
 * Flattens the live fighters into plain values once per step and later compares two such
 * recordings. Digest copies the values out, so an entry stays valid after its fighter has moved on
 * or gone. FirstDifference walks both recordings from the first step and stops at the earliest
 * mismatch, returning it as text for a test message, or nullopt when the runs agree.
 */
#include "tests/battle/kit/StepDigest.h"

#include <bit>

#include <fmt/format.h>

#include "battle/core/FighterLogicColletion.h"
#include "battle/core/IFighterVitals.h"
#include "battle/units/AirShipBase.h"

namespace game::battletest {

StepDigest Digest(const FighterLogicColletion& registry, int64_t draws) {
    StepDigest digest{draws, {}};
    // The order of kinds is fixed here because entries are later compared by index, so both runs
    // must list their fighters alike.
    for (EFighterType kind : {EFighterType::AirShip, EFighterType::Monster, EFighterType::Mecha, EFighterType::Cannon,
                              EFighterType::Bullet}) {
        for (IFighter* fighter : registry.GetFightersByType(kind)) {
            FighterDigest entry{fighter->Srl(), kind, fighter->Pos(), fighter->Dir(), 0, 0, fighter->IsExist()};
            // A fighter that is neither an AirShipBase nor an IFighterVitals keeps the zeros set
            // above for hp and shield.
            if (auto* ship = dynamic_cast<AirShipBase*>(fighter)) {
                entry.hp = ship->HP();
                entry.shield = ship->Shield();
            } else if (auto* vitals = dynamic_cast<IFighterVitals*>(fighter)) {
                entry.hp = vitals->HP();
                entry.shield = vitals->Shield();
            }
            digest.fighters.push_back(entry);
        }
    }
    return digest;
}

std::optional<std::string> FirstDifference(const std::vector<StepDigest>& a, const std::vector<StepDigest>& b) {
    // Comparing bits differs from == in two cases: 0.0 and -0.0 count as different, and a NaN
    // equals a NaN with the same bits.
    auto same = [](float x, float y) { return std::bit_cast<uint32_t>(x) == std::bit_cast<uint32_t>(y); };
    // Runs of unequal length are reported by their counts alone, before any step is compared.
    if (a.size() != b.size()) return fmt::format("step counts {0} and {1}", a.size(), b.size());
    for (std::size_t step = 0; step < a.size(); ++step) {
        const StepDigest& x = a[step];
        const StepDigest& y = b[step];
        if (x.draws != y.draws) return fmt::format("step {0}: draws {1} and {2}", step + 1, x.draws, y.draws);
        // Equal sizes are also what makes indexing y.fighters with i valid below.
        if (x.fighters.size() != y.fighters.size()) {
            return fmt::format("step {0}: {1} and {2} fighters", step + 1, x.fighters.size(), y.fighters.size());
        }
        for (std::size_t i = 0; i < x.fighters.size(); ++i) {
            const FighterDigest& f = x.fighters[i];
            const FighterDigest& g = y.fighters[i];
            // The first field that differs in this order is named, so a new serial hides a changed
            // position.
            const char* field = f.srl != g.srl                                       ? "serial"
                                : !same(f.pos.x, g.pos.x) || !same(f.pos.y, g.pos.y) ? "pos"
                                : !same(f.dir.x, g.dir.x) || !same(f.dir.y, g.dir.y) ? "dir"
                                : f.hp != g.hp                                       ? "hp"
                                : f.shield != g.shield                               ? "shield"
                                : f.exist != g.exist                                 ? "exist"
                                                                                     : nullptr;
            if (field != nullptr) return fmt::format("step {0}, fighter {1}: {2}", step + 1, f.srl, field);
        }
    }
    return std::nullopt;
}

}  // namespace game::battletest
