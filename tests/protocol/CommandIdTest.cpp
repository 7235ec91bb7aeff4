// PBCMD against the schema files it is generated from: every id declared there
// is a member, with its class, and no name or id twice.
// GCC 12 at -O1 with the sanitizers takes std::regex's own std::function for
// maybe uninitialised.
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

#include "protocol/PBCMD.h"
#include "protocol/Registry.h"

namespace game::protocol {
namespace {

// One id as the schema declares it; the test's map holds it under its member name.
struct DeclaredCommand {
    int32_t id;
    std::string message;  // empty for the members without a class
};

// Cuts each // comment up to its line end, so that a declaration inside one is not counted.
std::string WithoutComments(const std::string& text) { return std::regex_replace(text, std::regex("//[^\n]*"), ""); }

// Reads the ids as a schema writer declares them: (game.cmd) inside a top-level
// message, and the members of enumerations marked (game.command_ids).
void ReadDeclared(const std::string& text, std::map<std::string, DeclaredCommand>& declared, int& declarations) {
    // Groups 1 and 2 hold a block's keyword and name, 3 a game.cmd id, 4 and 5 a member's name and
    // number. Ordinary fields such as "key = 1;" match the last form too and are dropped below
    // unless their scope is marked.
    static const std::regex token(
        R"((message|enum)\s+(\w+)\s*\{|\}|option\s*\(game\.cmd\)\s*=\s*(-?\d+)\s*;|option\s*\(game\.command_ids\)\s*=\s*true\s*;|(\w+)\s*=\s*(-?\d+)\s*;)");
    struct Scope {
        std::string name;
        bool commandIds = false;
    };
    // Stack of the open blocks: the last one is the innermost, and a size of one means top level.
    std::vector<Scope> scopes;
    for (std::sregex_iterator it(text.begin(), text.end(), token), end; it != end; ++it) {
        const std::smatch& m = *it;
        const std::string all = m.str(0);
        if (m[1].matched) {
            scopes.push_back({m.str(2)});
        } else if (all == "}") {
            if (!scopes.empty()) scopes.pop_back();
        } else if (m[3].matched) {
            if (scopes.size() == 1) {
                // A message S2CShipList is entered as CMDS2CShipList.
                declared["CMD" + scopes[0].name] = {std::stoi(m.str(3)), scopes[0].name};
                ++declarations;
            }
        } else if (all.find("command_ids") != std::string::npos) {
            // Members are taken as they are met, so the option has to stand ahead of them in its
            // enumeration.
            if (!scopes.empty()) scopes.back().commandIds = true;
        } else if (!scopes.empty() && scopes.back().commandIds) {
            declared[m.str(4)] = {std::stoi(m.str(5)), ""};
            ++declarations;
        }
    }
}

TEST(CommandIds, PbcmdHoldsEveryIdDeclaredInTheSchemaOnce) {
    std::map<std::string, DeclaredCommand> declared;
    // Counts declarations while the map keeps one entry per name; a repeated name makes the two
    // differ.
    int declarations = 0;
    for (const auto& entry : std::filesystem::directory_iterator(GAME_SCHEMA_DIR)) {
        if (entry.path().extension() != ".proto") continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        ReadDeclared(WithoutComments(text.str()), declared, declarations);
    }
    // Without this, a directory that yields no ids would pass against an empty table.
    ASSERT_GT(declarations, 0);
    EXPECT_EQ(declared.size(), static_cast<size_t>(declarations)) << "a member name is declared twice";
    // Equal sizes, together with the lookup of each declared name below, rule out extra members in
    // the table.
    ASSERT_EQ(Commands().size(), declared.size());

    std::set<int32_t> ids;
    for (const auto& [name, command] : declared) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(ids.insert(command.id).second) << "id " << command.id << " declared twice";
        const CommandEntry* entry = FindCommand(name);
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->id, command.id);
        // Compares pointers: the lookups by id and by name must end at the same entry.
        EXPECT_EQ(FindCommand(command.id), entry);
        if (command.message.empty()) {
            EXPECT_EQ(entry->message, nullptr);
        } else {
            ASSERT_NE(entry->message, nullptr);
            EXPECT_EQ(entry->message, FindMessage(command.message));
            EXPECT_EQ(entry->message->command, command.id);
        }
    }
}

// Strictly rising ids also prove that none occurs twice. Lookups of an unknown id or name give
// null, and so does the message lookup for CMDS2CLogChange.
TEST(CommandIds, TableIsOrderedByIdAndTheEnumCarriesTheSameValues) {
    const auto commands = Commands();
    for (size_t i = 1; i < commands.size(); ++i) EXPECT_LT(commands[i - 1].id, commands[i].id) << commands[i].name;
    EXPECT_EQ(static_cast<int32_t>(pb::PBCMD::CMDS2SRegist), 100);
    EXPECT_EQ(static_cast<int32_t>(pb::PBCMD::CMDS2CShipList), FindCommand("CMDS2CShipList")->id);
    EXPECT_EQ(FindMessageByCommand(static_cast<int32_t>(pb::PBCMD::CMDS2CPlayerPlane)), FindMessage("S2CPlayerPlane"));
    EXPECT_EQ(FindMessageByCommand(static_cast<int32_t>(pb::PBCMD::CMDS2CLogChange)), nullptr);
    EXPECT_EQ(FindCommand(-5), nullptr);
    EXPECT_EQ(FindCommand("CMDNoSuchMessage"), nullptr);
    EXPECT_EQ(FindMessage("NoSuchMessage"), nullptr);
}

}  // namespace
}  // namespace game::protocol
