#pragma once

// Texts are UTF-8 everywhere; where a rule counts characters or indexes into a text it
// means UTF-16 code units, as the original's strings did. These convert between the two:
// malformed UTF-8 and lone surrogates become U+FFFD.

#include <string>
#include <string_view>

namespace engine {

std::u16string ToUtf16(std::string_view text);
std::string ToUtf8(std::u16string_view text);

}  // namespace engine
