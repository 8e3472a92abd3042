// The log file: start line, verbatim texts, flushed writes, finish line.

#include <gtest/gtest.h>

#include <regex>

#include "engine/Log.h"
#include "support/Scratch.h"

namespace {

TEST(LogTest, WritesStartLinesAndFinishLine) {
    test::ScratchDir scratch;
    {
        Log log("PomkaFWT.log");
        LogPrintf(&log, "%s", "Data\\100%s%n.dds Loaded   OK\n");
        // Every write is flushed: the text is there while the log is still open.
        EXPECT_NE(test::ReadFile("PomkaFWT.log").find("Data\\100%s%n.dds Loaded   OK\n"), std::string::npos);
        LogPrintf(&log, "MaxTextureSize: %d x %d\n", 4096, 2048);
    }
    const std::string text = test::ReadFile("PomkaFWT.log");
    const std::string time = R"(\d\d:\d\d:\d\d, \d\d/\d\d/\d{4})";
    EXPECT_TRUE(std::regex_search(text, std::regex("^Started: " + time + "\n\n"))) << text;
    EXPECT_TRUE(std::regex_search(text, std::regex("MaxTextureSize: 4096 x 2048\n\nFinished: " + time + "\n$")))
        << text;
}

TEST(LogTest, CutsOverlongLines) {
    test::ScratchDir scratch;
    {
        Log log("x.log");
        LogPrintf(&log, "%s", std::string(5000, 'a').c_str());
    }
    const std::string text = test::ReadFile("x.log");
    EXPECT_NE(text.find(std::string(1023, 'a') + "\nFinished"), std::string::npos);
}

TEST(LogTest, TimeTextHasTheLogFormat) {
    EXPECT_TRUE(std::regex_match(Log::LogTimeText(), std::regex(R"(\d\d:\d\d:\d\d, \d\d/\d\d/\d{4})")));
}

}  // namespace
