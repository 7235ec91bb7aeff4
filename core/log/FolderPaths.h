#pragma once

#include <string>

namespace game {

class FolderPaths {
public:
    // The log root, persistentDataPath/"Logs", created when missing. Taken afresh on
    // each call, so a changed data root applies at once.
    static std::string RootPath();
};

}  // namespace game
