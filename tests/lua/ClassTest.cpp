/*
 * Checks how C++ classes, functions, enums and column lists are bound to Lua, mostly by running a
 * script and comparing what both sides then see. The Binding fixture gives each test a new state
 * with Unit, its subclass Ship, and Pooled bound; tests bind a class again to add members to it.
 * ErrorOf turns a script's failure into text to search. Several tests use the debug library to
 * reach metatables, upvalues and the registry, and check that a replaced value is refused or
 * ignored. The last two tests use states of their own for destroyed engine objects and for a base
 * bound after its subclass.
 */
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/lua/Lua.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// Damage returns the hit points that are left, so a fresh Unit gives 7 for Damage(3). Kind is
// virtual, which lets a test see whether a method bound on Unit reaches the override in Ship.
struct Unit {
    virtual ~Unit() = default;
    int hp = 10;
    int Damage(int amount) { return hp -= amount; }
    virtual std::string Kind() const { return "unit"; }
};

// Has one member for each kind of binding: a string, a vector and a map as fields, a getter and
// setter pair, a static function, and a method whose tuple becomes two Lua results.
struct Ship : Unit {
    std::string name = "ship";
    std::vector<int> turrets;
    std::map<int, std::string> crew;
    float speed = 1.5f;
    float Speed() const { return speed; }
    void SetSpeed(float v) { speed = v; }
    std::string Kind() const override { return "ship"; }
    static int Count() { return 7; }
    std::tuple<float, float> Position() const { return {1.0f, 2.0f}; }
};

// The lua::Lifeline base supplies Renew, after which handles that Lua got earlier no longer reach
// the object, although its memory is still there.
struct Pooled : lua::Lifeline {
    int value = 5;
};

// Bound as Game.Ship.limit and shared by all tests of the process, so a test that writes it must
// set it back to 3; others compare with that number.
int g_limit = 3;

// The three Lang functions share one Lua name. Their results show which one ran: 5 gives int:5,
// while the text '5' gives text:5.
std::string Lang(int id) { return "int:" + std::to_string(id); }
std::string LangText(const std::string& id) { return "text:" + id; }
std::string LangFormat(const std::string& id, const std::string& a, const std::string& b) { return id + a + b; }

class Binding : public ::testing::Test {
protected:
    void SetUp() override {
        // Methods keep the name of the class that bound them. An error from ship:Damage therefore
        // speaks of 'Unit.Damage', even though the object is a Ship.
        lua::Class<Unit>(state, "Game.Unit")
            .Method<&Unit::Damage>("Damage")
            .Method<&Unit::Kind>("Kind")
            .Field("hp", &Unit::hp);
        // Speed has a getter and a setter, while Double and Total have a getter alone and refuse
        // assignment. Lang receives three C++ functions at once, and the arguments of a call
        // decide between them.
        lua::Class<Ship, Unit>(state, "Game.Ship")
            .Constructor<>()
            .Field("name", &Ship::name)
            .Field("turrets", &Ship::turrets)
            .Field("crew", &Ship::crew)
            .Property("Speed", &Ship::Speed, &Ship::SetSpeed)
            .Property("Double", [](const Ship& s) { return s.hp * 2; })
            .Method<&Ship::Position>("Position")
            .StaticFunction<&Ship::Count>("Count")
            .StaticProperty("Total", &Ship::Count)
            .StaticField("limit", &g_limit)
            .StaticFunction<&Lang, &LangText, &LangFormat>("Lang");
        lua::Class<Pooled>(state, "Pooled").Field("value", &Pooled::value);
    }

    // Runs the code for real, side effects included, so calling it twice on the same text executes
    // that text twice. When nothing fails it returns "no error", which contains none of the
    // messages the tests search for. Exceptions other than LuaException pass through.
    std::string ErrorOf(const std::string& code) {
        try {
            state.DoString(code);
        } catch (const lua::LuaException& e) {
            return e.Message();
        }
        return "no error";
    }

    lua::State state;
};

TEST_F(Binding, MethodsFieldsAndPropertiesReachTheObject) {
    Ship ship;
    ship.turrets = {1, 2};
    // The global refers to this local object and makes no copy, which is why the checks below can
    // read the script's changes straight from ship.
    state.SetGlobal("ship", &ship);
    // turrets starts as {1, 2}. Writing index 3, one past the end, appends 9, and writing index 1
    // replaces the first element, which gives {5, 2, 9}. Assigning Speed goes through SetSpeed.
    state.DoString(R"(
        left = ship:Damage(3)
        ship.name = 'renamed'
        ship.Speed = 4
        kind = ship:Kind()
        double = ship.Double
        x, y = ship:Position()
        ship.turrets[3] = 9
        ship.turrets[1] = 5
        turretCount = #ship.turrets
        ship.crew[4] = 'pilot'
        count = Game.Ship.Count() + Game.Ship.Total
    )");
    EXPECT_EQ(state.GetGlobal<int>("left"), 7);
    EXPECT_EQ(ship.hp, 7);
    EXPECT_EQ(ship.name, "renamed");
    EXPECT_EQ(ship.speed, 4.0f);
    EXPECT_EQ(state.GetGlobal<std::string>("kind"), "ship");
    // Damage(3) took hp from 10 to 7 before Double was read, so the result is 7 * 2 = 14.
    EXPECT_EQ(state.GetGlobal<int>("double"), 14);
    EXPECT_EQ(state.GetGlobal<float>("y"), 2.0f);
    EXPECT_EQ(ship.turrets, (std::vector<int>{5, 2, 9}));
    EXPECT_EQ(state.GetGlobal<int>("turretCount"), 3);
    EXPECT_EQ(ship.crew.at(4), "pilot");
    // Count() as a function gives 7 and Total, read as a property through the same C++ function,
    // gives another 7.
    EXPECT_EQ(state.GetGlobal<int>("count"), 14);
}

