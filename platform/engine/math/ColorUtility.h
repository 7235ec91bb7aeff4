#pragma once

#include <string>
#include <string_view>

#include "platform/engine/math/Color.h"

namespace engine {

// HTML colour texts: "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" (hex digits in
// either case; alpha defaults to opaque) or a colour name such as "red",
// "orange" or "grey" (case-insensitive).
struct ColorUtility {
    // On failure returns false and leaves color unchanged.
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // Upper-case hex digits without "#".
    static std::string ToHtmlStringRGB(Color color);
    static std::string ToHtmlStringRGBA(Color color);
};

}  // namespace engine
