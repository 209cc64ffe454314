/*
 * Checks the game's command line: which arguments are accepted, what message a mistake gives,
 * which option a value lands in, and that the help text agrees with the parser. ParseCommandLine
 * takes the arguments without the program name and returns the options together with an error
 * text. The help test reads its options from UsageText itself, so a newly listed option is tried
 * without a change here.
 */
#include "Apps/deadlanes/CommandLine.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using Args = std::vector<std::string>;

TEST(GameCommandLine, OptionsReadAsTheGameUsesThemAndMistakesAreUsageErrors) {
    struct Case {
        Args args;
        std::string error;  // part of the message; empty when the line is fine
    };
    // A value may follow as the next argument or after an equals sign. "--screenshot=" does carry
    // a value, an empty one, so it is reported as unusable and not as missing.
    const Case cases[] = {
        {{}, ""},
        {{"--frames", "120", "--screenshot", "/tmp/a.png", "--hidden", "--msaa", "1"}, ""},
        {{"--bench-wave", "--bench-frames=50"}, ""},
        {{"--demo", "--fullscreen"}, ""},
        {{"-h"}, ""},
        {{"--fly"}, "unknown option '--fly'"},
        {{"-x"}, "unknown option '-x'"},
        {{"demo"}, "unknown option 'demo'"},
        {{"--frames"}, "'--frames' needs a value N"},
        {{"--frames", "0"}, "cannot use the value '0'"},
        {{"--frames", "12x"}, "cannot use the value '12x'"},
        {{"--msaa", "-4"}, "cannot use the value '-4'"},
        {{"--screenshot="}, "cannot use the value ''"},
        {{"--hidden=yes"}, "'--hidden' takes no value"},
        {{"--replay", "run.dlreplay", "--speed", "max", "--store-dir", "/tmp/s"}, ""},
        {{"--speed", "3"}, "cannot use the value '3' (expected 1|2|8|max)"},
        {{"--replay"}, "'--replay' needs a value FILE"},
    };
    for (const Case& c : cases) {
        std::string line;
        for (const auto& arg : c.args) line += arg + " ";
        const ParsedCommandLine parsed = ParseCommandLine(c.args);
        if (c.error.empty()) {
            EXPECT_TRUE(parsed.Ok()) << line << ": " << parsed.error;
        } else {
            EXPECT_FALSE(parsed.Ok()) << line;
            // Only a part of the message is looked for, so the text around it may change freely.
            EXPECT_NE(parsed.error.find(c.error), std::string::npos) << line << ": " << parsed.error;
        }
    }
}

TEST(GameCommandLine, ValuesLandInTheirOptions) {
    const ParsedCommandLine parsed =
        ParseCommandLine({"--screenshot", "shot.png", "--msaa", "2", "--bench-frames=40", "--windowed"});
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    EXPECT_EQ(parsed.options.screenshot, "shot.png");
    EXPECT_EQ(parsed.options.frames, 90) << "a screenshot without --frames is taken at frame 90";
    EXPECT_EQ(parsed.options.msaa, 2);
    EXPECT_EQ(parsed.options.benchFrames, 40);
    EXPECT_EQ(parsed.options.fullscreen, false);
    EXPECT_FALSE(parsed.options.hidden);
}

// Every option the help names is accepted, with a one-line description; the help names them all.
TEST(GameCommandLine, HelpListsEveryOptionOnOneLineAndEachOfThemWorks) {
    std::istringstream help(UsageText());
    std::string line;
    int listed = 0;
    while (std::getline(help, line)) {
        const auto start = line.find("--");
        // Option lines are those that start with two spaces and contain "--"; headings and plain
        // text are skipped.
        if (line.rfind("  ", 0) != 0 || start == std::string::npos) continue;
        std::istringstream words(line.substr(start));
        std::string name;
        std::string next;
        words >> name >> next;
        Args args{name};
        // Builds a call from the placeholder after the name: "--frames N" becomes "--frames 3".
        // The check for empty is needed because a string of zero N's equals an empty word. A new
        // kind of placeholder needs its own line here, or its option is tried without a value.
        if (!next.empty() && next == std::string(next.size(), 'N')) args.push_back("3");
        if (next == "PATH" || next == "FILE") args.push_back("x.png");
        if (next == "1|2|8|max") args.push_back("8");
        if (next == "SCALE") args.push_back("0.5");
        EXPECT_TRUE(ParseCommandLine(args).Ok()) << line;
        EXPECT_GT(line.size(), name.size() + 10) << "no description: " << line;
        ++listed;
    }
    const std::string text = UsageText();
    // The loop above cannot notice an option the help leaves out, so these are looked for by name.
    for (const char* option :
         {"--help", "--version", "--demo", "--frames", "--screenshot", "--bench-demo", "--bench-wave",
          "--bench-frames", "--msaa", "--hidden", "--fullscreen", "--windowed"})
        EXPECT_NE(text.find(option), std::string::npos) << option;
    // If the help's layout changed and no line matched, the loop would check nothing and still
    // pass.
    EXPECT_GT(listed, 0);
    EXPECT_EQ(VersionText(), std::string("deadlanes ") + APP_VERSION + "\n");
}

}  // namespace
