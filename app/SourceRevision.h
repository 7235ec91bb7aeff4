#pragma once

// Written at build time (cmake/SourceRevision.cmake): the project's version and the
// checkout's `git describe --always --dirty`, "unknown" outside a checkout.

namespace app {

extern const char* const kProjectVersion;
extern const char* const kSourceRevision;

}  // namespace app
