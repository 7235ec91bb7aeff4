#pragma once

// The writable folders under a data root (Application::persistentDataPath and
// temporaryCachePath once the root is set), made before the root is used.

#include <optional>
#include <string>

namespace engine {

// Creates them; the first that cannot be made, as "cannot make FOLDER: reason", or nothing.
std::optional<std::string> MakeDataFolders(const std::string& root);

}  // namespace engine
