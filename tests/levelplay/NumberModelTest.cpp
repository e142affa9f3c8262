// Integer script numbers: literals, conversions, wrapping arithmetic, division
// and remainder rules (division by zero never traps), printing.
#include <gtest/gtest.h>

#include "ScriptTestState.h"

namespace {
// One case: a script expression and the exact text that eval is expected to give back for it, with
// nil and booleans written as the words "nil", "true" and "false".
struct Case {
    const char* expression;
    const char* expected;
};

// Runs every case through one shared ScriptTestState, so a global set by one case would still be
// seen by the next. Each failure names its expression, and callers pass the count as sizeof cases
// / sizeof cases[0].
void expectAll(const Case* cases, size_t count) {
    ScriptTestState s;
    for (size_t i = 0; i < count; i++)
        EXPECT_EQ(s.eval(cases[i].expression), cases[i].expected) << cases[i].expression;
}
}  // namespace

// Fractions truncate toward zero (-1.9 gives -1), decimal text past the int range saturates
// (2147483648 gives 2147483647), and hexadecimal keeps its low 32 bits. So 0xFFFFFFFF reads as -1,
// and negating it in tonumber('-0xFFFFFFFF') gives 1. Text with a hexadecimal exponent or
// fraction, or with inner spaces, gives nil.
TEST(NumberModel, LiteralsAndStringConversions) {
    const Case cases[] = {
        {"1.9", "1"},
        {"-1.9", "-1"},
        {"1e3", "1000"},
        {"0.5", "0"},
        {".7", "0"},
        {"5.", "5"},
        {"12e-1", "1"},
        {"0x10", "16"},
        {"0XfF", "255"},
        {"0xFFFFFFFF", "-1"},
        {"0x80000000", "-2147483648"},
        {"0x1FFFFFFFF", "-1"},
        // Hexadecimal text beyond 32 bits saturates before its 32 bits are
        // taken, as a 32-bit strtoul gives it.
        {"0x100000000", "-1"},
        {"0x1234567800000000", "-1"},
        {"0xFFFFFFFFFFFFFFFFFFFF", "-1"},
        {"tonumber('0x100000000')", "-1"},
        {"tonumber('-0x100000000')", "-1"},
        {"tonumber('-0xFFFFFFFF')", "1"},
        {"tonumber('-0x80000000')", "-2147483648"},
        {"tonumber('100000000', 16)", "-1"},
        {"2147483647", "2147483647"},
        {"2147483648", "2147483647"},
        {"1e999", "2147483647"},
        {"tonumber(' 12 ')", "12"},
        {"tonumber('\\t-3\\n')", "-3"},
        {"tonumber('12a')", "nil"},
        {"tonumber('-2147483649')", "-2147483648"},
        {"tonumber('-1e999')", "-2147483648"},
        {"tonumber('-0x10')", "-16"},
        {"tonumber('0x')", "nil"},
        {"tonumber('1e')", "nil"},
        {"tonumber('inf')", "nil"},
        {"tonumber('nan')", "nil"},
        {"tonumber('infinity')", "nil"},
        {"tonumber('0x1p4')", "nil"},
        {"tonumber('0x1.8')", "nil"},
        {"tonumber('')", "nil"},
        {"tonumber('.')", "nil"},
        {"tonumber('- 1')", "nil"},
        {"tonumber('1 2')", "nil"},
        {"tonumber('ff', 16)", "255"},
        {"tonumber('7.9')", "7"},
        {"'10' + 5", "15"},
        {"'0x10' * 2", "32"},
        {"' 3 ' - 1", "2"},
    };
    expectAll(cases, sizeof cases / sizeof cases[0]);
}

