/*
 * Checks the key catalogue against the loaded parameters: a key is read with the getter for its
 * declared kind, the result becomes an item count, and a key whose count falls short is reported.
 */
#include "config/GlobalParamKeys.h"

#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {
namespace {

// Items the loaded table holds for the key under its kind (0 when absent).
std::size_t ItemsOf(const GlobalParamKey& key) {
    using Type = GlobalParamKey::Type;
    switch (key.kind) {
        case Type::String: return CSVGlobalParam::GetStringByKey(key.name) ? 1 : 0;
        case Type::NumberList: {
            const auto list = CSVGlobalParam::GetNumberListByKey(key.name);
            return list ? list->size() : 0;
        }
        case Type::StringList: {
            const auto list = CSVGlobalParam::GetStringListByKey(key.name);
            return list ? list->size() : 0;
        }
        // Numbers are not counted, so a Number key with requiredItems above 0 would be reported
        // even when present.
        case Type::Number: break;
    }
    return 0;
}

}  // namespace

std::vector<std::string> MissingGlobalParams() {
    HOTFIX_HOOK(methods::CSVGlobalParam::MissingGlobalParams, std::vector<std::string>);
    std::vector<std::string> missing;
    for (const GlobalParamKey& key : kGlobalParamKeys) {
        // With 3 required items, a list of 2 is reported and a list of 4 passes.
        if (key.requiredItems > 0 && ItemsOf(key) < static_cast<std::size_t>(key.requiredItems))
            missing.push_back(key.name);
    }
    return missing;
}

}  // namespace game::CSV
