/*
 * Makes heap objects with an empty Update, keeping their concrete class private to this source.
 */
#include "bench/engine/OpaqueUpdate.h"

namespace bench {
namespace {

struct EmptyOpaqueUpdate final : OpaqueUpdate {
    void Update() override {}
};

}  // namespace

std::unique_ptr<OpaqueUpdate> MakeOpaqueUpdate() { return std::make_unique<EmptyOpaqueUpdate>(); }

}  // namespace bench