// Division truncates toward zero (-7 / 2 gives -3) and the remainder takes the sign of the
// dividend (-7 % 3 gives -1, 7 % -3 gives 1). Sums and products wrap at 32 bits: 65537 * 65537 is
// 4295098369, and 4295098369 - 4294967296 leaves 131073. Powers saturate instead: 2 ^ 31 gives
// 2147483647, and 0 ^ -1 gives the same top value.
TEST(NumberModel, Arithmetic) {
    const Case cases[] = {
        {"7 / 2", "3"},
        {"-7 / 2", "-3"},
        {"7 / -2", "-3"},
        {"1 / 3", "0"},
        {"7 % 3", "1"},
        {"-7 % 3", "-1"},
        {"7 % -3", "1"},
        {"7 % -2", "1"},
        {"-7 % 2", "-1"},
        {"5 % -1", "0"},
        {"2 ^ 10", "1024"},
        {"2 ^ 0", "1"},
        {"2 ^ -1", "0"},
        {"2 ^ 31", "2147483647"},
        {"(-2) ^ 31", "-2147483648"},
        {"(-2) ^ 33", "-2147483648"},
        {"3 ^ 3 ^ 2", "19683"},
        {"0 ^ -1", "2147483647"},
        {"10 ^ 2 * 3", "300"},
        {"2147483647 + 1", "-2147483648"},
        {"-2147483647 - 2", "2147483647"},
        {"65536 * 65536", "0"},
        {"65537 * 65537", "131073"},
        {"-(-2147483647 - 1)", "-2147483648"},
        {"(-2147483647 - 1) / -1", "-2147483648"},
        {"(-2147483647 - 1) % -1", "0"},
        {"(-2147483647 - 1) * -1", "-2147483648"},
        {"math.abs(-2147483647 - 1)", "-2147483648"},
        {"1 < 2", "true"},
        {"-1 <= -1", "true"},
        {"3 == 3.9", "true"},
        {"#'abc' * 2", "6"},
    };
    expectAll(cases, sizeof cases / sizeof cases[0]);
}

// Folded constants follow the same rules as run-time values, and a zero
// divisor is left to run time, where it gives 0 (division) or the dividend
// (remainder) instead of trapping.
TEST(NumberModel, DivisionByZeroDoesNotTrap) {
    // Through a local, the divisor is no constant, so these cases go down the run-time path. A
    // string '0' is first turned into the number 0.
    const Case cases[] = {
        {"7 / 0", "0"},
        {"7 % 0", "7"},
        {"-5 % 0", "-5"},
        {"0 / 0", "0"},
        {"(function() local z = 0 return 7 / z end)()", "0"},
        {"(function() local z = 0 return -7 % z end)()", "-7"},
        {"(function() local z = '0' return 9 / z end)()", "0"},
        {"(function() local a, b = -2147483647 - 1, -1 return a / b end)()", "-2147483648"},
        {"(function() local a, b = -2147483647 - 1, -1 return a % b end)()", "0"},
    };
    expectAll(cases, sizeof cases / sizeof cases[0]);
}

// Integers passed to %5.1f still print as floats, so 3 becomes "  3.0". The most negative int
// prints as 11 characters, minus sign included.
TEST(NumberModel, PrintingAndConcatenation) {
    const Case cases[] = {
        {"-5", "-5"},
        {"'a' .. 3", "a3"},
        {"3 .. ''", "3"},
        {"-12 .. 'x'", "-12x"},
        {"string.format('%d|%5.1f|%x', 42, 3, 255)", "42|  3.0|ff"},
        {"tostring(2147483647 + 1)", "-2147483648"},
        {"#tostring(-2147483647 - 1)", "11"},
    };
    expectAll(cases, sizeof cases / sizeof cases[0]);
}

TEST(NumberModel, LoopsAndTableIndexing) {
    ScriptTestState s;
    // The loop counts 10, 7, 4 and 1, which sum to 22.
    EXPECT_EQ(s.eval("(function() local n = 0 for i = 10, 1, -3 do n = n + i end return n end)()"), "22");
    // A fractional key truncates to an integer, so t[1.9] and t[1] name the same slot.
    EXPECT_EQ(s.eval("(function() local t = {} t[1.9] = 'x' return t[1] end)()"), "x");
    // With a nil hole in the table, the length may be 3 or 5, so only a lower bound is checked.
    EXPECT_EQ(s.eval("#{1, 2, 3, nil, 5} >= 3"), "true");
}

TEST(NumberModel, NonNumericOperandRaisesTheStockError) {
    ScriptTestState s;
    // run gives back the error message, and only the stock wording inside it is matched.
    std::string message = s.run("local x = 'abc' + 1");
    EXPECT_NE(message.find("attempt to perform arithmetic on a string value"), std::string::npos) << message;
    // A non-number operand with an __add metamethod still reaches the metamethod rather than
    // raising the error.
    EXPECT_EQ(s.eval("setmetatable({}, {__add = function() return 7 end}) + 1"), "7");
}
