/*
 * Checks the splitting, text form, arithmetic, date, thread number and type name helpers against
 * fixed results. The tests need no engine and share no fixture, so they can run in any order. The
 * thread numbers are the exception to fixed results: they are counted across the process, so
 * beyond the first one only their order is checked.
 */
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "core/util/Arithmetic.h"
#include "core/util/Boxed.h"
#include "core/util/DateTime.h"
#include "core/util/StringUtil.h"
#include "core/util/TextForm.h"
#include "core/util/ThreadNumber.h"
#include "core/util/TypeName.h"

namespace game {
namespace {

TEST(SplitTest, KeepsEmptyPieces) {
    using Pieces = std::vector<std::string>;
    EXPECT_EQ(Split("", ';'), Pieces{""});
    // The number of pieces is the number of separators plus one, so two neighbouring separators
    // give an empty piece between them. Spaces around a separator stay in the pieces.
    EXPECT_EQ(Split("a;;b", ';'), (Pieces{"a", "", "b"}));
    EXPECT_EQ(Split("a;", ';'), (Pieces{"a", ""}));
    EXPECT_EQ(Split(" a # b ", '#'), (Pieces{" a ", " b "}));
}

TEST(TextFormTest, FloatsReadShortestRoundTrip) {
    // Size alone does not decide when the exponent form is used: 1e7 reads 1E+07, while the larger
    // 16777216 is written out because its digits are needed. On the small side the change falls
    // between 0.0001 and 1E-05.
    const std::pair<float, const char*> floats[] = {
        {1.5f, "1.5"},
        {0.1f, "0.1"},
        {-2.0f, "-2"},
        {100.0f, "100"},
        {0.0001f, "0.0001"},
        {1e-5f, "1E-05"},
        {1e7f, "1E+07"},
        {1234567.0f, "1234567"},
        {16777216.0f, "16777216"},
        {3.4028235e38f, "3.4028235E+38"},
        {-0.0f, "-0"},
    };
    for (const auto& [value, text] : floats) {
        EXPECT_EQ(ToText(value), text);
    }
    // Doubles change to the exponent form at 1e15, so 1e14 is still written out in full.
    EXPECT_EQ(ToText(1e15), "1E+15");
    EXPECT_EQ(ToText(1e14), "100000000000000");
    EXPECT_EQ(ToText(1.0 / 3.0), "0.3333333333333333");
    EXPECT_EQ(ToText(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(ToText(-std::numeric_limits<float>::infinity()), "-Infinity");
    EXPECT_EQ(ToText(true), "True");
    EXPECT_EQ(ToText(false), "False");
    EXPECT_EQ(ToText(static_cast<const char*>(nullptr)), "");
}

struct Opaque {};

TEST(TextFormTest, ObjectsWithoutATextFormShowTheirType) {
    // The fallback is the full type name, and a pointer shows the type it points to, not an
    // address. Moving or renaming Opaque changes the expected text.
    Opaque opaque;
    EXPECT_EQ(ToText(opaque), "game::(anonymous namespace)::Opaque");
    EXPECT_EQ(ToText(&opaque), "game::(anonymous namespace)::Opaque");
    EXPECT_EQ(ToText(static_cast<Opaque*>(nullptr)), "");
}

TEST(TextFormTest, BoxedArraysJoinTheirItems) {
    // The empty box still takes its place between the separators, which gives the two commas in a
    // row.
    Boxed array(std::vector<Boxed>{Boxed(std::string("a")), Boxed(), Boxed(2.5f), Boxed(true)});
    EXPECT_EQ(array.ToString(), "a, , 2.5, True");
    EXPECT_EQ(Boxed().ToString(), "");
    // Get matches the stored type exactly and does not convert, so an int asked for as long gives
    // a null pointer.
    EXPECT_EQ(*Boxed(7).Get<int>(), 7);
    EXPECT_EQ(Boxed(7).Get<long>(), nullptr);
}

TEST(ArithmeticTest, WrapsAndMasksShiftCounts) {
    // The count is masked to the width of the type: 33 & 31 = 1, -1 & 31 = 31, and for 64 bits 65
    // & 63 = 1.
    EXPECT_EQ(ShiftLeft<int32_t>(1, 33), 2);
    EXPECT_EQ(ShiftLeft<int32_t>(1, 31), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(ShiftLeft<int32_t>(1, -1), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(ShiftLeft<int64_t>(1, 65), 2);
    // A signed value keeps its sign when shifted right, while an unsigned one is filled with
    // zeros.
    EXPECT_EQ(ShiftRight<int32_t>(-8, 1), -4);
    EXPECT_EQ(ShiftRight<int32_t>(-8, 33), -4);
    EXPECT_EQ(ShiftRight<uint32_t>(0x80000000u, 31), 1u);
    EXPECT_EQ(WrapAdd<int32_t>(std::numeric_limits<int32_t>::max(), 1), std::numeric_limits<int32_t>::min());
    EXPECT_EQ(WrapMul<int32_t>(65536, 65536), 0);
    // The product 10000000000 is reduced modulo 2^32: 10000000000 - 2 * 4294967296 = 1410065408.
    EXPECT_EQ(WrapMul<int32_t>(100000, 100000), 1410065408);
    EXPECT_EQ(WrapSub<int32_t>(std::numeric_limits<int32_t>::min(), 1), std::numeric_limits<int32_t>::max());
}

TEST(DateTimeTest, FormatsLogStampsAndGeneralDates) {
    LocalDateTime t{2024, 3, 5, 14, 3, 5, 42};
    EXPECT_EQ(FormatTimeOfDay(t), "14:03:05.042");
    EXPECT_EQ(FormatGeneralDateTime(t), "2024/3/5 14:03:05");
    // A one-digit hour shows the difference: the log stamp pads it to 09, the general form leaves
    // it as 9.
    t.hour = 9;
    EXPECT_EQ(FormatTimeOfDay(t), "09:03:05.042");
    EXPECT_EQ(FormatGeneralDateTime(t), "2024/3/5 9:03:05");
}

TEST(ThreadNumberTest, MainThreadIsOneAndOthersCountOn) {
    EXPECT_EQ(CurrentThreadNumber(), 1);
    int first = 0;
    int second = 0;
    // Each thread is joined before the next starts, so the plain ints are read without a race. The
    // first number is only required to be at least 2, since earlier tests may have numbered
    // threads of their own.
    std::thread([&] { first = CurrentThreadNumber(); }).join();
    std::thread([&] { second = CurrentThreadNumber(); }).join();
    EXPECT_GE(first, 2);
    EXPECT_GT(second, first);
}

// Offers the static TypeName that FullTypeName prefers. Plain has none and falls back to its C++
// name.
struct Documented {
    static std::string_view TypeName() { return "Zarn.Utils.Timer+Handle"; }
};
struct Plain {};

TEST(TypeNameTest, UsesTheDocumentedNameWhereThereIsOne) {
    EXPECT_EQ(FullTypeName<Documented>(), "Zarn.Utils.Timer+Handle");
    EXPECT_EQ(SimpleTypeName<Documented>(), "Handle");
    EXPECT_EQ(SimpleTypeName<Plain>(), "Plain");
    // Only qualifiers outside the angle brackets are cut, so the argument keeps its ns:: prefix.
    EXPECT_EQ(SimpleNameOf("ns::Box<ns::Item>"), "Box<ns::Item>");
}

}  // namespace
}  // namespace game
