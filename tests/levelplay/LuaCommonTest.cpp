// The call layer: loading scripts, calling globals, and the readers against
// well-formed and malformed globals (the stack is always left as found).
#include <gtest/gtest.h>

#include "ScriptTestState.h"
#include "script/LuaCommon.h"
#include "support/TempGameDir.h"

// loadScript's third argument picks where the name is looked up: false for a path such as
// /data/entities/LuaEntity.lua, true for a document written by TempGameDir. Every failure returns
// false and leaves the stack at depth 0, with no error message left on it.
TEST(LuaCommon, LoadScriptFromStoreAndDocuments) {
    ScriptTestState s;
    EXPECT_TRUE(loadScript(s.L, "/data/entities/LuaEntity.lua", false));
    EXPECT_EQ(s.eval("type(LuaEntity)"), "table");
    EXPECT_FALSE(loadScript(s.L, "/data/none.lua", false));
    EXPECT_EQ(lua_gettop(s.L), 0);

    TempGameDir dir;
    // The '#' first line is skipped, so only `value = 41 + 1` runs and value becomes 42.
    dir.writeDocument("ok.txt", "#!first line skipped\nvalue = 41 + 1\n");
    dir.writeDocument("syntax.txt", "value = = 3\n");
    dir.writeDocument("runtime.txt", "partial = 5\nerror('stop')\nafter = 1\n");
    EXPECT_TRUE(loadScript(s.L, "ok.txt", true));
    EXPECT_EQ(s.eval("value"), "42");
    EXPECT_FALSE(loadScript(s.L, "syntax.txt", true));
    // runtime.txt runs up to its error and then stops. Globals it set before the error stay set
    // (partial is 5), and later lines never run (after is nil).
    EXPECT_FALSE(loadScript(s.L, "runtime.txt", true));
    EXPECT_EQ(s.eval("partial"), "5");
    EXPECT_EQ(s.eval("after"), "nil");
    EXPECT_FALSE(loadScript(s.L, "missing.txt", true));
    EXPECT_EQ(lua_gettop(s.L), 0);
}

TEST(LuaCommon, DocumentLoaderMessagesAndRefusals) {
    ScriptTestState s;
    TempGameDir dir;
    // Unlike loadScript, this loader returns the Lua status code and leaves the message on top of
    // the stack. Each check therefore clears the stack with lua_settop.
    ASSERT_EQ(luaL_loadfileAmongDocuments(s.L, "missing.txt"), LUA_ERRFILE);
    EXPECT_STREQ(lua_tostring(s.L, -1), "cannot open missing.txt: No such file or directory");
    lua_settop(s.L, 0);

    dir.writeDocument("bad.txt", "x = \n");
    ASSERT_EQ(luaL_loadfileAmongDocuments(s.L, "bad.txt"), LUA_ERRSYNTAX);
    // A syntax message begins with the bare document name and a colon.
    EXPECT_EQ(std::string(lua_tostring(s.L, -1)).compare(0, 8, "bad.txt:"), 0);
    lua_settop(s.L, 0);

    // A precompiled chunk is refused, also behind a "#" first line.
    ASSERT_EQ(s.run("bytes = string.dump(function() return 1 end)"), "");
    lua_getglobal(s.L, "bytes");
    size_t length = 0;
    // Reading with an explicit length keeps any zero bytes in the dump; a plain C string would cut
    // them off.
    const char* bytes = lua_tolstring(s.L, -1, &length);
    dir.writeDocument("binary.txt", std::string(bytes, length));
    dir.writeDocument("binary2.txt", "#x\n" + std::string(bytes, length));
    lua_settop(s.L, 0);
    for (const char* name : {"binary.txt", "binary2.txt"}) {
        ASSERT_EQ(luaL_loadfileAmongDocuments(s.L, name), LUA_ERRFILE) << name;
        EXPECT_NE(std::string(lua_tostring(s.L, -1)).find("precompiled"), std::string::npos);
        lua_settop(s.L, 0);
    }
}

