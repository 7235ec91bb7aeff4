/*
 * Builds three lookups beside the bullet table: rows by skill and level, events by bullet and
 * condition, and buff entries by bullet and fighter type. CustomProcess passes a row through the
 * three Add steps, and the Get and TryGet methods read the results back. Both directions build
 * their keys with the same Format methods, so a key formula can change only in one place.
 * CustomClear empties the three lookups together.
 */
#include "config/tables/CSVBulletAttrConfig.h"

#include "config/CellText.h"
#include "config/RowLists.h"
#include "core/util/Arithmetic.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

using BulletEventCfg = CSVBulletAttrConfig::BulletEventCfg;
using BulletBuffAddRateInfo = CSVBulletAttrConfig::BulletBuffAddRateInfo;

void BulletEventCfg::Init(const std::optional<std::string>& text) {
    // Returns before any change, so a blank text keeps the condition and parameters the event
    // already had.
    if (!text || IsBlank(*text)) return;
    const auto parts = Split(*text, '#');
    // "3#10#20" gives condition 3 and parameters 10 and 20. The cast does not check that the
    // number names a known condition.
    m_Condition = static_cast<EBulletEventCondition>(ParseInt(parts[0]));
    std::vector<int32_t> params;
    for (std::size_t i = 1; i < parts.size(); ++i) params.push_back(ParseInt(parts[i]));
    // Replaces the whole list, so a second Init does not add to the parameters of the first.
    m_EventParams = std::move(params);
}

BulletBuffAddRateInfo::BulletBuffAddRateInfo(const std::vector<std::string>& parts) {
    std::string entry;
    // Joins the pieces back into the full entry, such as "2#50#101", because PartAt takes it along
    // with the index.
    for (const std::string& part : parts) entry += (entry.empty() ? "" : "#") + part;
    FighterType = ParseInt(PartAt(parts, 0, entry));
    Rate = ParseInt(PartAt(parts, 1, entry));
    // "2#50#101#102" gives fighter type 2, rate 50 and buffs 101 and 102; an entry of two pieces
    // leaves the list empty.
    for (std::size_t i = 2; i < parts.size(); ++i) BuffIds.push_back(ParseInt(parts[i]));
}

int32_t CSVBulletAttrConfig::FormatKey(int32_t skillID, int32_t skillLevel) {
    HOTFIX_HOOK(methods::CSVBulletAttrConfig::FormatKey, int32_t, skillID, skillLevel);
    // Skill 10 at level 3 gives 2563. Levels must stay within 0 to 255 to be distinct: skill 10 at
    // level 256 would equal skill 11 at level 0.
    return WrapAdd(WrapMul(skillID, 256), skillLevel);
}

int32_t CSVBulletAttrConfig::FormatEventKey(int32_t bulletID, int32_t condition) {
    HOTFIX_HOOK(methods::CSVBulletAttrConfig::FormatEventKey, int32_t, bulletID, condition);
    return WrapAdd(WrapMul(bulletID, 256), condition);
}

int32_t CSVBulletAttrConfig::FormatBuffKey(int32_t bulletID, int32_t fighterType) {
    HOTFIX_HOOK(methods::CSVBulletAttrConfig::FormatBuffKey, int32_t, bulletID, fighterType);
    // The same packing as the event key, but in a separate dictionary, so equal numbers do not
    // meet.
    return WrapAdd(WrapMul(bulletID, 256), fighterType);
}

CSVBulletAttrConfig::Ptr CSVBulletAttrConfig::Get(int32_t skillID, int32_t skillLevel) {
    HOTFIX_HOOK(methods::CSVBulletAttrConfig::Get, CSVBulletAttrConfig::Ptr, skillID, skillLevel);
    // Null when there is no such level, unlike the ship level table, whose lookup throws.
    return Lookup(m_LevelConfig, FormatKey(skillID, skillLevel));
}

bool CSVBulletAttrConfig::TryGetBulletEvents(int32_t bulletID, EBulletEventCondition condition, EventList& list) {
    HOTFIX_HOOK(methods::CSVBulletAttrConfig::TryGetBulletEvents, bool, bulletID, condition, list);
    // The output is overwritten on a miss too, with null. On a hit it shares the stored list, so
    // changing that list changes the table.
    list = Lookup(m_BulletEventDic, FormatEventKey(bulletID, static_cast<int32_t>(condition)));
    return list != nullptr;
}

bool CSVBulletAttrConfig::TryGetBulletBuff(int32_t bulletID, int32_t fighterType, BuffList& list) {
    HOTFIX_HOOK(methods::CSVBulletAttrConfig::TryGetBulletBuff, bool, bulletID, fighterType, list);
    list = Lookup(m_BulletBuffDic, FormatBuffKey(bulletID, fighterType));
    return list != nullptr;
}

