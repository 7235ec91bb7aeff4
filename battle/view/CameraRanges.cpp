/*
 * Turns an exception from ParseMapRange into a log entry and a default MapRange, so the Init
 * methods of the camera controllers can store the bounds without handling a failure, and one bad
 * column does not stop the rest of their set-up.
 */
#include "battle/view/CameraRanges.h"

#include "battle/view/BattleCameraMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

#include <exception>

#include "platform/engine/Debug.h"

namespace game {

MapRange ReadCameraRange(const CSV::CSVMapConfig& mapConfig, const std::optional<std::string>& text,
                         std::string_view column, std::string_view owner) {
    HOTFIX_HOOK(methods::CameraRanges::ReadCameraRange, MapRange, mapConfig, text, column, owner);
    try {
        return ParseMapRange(text, column);
    } catch (const std::exception& error) {
        engine::Debug::LogErrorFormat("{0}: map {1} has no camera range {2}: {3}", owner, mapConfig.iMapID, column,
                                      error.what());
        return {};
    }
}

}  // namespace game
