#pragma once

namespace engine {

class Behaviour;

// Whether the fixed steps pass over the behaviour's FixedUpdate from now on, for an owner
// that knows the call would do nothing and says so again as soon as that changes. It may
// be set before the behaviour is added to its object; the other lists are not touched.
void PassFixedUpdate(Behaviour& behaviour, bool passed);

}  // namespace engine