void CSVBulletAttrConfig::CustomClear() {
    // The level index refuses repeated keys and the other two append, so without this a reload
    // would clash in the first and double the lists in the others.
    m_LevelConfig.Clear();
    m_BulletEventDic.Clear();
    m_BulletBuffDic.Clear();
}

void CSVBulletAttrConfig::CustomProcess(int32_t, const Ptr& row) {
    // Comes first, so a row refused for a repeated skill level adds no events or buffs.
    AddLevelConfig(row);
    AddBulletEventDic(*row);
    AddBuffDic(*row);
}

// A repeated skill level ends the load (unlike the skill-attribute table).
void CSVBulletAttrConfig::AddLevelConfig(const Ptr& row) {
    HOTFIX_HOOK(methods::CSVBulletAttrConfig::AddLevelConfig, void, row);
    m_LevelConfig.Add(FormatKey(row->iSkillId, row->iSkillLevel), row);
}

void CSVBulletAttrConfig::AddBulletEventDic(const CSVBulletAttrConfig& row) {
    HOTFIX_HOOK(methods::CSVBulletAttrConfig::AddBulletEventDic, void, row);
    for (const std::string& entry : Need(row.sListEvent, "Event")) {
        BulletEventCfg event;
        event.Init(entry);
        // Several events of one bullet may share a condition; they collect in one list in the
        // order of the column.
        AppendTo(m_BulletEventDic, FormatEventKey(row.iId, static_cast<int32_t>(event.Condition())), std::move(event));
    }
}

void CSVBulletAttrConfig::AddBuffDic(const CSVBulletAttrConfig& row) {
    HOTFIX_HOOK(methods::CSVBulletAttrConfig::AddBuffDic, void, row);
    for (const std::string& entry : Need(row.sListBuff, "Buff")) {
        const auto parts = Split(entry, '#');
        BulletBuffAddRateInfo info(parts);
        // FighterType is a plain integer, so the key is the same whether it is read before or
        // after the move into the last argument.
        AppendTo(m_BulletBuffDic, FormatBuffKey(row.iId, info.FighterType), std::move(info));
    }
}

CSV_TABLE_BINDING(CSVBulletAttrConfig) {
    // The records' classes are placed under the table's class.
    lua::Class<BulletEventCfg>(state, "CSV.CSVBulletAttrConfig.BulletEventCfg")
        .Constructor<>()
        .Method<&BulletEventCfg::Init>("Init")
        .Property("Condition", &BulletEventCfg::Condition)
        .Property("EventParams", &BulletEventCfg::EventParams);
    lua::Class<BulletBuffAddRateInfo>(state, "CSV.CSVBulletAttrConfig.BulletBuffAddRateInfo")
        .StaticFunction<([](std::optional<std::vector<std::string>> parts) {
            // A nil argument from Lua gives a default record instead of a parsed one.
            return parts ? BulletBuffAddRateInfo(*parts) : BulletBuffAddRateInfo();
        })>("New")
        .Method<&BulletBuffAddRateInfo::Clone>("Clone")
        .Field("FighterType", &BulletBuffAddRateInfo::FighterType)
        .Field("Rate", &BulletBuffAddRateInfo::Rate)
        .Field("BuffIds", &BulletBuffAddRateInfo::BuffIds);
    // The TryGet functions below return lists of these two records, so their list classes are set
    // up here as well.
    game::CSV::detail::EnsureListClass<std::vector<BulletEventCfg>>(state);
    game::CSV::detail::EnsureListClass<std::vector<BulletBuffAddRateInfo>>(state);
    // Two overloads under one name: one argument is the row id, two are skill and level.
    cls.StaticFunction<[](int32_t id) { return CSVBulletAttrConfig::ConfigTable::Get(id); },
                       [](int32_t skillID, int32_t skillLevel) {
                           return CSVBulletAttrConfig::Get(skillID, skillLevel);
                       }>("Get")
        .StaticFunction<[](int32_t bulletID, EBulletEventCondition condition) {
            // The output parameter becomes a second return value for Lua: the script gets the
            // found flag and then the list, which is null on a miss.
            CSVBulletAttrConfig::EventList list;
            const bool found = CSVBulletAttrConfig::TryGetBulletEvents(bulletID, condition, list);
            return std::make_tuple(found, list);
        }>("TryGetBulletEvents")
        .StaticFunction<[](int32_t bulletID, int32_t fighterType) {
            CSVBulletAttrConfig::BuffList list;
            const bool found = CSVBulletAttrConfig::TryGetBulletBuff(bulletID, fighterType, list);
            return std::make_tuple(found, list);
        }>("TryGetBulletBuff");
}

}  // namespace game::CSV