// executeFunction reports no error to its caller. A failing call prints the message and exits with
// code 1. A missing global such as update also exits, and the printed output names the function.
TEST(LuaCommonDeathTest, ExecuteFunctionErrorPrintsAndExitsNonZero) {
    ScriptTestState s;
    ASSERT_EQ(s.run("function init() error('broken level') end"), "");
    EXPECT_EXIT(executeFunction(s.L, "init"), ::testing::ExitedWithCode(1), "broken level");
    EXPECT_EXIT(executeFunction(s.L, "update"), ::testing::ExitedWithCode(1), "update");
}

TEST(LuaCommon, ExecuteFunctionRunsTheGlobal) {
    ScriptTestState s;
    // Two calls raise calls to 2, and the stack is empty afterwards, so executeFunction pops
    // everything it pushed.
    ASSERT_EQ(s.run("calls = 0 function update() calls = calls + 1 end"), "");
    executeFunction(s.L, "update");
    executeFunction(s.L, "update");
    EXPECT_EQ(s.eval("calls"), "2");
    EXPECT_EQ(lua_gettop(s.L), 0);
}

TEST(LuaCommon, SingleValueReaders) {
    ScriptTestState s;
    ASSERT_EQ(s.run("b = true f = false n = 12 sn = '12' bad = '12x' str = 'text' "
                    "t = {1, 2, 3, '4'} meta = setmetatable({}, {__index = function() error('x') end}) "
                    "zero = 'a\\0b'"),
              "");
    bool flag = false;
    readBoolean(s.L, "b", &flag, false);
    EXPECT_TRUE(flag);
    readBoolean(s.L, "f", &flag, true);
    EXPECT_FALSE(flag);
    // A global of the wrong type writes the default into the target, and a missing global does the
    // same. With default true, flag becomes true here.
    readBoolean(s.L, "n", &flag, true);  // a number is not a boolean
    EXPECT_TRUE(flag);
    readBoolean(s.L, "missing", &flag, false);
    EXPECT_FALSE(flag);

    int value = 0;
    // readNumber accepts a number, or a string that Lua converts in full ('12'). For '12x' or a
    // boolean it writes the default.
    readNumber(s.L, "n", &value, -1);
    EXPECT_EQ(value, 12);
    readNumber(s.L, "sn", &value, -1);
    EXPECT_EQ(value, 12);
    readNumber(s.L, "bad", &value, -1);
    EXPECT_EQ(value, -1);
    readNumber(s.L, "b", &value, -2);
    EXPECT_EQ(value, -2);

    // On a table readString leaves the target unchanged. It converts the number 12 to "12" and
    // stops at an embedded zero, so 'a\0b' reads as "a".
    std::string text = "kept";
    readString(s.L, "t", &text);
    EXPECT_EQ(text, "kept");
    readString(s.L, "n", &text);
    EXPECT_EQ(text, "12");
    readString(s.L, "str", &text);
    EXPECT_EQ(text, "text");
    readString(s.L, "zero", &text);
    EXPECT_EQ(text, "a");

    // A table's length is its count; a string gives 0. meta is an empty table, so it gives 0 and
    // its raising __index is not reached.
    EXPECT_EQ(getSizeOfArray(s.L, "t"), 4);
    EXPECT_EQ(getSizeOfArray(s.L, "str"), 0);
    EXPECT_EQ(getSizeOfArray(s.L, "meta"), 0);
    // The exists checks test the type: 'f' is a boolean but 12 is not. A numeric string counts as
    // a number, but '12x' does not.
    EXPECT_TRUE(booleanExists(s.L, "f"));
    EXPECT_FALSE(booleanExists(s.L, "n"));
    EXPECT_TRUE(numberExists(s.L, "sn"));
    EXPECT_FALSE(numberExists(s.L, "bad"));
    std::vector<int> all;
    // An element that is not a number becomes 0 rather than being skipped, so the vector keeps the
    // table's length.
    readArray(s.L, "t", &all);
    EXPECT_EQ(all, (std::vector<int>{1, 2, 3, 0}));  // only readNumber takes a numeric string
    EXPECT_EQ(lua_gettop(s.L), 0);
}

