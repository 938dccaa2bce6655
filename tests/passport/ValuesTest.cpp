// What the user may type into a field of each type.
#include "passport/Values.h"
#include "Rig.h"

#include <gtest/gtest.h>

using namespace passport;

// Runs each typed text through Parse and then TypedText, expecting either the usual written form
// or a refusal.
TEST(PassportValues, AreAcceptedInTheirUsualFormsAndRefusedWhenTheyDoNotFit)
{
    const char* const refused = nullptr;
    // The numbers sit at the limits: 2147483648 is one above the largest 32-bit integer, and
    // 9007199254740993 is 2^53 + 1, which a double would round.
    const struct {
        Kind kind;
        const char* typed;
        const char* shown;
    } cases[] = {
        {Kind::Real, "12,5", "12,5"},
        {Kind::Real, " 0.1234567891 ", "0,1234567891"},
        {Kind::Real, "1e6", "1000000"},
        {Kind::Real, "", ""},
        {Kind::Real, "nan", refused},
        {Kind::Real, "inf", refused},
        {Kind::Real, "1e999", refused},
        {Kind::Real, "1,000.5", refused},
        {Kind::Integer, "-2147483648", "-2147483648"},
        {Kind::Integer, "2147483648", refused},
        {Kind::Integer, "1,5", refused},
        {Kind::BigInt, "9007199254740993", "9007199254740993"},
        {Kind::BigInt, "9223372036854775808", refused},
        {Kind::Time, "1.2.1965", "01.02.1965"},
        {Kind::Time, "29.02.2024 7:05", "29.02.2024 07:05:00"},
        {Kind::Time, "29.02.2023", refused},
        {Kind::Time, "01.02.24", refused},
        {Kind::Time, "01.02.2024 25:00", refused},
        {Kind::Text, "Ёж, №1 «А»", "Ёж, №1 «А»"},
        {Kind::Text, "(нет)", "(нет)"},
        {Kind::Text, "5 Ω", refused},
    };
    for (const auto& [kind, typed, shown] : cases) {
        SCOPED_TRACE(typed);
        FieldInfo field;
        field.kind = kind;
        const Parsed parsed = Parse(field, typed, nullptr);
        // Compares pointers, so an empty text, such as the blank Real, is an accepted value and
        // not a refusal.
        EXPECT_EQ(parsed.refusal.isEmpty(), shown != refused);
        // QString(nullptr) equals an empty string, so a refused text must leave nothing to show.
        EXPECT_EQ(TypedText(field, parsed.stored, nullptr), QString(shown));
    }
}
