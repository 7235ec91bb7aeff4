#include "config/tables/CSVItemNewConfig.h"

#include "config/tables/ColumnReadTwice.h"

namespace game::CSV {

void CSVItemNewConfig::InitConfig(const lua::Table& table) { detail::InitConfigReadingTwice(table, m_ConfigDic, "Source"); }

CSVItemNewConfig::Ptr CSVItemNewConfig::New(const lua::Table& row) { return detail::NewReadingTwice<CSVItemNewConfig>(row, "Source"); }

CSV_TABLE_BINDING(CSVItemNewConfig) {
    cls.StaticFunction("InitConfig", &CSVItemNewConfig::InitConfig).StaticFunction("New", &CSVItemNewConfig::New);
}

}  // namespace game::CSV
