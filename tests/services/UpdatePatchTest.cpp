// Method patches of the content update's synchronous helpers.

#include <gtest/gtest.h>

#include "services/VerifyHelper.h"
#include "services/update/HotUpdateAssetHelper.h"
#include "services/update/UpdateMethodNumbers.h"
#include "services/update/Updater.h"
#include "tests/support/PatchCases.h"

namespace game {
namespace {

// Each case pairs a method number with a Lua replacement and a native call whose result only the
// replacement would give. The CRC patch returns the length of its input, so "123456789" yields 9
// and not a checksum.
TEST(UpdatePatch, PatchesReplaceTheUpdateHelpers) {
    const auto number = [](auto method) { return ::testsupport::MethodNumber(method); };
    ::testsupport::RunPatchCases({
        {"VerifyHelper.GetCRC32 of text", number(methods::VerifyHelper::GetCRC32Text),
         "function(bytes) return #bytes end",
         [] { return BM::VerifyHelper::GetCRC32(std::string_view("123456789")) == 9u; }},
        {"Updater.GetSizeStr", number(methods::Updater::GetSizeStr), "function(size) return 'size ' .. size end",
         [] { return Updater::GetSizeStr(2048) == "size 2048"; }},
        {"HotUpdateAssetHelper.BundleFilePersistentPath",
         number(methods::HotUpdateAssetHelper::BundleFilePersistentPath),
         "function(package, file) return package .. '|' .. file end",
         [] { return HotUpdateAssetHelper::BundleFilePersistentPath("OrginLua", "a.ab") == "OrginLua|a.ab"; }},
    });
    // Runs after the cases are done: the checksum is back to the CRC-32/MPEG-2 check value, so a
    // patch must not outlive its case.
    EXPECT_EQ(BM::VerifyHelper::GetCRC32(std::string_view("123456789")), 0x0376E6E7u);
}

}  // namespace
}  // namespace game
