/*
 * Gives no text for any of the four record types unless a patch steps in at the hook.
 */
#include "core/stores/Proto2String.h"

#include "core/stores/StoresMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::Gameplay {

using Method = methods::Proto2String;
using Text = std::optional<std::string>;

// The record stays unnamed because its type is only declared here, so its fields cannot be read.
// Each overload has its own method number, letting a patch target one record type.
Text Proto2String::ToString(const std::string& prefix, const pb::ProtoMonster&) {
    HOTFIX_HOOK(Method::ToStringMonster, Text, prefix);
    return std::nullopt;
}

Text Proto2String::ToString(const std::string& prefix, const pb::ProtoBuffInfo&) {
    HOTFIX_HOOK(Method::ToStringBuffInfo, Text, prefix);
    return std::nullopt;
}

Text Proto2String::ToString(const std::string& prefix, const pb::ProtoBulletFightResult&) {
    HOTFIX_HOOK(Method::ToStringBulletFightResult, Text, prefix);
    return std::nullopt;
}

Text Proto2String::ToString(const std::string& prefix, const pb::ProtoDamageResult&) {
    HOTFIX_HOOK(Method::ToStringDamageResult, Text, prefix);
    return std::nullopt;
}

}  // namespace game::Gameplay
