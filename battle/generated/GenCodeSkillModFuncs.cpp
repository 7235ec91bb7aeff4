/*
 * Builds the two modification dictionaries as plain data: the Build functions list ids with an
 * operation and its operands, and the Revise runners in the header give each operation its effect.
 * The helpers expand short lists, such as a ladder of factors, into rows under consecutive ids,
 * and they all end in Add, which refuses a repeated id. Both finished maps sit in one
 * function-local static behind the two accessors. Install captures references to the rows, so the
 * maps must stay in place and unchanged after they are built.
 */
#include "battle/generated/GenCodeSkillModFuncs.h"

#include <fmt/format.h>

#include <initializer_list>
#include <string>

#include "core/util/Exceptions.h"

namespace game {

namespace {

using SkillDic = std::map<int32_t, SkillModRow>;
using BulletDic = std::map<int32_t, BulletModRow>;

// The factor ladders that several kinds share, in id order.
constexpr std::initializer_list<float> kRise = {1.001f, 1.01f, 1.05f, 1.1f,  1.15f, 1.2f,  1.25f,
                                                1.3f,   1.35f, 1.4f,  1.45f, 1.5f,  1.55f, 1.6f};
// A factor's position decides its id, so inserting or reordering one moves the ids of those after
// it.
constexpr std::initializer_list<float> kFall = {0.999f, 0.99f, 0.95f, 0.9f,  0.85f, 0.8f,  0.75f,
                                                0.7f,   0.65f, 0.6f,  0.55f, 0.5f,  0.45f, 0.4f};
// The steps of kFall with 0.25 added at the end, so this ladder takes fifteen ids instead of
// fourteen.
constexpr std::initializer_list<float> kFallTo025 = {0.999f, 0.99f, 0.95f, 0.9f, 0.85f, 0.8f, 0.75f, 0.7f,
                                                     0.65f,  0.6f,  0.55f, 0.5f, 0.45f, 0.4f, 0.25f};
// Differs from kFall only in its first step, 0.995 instead of 0.999.
constexpr std::initializer_list<float> kReloadFall = {0.995f, 0.99f, 0.95f, 0.9f,  0.85f, 0.8f,  0.75f,
                                                      0.7f,   0.65f, 0.6f,  0.55f, 0.5f,  0.45f, 0.4f};

// Each id once, as the generated dictionaries were filled.
template <class Row>
void Add(std::map<int32_t, Row>& dic, int32_t id, Row row) {
    // emplace leaves an existing row untouched and reports false, so a repeat is caught instead of
    // silently losing one of the two rows. The check covers one map at a time; keeping an id out
    // of the other dictionary is up to the lists below.
    if (!dic.emplace(id, std::move(row)).second) {
        throw ArgumentException(fmt::format("skill modification {0} is listed twice", id));
    }
}

// Consecutive ids from firstId, one per factor.
template <class Row, class Op>
void AddFactors(std::map<int32_t, Row>& dic, int32_t firstId, Op op, std::initializer_list<float> factors) {
    int32_t id = firstId;
    for (float factor : factors) {
        // Works for both row types because Op and Value are the first two fields of each; Number
        // stays 0 and the text empty.
        Add(dic, id++, Row{op, factor});
    }
}

// Ids firstId..lastId with the factors first/100, (first + step)/100, ...: the nearest
// single-precision value to each decimal, as a correctly rounded quotient.
template <class Row, class Op>
void AddHundredths(std::map<int32_t, Row>& dic, int32_t firstId, int32_t lastId, Op op, int32_t first, int32_t step) {
    // The last id is included, and id and factor advance together: firstId 81, first 102 and step
    // 2 give 1.02 for id 81, 1.04 for id 82 and 1.40 for id 100.
    for (int32_t id = firstId, hundredths = first; id <= lastId; ++id, hundredths += step) {
        // Both operands are exact in single precision, so only the division rounds. Multiplying by
        // 0.01f would start from a factor that is already rounded and could land on a neighbouring
        // value, which FloorFactor may turn into a different integer.
        Add(dic, id, Row{op, static_cast<float>(hundredths) / 100.0f});
    }
}

// The text order must match the indexes Revise reads: angles 0, delays 1, offsets 2. Each list
// below has bulletNum entries.
SkillModRow Volley(const char* angles, const char* delays, const char* offsets, int32_t bulletNum) {
    return SkillModRow{ESkillModOp::Volley, 0, bulletNum, {angles, delays, offsets}};
}

SkillDic BuildSkillDic() {
    SkillDic dic;
    // The value is added to the field, so these rows raise DamagePPT by 100 and the -100 row below
    // lowers it by the same amount.
    for (int32_t id : {1, 101, 321, 100001, 100241}) Add(dic, id, SkillModRow{ESkillModOp::DamagePPT, 100});
    Add(dic, 100021, SkillModRow{ESkillModOp::DamagePPT, -100});
    for (int32_t id : {100181, 720041}) Add(dic, id, SkillModRow{ESkillModOp::CritChance, 100});
    // AmmoCount reads Number, the third operand, so Value is filled with 0 to reach it.
    Add(dic, 100161, SkillModRow{ESkillModOp::AmmoCount, 0, 1});

    // Ids 21 to 40 run from 0.98 down to 0.79, and ids 221 to 250 from 0.98 down to 0.69. With id
    // 21 an AttackSpeed of 1000 becomes 980.
    AddHundredths(dic, 21, 40, ESkillModOp::AttackSpeed, 98, -1);
    AddHundredths(dic, 221, 250, ESkillModOp::AttackSpeed, 98, -1);
    // The ladder fills ids 100041 to 100055, and kRise below fills 100061 to 100074.
    AddFactors(dic, 100041, ESkillModOp::AttackSpeed, kFallTo025);
    AddFactors(dic, 100061, ESkillModOp::AttackSpeed, kRise);

    AddHundredths(dic, 41, 60, ESkillModOp::ReloadTime, 98, -1);
    AddHundredths(dic, 251, 280, ESkillModOp::ReloadTime, 98, -1);
    AddFactors(dic, 100121, ESkillModOp::ReloadTime, kReloadFall);
    AddFactors(dic, 100141, ESkillModOp::ReloadTime, kRise);

    for (auto [id, spread] : std::initializer_list<std::pair<int32_t, const char*>>{{120021, "0;5;1"},
                                                                                    {120121, "0;4;1"},
                                                                                    {120161, "0;5;1"},
                                                                                    {220081, "0;8;1"},
                                                                                    {220121, "0;8;1"},
                                                                                    {320021, "0;15;5"}}) {
        // Only Text[0] is used by this operation; the bullet count is left as it is.
        Add(dic, id, SkillModRow{ESkillModOp::SpreadAngles, 0, 0, {spread}});
    }

    // Both bullets share angle and offset and differ only in delay, 0 and 300. Other rows keep the
    // delays equal and part the bullets by offset, or by angle as 420021 does.
    Add(dic, 120061, Volley("0;0", "0;300", "0#0;0#0", 2));
    Add(dic, 120141, Volley("0;0", "0;0", "-0.2#0;0.2#0", 2));
    Add(dic, 220061, Volley("0;0", "0;0", "-0.3#0;0.3#0", 2));
    Add(dic, 220101, Volley("0;0", "0;300", "0#0;0#0", 2));
    Add(dic, 320001, Volley("0;0", "0;600", "0#0;0#0", 2));
    Add(dic, 320101, Volley("0;0;0", "0;0;0", "-1#0;0#1;1#0", 3));
    Add(dic, 420021, Volley("-1.5;1.5", "0;0", "0#0;0#0", 2));
    Add(dic, 820021, Volley("0;0", "0;2000", "0#0;0#0", 2));
    return dic;
}

// Effects are matched to ids by position: the list at 120201 gives 11002 to id 120201 and 11378 to
// id 120207.
void AddEffects(BulletDic& dic, int32_t firstId, std::initializer_list<int32_t> effects) {
    int32_t id = firstId;
    for (int32_t effect : effects) {
        Add(dic, id++, BulletModRow{EBulletModOp::EffectID, 0, effect});
    }
}

// Only the text operand is set; Revise hands it whole to the bullet's own method, so its format is
// that method's concern.
void AddText(BulletDic& dic, int32_t id, EBulletModOp op, std::string text) {
    Add(dic, id, BulletModRow{op, 0, 0, std::move(text)});
}

// Buffs whose buff id is the modification id: air ships only at rate 100, or monsters,
// air ships and planes at one rate.
void AddShipBuffs(BulletDic& dic, int32_t firstId, int32_t lastId) {
    // The last id is included; id 90011 gets the text "2#100#90011".
    for (int32_t id = firstId; id <= lastId; ++id) {
        AddText(dic, id, EBulletModOp::Buffs, fmt::format("2#100#{0}", id));
    }
}
void AddFighterBuffs(BulletDic& dic, int32_t id, int32_t rate) {
    // The numbered placeholders let the two arguments repeat: id 120001 at rate 20 gives
    // "1#20#120001;2#20#120001;3#20#120001".
    AddText(dic, id, EBulletModOp::Buffs, fmt::format("1#{1}#{0};2#{1}#{0};3#{1}#{0}", id, rate));
}

BulletDic BuildBulletDic() {
    BulletDic dic;
    // The factors climb in steps of 0.02, to 1.40 at id 100 and to 1.60 at id 320.
    AddHundredths(dic, 81, 100, EBulletModOp::BulletLife, 102, 2);
    AddHundredths(dic, 291, 320, EBulletModOp::BulletLife, 102, 2);
    AddFactors(dic, 100281, EBulletModOp::BulletLife, kRise);
    AddFactors(dic, 100301, EBulletModOp::BulletLife, kFallTo025);

    AddFactors(dic, 100201, EBulletModOp::MoveSpeed, kRise);
    AddFactors(dic, 100221, EBulletModOp::MoveSpeed, kFall);

    AddFactors(dic, 100261, EBulletModOp::ShapeScale, kRise);
    // Revise passes this value to SetShapeScale as it stands, while the MoveSpeed factors multiply
    // the bullet's present speed.
    Add(dic, 120101, BulletModRow{EBulletModOp::ShapeScale, 2.0f});
    Add(dic, 320061, BulletModRow{EBulletModOp::ShapeScale, 1.5f});

    // The blocks of a pair start 20 ids apart, so a list that outgrew 20 entries would run into
    // the next block and make Add throw.
    AddEffects(dic, 120201, {11002, 11006, 11001, 11004, 11005, 11003, 11378});
    AddEffects(dic, 120221, {11002, 11006, 11001, 11004, 11005, 11003, 11377});
    AddEffects(dic, 220161, {10202, 10203, 10204, 10208, 10207, 10201, 11396});
    AddEffects(dic, 220181, {12224, 12226, 12227, 12222, 12221, 12223, 11395});
    AddEffects(dic, 320141,
               {10038, 15262, 10039, 15263, 10040, 15264, 10044, 15268, 10043, 15267, 10037, 15261, 11388, 11394});
    AddEffects(dic, 320161,
               {12214, 15214, 12215, 15215, 12216, 15216, 12212, 15212, 12211, 15211, 12213, 15213, 11387, 11393});
    AddEffects(dic, 420061, {11126, 11120, 11121, 11123, 11125, 11122, 11390});
    AddEffects(dic, 420081, {11216, 11215, 11214, 11213, 11211, 11212, 11389});
    AddEffects(dic, 520141, {11112, 11113, 11114, 11116, 11118, 11115, 11380});
    AddEffects(dic, 520161, {11131, 11132, 11133, 11135, 11136, 11134, 11379});
    AddEffects(dic, 720081,
               {11352, 11372, 11351, 11371, 11354, 11374, 11353, 11373, 11355, 11375, 11356, 11376, 11386, 11392});
    AddEffects(dic, 720101,
               {11342, 11362, 11341, 11361, 11344, 11364, 11343, 11363, 11345, 11365, 11346, 11366, 11385, 11391});
    AddEffects(dic, 820121,
               {11272, 11292, 11271, 11291, 11274, 11294, 11273, 11293, 11275, 11295, 11276, 11296, 11382, 11384});
    AddEffects(dic, 820141,
               {11262, 11282, 11261, 11281, 11264, 11284, 11263, 11283, 11265, 11285, 11266, 11286, 11381, 11383});

    AddShipBuffs(dic, 90011, 90016);
    AddShipBuffs(dic, 94011, 94016);
    AddShipBuffs(dic, 96011, 96017);
    for (int32_t id : {120001, 420001, 420041}) AddFighterBuffs(dic, id, 20);
    for (int32_t id : {120081, 520021, 520081, 520101, 820041, 820081, 820101}) AddFighterBuffs(dic, id, 100);

    AddText(dic, 120181, EBulletModOp::Events, "1#110#0");
    AddText(dic, 220021, EBulletModOp::Events, "1#120#0");
    AddText(dic, 220041, EBulletModOp::Events, "1#122#0");
    AddText(dic, 320081, EBulletModOp::Events, "1#33#0;4#33#0;1#130#0;3#130#0;4#130#0");
    AddText(dic, 520001, EBulletModOp::Events, "5#150#2000");
    AddText(dic, 520061, EBulletModOp::Events, "5#152#2000");
    AddText(dic, 820061, EBulletModOp::Events, "1#73#0;3#73#0;4#73#0;1#172#0;3#172#0;4#172#0");

    AddText(dic, 220141, EBulletModOp::DisDamageScale, "30;130");
    AddText(dic, 320121, EBulletModOp::DisDamageScale, "40;140");
    AddText(dic, 320181, EBulletModOp::DisDamageScale, "40;130");
    AddText(dic, 420121, EBulletModOp::DisDamageScale, "45;140");
    AddText(dic, 520041, EBulletModOp::DisDamageScale, "35;140");
    AddText(dic, 520121, EBulletModOp::DisDamageScale, "35;140");
    AddText(dic, 720001, EBulletModOp::DisDamageScale, "45;150;35;130");
    AddText(dic, 720061, EBulletModOp::DisDamageScale, "40;150;30;130");

    // The new move id travels in Number, so Value is 0.
    Add(dic, 220001, BulletModRow{EBulletModOp::MoveID, 0, 124});
    Add(dic, 320041, BulletModRow{EBulletModOp::MoveID, 0, 132});
    Add(dic, 520181, BulletModRow{EBulletModOp::MoveID, 0, 154});

    // These rows carry no operands: the amounts, such as 200 for Interval or 30 and 30000 for
    // ExtraDamage, are fixed in Revise, and a value written here would have no effect.
    Add(dic, 420101, BulletModRow{EBulletModOp::Interval});
    Add(dic, 100341, BulletModRow{EBulletModOp::Hp});
    Add(dic, 120041, BulletModRow{EBulletModOp::AcrossCount});
    Add(dic, 820001, BulletModRow{EBulletModOp::Untargetable});
    Add(dic, 720021, BulletModRow{EBulletModOp::ExtraDamage});
    return dic;
}

// Both dictionaries are filled together, skill then bullet, on the first use of either.
struct Dictionaries {
    SkillDic skill = BuildSkillDic();
    BulletDic bullet = BuildBulletDic();
};

const Dictionaries& TheDictionaries() {
    // If a build throws, the static stays unbuilt, the exception reaches the caller and the next
    // call builds again from the start.
    static const Dictionaries dictionaries;
    return dictionaries;
}

}  // namespace

const std::map<int32_t, SkillModRow>& GenCodeSkillModFuncs::ReviseSkillFuncDic() { return TheDictionaries().skill; }

const std::map<int32_t, BulletModRow>& GenCodeSkillModFuncs::ReviseBulletFuncDic() { return TheDictionaries().bullet; }

}  // namespace game