TEST(LuaCommon, ArrayReadersOnGraphicLikeGlobals) {
    ScriptTestState s;
    ASSERT_EQ(s.run(R"(
        graphic = {
          { mode = 1, points = {1, -2, 'x', '4', 5}, name = 'frame',
            colors = { {r = 255, g = 0, b = 0, a = 255}, {r = 255, g = 0, b = 0, a = 128},
                       {r = 255, g = 0, b = 0}, 'not a table', {r = 0, g = 51, b = 255, a = 0} } },
          'not a table',
          { points = 17, colors = 3, mode = 'x' },
          { mode = '4', colors = { {r = '255', g = 0, b = 0, a = 255}, {r = 0, g = 0, b = 0, a = '128'},
                                   {r = 0, g = 0, b = 0, a = 128} } },
        }
        notATable = 5
    )"),
              "");
    // -9 is a sentinel value. Every failing read must leave the target as it was.
    int mode = -9;
    readArrayThenIndexThenInt(s.L, "graphic", 1, "mode", &mode);
    EXPECT_EQ(mode, 1);
    // None of these entries gives a number for mode. 2 is a string, 3 holds 'x', 5 is past the
    // end, and 0 and -1 are below the first index.
    for (int i : {2, 3, 4, 5, 0, -1}) {  // 4: a numeric string is not a number
        mode = -9;
        readArrayThenIndexThenInt(s.L, "graphic", i, "mode", &mode);
        EXPECT_EQ(mode, -9) << i;
    }
    // A global that is not a table, or is missing, fails the same way.
    readArrayThenIndexThenInt(s.L, "notATable", 1, "mode", &mode);
    readArrayThenIndexThenInt(s.L, "missing", 1, "mode", &mode);
    EXPECT_EQ(mode, -9);

    std::string name = "kept";
    // Entry 3 has no name field, so the second read keeps "frame".
    readArrayThenIndexThenString(s.L, "graphic", 1, "name", &name);
    EXPECT_EQ(name, "frame");
    readArrayThenIndexThenString(s.L, "graphic", 3, "name", &name);
    EXPECT_EQ(name, "frame");

    std::vector<int> points{99};
    // The reader appends to the vector, so 99 stays first. The five points add 1, -2, 0, 0, 5,
    // giving six entries.
    readArrayThenIndexThenArray(s.L, "graphic", 1, "points", &points);
    EXPECT_EQ(points, (std::vector<int>{99, 1, -2, 0, 0, 5}));          // 'x' and '4' are not numbers
    // A field that is not a table, a missing field, and an entry that is not a table each add
    // nothing, so the size stays 6.
    readArrayThenIndexThenArray(s.L, "graphic", 3, "points", &points);  // a number, not an array
    readArrayThenIndexThenArray(s.L, "graphic", 1, "missing", &points);
    readArrayThenIndexThenArray(s.L, "graphic", 2, "points", &points);
    EXPECT_EQ(points.size(), 6u);

    std::vector<Color> colors;
    // Channels given from 0 to 255 are divided by 255: r = 255 gives 1.0 and a = 128 gives about
    // 0.502. An entry missing a channel (the third, which has no a) or one that is not a table
    // yields opaque white.
    readArrayThenIndexThenColors(s.L, "graphic", 1, &colors);
    ASSERT_EQ(colors.size(), 5u);
    EXPECT_EQ(colors[0].r, 1.0f);
    EXPECT_EQ(colors[0].g, 0.0f);
    EXPECT_EQ(colors[0].a, 1.0f);
    EXPECT_EQ(colors[1].r, 1.0f);
    EXPECT_EQ(colors[1].a, (float)(128 / 255.0));
    for (int k : {2, 3}) {  // default: opaque white
        EXPECT_EQ(colors[k].r, 1.0f);
        EXPECT_EQ(colors[k].g, 1.0f);
        EXPECT_EQ(colors[k].b, 1.0f);
        EXPECT_EQ(colors[k].a, 1.0f);
    }
    // g = 51 gives 0.2. a = 0 stays 0, so a zero channel is not treated as missing.
    EXPECT_EQ(colors[4].g, (float)(51 / 255.0));
    EXPECT_EQ(colors[4].a, 0.0f);
    // Colours are appended. Failing entries add nothing, so the count stays 5.
    readArrayThenIndexThenColors(s.L, "graphic", 3, &colors);  // "colors" is a number
    readArrayThenIndexThenColors(s.L, "graphic", 2, &colors);
    EXPECT_EQ(colors.size(), 5u);
    // A channel given as a numeric string makes the default colour.
    readArrayThenIndexThenColors(s.L, "graphic", 4, &colors);
    // Entry 4 appends three colours to the five. The first two have one channel given as a string;
    // the third is all numbers, giving (0, 0, 0, 128/255).
    ASSERT_EQ(colors.size(), 8u);
    for (int k : {5, 6})
        EXPECT_EQ(std::vector<float>({colors[k].r, colors[k].g, colors[k].b, colors[k].a}),
                  std::vector<float>({1.0f, 1.0f, 1.0f, 1.0f}))
            << k;
    EXPECT_EQ(std::vector<float>({colors[7].r, colors[7].g, colors[7].b, colors[7].a}),
              std::vector<float>({0.0f, 0.0f, 0.0f, (float)(128 / 255.0)}));
    // The count includes the entry that is not a table.
    EXPECT_EQ(getSizeOfArray(s.L, "graphic"), 4);
    EXPECT_EQ(lua_gettop(s.L), 0);
}