TEST_F(Binding, LiveContainersAreViewsAndAssignable) {
    Ship ship;
    state.SetGlobal("ship", &ship);
    // The view is taken while the vector is empty. It refers to the member itself, so the loop
    // below sees the elements that C++ assigns afterwards.
    state.DoString("view = ship.turrets");
    ship.turrets = {4, 5, 6};
    state.DoString(R"(
        sum = 0
        for i, v in ipairs(view) do sum = sum + i * v end
        keys = ''
        for k, v in pairs(ship.crew) do keys = keys .. k .. v end
        ship.turrets = {8}
    )");
    // The loop adds index times value: 1 * 4 + 2 * 5 + 3 * 6 = 32.
    EXPECT_EQ(state.GetGlobal<int>("sum"), 4 + 10 + 18);
    // Assigning a Lua table replaces the whole content, so the vector shrinks from three elements
    // to one.
    EXPECT_EQ(ship.turrets, (std::vector<int>{8}));
    ship.crew = {{2, "b"}, {1, "a"}};
    state.DoString("keys = '' for k, v in pairs(ship.crew) do keys = keys .. k .. v end");
    // The entries were given as 2 and then 1, but std::map iterates in key order, and pairs()
    // follows it.
    EXPECT_EQ(state.GetGlobal<std::string>("keys"), "1a2b");
}

TEST_F(Binding, SameObjectSameUserdata) {
    Ship ship;
    Unit* asUnit = &ship;
    state.SetGlobal("a", &ship);
    // Pushed through a pointer to the base, the object still arrives as the userdata made for the
    // Ship. That is why b.name works although Unit has no such member.
    state.SetGlobal("b", asUnit);
    state.DoString("same = rawequal(a, b) kind = b:Kind() name = b.name");
    EXPECT_TRUE(state.GetGlobal<bool>("same"));
    EXPECT_EQ(state.GetGlobal<std::string>("name"), "ship");
}

TEST_F(Binding, ValuesMadeInLuaBelongToLua) {
    // Calling the class table and calling New are two ways to the same constructor.
    state.DoString("s = Game.Ship() s.hp = 3 t = Game.Ship.New() t:Damage(1)");
    // This pointer leads into an object that Lua owns; it stays good here because the global s
    // still holds the object.
    EXPECT_EQ(state.GetGlobal<Ship*>("s")->hp, 3);
    // Read by value, the Ship is copied out of Lua: 10 - 1 = 9.
    EXPECT_EQ(state.GetGlobal<Ship>("t").hp, 9);
}

TEST_F(Binding, OverloadsChooseByArgumentTypes) {
    // Lua could convert '5' to a number, but the choice goes by the type actually passed, so it
    // lands in the text overload. Three strings fit LangFormat alone.
    state.DoString("a = Game.Ship.Lang(5) b = Game.Ship.Lang('5') c = Game.Ship.Lang('x', 'y', 'z')");
    EXPECT_EQ(state.GetGlobal<std::string>("a"), "int:5");
    EXPECT_EQ(state.GetGlobal<std::string>("b"), "text:5");
    EXPECT_EQ(state.GetGlobal<std::string>("c"), "xyz");
    EXPECT_NE(ErrorOf("Game.Ship.Lang({})").find("bad arguments to 'Ship.Lang' (no overload takes (table))"),
              std::string::npos);
}

TEST_F(Binding, WrongSelfOrArgumentIsALuaErrorNamingTheMethod) {
    Ship ship;
    state.SetGlobal("ship", &ship);
    struct Case {
        const char* code;
        const char* message;
    };
    // 4294968296 is 2^32 + 1000, which would turn into 1000 if it were cut to 32 bits. 2^63 is a
    // float, and its message is matched only up to the number. getmetatable(ship) yields a boolean
    // instead of the real metatable, so a script cannot change __index by that way.
    const Case cases[] = {
        {"ship.Damage(3)", "bad self to 'Unit.Damage' (Unit expected, got number)"},
        {"ship.Damage(io.stdout, 3)", "bad self to 'Unit.Damage' (Unit expected, got FILE*)"},
        {"ship.Damage({}, 3)", "bad self to 'Unit.Damage' (Unit expected, got table)"},
        {"ship:Damage('x')", "bad argument #1 to 'Unit.Damage' (int expected, got string)"},
        {"ship:Damage()", "bad argument #1 to 'Unit.Damage' (int expected, got no value)"},
        {"ship.Speed = 'fast'", "bad argument #1 to 'Ship.Speed' (float expected, got string)"},
        {"ship.Double = 1", "property 'Double' of 'Ship' is read-only"},
        {"ship.unknown = 1", "'Ship' has no member 'unknown'"},
        {"Game.Ship.Total = 1", "property 'Total' of 'Ship' is read-only"},
        {"Game.Ship.extra = 1", "class table 'Ship' is read-only"},
        {"Game.Unit()", "'Unit' has no constructor"},
        {"getmetatable(ship).__index = nil", "attempt to index a boolean value"},
        {"ship:Damage(1, 2)", "bad arguments to 'Unit.Damage' (takes 1 argument, got 2)"},
        {"Game.Ship.Count(nil)", "bad arguments to 'Ship.Count' (takes 0 arguments, got 1)"},
        {"ship:Damage(4294968296)",
         "bad argument #1 to 'Unit.Damage' (int expected, got out-of-range number 4294968296)"},
        {"ship:Damage(2^63)", "bad argument #1 to 'Unit.Damage' (int expected, got out-of-range number"},
    };
    for (const auto& c : cases) {
        EXPECT_NE(ErrorOf(c.code).find(c.message), std::string::npos) << c.code << " -> " << ErrorOf(c.code);
    }
    // None of the refused calls got as far as changing the object. ship:Damage(1, 2) in particular
    // is turned down as a whole instead of running with the first argument.
    EXPECT_EQ(ship.hp, 10);
}

