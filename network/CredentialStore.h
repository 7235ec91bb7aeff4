#pragma once

#include <string>

namespace game {

// The device's protected store of the remembered login password: one file
// under the persistent data folder that only its owner may read or write
// (mode 0600), replaced as a whole. A file that others could read, or that is
// not a plain file of this user, is refused.
class CredentialStore {
public:
    static constexpr const char* kFileName = "credential";

    static std::string Path();
    // An empty password removes the stored one. False (and an error line) when
    // it could not be stored.
    static bool Save(const std::string& password);
    // The stored password, empty when none (or refused).
    static std::string Load();
};

}  // namespace game
