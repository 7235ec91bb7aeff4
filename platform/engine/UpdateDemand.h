#pragma once

namespace engine {

class Behaviour;

// For a behaviour whose Update runs on demand (its class names itself `UpdateOnDemand`):
// whether the frames call its Update from now on, for an owner that knows when the call
// has work and says so again as soon as that changes. It may be said before the behaviour
// is added to its object. Other behaviours' Updates are not touched.
void WantUpdate(Behaviour& behaviour, bool wanted);

}  // namespace engine
