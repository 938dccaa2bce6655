// The text of named values.
#include "StringParams.h"
#include "Rig.h"

#include <gtest/gtest.h>

// Writes named values to text and reads them back, with quotes, separators and line ends in both
// keys and values, then reads a loosely written text.
TEST(StringParams, ReadsBackAnyKeysAndValues)
{
    const QStringList texts = {"", "\"", "\"\"", ",", "a=b", "\",x=\"", " ПС, ввод\n"};
    CStringParams written('"'), read('"');
    for (const QString& text : texts)
        written.setValue(text, text);
    // setParams must replace what was there, or this key would spoil the comparison.
    read.setValue("earlier", "value");
    read.setParams(written.getParams(','), ',');
    EXPECT_EQ(read.getKeys(), written.getKeys());
    for (const QString& text : texts)
        EXPECT_EQ(read.getValue(text, "missing"), text);
}

TEST(StringParams, ReadsATextWrittenByHand)
{
    CStringParams params('"');
    // The first value keeps its own equals signs, the empty part is dropped, flag gets an empty
    // value, and the unclosed quote takes the rest with its comma. Output is ordered by key.
    params.setParams("splitter=AA==,,flag,open=\"a,b", ',');
    EXPECT_EQ(params.getParams(';'), "flag=\"\";open=\"a,b\";splitter=\"AA==\"");
    EXPECT_EQ(params.getValue("other", "fallback"), "fallback");
}
