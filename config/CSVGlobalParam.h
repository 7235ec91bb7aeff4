#pragma once

#include "config/ConfigTable.h"

#include <memory>

namespace game::CSV {

#define CSVGlobalParam_COLUMNS(C, K) \
    C(i, ID)                         \
    C(i, Type)                       \
    C(s, Key)                        \
    C(s, Value)

// One named global parameter; loading parses every value by its type into one
// of four stores that readers query by name.
class CSVGlobalParam : public ConfigTable<CSVGlobalParam> {
    CSV_TABLE(CSVGlobalParam)

public:
    enum class EGlobleValueType : int32_t { Number = 1, String = 2, NumberList = 3, StringList = 4 };

    using NumberList = std::shared_ptr<std::vector<float>>;
    using StringList = std::shared_ptr<std::vector<std::string>>;

    // 0 when the key is absent.
    static float GetNumberByKey(const std::string& key);
    // Null when the key is absent (or its row had no value).
    static std::optional<std::string> GetStringByKey(const std::string& key);
    // The stored lists themselves, shared by every reader; null when absent.
    static NumberList GetNumberListByKey(const std::string& key);
    static StringList GetStringListByKey(const std::string& key);

private:
    static void CustomClear();
    // Parse errors of a row are logged and leave nothing in the stores; they never stop the load.
    static void CustomProcess(int32_t key, const Ptr& row);
    static void Store(const CSVGlobalParam& row);

    static inline Dictionary<std::string, float> m_NumberDic;
    static inline Dictionary<std::string, std::optional<std::string>> m_StringDic;
    static inline Dictionary<std::string, NumberList> m_NumberListDic;
    static inline Dictionary<std::string, StringList> m_StringListDic;
};

}  // namespace game::CSV
