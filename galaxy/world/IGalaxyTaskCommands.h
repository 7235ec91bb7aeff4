#pragma once

// The galaxy manager's go-to commands and route question as the ring and guided tasks
// call them. The galaxy manager installs its commands; without them a call is logged and
// moves nothing, and the route question answers "no route". Not owned; the installer
// removes what it installed (Install(nullptr)) before it goes.

#include <cstdint>
#include <vector>

namespace game {

class IGalaxyTaskCommands {
public:
    virtual ~IGalaxyTaskCommands() = default;
    // The galaxies after `fromGalaxyId` up to `toGalaxyId` on the shortest route; empty
    // when there is none (GalaxyManager.GalaxyFindPath).
    virtual std::vector<std::int32_t> GalaxyFindPath(std::int32_t fromGalaxyId, std::int32_t toGalaxyId) const = 0;
    virtual void GotoSunById(std::int32_t sunId, std::int32_t galaxyId) = 0;
    virtual void GotoMine(std::int32_t mineId, std::int32_t galaxyId) = 0;
    virtual void GotoPort(std::int32_t portId, std::int32_t galaxyId) = 0;
    virtual void GotoPlayerPort(std::int64_t portSrlId) = 0;
    virtual void GotoGensGalaxyPort(std::int64_t portSrlId) = 0;
    // An auto-run to that galaxy.
    virtual void GotoTargetGalaxy(std::int32_t galaxyId) = 0;
};

class GalaxyTaskCommands {
public:
    static void Install(IGalaxyTaskCommands* commands);
    // The installed commands, or null (logged by the caller's command).
    static IGalaxyTaskCommands* Get();

private:
    static inline IGalaxyTaskCommands* s_Commands = nullptr;
};

}  // namespace game