// The index functions read a getter without a Lua call; what they read is
// what calling the getter with the object alone gives, whatever a script put
// in the tables of getters.
TEST_F(Binding, AGetterReadsAsACallWithTheObjectAlone) {
    // Binding a class that is already bound adds to it; what SetUp registered stays in place.
    lua::Class<Ship, Unit>(state, "Game.Ship")
        .Property("Spot", &Ship::Position)
        .Property("Extra", [](const Ship&, std::optional<int> extra) { return extra.value_or(-1); })
        .Property("Nothing", [](const Ship&) {});
    Ship ship;
    Pooled pooled;
    state.SetGlobal("ship", &ship);
    state.SetGlobal("pooled", &pooled);
    // The script takes upvalue 2 of each class's __index, its table of getters, and plants two
    // entries among those of Ship: a plain Lua function, and the getter that belongs to Pooled.
    state.DoString(R"(
        local function up(f, n) local _, value = debug.getupvalue(f, n) return value end
        getters = up(debug.getmetatable(ship).__index, 2)
        pooledGetters = up(debug.getmetatable(pooled).__index, 2)
        spot, extra, nothingIsNil = ship.Spot, ship.Extra, ship.Nothing == nil
        getters.Lua = function(self, more) return rawequal(self, ship) and more == nil end
        getters.Pooled = pooledGetters.value
        lua = ship.Lua
    )");
    EXPECT_EQ(state.GetGlobal<float>("spot"), 1.0f) << "the first of the results";
    EXPECT_EQ(state.GetGlobal<int>("extra"), -1) << "an argument besides self reads as missing";
    EXPECT_TRUE(state.GetGlobal<bool>("nothingIsNil"));
    EXPECT_TRUE(state.GetGlobal<bool>("lua")) << "a Lua function is called with the object alone";
    // The planted getter is called with the Ship as its self and refuses it by its own check, so
    // it never reads a Ship's memory as a Pooled.
    EXPECT_NE(ErrorOf("return ship.Pooled").find("bad self to 'Pooled.value' (Pooled expected, got Ship)"),
              std::string::npos)
        << ErrorOf("return ship.Pooled");
}

// The state keeps the static getters; what a script reaches of them is each
// class's statics index function, which has no upvalue and reads nothing from
// Lua but the key: called by hand with any arguments it reads its own class's
// statics or nil.
TEST_F(Binding, TheStaticsIndexReadsOnlyItsOwnClassesStatics) {
    // The binding receives the address of this variable, and the fixture's state outlives the test
    // body, so a plain local would be gone too early. The separate assignment sets 8 again on
    // every run, since the script below writes 9.
    static int planets;
    planets = 8;
    lua::Class<Pooled>(state, "Pooled").StaticField("planets", &planets).StaticProperty("limit", [] { return -1; });
    lua::Class<Ship, Unit>(state, "Game.Ship").StaticProperty("Nothing", [] {});
    // read() turns the result into text, so that numbers and nil can be compared with one kind of
    // expected value.
    state.DoString(R"(
        local function staticIndex(class) return debug.getmetatable(class).__index end
        shipIndex, pooledIndex = staticIndex(Game.Ship), staticIndex(Pooled)
        noUpvalue = debug.getupvalue(shipIndex, 1) == nil and debug.setupvalue(shipIndex, 1, {}) == nil
        function read(index, ...) return tostring(index(...)) end
    )");
    EXPECT_TRUE(state.GetGlobal<bool>("noUpvalue"));
    struct Case {
        const char* call;
        const char* read;
    };
    // The first argument after the function stands where Lua passes the table being indexed, and
    // it has no influence: {}, nil and 'x' read the same statics as the class itself. Both classes
    // have a limit, and each index function gives its own, 3 for Ship and -1 for Pooled.
    const Case cases[] = {
        {"shipIndex, Game.Ship, 'limit'", "3"},
        {"shipIndex, {}, 'Total'", "7"},
        {"shipIndex, nil, 'Nothing'", "nil"},
        {"shipIndex, Pooled, 'planets'", "nil"},
        {"shipIndex, Game.Ship, 1", "nil"},
        {"shipIndex, Game.Ship, true", "nil"},
        {"shipIndex", "nil"},
        {"pooledIndex, Game.Ship, 'planets'", "8"},
        {"pooledIndex, 'x', 'limit', 'extra'", "-1"},
        {"pooledIndex, Pooled, 'Total'", "nil"},
    };
    for (const auto& c : cases) {
        const std::string code = std::string("result = read(") + c.call + ")";
        state.DoString(code);
        EXPECT_EQ(state.GetGlobal<std::string>("result"), c.read) << code;
    }
    state.DoString("Pooled.planets = 9 after = Game.Ship.limit + Pooled.planets");
    EXPECT_EQ(state.GetGlobal<int>("after"), g_limit + 9);
    EXPECT_NE(ErrorOf("Pooled.limit = 1").find("property 'limit' of 'Pooled' is read-only"), std::string::npos);
}

