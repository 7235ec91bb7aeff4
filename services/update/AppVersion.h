#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace game {

// An application version: two to four dot-separated non-negative integers
// (major.minor[.build[.revision]]). Versions compare component by component from
// the left, and an absent component counts lower than 0, so 1.2 < 1.2.0.
class AppVersion {
public:
    // nullopt unless the text has two to four components, each a non-negative
    // 32-bit integer (blanks around a component and a leading "+" are allowed).
    static std::optional<AppVersion> Parse(std::string_view text);

    int32_t Major() const { return m_Parts[0]; }
    int32_t Minor() const { return m_Parts[1]; }
    // -1 when absent.
    int32_t Build() const { return m_Parts[2]; }
    int32_t Revision() const { return m_Parts[3]; }

    // "1.2", "1.2.3" or "1.2.3.4".
    std::string ToString() const;

    friend auto operator<=>(const AppVersion&, const AppVersion&) = default;

private:
    std::array<int32_t, 4> m_Parts{0, 0, -1, -1};
};

}  // namespace game
