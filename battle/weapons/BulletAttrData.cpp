/*
 * Gathers the values that describe one bullet: numbers from its table row, checker and movement
 * data, a distance table, events, and buffs grouped by fighter type. Init fills them from the
 * tables, CopyFrom takes them from another bullet's data, and the card methods then overwrite
 * single parts from text. Buff entries and the distance table are copied per object, so a card can
 * change them without touching the table or another bullet; events are shared and are swapped out,
 * not edited. Clear must run before an object is filled by Init again, because events and buffs
 * are appended.
 */
#include "battle/weapons/BulletAttrData.h"

#include <fmt/format.h>

#include "battle/weapons/CardText.h"
#include "battle/weapons/WeaponsMethodNumbers.h"
#include "config/tables/CSVSkillConfig_N.h"
#include "core/log/Log.h"
#include "core/util/Exceptions.h"
#include "core/util/NumberParse.h"
#include "core/util/StringUtil.h"
#include "platform/hotfix/PatchRegistry.h"

namespace game {

namespace {

using Method = methods::BulletAttrData;
using BulletRow = CSV::CSVBulletAttrConfig;

// Entry i of a distance table: a distance, stored squared, when i is even; a percentage,
// stored as a factor, when it is odd.
float DistanceTableEntry(std::size_t index, float value) { return index % 2 == 0 ? value * value : value * 0.01f; }

}  // namespace

bool BulletAttrData::Init(int32_t skillID, int32_t skillLevel) {
    HOTFIX_HOOK(Method::Init, bool, this, skillID, skillLevel);
    BulletRow::Ptr row = BulletRow::Get(skillID, skillLevel);
    if (!row) {
        Log::err(fmt::format("CSVBulletAttrConfig has no row for skill {0} level {1}", skillID, skillLevel));
        return false;
    }
    // Both rows are looked up before the first field is written, so a failed Init leaves the data
    // as it was.
    CSV::CSVSkillConfig_N::Ptr skillRow = CSV::CSVSkillConfig_N::Get(skillID);
    if (!skillRow) {
        Log::err(fmt::format("CSVSkillConfig_N has no row {0}", skillID));
        return false;
    }
    SkillID = skillID;
    SkillLevel = skillLevel;
    // InitEvents and InitBuffs look up their entries by this id, so it must be set before they
    // run.
    BulletAttrConfigID = row->iId;
    InitialDamagePPT = static_cast<float>(skillRow->iDamagePPTBase);
    DamagePPT = static_cast<float>(row->iDamagePPT);
    ExtraDamagePPT = row->iExtraDamagePPT;
    ExtraDamagePPTLimit = row->iExtraDamagePPTLimit;
    RouteID = row->iRouteId;
    DamageCheckID = row->iDamageCheckId;
    BulletLife = row->iBulletLife;
    EffectID = row->iEffectId;
    HitEffectID = row->iHitEffectId;
    AcrossCount = row->iAcrossCount;
    BulletType = static_cast<EBulletType>(row->iBulletType);
    SoundID = row->iBulletSoundID;
    DamageCheckerData = TakePooled<BulletDamageCheckerData>();
    DamageCheckerData->Init(row->iDamageCheckId);
    MovementData = TakePooled<BulletMovementData>();
    MovementData->Init(row->iRouteId);
    IsWithCasterLife = row->iLifeType == 0;
    Hp = row->iHp;
    IsCanAttacked = row->iAttacked == 1;
    // The first cell is the type and the second the id; with fewer than two cells both fields keep
    // the values they had.
    if (row->iListSummons && row->iListSummons->size() > 1) {
        SummonsType = static_cast<ESummonsType>((*row->iListSummons)[0]);
        SummonsID = (*row->iListSummons)[1];
    }
    InitDisDamageScale(row->fListDisDamageScale);
    InitEvents();
    InitBuffs();
    return true;
}

void BulletAttrData::InitDisDamageScale(const std::optional<std::vector<float>>& cells) {
    HOTFIX_HOOK(Method::InitDisDamageScale, void, this);
    DisDamageScale = TakePooled<ListRecycle<float>>();
    // An empty cell gives the single pair distance 0, factor 1, so the table always has at least
    // one pair after this call.
    if (!cells || cells->empty()) {
        DisDamageScale->Add(0);
        DisDamageScale->Add(1);
        return;
    }
    for (std::size_t i = 0; i < cells->size(); ++i) {
        // The cells 0, 100, 300, 50 are stored as 0, 1, 90000, 0.5.
        DisDamageScale->Add(DistanceTableEntry(i, (*cells)[i]));
    }
}

void BulletAttrData::InitEvents() {
    HOTFIX_HOOK(Method::InitEvents, void, this);
    for (auto condition :
         {EBulletEventCondition::Hit, EBulletEventCondition::Kill, EBulletEventCondition::HpZero,
          EBulletEventCondition::TimeOut, EBulletEventCondition::IntervalTime, EBulletEventCondition::Delay}) {
        BulletRow::EventList events;
        // A condition without events is normal and is passed over; the list ends up grouped in the
        // order of conditions above.
        if (!BulletRow::TryGetBulletEvents(BulletAttrConfigID, condition, events)) continue;
        for (const auto& event : *events) {
            // The pointer refers to one event but shares ownership of the whole table list, so the
            // event stays valid as long as this entry exists and nothing is copied.
            m_EventList.emplace_back(events, &event);
        }
    }
}

void BulletAttrData::InitBuffs() {
    HOTFIX_HOOK(Method::InitBuffs, void, this);
    // Walks the enum's numeric range, so a fighter type numbered outside Monster to SuperWeapon
    // gets no buffs from the table.
    for (int32_t kind = static_cast<int32_t>(EFighterType::Monster);
         kind <= static_cast<int32_t>(EFighterType::SuperWeapon); ++kind) {
        BulletRow::BuffList buffs;
        if (!BulletRow::TryGetBulletBuff(BulletAttrConfigID, kind, buffs)) continue;
        ListRecycle<BuffInfo>& list = BuffListOf(static_cast<EFighterType>(kind));
        for (const BuffInfo& buff : *buffs) {
            // Cloned, so that a change to this bullet's buffs does not reach the shared table
            // entry.
            list.Add(buff.Clone());
        }
    }
}

ListRecycle<BulletAttrData::BuffInfo>& BulletAttrData::BuffListOf(EFighterType fighterType) {
    // Indexing adds an empty slot for a type seen for the first time, and the next line fills it
    // from the pool. Readers should use TryGetBulletBuffs, which adds nothing.
    PooledList<BuffInfo>& list = m_BuffDic[fighterType];
    if (!list) list = TakePooled<ListRecycle<BuffInfo>>();
    return *list;
}

// Gives this object its own distance table, checker data, movement data and buffs, so the two can
// be changed or cleared independently afterwards.
void BulletAttrData::CopyFrom(const BulletAttrData& data) {
    HOTFIX_HOOK(Method::CopyFrom, void, this, const_cast<BulletAttrData*>(&data));
    DamagePPT = data.DamagePPT;
    ExtraDamagePPT = data.ExtraDamagePPT;
    ExtraDamagePPTLimit = data.ExtraDamagePPTLimit;
    EffectID = data.EffectID;
    HitEffectID = data.HitEffectID;
    SoundID = data.SoundID;
    AcrossCount = data.AcrossCount;
    BulletLife = data.BulletLife;
    IsCanAttacked = data.IsCanAttacked;
    RouteID = data.RouteID;
    DamageCheckID = data.DamageCheckID;
    BulletType = data.BulletType;
    SkillID = data.SkillID;
    SkillLevel = data.SkillLevel;
    Hp = data.Hp;
    DisDamageScale = TakePooledCopy(data.DisDamageScale);
    // Reset even when the source has none, so that no checker data of an earlier use stays behind;
    // the movement data below is treated alike.
    DamageCheckerData.reset();
    if (data.DamageCheckerData) {
        DamageCheckerData = TakePooled<BulletDamageCheckerData>();
        DamageCheckerData->CopyFrom(*data.DamageCheckerData);
    }
    MovementData.reset();
    if (data.MovementData) {
        MovementData = TakePooled<BulletMovementData>();
        MovementData->CopyFrom(*data.MovementData);
    }
    InitialDamagePPT = data.InitialDamagePPT;
    IsWithCasterLife = data.IsWithCasterLife;
    BulletAttrConfigID = data.BulletAttrConfigID;
    SummonsType = data.SummonsType;
    SummonsID = data.SummonsID;
    for (const auto& [kind, buffs] : data.m_BuffDic) {
        ListRecycle<BuffInfo>& list = BuffListOf(kind);
        // The list may already hold buffs of this type, for example after Init; without this they
        // would be mixed with the copied ones.
        list.Clear();
        for (const BuffInfo& buff : buffs->List()) {
            list.Add(buff.Clone());
        }
    }
    // Copies the pointers, so both objects share the event entries. AddEventsByCard on one of them
    // clears just its own list and leaves the other's events alone.
    m_EventList = data.m_EventList;
}

bool BulletAttrData::TryGetBulletBuffs(EFighterType fighterType, const ListRecycle<BuffInfo>*& list) const {
    // Set before the hook, which is not given the list, so the caller's pointer is null unless a
    // list is found below. The list found still belongs to this object.
    list = nullptr;
    HOTFIX_HOOK(Method::TryGetBulletBuffs, bool, const_cast<BulletAttrData*>(this), fighterType);
    if (const PooledList<BuffInfo>* found = m_BuffDic.Find(fighterType)) list = found->get();
    return list != nullptr;
}

void BulletAttrData::SetDisDamageScale(std::string_view text) {
    HOTFIX_HOOK(Method::SetDisDamageScale, void, this, text);
    const std::vector<std::string> entries = CardText::Entries(text);
    // Entries come in pairs of distance and percentage. The count is checked before the old table
    // is emptied, so an odd count throws with that table still intact.
    if (entries.size() % 2 != 0) {
        throw ArgumentException("卡牌表修改SetDisDamageScale时参数数量不正确");
    }
    ListRecycle<float>& table = Emptied(DisDamageScale);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Uses the same conversion as the table cells, so card text is written in plain distances
        // and percentages: 200 and 80 become 40000 and 0.8.
        table.Add(DistanceTableEntry(i, ParseFloat(entries[i])));
    }
}