// Every hostile document stops within bounded work: a size cap before any
// parsing, an instruction count while it runs, a memory limit and a cap on the
// bytes allocated in all. One instruction may compare or convert a string as
// long as the memory limit allows, and the count stops a loop of them.
TEST(DocumentScriptState, HostileDocumentsAreRefusedWithinBoundedWork) {
    TempGameDir dir;
    // 64 * 1024 = 65536, the figure shown in the size messages.
    const size_t cap = 64 * 1024;
    // A precompiled header, then a function whose source name claims a
    // length that wraps any size check made by addition.
    std::string forged("\x1bLua\x51\x00\x01\x04\x08\x04\x04\x00", 12);
    // The bytes are given with explicit lengths because they contain zeros. The loader must refuse
    // the header before it reads any length field.
    forged += std::string("\x24\xff\xff\xff\xff\xff\xff\xff", 8) + "xyz";
    // The 13-byte prefix "marker = 1 --" plus cap - 13 letters makes exactly 65536 bytes. That is
    // one comment line, which loads; one more byte is over the cap.
    std::string atCap = "marker = 1 --" + std::string(cap - 13, 'x');
    // marker shows how far a document got. It is 1 when the document stopped while running, and 0
    // when it was refused before any code ran.
    struct Case {
        const char* name;
        std::string text;
        const char* error;  // a part of the message; "" when the load succeeds
        int marker;         // assigned before the document stopped, else 0
    } cases[] = {
        {"2 MB comparison loop", "marker = 1 local s = \"" + std::string(2 << 20, 'x') + "\" while s <= s do end\n",
         "cannot read doc.txt: larger than 65536 bytes", 0},
        {"huge legal string", "marker = 1 s = \"" + std::string(cap, 'x') + "\"\n", "larger than 65536 bytes", 0},
        {"huge first line", "#" + std::string(cap, '!') + "\nmarker = 1\n", "larger than 65536 bytes", 0},
        {"one byte over", atCap + "x", "larger than 65536 bytes", 0},
        {"at the cap", atCap, "", 1},
        {"# first line skipped", "#!x\nmarker = 1\n", "", 1},
        {"forged precompiled chunk", forged, "cannot load doc.txt: precompiled chunks are not accepted", 0},
        {"forged behind a # line", "#!\n" + forged, "precompiled chunks are not accepted", 0},
        {"megabyte string within the cap", "local s = 'xxxxxxxx' for i = 1, 17 do s = s .. s end marker = 1",
         "not enough memory", 0},
        {"comparisons of a long string",
         "local s = 'xxxxxxxx' for i = 1, 12 do s = s .. s end marker = 1 while s <= s do end",
         "document runs too long", 1},
        {"conversions of a long string",
         "local s = '11111111' for i = 1, 9 do s = s .. s end marker = 1 while s + 0 do end", "document runs too long",
         1},
        {"endless loop", "marker = 1 while true do end", "document runs too long", 1},
        {"memory", "marker = 1 local t = {} for i = 1, 10000000 do t[i] = i end", "not enough memory", 1},
        // Each string is small, but copying them all would take minutes.
        {"ever longer strings", "marker = 1 local s = 'x' while true do s = 2 .. s end", "not enough memory", 1},
    };
    // The document's bytes held in memory load as the file does.
    for (bool inMemory : {false, true})
        for (const Case& c : cases) {
            // Each case runs twice: from the written file through load, and from the same bytes
            // through loadDocumentText. Both must give the same result and message.
            SCOPED_TRACE(inMemory ? "in memory" : "from the file");
            dir.writeDocument("doc.txt", c.text);
            // A new state for each case, so no global or allocation from one case remains in the
            // next.
            DocumentScriptState document;
            bool ran = inMemory ? document.loadDocumentText(c.text, "doc.txt", cap) : document.load("doc.txt", cap);
            // An empty fragment marks success. find("") always matches, so for those cases only
            // the return value is checked.
            EXPECT_EQ(ran, *c.error == 0) << c.name << ": " << document.error();
            EXPECT_NE(document.error().find(c.error), std::string::npos) << c.name << ": " << document.error();
            int marker = 0;
            // Read with default 0, so a document refused before running leaves marker at 0.
            readNumber(document.state(), "marker", &marker, 0);
            EXPECT_EQ(marker, c.marker) << c.name;
        }
    // A limit of 0 reads a document of any size.
    dir.writeDocument("doc.txt", "value = '" + std::string(cap, 'x') + "'");
    DocumentScriptState document;
    // With cap 0 the size check is off, and this document of more than 65536 bytes loads.
    EXPECT_TRUE(document.load("doc.txt", 0)) << document.error();
}

