/*
 * Checks the text that Log::Format makes from numbered placeholders, and which log lines a
 * LogCapture collects during its lifetime, also when one capture is nested in another.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/LogCapture.h"
#include "engine/math/Vector3.h"

namespace engine {
namespace {

TEST(LogFormat, WritesArgumentsAsTheGameExpects) {
    EXPECT_EQ(Log::Format("{0} - {1}", true, false), "True - False");
    EXPECT_EQ(Log::Format("Lock is added. LocksCount: {0}", 3), "Lock is added. LocksCount: 3");
    // Floats are written in short form: 2.0f gives 2 without a decimal point, and 0.1f gives 0.1
    // without rounding digits.
    EXPECT_EQ(Log::Format("{0} {1} {2}", 1.5f, 2.0f, 0.1f), "1.5 2 0.1");
    EXPECT_EQ(Log::Format("{1}{0}{1}", "a", std::string("b")), "bab");
    // Doubled braces give literal ones, so the outer pairs become { and } around the value of {0}.
    EXPECT_EQ(Log::Format("{{{0}}}", -7), "{-7}");
    EXPECT_EQ(Log::Format("no placeholders"), "no placeholders");
    EXPECT_EQ(Log::Format("at {0}", Vector3(1.0f, 2.0f, 3.0f)), "at " + Log::Text(Vector3(1.0f, 2.0f, 3.0f)));
}

TEST(LogFormat, MalformedFormatsAreErrorsNamingTheFormat) {
    // With a single argument only index 0 is valid, which rules out {1}. The others lack a closing
    // brace, a numeric index or any index.
    const char* formats[] = {"{1}", "{0", "{x}", "{}"};
    for (const char* format : formats) {
        try {
            Log::Format(format, 1);
            ADD_FAILURE() << format << " was accepted";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(format), std::string::npos) << error.what();
        }
    }
}

TEST(LogCapture, CollectsLinesInOrderWithTheirLevelAndNests) {
    LogCapture outer;
    Log::Info("first");
    {
        // While it lives, inner receives the lines in place of outer; after the block they go to
        // outer again.
        LogCapture inner;
        Log::Warning("inner only");
        ASSERT_EQ(inner.Entries().size(), 1u);
        EXPECT_EQ(inner.Entries()[0].level, LogLevel::Warning);
    }
    Log::Error("second");
    EXPECT_EQ(outer.Lines(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(outer.Entries()[1].level, LogLevel::Error);
    EXPECT_TRUE(outer.Contains("seco"));
    EXPECT_FALSE(outer.Contains("inner"));
}

}  // namespace
}  // namespace engine
