#pragma once

namespace app {

// Connects the layers that cannot name each other: what a lower layer asks of a
// higher one is a hook there, which the client fills here once at start.
void InstallLayerSeams();

}  // namespace app
