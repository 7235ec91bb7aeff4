/*
 * Passes an exception caught by Execute to the log, which keeps Debug out of the header's
 * templates.
 */
#include "platform/engine/ui/ExecuteEvents.h"

#include "platform/engine/Debug.h"

namespace engine {

void ExecuteEvents::LogHandlerFailure(std::exception_ptr error) { Debug::LogException(error); }

}  // namespace engine
