#include "config/tables/CSVGalaxySunConfig.h"

#include "config/tables/ColumnReadTwice.h"

namespace game::CSV {

void CSVGalaxySunConfig::InitConfig(const lua::Table& table) { detail::InitConfigReadingTwice(table, m_ConfigDic, "Range"); }

CSVGalaxySunConfig::Ptr CSVGalaxySunConfig::New(const lua::Table& row) { return detail::NewReadingTwice<CSVGalaxySunConfig>(row, "Range"); }

CSV_TABLE_BINDING(CSVGalaxySunConfig) {
    cls.StaticFunction("InitConfig", &CSVGalaxySunConfig::InitConfig).StaticFunction("New", &CSVGalaxySunConfig::New);
}

}  // namespace game::CSV