TEST(DocumentScriptState, AllocatorLimitHoldsForAnyRequest) {
    DocumentScriptState document;
    void* ud = nullptr;
    // The test calls the state's own allocator directly, under lua_Alloc's contract: (ud, pointer,
    // old size, new size), where a new size of 0 frees the block.
    lua_Alloc alloc = lua_getallocf(document.state(), &ud);
    // used is the byte count the allocator keeps, and room is what remains under maxMemory.
    const size_t before = document.used, room = DocumentScriptState::maxMemory - before;
    // Sizes whose sum with what is in use wraps round (under the sanitizers,
    // a request that reached realloc would stop the test).
    for (size_t huge : {(size_t)0xffffffffffffff24ull, SIZE_MAX, SIZE_MAX - before + 1})
        EXPECT_EQ(alloc(ud, nullptr, 0, huge), nullptr) << huge;
    void* block = alloc(ud, nullptr, 0, 16);
    ASSERT_NE(block, nullptr);
    // A failed resize returns null and the 16-byte block stays live, so used still counts only
    // those 16 bytes.
    EXPECT_EQ(alloc(ud, block, 16, SIZE_MAX - 8), nullptr);
    EXPECT_EQ(alloc(ud, block, 16, room + 1), nullptr);
    EXPECT_EQ(document.used, before + 16);
    alloc(ud, block, 16, 0);
    // Once the block is freed, room + 1 is one byte over the limit, while exactly room is granted,
    // so the limit itself is allowed.
    EXPECT_EQ(alloc(ud, nullptr, 0, room + 1), nullptr);
    block = alloc(ud, nullptr, 0, room);
    EXPECT_NE(block, nullptr);
    alloc(ud, block, room, 0);
    // Every grant and every free is counted, so used returns to its starting value.
    EXPECT_EQ(document.used, before);
}

