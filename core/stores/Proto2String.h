#pragma once

#include <optional>
#include <string>

namespace game::pb {
class ProtoMonster;
class ProtoBuffInfo;
class ProtoBulletFightResult;
class ProtoDamageResult;
}  // namespace game::pb

namespace game::Gameplay {

// Text forms of battle records: no text, unless a method patch supplies one. The patch
// receives the prefix only (the records have no Lua class).
class Proto2String {
public:
    static std::optional<std::string> ToString(const std::string& prefix, const pb::ProtoMonster& ret);
    static std::optional<std::string> ToString(const std::string& prefix, const pb::ProtoBuffInfo& ret);
    static std::optional<std::string> ToString(const std::string& prefix, const pb::ProtoBulletFightResult& ret);
    static std::optional<std::string> ToString(const std::string& prefix, const pb::ProtoDamageResult& ret);
};

}  // namespace game::Gameplay
