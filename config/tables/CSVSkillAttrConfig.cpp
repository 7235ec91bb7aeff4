/*
 * Adds two indexes over the skill rows, both keyed by skill id and level: one to the row, one to
 * its parsed bullet offsets. CustomProcess fills them for each row, CustomClear empties both, and
 * Get and GetBulletOffests read them through the same FormatKey.
 */
#include "config/tables/CSVSkillAttrConfig.h"

#include "config/CellText.h"
#include "config/RowLists.h"
#include "core/util/Arithmetic.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/engine/Debug.h"
#include "config/ConfigMethodNumbers.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game::CSV {

int32_t CSVSkillAttrConfig::FormatKey(int32_t skillID, int32_t skillLevel) {
    HOTFIX_HOOK(methods::CSVSkillAttrConfig::FormatKey, int32_t, skillID, skillLevel);
    // Skill 10 at level 3 gives 10 * 256 + 3 = 2563; levels of 0 to 255 keep the keys of different
    // skills apart.
    return WrapAdd(WrapMul(skillID, 256), skillLevel);
}

CSVSkillAttrConfig::Ptr CSVSkillAttrConfig::Get(int32_t skillID, int32_t skillLevel) {
    HOTFIX_HOOK(methods::CSVSkillAttrConfig::Get, CSVSkillAttrConfig::Ptr, skillID, skillLevel);
    return Lookup(m_LevelDic, FormatKey(skillID, skillLevel));
}

CSVSkillAttrConfig::Points CSVSkillAttrConfig::GetBulletOffests(int32_t skillID, int32_t skillLevel) {
    HOTFIX_HOOK(methods::CSVSkillAttrConfig::GetBulletOffests, CSVSkillAttrConfig::Points, skillID, skillLevel);
    // The result points to the stored list, so a caller that edits it changes the table.
    return Lookup(m_BulletOffsetDic, FormatKey(skillID, skillLevel));
}

void CSVSkillAttrConfig::CustomClear() {
    m_LevelDic.Clear();
    m_BulletOffsetDic.Clear();
}

void CSVSkillAttrConfig::CustomProcess(int32_t, const Ptr& row) {
    Add2LevelDic(row);
    Add2BulletOffsetDic(*row);
}

// A repeated skill level is reported and ignored; the load goes on.
void CSVSkillAttrConfig::Add2LevelDic(const Ptr& row) {
    HOTFIX_HOOK(methods::CSVSkillAttrConfig::Add2LevelDic, void, row);
    const int32_t key = FormatKey(row->iSkillId, row->iSkillLevel);
    if (!m_LevelDic.TryAdd(key, row)) {
        engine::Debug::LogErrorFormat("添加相同key:{0} 技能属性表CSVSkillAttrConfig中SkillId是{1} SkillLevel是{2}", key,
                                      row->iSkillId, row->iSkillLevel);
    }
}

void CSVSkillAttrConfig::Add2BulletOffsetDic(const CSVSkillAttrConfig& row) {
    HOTFIX_HOOK(methods::CSVSkillAttrConfig::Add2BulletOffsetDic, void, row);
    auto points = std::make_shared<std::vector<engine::Vector2>>();
    for (const std::string& entry : Need(row.sListBulletOffset, "BulletOffset")) {
        const auto parts = Split(entry, '#');
        // The entry "1.5#-2" becomes the point (1.5, -2).
        points->emplace_back(ParseFloat(parts[0]), ParseFloat(PartAt(parts, 1, entry)));
    }
    // TryAdd keeps the first list, just as the row index keeps the first row, so after a duplicate
    // both still answer from the same row.
    m_BulletOffsetDic.TryAdd(FormatKey(row.iSkillId, row.iSkillLevel), std::move(points));
}

CSV_TABLE_BINDING(CSVSkillAttrConfig) {
    // GetBulletOffests returns a list of Vector2, so both classes are set up before the function
    // that hands them out.
    game::CSV::detail::EnsureVector2Class(state);
    game::CSV::detail::EnsureListClass<std::vector<engine::Vector2>>(state);
    // One name serves two lookups: a single argument finds by row id, two find by skill id and
    // level. The lambdas pick the overload.
    cls.StaticFunction<[](int32_t id) { return CSVSkillAttrConfig::ConfigTable::Get(id); },
                       [](int32_t skillID, int32_t skillLevel) {
                           return CSVSkillAttrConfig::Get(skillID, skillLevel);
                       }>("Get")
        .StaticFunction<&CSVSkillAttrConfig::GetBulletOffests>("GetBulletOffests");
}

}  // namespace game::CSV
