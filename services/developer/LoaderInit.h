#pragma once

#include <string>

#include "platform/engine/Component.h"
#include "platform/tasks/Task.h"

namespace game {

// The reduced boot of the developer test scenes: prepares the content roots and the
// remote version, initialises the asset manager outside the Build mode, and loads a
// method patch file from the persistent data folder when the build lists it.
class LoaderInit : public engine::Behaviour {
public:
    void Awake() override;
    void Start() override;

    tasks::Task<> StartSequence();
    // The patch file "<persistent data>/<AppConst::HotFixPatchName>", read by web
    // request; it is loaded only when the "OrginLua" package's current "VersionLogs.txt"
    // lists it with the same size and CRC-32, which makes it this build's own.
    static tasks::Task<> LoadPatch();
};

}  // namespace game
