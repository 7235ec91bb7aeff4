#pragma once

#include <string>
#include <string_view>

namespace game {

// Names that catalogues, servers and the object store hand us become paths inside
// a content folder. Only relative names stay inside it: "\" reads as "/", and a name
// that is absolute, carries a drive ("C:"), or has an empty or ".." component is
// refused. Relative sub-folders ("ui/main.ab") are fine.
struct ContentPath {
    static bool IsSafeRelativeName(std::string_view name);

    // IsSafeRelativeName, writing "<what> refused: <name>" to the error log when it
    // is not.
    static bool CheckName(std::string_view name, std::string_view what);

    // folder + "/" + name with every "\" turned into "/".
    static std::string Join(std::string_view folder, std::string_view name);
};

}  // namespace game