TEST(DocumentScriptState, TextInMemoryRunsUnderTheSameLimits) {
    struct Case {
        std::string text;
        const char* error;  // a part of the message; "" when the load succeeds
        int marker;
    } cases[] = {
        {"marker = 1 t = { 'a', 2, }", "", 1},
        {std::string("\x1bLua\x51\x00\x01\x04\x04\x04\x04\x00", 12), "precompiled chunks are not accepted", 0},
        {"marker = 1 while true do end", "document runs too long", 1},
        {"marker = 1 local t = {} for i = 1, 10000000 do t[i] = i end", "not enough memory", 1},
        {"marker = 1 os.execute('true')", "attempt to index global 'os'", 1},
        {"marker = 1 t = {", "unexpected symbol", 0},
    };
    for (const Case& c : cases) {
        DocumentScriptState document;
        // loadText refuses precompiled bytes and stops the loop and the memory growth as the
        // document loaders do. Globals set before a stop remain set. os is not available, so
        // os.execute fails after marker is set. A syntax error runs nothing.
        EXPECT_EQ(document.loadText(c.text, "doc.txt"), *c.error == 0) << c.text << ": " << document.error();
        EXPECT_NE(document.error().find(c.error), std::string::npos) << c.text << ": " << document.error();
        int marker = 0;
        readNumber(document.state(), "marker", &marker, 0);
        EXPECT_EQ(marker, c.marker) << c.text;
    }
}

// A document's name reaches the messages escaped, in the loader's own words
// and in Lua's through the chunk name; the script's own text is left as it is.
TEST(DocumentScriptState, ADocumentsNameIsShownEscaped) {
    const std::string precompiled("\x1bLua\x51\x00\x01\x04\x04\x04\x04\x00", 12);
    struct Case {
        std::string name, shown;
    } names[] = {{"doc.txt", "doc.txt"}, {"d\033[2Jo\r\n\tc\\\x01\xff.txt", "d\\x1b[2Jo\\r\\n\\tc\\\\\\x01\\xff.txt"}};
    // The second name mixes an escape sequence, control characters, a backslash and bytes above
    // 127. Its shown form uses \r, \n, \t, \xNN and a doubled backslash.
    for (const Case& n : names) {
        SCOPED_TRACE(testing::PrintToString(n.name));
        struct Message {
            std::string text, message;
            bool inMemory;  // loadText, whose chunk name is shown as a string
        } cases[] = {
            {std::string(100, 'x'), "cannot read " + n.shown + ": larger than 64 bytes", false},
            {precompiled, "cannot load " + n.shown + ": precompiled chunks are not accepted", false},
            {"x = = 1", n.shown + ":1: unexpected symbol near '='", false},
            {"\nx = y + 1", n.shown + ":2: attempt to perform arithmetic on global 'y' (a nil value)", false},
            {"x = y + 1", "[string \"" + n.shown + "\"]:1: attempt to perform arithmetic on global 'y' (a nil value)",
             true},
        };
        for (const Message& c : cases) {
            DocumentScriptState document;
            // Loader messages and loadDocumentText's Lua messages use the escaped name as it is.
            // loadText's runtime message wraps it as [string "..."]. With the cap at 64, the
            // 100-byte text is refused as too large.
            EXPECT_FALSE(c.inMemory ? document.loadText(c.text, n.name)
                                    : document.loadDocumentText(c.text, n.name, 64));
            EXPECT_EQ(document.error(), c.message);
        }
    }
    DocumentScriptState document;
    EXPECT_FALSE(document.loadDocumentText("x = 'a\tb\n", "doc.txt", 64));
    // The tab from the script's own text appears raw in the message; only the document name is
    // escaped.
    EXPECT_EQ(document.error(), "doc.txt:1: unfinished string near ''a\tb'");
}
