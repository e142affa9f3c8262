// The script-side entity class: creation, and the global update pass with
// destruction (run against a stand-in for the native functions).
#include <gtest/gtest.h>

#include "ScriptTestState.h"

// Records the native calls the script makes in the global `calls`, in place
// of the real module.
static const char* const standIn = R"(
    calls = {}
    local next = 0
    zorbix = setmetatable({}, {__index = function(_, name)
        return function(...)
            local args = {}
            for i = 2, select('#', ...) do args[#args + 1] = tostring((select(i, ...))) end
            calls[#calls + 1] = name .. ':' .. table.concat(args, ',')
            if name == 'newLuaEntity' then next = next + 1 return 'e' .. next end
        end
    end})
    require('/data/entities/LuaEntity')
    updated = {}
    function make(name)
        local e = LuaEntity:new(false, 3, 4)
        e.name = name
        e.update = function(self) updated[#updated + 1] = self.name if self.dies then self:destroy() end end
        return e
    end
    function names()
        local t = {}
        for i, e in ipairs(luaEntities) do
            assert(e.indexInTable == i)
            t[#t + 1] = e.name
        end
        return table.concat(t, ' ')
    end
)";

TEST(LuaEntityScript, NewSetsUpTheNativeEntity) {
    ScriptTestState s;
    ASSERT_EQ(s.run(standIn), "");
    ASSERT_EQ(s.run("a = LuaEntity:new(true, 5) b = LuaEntity:new()"), "");
    EXPECT_EQ(s.eval("getmetatable(a) == LuaEntity"), "true");
    EXPECT_EQ(s.eval("a.ptr .. b.ptr .. a.x .. a.y .. b.indexInTable"), "e1e2502");
    EXPECT_EQ(s.eval("table.concat(calls, ' ')"),
              "newLuaEntity:0,true setEntityXY:5,0 setLuaEntityHidden:false setLuaEntityAngle:0 "
              "newLuaEntity:0,false setEntityXY:0,0 setLuaEntityHidden:false setLuaEntityAngle:0");
    ASSERT_EQ(s.run("calls = {} a:setColor(1, 2, 3, 4) a:setXYZ(7, 8, 9) a:setHidden(true)"), "");
    EXPECT_EQ(s.eval("tostring(a.hasCustomColor) .. a.x .. a.y .. tostring(a.hidden)"), "true78true");
}

// Every entity present at the start of a pass is updated exactly once; a
// destroyed entity's slot takes the table's last one, which is updated in the
// same pass.
TEST(LuaEntityScript, UpdatePassWithDestruction) {
    struct Case {
        const char* dying;      // names marked to die in their update
        const char* updated;    // update order in the pass
        const char* survivors;  // luaEntities afterwards
    } cases[] = {
        {"", "A B C D", "A B C D"}, {"D", "A B C D", "A B C"},  {"A", "A D B C", "D B C"}, {"B C", "A B D C", "A D"},
        {"A B", "A D B C", "D C"},  {"A B C D", "A D C B", ""}, {"C D", "A B C D", "A B"},
    };
    for (const Case& c : cases) {
        ScriptTestState s;
        ASSERT_EQ(s.run(standIn), "");
        ASSERT_EQ(s.run("for _, n in ipairs({'A', 'B', 'C', 'D'}) do _G[n] = make(n) end"), "");
        ASSERT_EQ(s.run(std::string("for n in ('") + c.dying + "'):gmatch('%a') do _G[n].dies = true end"), "");
        ASSERT_EQ(s.run("calls = {} update()"), "");
        EXPECT_EQ(s.eval("table.concat(updated, ' ')"), c.updated) << c.dying;
        EXPECT_EQ(s.eval("names()"), c.survivors) << c.dying;
        // One native deletion per destroyed entity.
        EXPECT_EQ(s.eval("#calls"),
                  std::to_string(std::string(c.dying).empty() ? 0 : (std::string(c.dying).size() + 1) / 2))
            << c.dying;
    }
}

// The pass reads mustBeDestroyed itself, after the entity's turn: an entity
// flagged directly leaves; one flagged by another after its own turn is
// updated once more in the next pass before it goes; the removal goes through
// reallyDestroy(), which a class may replace.
TEST(LuaEntityScript, ThePassRemovesWhatIsFlaggedAfterItsTurn) {
    ScriptTestState s;
    ASSERT_EQ(s.run(standIn), "");
    ASSERT_EQ(s.run(R"(
        A = make('A') B = make('B') C = make('C')
        B.update = function(self)
            updated[#updated + 1] = 'B'
            A.mustBeDestroyed = true
            C.mustBeDestroyed = true
        end
        update()
        first = table.concat(updated, ' ') .. ' / ' .. names()
        updated = {}
        update()
    )"),
              "");
    EXPECT_EQ(s.eval("first"), "A B C / A B");
    EXPECT_EQ(s.eval("table.concat(updated, ' ')"), "A B");
    EXPECT_EQ(s.eval("names()"), "B");

    ASSERT_EQ(s.run(R"(
        gone = {}
        D = make('D')
        D.reallyDestroy = function(self)
            gone[#gone + 1] = self.name
            LuaEntity.reallyDestroy(self)
        end
        D.dies = true
        updated = {}
        update()
    )"),
              "");
    EXPECT_EQ(s.eval("table.concat(gone, ' ')"), "D");
    EXPECT_EQ(s.eval("table.concat(updated, ' ') .. ' / ' .. names()"), "B D / B");
}

// An entity made during a pass, even when a destroyed entity's slot is
// refilled in that pass, is first updated in the next pass; no entity of the
// pass is skipped. One made and destroyed in a pass is updated once in the
// next and leaves then.
TEST(LuaEntityScript, EntityMadeDuringThePassWaits) {
    struct Case {
        const char* dying;   // entities of the pass that destroy themselves
        const char* first;   // update order of the pass that makes E and F
        const char* after;   // luaEntities after it
        const char* second;  // update order of the next pass
    } cases[] = {
        {"A", "A C B", "C B F E", "C B F E"},    {"A B", "A C B", "C E F", "C E F"},
        {"C", "A B C", "A B F E", "A B F E"},    {"A B C", "A C B", "F E", "F E"},
        {"", "A B C", "A B C E F", "A B C E F"},
    };
    for (const Case& c : cases) {
        ScriptTestState s;
        ASSERT_EQ(s.run(standIn), "");
        ASSERT_EQ(s.run(std::string("dying = '") + c.dying + "'" + R"(
            A = make('A') B = make('B') C = make('C')
            for n in dying:gmatch('%a') do _G[n].dies = true end
            A.update = function(self)
                updated[#updated + 1] = 'A'
                E = make('E') F = make('F')
                if self.dies then self:destroy() end
            end
            update()
            first = table.concat(updated, ' ')
            after = names()
            updated = {}
            update()
        )"),
                  "");
        EXPECT_EQ(s.eval("first"), c.first) << c.dying;
        EXPECT_EQ(s.eval("after"), c.after) << c.dying;
        EXPECT_EQ(s.eval("table.concat(updated, ' ')"), c.second) << c.dying;
    }

    // Made and destroyed within one pass: updated once in the next, then gone.
    ScriptTestState s;
    ASSERT_EQ(s.run(standIn), "");
    ASSERT_EQ(s.run(R"(
        A = make('A') B = make('B')
        A.update = function(self)
            updated[#updated + 1] = 'A'
            if not E then E = make('E') E:destroy() end
        end
        update()
        first = table.concat(updated, ' ') .. ' / ' .. names()
        updated = {}
        update()
    )"),
              "");
    EXPECT_EQ(s.eval("first"), "A B / A B E");
    EXPECT_EQ(s.eval("table.concat(updated, ' ') .. ' / ' .. names()"), "A B E / A B");
}