// A class table holds its static functions and "New" raw: a plain assignment
// to one replaces it (a raw set could already), and pairs() lists them.
// Everything else stays behind the table, so a constant, a read-only static
// property and a new key refuse a plain assignment; a class that gains a
// constant after its table was bound reads its static properties through the
// constants.
TEST_F(Binding, AClassTableTakesNewFunctionsForItsOwnAndRefusesEveryOtherAssignment) {
    lua::Class<Ship, Unit>(state, "Game.Ship").Constant("Tag", std::string("frigate"));
    struct Case {
        const char* assignment;
        const char* message;
    };
    const Case refused[] = {
        {"Game.Ship.Tag = 'x'", "class table 'Ship' is read-only"},
        {"Game.Ship.Total = 1", "property 'Total' of 'Ship' is read-only"},
        {"Game.Ship.extra = 1", "class table 'Ship' is read-only"},
    };
    for (const auto& c : refused) {
        EXPECT_NE(ErrorOf(c.assignment).find(c.message), std::string::npos)
            << c.assignment << " -> " << ErrorOf(c.assignment);
    }
    // pairs() lists only what lies raw in the table, so Tag, Total and limit are absent from the
    // names. Game.Ship() returns 'made' because calling the class table goes through New, which
    // the script has just replaced.
    state.DoString(R"(
        local names = {}
        for name in pairs(Game.Ship) do names[#names + 1] = name end
        table.sort(names)
        listed = table.concat(names, ' ')
        Game.Ship.limit = 5
        statics = Game.Ship.Tag .. Game.Ship.limit .. Game.Ship.Total
        Game.Ship.Count = function() return 1 end
        Game.Ship.New = function() return 'made' end
        count, made = Game.Ship.Count(), Game.Ship()
    )");
    EXPECT_EQ(state.GetGlobal<std::string>("listed"), "Count Lang New");
    // The constant, then the limit of 5 written through the static field, then 7 from Count, which
    // is still behind Total.
    EXPECT_EQ(state.GetGlobal<std::string>("statics"), "frigate57");
    EXPECT_EQ(state.GetGlobal<int>("count"), 1);
    EXPECT_EQ(state.GetGlobal<std::string>("made"), "made");
    g_limit = 3;
}

// A script reaching an object's metatable through the debug library can put
// any value where the class keeps a member table; binding into that class
// afterwards is refused instead of writing into the value.
TEST_F(Binding, ABindAfterAScriptReplacedAMemberTableIsRefused) {
    // Picks out the entries with a userdata key and a table without a metatable as value, and puts
    // a number in their place. Assigning to a key that already exists is allowed during a
    // traversal with pairs().
    state.DoString(R"(
        local meta = debug.getmetatable(Game.Ship.New())
        for key, value in pairs(meta) do
            if type(key) == 'userdata' and type(value) == 'table' and getmetatable(value) == nil then
                meta[key] = 1
            end
        end
    )");
    using ShipClass = lua::Class<Ship, Unit>;
    // The refusal reaches the binding code as a C++ std::logic_error and not as a Lua error. It
    // covers members of the object as well as those of the class.
    EXPECT_THROW(ShipClass(state, "Game.Ship").Field("speed", &Ship::speed), std::logic_error);
    EXPECT_THROW(ShipClass(state, "Game.Ship").StaticField("limit", &g_limit), std::logic_error);
}

// A getter read by an index function raises its error where the script read
// it: the message is the getter's, the traceback has the reading function.
TEST_F(Binding, AGettersErrorIsRaisedWhereTheScriptRead) {
    // An object property and a static property may both be called Broken, since one is looked up
    // on the object and the other on the class table.
    lua::Class<Ship, Unit>(state, "Game.Ship")
        .Property("Broken", [](const Ship&) -> int { throw std::runtime_error("broken gauge"); })
        .StaticProperty("Broken", []() -> int { throw std::runtime_error("broken count"); });
    Ship ship;
    state.SetGlobal("ship", &ship);
    // The reads sit in named global functions so that the traceback has a name to show for each.
    state.DoString(R"(
        function readMember() return ship.Broken end
        function readStatic() return Game.Ship.Broken end
    )");
    const std::pair<const char*, const char*> reads[] = {{"readMember", "broken gauge"},
                                                         {"readStatic", "broken count"}};
    for (const auto& [function, message] : reads) {
        try {
            state.DoString(std::string(function) + "()");
            // Records the failure without leaving the test, so the second function is still tried
            // when the first raises nothing.
            ADD_FAILURE() << function << " raised nothing";
        } catch (const lua::LuaException& e) {
            EXPECT_NE(e.Message().find(message), std::string::npos) << e.Message();
            EXPECT_NE(e.Traceback().find(function), std::string::npos) << e.Traceback();
        }
    }
    // An error in one static getter must not harm the others: limit is read right after the caught
    // failure and still gives g_limit.
    state.DoString("ok, message = pcall(readStatic) after = Game.Ship.limit");
    EXPECT_FALSE(state.GetGlobal<bool>("ok"));
    EXPECT_EQ(state.GetGlobal<int>("after"), g_limit);
}

TEST_F(Binding, ACallableFinalisedByHandStaysGone) {
    state.SetGlobal("counter", std::function<int()>([] { return 7; }));
    // Upvalue 2 of the bound function is the userdata that holds the callable. Its finaliser is
    // called twice, and the second call must find nothing left to destroy. The later collection of
    // the same userdata relies on this too.
    const std::string finalise = R"(
        local f = counter
        local _, box = debug.getupvalue(f, 2)
        local gc = debug.getmetatable(box).__gc
        gc(box)
        gc(box)
        return f)";
    // The text ends in a return, so it is wrapped in a function whose result can be assigned to f.
    state.DoString("f = (function() " + finalise + " end)()");
    EXPECT_NE(ErrorOf("f()").find("attempt to call a bound function that is gone"), std::string::npos);
    EXPECT_NE(ErrorOf("counter()").find("gone"), std::string::npos) << "the global holds the same function";
}

// A bound function keeps nothing but its name in its closure: the debug
// library can reach and replace the name, never a compiled object.
TEST_F(Binding, ABoundFunctionsOnlyUpvalueIsItsName) {
    // Overwriting the name with a table leaves the function itself intact: Count() still returns
    // 7.
    state.DoString(R"(
        _, name = debug.getupvalue(Game.Ship.Count, 1)
        _, methodName = debug.getupvalue(Game.Ship.New().Damage, 1)
        debug.setupvalue(Game.Ship.Count, 1, {})
        count = Game.Ship.Count()
    )");
    EXPECT_EQ(state.GetGlobal<std::string>("name"), "Ship.Count");
    EXPECT_EQ(state.GetGlobal<std::string>("methodName"), "Unit.Damage");
    EXPECT_EQ(state.GetGlobal<int>("count"), 7);
    // The name serves error messages only, and a value that is no string shows up there as '?'.
    EXPECT_NE(ErrorOf("Game.Ship.Count(1)").find("bad arguments to '?' (takes 0 arguments, got 1)"), std::string::npos)
        << ErrorOf("Game.Ship.Count(1)");
}