void BulletAttrData::AddEventsByCard(std::string_view text) {
    HOTFIX_HOOK(Method::AddEventsByCard, void, this, text);
    // The card's events replace the present ones, they do not join them; text without entries
    // leaves the bullet with no events.
    m_EventList.clear();
    for (const std::string& entry : CardText::Entries(text)) {
        auto event = std::make_shared<BulletRow::BulletEventCfg>();
        event->Init(entry);
        m_EventList.push_back(std::move(event));
    }
}

void BulletAttrData::AddBuffsByCard(std::string_view text) {
    HOTFIX_HOOK(Method::AddBuffsByCard, void, this, text);
    for (const std::string& entry : CardText::Entries(text)) {
        const std::vector<std::string> parts = Split(entry, '#');
        // An entry needs the fighter type and at least one more part; shorter ones, and those with
        // type 0, are skipped and change nothing.
        if (parts.size() < 2) continue;
        const int32_t kind = ParseInt(parts[0]);
        if (kind == 0) continue;
        ListRecycle<BuffInfo>& list = BuffListOf(static_cast<EFighterType>(kind));
        // Replaces the buffs of this fighter type and leaves the other types alone. The clearing
        // is done per entry, so of two entries for the same type the later one remains.
        list.Clear();
        // Receives all the parts, including the fighter type in front.
        list.Add(BuffInfo(parts));
    }
}

void BulletAttrData::Clear() {
    HOTFIX_HOOK(Method::Clear, void, this);
    BulletLife = 0;
    DamagePPT = 10000;
    ExtraDamagePPT = 0;
    InitialDamagePPT = 10000;
    RouteID = 0;
    DamageCheckID = 0;
    EffectID = 0;
    HitEffectID = 0;
    DamageCheckerData.reset();
    MovementData.reset();
    DisDamageScale.reset();
    // Init writes the summons fields only when the row has them, so without this reset a reused
    // object would keep the summons of its previous bullet.
    SummonsType = ESummonsType::None;
    SummonsID = 0;
    m_EventList.clear();
    m_BuffDic.Clear();
}

}  // namespace game
