// The generator refuses schemas that break the rules of docs/protocol.md, so
// such a schema fails the build instead of producing a wrong class.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

// Runs the real protoc with the plugin on small schemas written to a temporary directory, then
// looks at the exit status, the error text and the generated files.
class Plugin : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // directory. The out directory must exist beforehand, because protoc does not create the
        // target of --game_out.
        m_Dir = fs::temp_directory_path() / ("plugin_check_" + std::to_string(::getpid()));
        fs::create_directories(m_Dir / "out");
    }
    void TearDown() override { fs::remove_all(m_Dir); }

    // Runs protoc with our plugin over the given files; returns its exit status and error text.
    std::pair<int, std::string> Generate(std::initializer_list<std::pair<const char*, const char*>> files) {
        std::string names;
        for (const auto& [name, text] : files) {
            // The stream is a temporary, so the file is flushed and closed at the end of this
            // statement, before protoc reads it. The import makes options such as (game.cmd) known
            // to each schema.
            std::ofstream(m_Dir / name) << "syntax = \"proto2\";\nimport \"game_options.proto\";\n" << text;
            names += std::string(" ") + name;
        }
        const fs::path err = m_Dir / "err";
        // Changing into the directory first lets out, -I . and the file names be relative, so
        // errors name a.proto without a path.
        const std::string command = std::string("cd ") + m_Dir.string() + " && " + GAME_PROTOC +
                                    " --plugin=protoc-gen-game=" + GAME_PLUGIN + " --game_out=out -I . -I " +
                                    GAME_SCHEMA_DIR + names + " 2> " + err.string();
        const int status = std::system(command.c_str());
        std::ifstream stream(err);
        return {status, std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>())};
    }

    fs::path m_Dir;
};

TEST_F(Plugin, GeneratesAValidSchema) {
    // Id 7 comes from a message, while id 8 is declared in an enum with no message behind it. Both
    // are valid.
    const auto [status, error] =
        Generate({{"a.proto", "message A { option (game.cmd) = 7; optional int32 x = 1; }"},
                  {"b.proto", "enum Ids { option (game.command_ids) = true; CMDNoClass = 8; }"}});
    EXPECT_EQ(status, 0) << error;
    EXPECT_TRUE(fs::exists(m_Dir / "out/protocol/messages/a.pb.h"));
    EXPECT_TRUE(fs::exists(m_Dir / "out/protocol/PBCMD.h"));
}

TEST_F(Plugin, RefusesSchemasThatBreakTheRules) {
    // An empty b means that the case needs one file. In the second case message A already yields
    // the member CMDA, so declaring CMDA = 9 clashes by name although the numbers 7 and 9 differ.
    const struct {
        const char* what;
        const char* a;
        const char* b;
        const char* error;
    } cases[] = {
        {"an id taken twice", "message A { option (game.cmd) = 7; }", "message B { option (game.cmd) = 7; }",
         "PBCMD id 7 is taken by CMDA (a.proto) and by CMDB (b.proto)"},
        {"a member declared twice", "message A { option (game.cmd) = 7; }",
         "enum Ids { option (game.command_ids) = true; CMDA = 9; }", "PBCMD member CMDA is declared in"},
        {"an unsigned field", "message A { optional uint32 x = 1; }", "", "type uint32 is not used by the protocol"},
        {"a packed field", "message A { repeated int32 x = 1 [packed = true]; }", "", "drop [packed]"},
        {"a package", "package p; message A { }", "", "schema files declare no package"},
        {"a nested message with an id", "message A { message B { option (game.cmd) = 3; } }", "",
         "nested messages have no command id"},
        {"two fields that differ by case", "message A { optional int32 type = 1; optional int32 Type = 2; }", "",
         "the generated name SetType clashes"},
        {"a client-only message field", "message A { optional A x = 1001 [(game.client_only) = true]; }", "",
         "a client-only field is a single number"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Output of the previous case is removed so that each run starts with an empty out. A
        // b.proto left from an earlier case does no harm, as protoc reads just the files named in
        // the command.
        fs::remove_all(m_Dir / "out");
        fs::create_directories(m_Dir / "out");
        const auto [status, error] =
            *c.b ? Generate({{"a.proto", c.a}, {"b.proto", c.b}}) : Generate({{"a.proto", c.a}});
        EXPECT_NE(status, 0);
        // A failing status alone could have another cause, such as a syntax error in the schema,
        // so the reason is checked as well.
        EXPECT_NE(error.find(c.error), std::string::npos) << error;
    }
}

}  // namespace