// The debug library lets a script put any value in any upvalue. Every closure
// that reads a native object or a table out of an upvalue checks it first: a
// replaced upvalue is a Lua error naming the function, and the closure works
// again once the upvalue is back.
TEST_F(Binding, AReplacedUpvalueIsALuaErrorAndTheClosureWorksOnceItIsBack) {
    Ship ship;
    ship.crew = {{1, "pilot"}};
    ship.turrets = {4};
    state.SetGlobal("ship", &ship);
    state.SetGlobal("counter", std::function<int()>([] { return 7; }));
    // The asserts first settle what debug.setupvalue returns: the name for a Lua function, an
    // empty name for a C function, and nothing for an index out of range. The strangers are packed
    // with table.pack because one of them is nil, so their count must come from n. probe skips a
    // stranger that equals the saved value, and a table in place of a table.
    state.DoString(R"(
        local function up(f, n) local _, value = debug.getupvalue(f, n) return value end
        local a = 1
        local function lua() return a end
        assert(debug.setupvalue(lua, 1, 2) == 'a' and lua() == 2 and debug.setupvalue(lua, 2, 0) == nil)
        assert(debug.setupvalue(counter, 1, up(counter, 1)) == '' and select('#', debug.setupvalue(counter, 3, 0)) == 0)
        local lightUserdata
        for key in pairs(debug.getregistry()) do if type(key) == 'userdata' then lightUserdata = key end end
        assert(lightUserdata)
        local strangers = table.pack({}, 1, 'x', nil, Game.Ship.New(), up(counter, 2),
                                     up(debug.getmetatable(ship.turrets).__index, 2), lightUserdata)
        -- Each replacement's error (or 'ok'), then 'ok' when the ordinary call
        -- succeeds with the upvalue restored. A table in place of a table is
        -- another table, not an error.
        function probe(f, n, call)
            local saved, results = up(f, n), {}
            for i = 1, strangers.n do
                local stranger = strangers[i]
                if not rawequal(stranger, saved) and not (type(saved) == 'table' and type(stranger) == 'table') then
                    debug.setupvalue(f, n, stranger)
                    local ok, message = pcall(call)
                    debug.setupvalue(f, n, saved)
                    results[#results + 1] = ok and 'ok' or message
                end
            end
            results[#results + 1] = pcall(call) and 'ok' or 'ordinary call failed'
            return results
        end
        objectIndex = debug.getmetatable(ship).__index
        objectNewIndex = debug.getmetatable(ship).__newindex
        getters, setters = up(objectIndex, 2), up(objectNewIndex, 1)
        baseMethods = debug.getmetatable(up(objectIndex, 1)).__index
        classMeta = debug.getmetatable(Game.Ship)
        staticSetters = up(classMeta.__newindex, 1)
        mapStep = pairs(ship.crew)
    )");
    // closure is a Lua expression for the function to tamper with, upvalue the index to replace,
    // and call the code that uses that function in the ordinary way.
    struct Case {
        const char* closure;
        int upvalue;
        const char* call;
        const char* message;
    };
    // Where a message stops before the bracketed reason, only its beginning is matched. mapStep
    // differs from the rest: its table is checked by Lua's own next, so the message is the one
    // next gives.
    const Case cases[] = {
        {"getters.name", 2, "return ship.name", "bad native function 'Ship.name' (its upvalue was replaced)"},
        {"setters.name", 2, "ship.name = 'renamed'", "bad native function 'Ship.name' (its upvalue was replaced)"},
        {"staticSetters.limit", 2, "Game.Ship.limit = 4", "bad native function 'Ship.limit'"},
        {"counter", 2, "return counter()", "bad native function 'function' (its upvalue was replaced)"},
        {"debug.getmetatable(ship.turrets).__index", 2, "return ship.turrets[1]", "bad native function 'List.__index'"},
        {"objectIndex", 1, "return ship.name", "bad native function '__index' (its upvalue was replaced)"},
        {"objectIndex", 2, "return ship.name", "bad native function '__index'"},
        {"objectIndex", 3, "return ship.name", "bad native function '__index'"},
        {"objectNewIndex", 1, "ship.name = 'renamed'", "bad native function '__newindex'"},
        {"objectNewIndex", 2, "ship.name = 'renamed'", "bad native function '__newindex'"},
        {"objectNewIndex", 3, "ship.name = 'renamed'", "bad native function '__newindex'"},
        {"baseMethods", 1, "return baseMethods({}, 'Damage')", "bad native function '__index'"},
        {"baseMethods", 2, "return baseMethods({}, 'Damage')", "bad native function '__index'"},
        {"classMeta.__newindex", 1, "Game.Ship.limit = 4", "bad native function '__newindex'"},
        {"classMeta.__newindex", 2, "Game.Ship.limit = 4", "bad native function '__newindex'"},
        {"classMeta.__call", 1, "return Game.Ship()", "bad native function '__call'"},
        {"classMeta.__call", 2, "return Game.Ship()", "bad native function '__call'"},
        {"mapStep", 2, "return mapStep(ship.crew, nil)", "bad argument #2 to 'next' (table expected, got"},
    };
    for (const auto& c : cases) {
        const std::string probe = "results = probe(" + std::string(c.closure) + ", " + std::to_string(c.upvalue) +
                                  ", function() " + c.call + " end)";
        state.DoString(probe);
        const auto results = state.GetGlobal<std::vector<std::string>>("results");
        // There are eight strangers and at most one is skipped for a given upvalue, which leaves
        // seven results, and the ordinary call adds the eighth. Fewer would mean that probe did
        // not try them all.
        ASSERT_GE(results.size(), 8u) << probe << ": every stranger (but its own kind), then the ordinary call";
        // Stops one short of the end, because the last entry belongs to the ordinary call and must
        // be 'ok'.
        for (std::size_t i = 0; i + 1 < results.size(); ++i)
            EXPECT_NE(results[i].find(c.message), std::string::npos) << probe << " #" << i << " -> " << results[i];
        EXPECT_EQ(results.back(), "ok") << probe;
    }
    // The calls made with a restored upvalue did take effect: they renamed the ship and set the
    // limit to 4.
    EXPECT_EQ(ship.name, "renamed");
    EXPECT_EQ(g_limit, 4);
    g_limit = 3;
}

// The finalisers of native values are reachable through the debug library and
// take only their own kind of userdata; an iterator's position out of range
// ends the iteration.
TEST_F(Binding, FinalisersAndIteratorsCalledByHandCheckTheirArguments) {
    Ship ship;
    ship.turrets = {4};
    state.SetGlobal("ship", &ship);
    state.SetGlobal("counter", std::function<int()>([] { return 7; }));
    // Takes two finalisers, one for the userdata that holds a callable and one for the userdata
    // that refers to an object, and the step function that pairs() returns for a vector.
    state.DoString(R"(
        local _, callable = debug.getupvalue(counter, 2)
        collectHeld, collectBox = debug.getmetatable(callable).__gc, debug.getmetatable(ship).__gc
        vectorStep = pairs(ship.turrets)
    )");
    // Each finaliser gets a plain table and a value of the other kind. Accepting either would mean
    // destroying memory as a type it does not have.
    const char* const code[] = {"collectHeld({})", "collectHeld(ship)", "collectBox({})", "collectBox(counter)",
                                "collectBox(select(2, debug.getupvalue(counter, 2)))"};
    for (const char* c : code) EXPECT_NE(ErrorOf(c).find("bad argument #1 to '__gc'"), std::string::npos) << c;
    // The position is a number which a script can choose freely. math.maxinteger has no successor
    // without overflow and -1 lies before the first element; both must give nil.
    state.DoString("past = vectorStep(ship.turrets, math.maxinteger) before = vectorStep(ship.turrets, -1)");
    EXPECT_FALSE(state.GetGlobal<std::optional<int>>("past"));
    EXPECT_FALSE(state.GetGlobal<std::optional<int>>("before"));
    // After all the refused calls the function and the ship still work: 7 + 4 + 10 = 21.
    state.DoString("n = counter() + ship.turrets[1] + ship.hp");
    EXPECT_EQ(state.GetGlobal<int>("n"), 7 + 4 + 10);
}

TEST_F(Binding, PooledHandleFailsOnceTheObjectWentBack) {
    Pooled pooled;
    state.SetGlobal("p", &pooled);
    state.DoString("before = p.value");
    EXPECT_EQ(state.GetGlobal<int>("before"), 5);
    // The handle p was made before this call, so it is dead from here on, although pooled is still
    // a living local variable.
    pooled.Renew();  // back in the pool
    EXPECT_NE(ErrorOf("return p.value").find("bad self to 'Pooled.value' (Pooled expected, got a Pooled that is gone)"),
              std::string::npos);
    // Handed out again: a new handle that works, the old one stays dead.
    state.SetGlobal("q", &pooled);
    // The address is the same as before, but a handle from an earlier life is not reused;
    // otherwise p would come back to life together with q.
    state.DoString("again = q.value distinct = not rawequal(p, q)");
    EXPECT_EQ(state.GetGlobal<int>("again"), 5);
    EXPECT_TRUE(state.GetGlobal<bool>("distinct"));
    state.Tick();
}

TEST_F(Binding, SharedRowsStayAliveWhileLuaHoldsThem) {
    auto ship = std::make_shared<Ship>();
    state.SetGlobal("row", ship);
    std::weak_ptr<Ship> watch = ship;
    // Drops the only lasting owner on the C++ side. From here the share held by Lua keeps the ship
    // alive, and watch observes it without adding a share.
    ship.reset();
    state.DoString("name = row.name");
    EXPECT_EQ(state.GetGlobal<std::string>("name"), "ship");
    // Both shared pointers here are temporaries that end with the statement. A named one would
    // keep the ship alive and make the expiry check below fail.
    EXPECT_EQ(state.GetGlobal<std::shared_ptr<Ship>>("row").get(), watch.lock().get());
    state.DoString("row = nil");
    // Clearing the global only makes the userdata unreachable; its share is released when the
    // collector finalises it.
    state.CollectGarbage();
    EXPECT_TRUE(watch.expired());
}

enum class EServer : std::int32_t { LogicServer = 1, BattleServer = 2 };

TEST_F(Binding, EnumsAreReadOnlyTablesOfIntegers) {
    // The dotted name places the table inside Net, while the error message uses the last part
    // alone, 'EServerType'.
    lua::Enum<EServer>(state, "Net.EServerType")
        .Value("LogicServer", EServer::LogicServer)
        .Value("BattleServer", EServer::BattleServer);
    state.DoString("logic, battle = Net.EServerType.LogicServer, Net.EServerType.BattleServer");
    EXPECT_EQ(state.GetGlobal<EServer>("logic"), EServer::LogicServer);
    EXPECT_EQ(state.GetGlobal<int>("battle"), 2);
    EXPECT_NE(ErrorOf("Net.EServerType.LogicServer = 5").find("class table 'EServerType' is read-only"),
              std::string::npos);
    // The refused assignment must have left the value as it was, so this read gives 1 and not 5.
    state.DoString("after = Net.EServerType.LogicServer");
    EXPECT_EQ(state.GetGlobal<int>("after"), 1);
}

// The plain members need a value in the Lua table, whereas the optional ones may be missing and
// are then left empty.
struct Row {
    int iID = 0;
    float fSpeed = 0;
    std::optional<std::string> sName;
    std::optional<std::vector<int>> iListParts;
};

// Each column has two names: the first is the member's name in Lua, and the second is the key
// under which Load looks in a table. A row is loaded from ID but read by a script as iID.
inline constexpr auto kRowColumns =
    lua::MakeColumns(lua::Col("iID", "ID", &Row::iID), lua::Col("fSpeed", "Speed", &Row::fSpeed),
                     lua::Col("sName", "Name", &Row::sName), lua::Col("iListParts", "Parts", &Row::iListParts));

TEST_F(Binding, ColumnsLoadRowsAndBindTheSameFields) {
    lua::Class<Row>(state, "CSV.Row").Fields(kRowColumns);
    state.DoString("full = { ID = 3, Speed = 1.5, Name = 'n', Parts = {4, 5} } bare = { ID = 4, Speed = 0 }");
    Row full;
    kRowColumns.Load(state.GetGlobal<lua::Table>("full"), full);
    EXPECT_EQ(full.iID, 3);
    EXPECT_EQ(full.fSpeed, 1.5f);
    EXPECT_EQ(full.sName, "n");
    EXPECT_EQ(full.iListParts, (std::vector<int>{4, 5}));
    Row bare;
    kRowColumns.Load(state.GetGlobal<lua::Table>("bare"), bare);
    EXPECT_FALSE(bare.sName.has_value());
    EXPECT_FALSE(bare.iListParts.has_value());

    // Speed is missing here and fSpeed is not optional, so Load throws. The error names both the
    // column and the field, which lets a reader of the message find the faulty cell.
    state.DoString("broken = { ID = 5 }");
    try {
        kRowColumns.Load(state.GetGlobal<lua::Table>("broken"), bare);
        FAIL();
    } catch (const lua::TypeError& e) {
        EXPECT_EQ(e.Expected(), "float");
        EXPECT_NE(std::string(e.what()).find("column 'Speed' of field 'fSpeed'"), std::string::npos);
    }

    state.SetGlobal("row", &full);
    // Lists count from 1, so index 2 of {4, 5} is 5. Assigning nil to an optional field empties it
    // on the C++ side.
    state.DoString("id = row.iID parts = row.iListParts[2] row.sName = nil");
    EXPECT_EQ(state.GetGlobal<int>("id"), 3);
    EXPECT_EQ(state.GetGlobal<int>("parts"), 5);
    EXPECT_FALSE(full.sName.has_value());
}

// Of the same type as kRowColumns, with other keys: each list reads by its own keys.
inline constexpr auto kRenamedRowColumns =
    lua::MakeColumns(lua::Col("iID", "Key", &Row::iID), lua::Col("fSpeed", "Rate", &Row::fSpeed),
                     lua::Col("sName", "Title", &Row::sName), lua::Col("iListParts", "Pieces", &Row::iListParts));

TEST_F(Binding, ColumnListsOfOneTypeEachReadTheirOwnKeysInEveryState) {
    const auto load = [](lua::State& in, const auto& columns, const char* row) {
        in.DoString(std::string("row = ") + row);
        Row loaded;
        columns.Load(in.GetGlobal<lua::Table>("row"), loaded);
        return loaded;
    };
    lua::State other;
    // Both lists are used by turns in two states. If the prepared keys were kept by type alone, or
    // shared between states, the second list would look for ID where its table has Key.
    for (lua::State* in : {&state, &other}) {
        const Row plain = load(*in, kRowColumns, "{ ID = 1, Speed = 2, Name = 'a', Parts = {3} }");
        const Row renamed = load(*in, kRenamedRowColumns, "{ Key = 4, Rate = 5, Title = 'b', Pieces = {6} }");
        EXPECT_EQ(plain.iID, 1);
        EXPECT_EQ(plain.iListParts, std::vector<int>{3});
        EXPECT_EQ(renamed.iID, 4);
        EXPECT_EQ(renamed.fSpeed, 5.0f);
        EXPECT_EQ(renamed.sName, "b");
        EXPECT_EQ(renamed.iListParts, std::vector<int>{6});
    }
}

// A script reaching the registry through the debug library can put any value
// where a list keeps its cell table, another list's table included: the list
// makes a new one rather than reading that value as its own.
TEST_F(Binding, AColumnListReadsOnlyItsOwnCellTable) {
    const auto load = [this](const auto& columns, const char* row) {
        state.DoString(std::string("row = ") + row);
        Row loaded;
        columns.Load(state.GetGlobal<lua::Table>("row"), loaded);
        return loaded;
    };
    // Loads once with each list first, so that both have their cell table in the registry before
    // the test starts to replace one.
    load(kRowColumns, "{ ID = 1, Speed = 2 }");
    load(kRenamedRowColumns, "{ Key = 1, Rate = 2 }");
    lua_State* L = state.L();
    // The entry's key is the address of the column list. push must leave exactly one value on the
    // stack, which lua_rawsetp then pops.
    const auto replace = [L](const void* owner, const std::function<void()>& push) {
        push();
        lua_rawsetp(L, LUA_REGISTRYINDEX, owner);
    };
    // The last entry is the hardest to tell apart, since it is a real cell table that belongs to
    // the other list. Reading through it would look for Key and Rate in a row that has ID and
    // Speed.
    const std::vector<std::function<void()>> foreign = {
        [L] { lua_newtable(L); },
        [L] { lua_pushinteger(L, 7); },
        [L] { lua_newuserdatauv(L, 1, 1); },
        [L] { lua_rawgetp(L, LUA_REGISTRYINDEX, &kRenamedRowColumns); },
    };
    // Each load must make a proper cell table again, and the next round then overwrites that one
    // with another foreign value.
    for (const auto& push : foreign) {
        replace(&kRowColumns, push);
        const Row loaded = load(kRowColumns, "{ ID = 3, Speed = 4, Name = 'c', Parts = {5} }");
        EXPECT_EQ(loaded.iID, 3);
        EXPECT_EQ(loaded.fSpeed, 4.0f);
        EXPECT_EQ(loaded.sName, "c");
        EXPECT_EQ(loaded.iListParts, std::vector<int>{5});
    }
}

}  // namespace

namespace {

TEST(EngineObjects, DestroyedObjectsFailAsSelfAndReadAsNull) {
    lua::State state;
    lua::Class<engine::Object>(state, "Object").Property("name", [](engine::Object& o) { return o.name(); });
    // IsNull takes its argument as a pointer, which lets the test see what C++ receives for an
    // object that has been destroyed.
    lua::Class<engine::GameObject, engine::Object>(state, "GameObject")
        .Property("activeSelf", &engine::GameObject::activeSelf)
        .StaticFunction<[](engine::GameObject* go) { return go == nullptr; }>("IsNull");
    engine::GameObject* go = engine::GameObject::Create("probe");
    state.SetGlobal("go", go);
    state.DoString("name = go.name active = go.activeSelf");
    EXPECT_EQ(state.GetGlobal<std::string>("name"), "probe");
    EXPECT_TRUE(state.GetGlobal<bool>("active"));

    engine::Object::DestroyImmediate(go);
    try {
        state.DoString("return go.name");
        FAIL();
    } catch (const lua::LuaException& e) {
        EXPECT_NE(e.Message().find("bad self to 'Object.name' (Object expected, got a Object that is gone)"),
                  std::string::npos);
    }
    // As self a destroyed object raises an error, but as an argument it arrives as a null pointer,
    // so a bound function has to expect null there.
    state.DoString("isNull = GameObject.IsNull(go)");
    EXPECT_TRUE(state.GetGlobal<bool>("isNull"));
    EXPECT_FALSE(state.GetGlobal<engine::Ref<engine::GameObject>>("go"));
    engine::Engine::Reset();
}

}  // namespace

namespace {

struct Hull {
    int Armour() const { return 3; }
    int level = 1;
};

// Has no fields or properties of its own. Whether its objects need getters at all therefore
// depends on what is bound for Hull.
struct Frigate : Hull {
    int Guns() const { return 5; }
};

// Gives either the value as text or the error message, so one table of cases can hold both kinds
// of expectation. tostring makes nil comparable too.
std::string Outcome(lua::State& state, const std::string& expression) {
    try {
        state.DoString("result = tostring(" + expression + ")");
        return state.GetGlobal<std::string>("result");
    } catch (const lua::LuaException& e) {
        return e.Message();
    }
}

// Objects of classes without getters find their members through a table,
// the others through a function; a getter added to a base later, after the
// derived class and its objects exist, turns its objects over. Each
// expression must read the same in every state of the classes.
TEST(ObjectIndex, MembersReadTheSameWhetherOrNotTheClassHasGetters) {
    struct Case {
        const char* expression;
        const char* expected;
    };
    const Case cases[] = {
        {"f:Guns()", "5"},
        {"f:Armour()", "3"},
        {"f.missing", "nil"},
        {"f[1]", "nil"},
        {"f.Armour == Hull.New().Armour", "true"},
        {"f.Guns(Hull.New())", "bad self to 'Frigate.Guns' (Frigate expected, got Hull)"},
        {"f.Guns(io.stdout)", "bad self to 'Frigate.Guns' (Frigate expected, got FILE*)"},
        {"f:Guns(1)", "bad arguments to 'Frigate.Guns' (takes 0 arguments, got 1)"},
        {"gone:Guns()", "bad self to 'Frigate.Guns' (Frigate expected, got a Frigate that is gone)"},
    };
    // Searches for the expected text within the outcome instead of comparing the whole, since a
    // Lua error may have its position in front. The stage tells in which state of the classes a
    // case failed.
    auto expectCases = [&](lua::State& state, const char* stage) {
        for (const Case& c : cases) {
            EXPECT_NE(Outcome(state, c.expression).find(c.expected), std::string::npos)
                << stage << ": " << c.expression << " -> " << Outcome(state, c.expression);
        }
    };

    lua::State state;
    // The derived class first, its base afterwards.
    lua::Class<Frigate, Hull>(state, "Frigate").Constructor<>().Method<&Frigate::Guns>("Guns");
    // Finalising gone by hand ends its object while the variable still holds the handle, which
    // sets up the case that expects "gone".
    state.DoString("f = Frigate.New() gone = Frigate.New() debug.getmetatable(gone).__gc(gone)");
    EXPECT_EQ(Outcome(state, "f.Armour"), "nil") << "the base is not bound yet";
    // f was created before Hull was bound, yet from here on it finds Armour; objects that already
    // exist pick up what their base gains later.
    lua::Class<Hull>(state, "Hull").Constructor<>().Method<&Hull::Armour>("Armour");
    expectCases(state, "no getters");
    // level is a member of the C++ class but not bound yet, so the script sees nil and no error.
    EXPECT_EQ(Outcome(state, "f.level"), "nil");

    // The first getter in the hierarchy. Lookup for Frigate objects now has to go through a
    // function, and the same cases must still hold.
    lua::Class<Hull>(state, "Hull").Field("level", &Hull::level);
    expectCases(state, "a getter in the base");
    EXPECT_EQ(Outcome(state, "f.level"), "1");
    state.DoString("f.level = 4");
    // The write changed f alone: f.level is 4, a new Hull starts at 1, and the two joined as text
    // give 41.
    EXPECT_EQ(Outcome(state, "f.level .. Hull.New().level"), "41");
}

}  // namespace
