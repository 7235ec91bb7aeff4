/*
 * Sorts the rows of the global parameter table into four dictionaries by value type and answers
 * lookups by name from them. During a load, the base class calls CustomClear once and then
 * CustomProcess for each row, which hands the row to Store. The getters read only the dictionary
 * of their own type, so asking for a list parameter through GetNumberByKey gives 0.
 */
#include "config/CSVGlobalParam.h"

#include "config/CellText.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/engine/Debug.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

float CSVGlobalParam::GetNumberByKey(const std::string& key) {
    HOTFIX_HOOK(methods::CSVGlobalParam::GetNumberByKey, float, key);
    const float* value = m_NumberDic.Find(key);
    return value ? *value : 0.0f;
}

std::optional<std::string> CSVGlobalParam::GetStringByKey(const std::string& key) {
    HOTFIX_HOOK(methods::CSVGlobalParam::GetStringByKey, std::optional<std::string>, key);
    const auto* value = m_StringDic.Find(key);
    // Null has two sources here: the key is not in the dictionary, or it is there with an empty
    // optional.
    return value ? *value : std::nullopt;
}

CSVGlobalParam::NumberList CSVGlobalParam::GetNumberListByKey(const std::string& key) {
    HOTFIX_HOOK(methods::CSVGlobalParam::GetNumberListByKey, CSVGlobalParam::NumberList, key);
    const NumberList* value = m_NumberListDic.Find(key);
    return value ? *value : nullptr;
}

CSVGlobalParam::StringList CSVGlobalParam::GetStringListByKey(const std::string& key) {
    HOTFIX_HOOK(methods::CSVGlobalParam::GetStringListByKey, CSVGlobalParam::StringList, key);
    const StringList* value = m_StringListDic.Find(key);
    return value ? *value : nullptr;
}

// Runs before the first row of a load, so names dropped from the new table don't survive from the
// old one.
void CSVGlobalParam::CustomClear() {
    m_NumberDic.Clear();
    m_StringDic.Clear();
    m_NumberListDic.Clear();
    m_StringListDic.Clear();
}

// Catching here keeps the error from reaching InitConfig, which would end the load. The row itself
// is already in m_ConfigDic by then, so Get still finds it by ID.
void CSVGlobalParam::CustomProcess(int32_t key, const Ptr& row) {
    try {
        Store(*row);
    } catch (const std::exception&) {
        engine::Debug::LogError("全局表解析错误ID=" + std::to_string(key));
    }
}

// Values are parsed before the Add call, so a bad piece in the middle of a list throws while the
// list is still local and no partial list is stored.
void CSVGlobalParam::Store(const CSVGlobalParam& row) {
    HOTFIX_HOOK(methods::CSVGlobalParam::Store, void, row);
    const std::string& name = Need(row.sKey, "Key");
    switch (static_cast<EGlobleValueType>(row.iType)) {
        case EGlobleValueType::Number: m_NumberDic.Add(name, ParseFloat(Need(row.sValue, "Value"))); break;
        case EGlobleValueType::NumberList: {
            auto list = std::make_shared<std::vector<float>>();
            // A value of "1;2.5" gives the list 1, 2.5.
            for (const std::string& piece : Split(Need(row.sValue, "Value"), ';')) list->push_back(ParseFloat(piece));
            m_NumberListDic.Add(name, std::move(list));
            break;
        }
        case EGlobleValueType::StringList:
            m_StringListDic.Add(name,
                                std::make_shared<std::vector<std::string>>(Split(Need(row.sValue, "Value"), ';')));
            break;
        // Takes type 2 and also any number outside the enumeration. The value skips Need, so an
        // absent cell is stored as a null string instead of raising an error.
        default: m_StringDic.Add(name, row.sValue); break;
    }
}

CSV_TABLE_BINDING(CSVGlobalParam) {
    lua::Enum<CSVGlobalParam::EGlobleValueType>(state, "CSV.CSVGlobalParam.EGlobleValueType")
        .Value("Number", CSVGlobalParam::EGlobleValueType::Number)
        .Value("String", CSVGlobalParam::EGlobleValueType::String)
        .Value("NumberList", CSVGlobalParam::EGlobleValueType::NumberList)
        .Value("StringList", CSVGlobalParam::EGlobleValueType::StringList);
    // The two list getters return shared vectors of these types, and each type needs its own list
    // class in Lua.
    game::CSV::detail::EnsureListClass<std::vector<float>>(state);
    game::CSV::detail::EnsureListClass<std::vector<std::string>>(state);
    cls.StaticFunction<&CSVGlobalParam::GetNumberByKey>("GetNumberByKey")
        .StaticFunction<&CSVGlobalParam::GetStringByKey>("GetStringByKey")
        .StaticFunction<&CSVGlobalParam::GetNumberListByKey>("GetNumberListByKey")
        .StaticFunction<&CSVGlobalParam::GetStringListByKey>("GetStringListByKey");
}

}  // namespace game::CSV
