/*
 * Feeds short argument lists to ParseCommandLine and checks the two halves of its result, the
 * options and the error text. Parse stands in for the shell by supplying the program name.
 * Accepted lines must leave the error empty. The last test is a table in which each refused line
 * is paired with its exact message, so a reworded message has to change here as well.
 */
#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

ParsedOptions Parse(std::vector<const char*> args) {
  // The program name fills argv[0], so the caller's first argument lands at index 1, where options
  // start.
  args.insert(args.begin(), "shelter");
  return ParseCommandLine(static_cast<int>(args.size()), args.data());
}

TEST(CommandLineTest, ReadsAScriptedRun) {
  const ParsedOptions parsed =
      Parse({"--headless", "--script", "main.script", "--seed", "7", "--capture-dir", "out"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_TRUE(parsed.options.headless);
  EXPECT_EQ(parsed.options.script, "main.script");
  EXPECT_EQ(parsed.options.seed, 7u);
  EXPECT_EQ(parsed.options.captureDir, "out");
  EXPECT_EQ(parsed.options.frames, 0u) << "a script runs until its last step";
}

TEST(CommandLineTest, ReadsABotRunThatIsNoSmokeRun) {
  const ParsedOptions parsed = Parse({"--headless", "--bot", "death", "--seed", "7"});
  ASSERT_EQ(parsed.error, "");
  EXPECT_EQ(parsed.options.bot, "death");
  EXPECT_EQ(parsed.options.frames, 0u);
}

TEST(CommandLineTest, AHeadlessPlayWithoutFramesIsASmokeRunAndHelpIsNoError) {
  // With no script or bot to end it, a headless run gets 60 frames. An explicit count wins, and a
  // windowed run keeps 0.
  EXPECT_EQ(Parse({"--headless"}).options.frames, 60u);
  EXPECT_EQ(Parse({"--headless", "--frames", "5"}).options.frames, 5u);
  EXPECT_EQ(Parse({}).options.frames, 0u);
  const ParsedOptions help = Parse({"--help"});
  EXPECT_EQ(help.error, "");
  EXPECT_TRUE(help.options.help);
}

TEST(CommandLineTest, RefusesWhatItDoesNotKnowOrCannotRead) {
  // 4294967296 is 2^32, one more than 32 unsigned bits can hold, so it must be refused instead of
  // wrapping to seed 0.
  const struct {
    std::vector<const char*> args;
    const char* error;
  } cases[] = {
      {{"--bogus"}, "unknown option '--bogus'"},
      {{"play"}, "unknown option 'play'"},
      {{"--frames"}, "--frames needs a number"},
      {{"--frames", "ten"}, "--frames needs a number"},
      {{"--frames", "0"}, "--frames needs a number"},
      {{"--seed", "-1"}, "--seed needs a number"},
      {{"--seed", "4294967296"}, "--seed needs a number"},
      {{"--script"}, "--script needs a value"},
      {{"--script", "a", "--show", "b"}, "--script and --show cannot be used together"},
      {{"--script", "a", "--frames", "3"},
       "--script runs until its last step; --frames cannot be used with it"},
      {{"--capture-dir", "out"}, "--capture-dir needs --script"},
      {{"--bot"}, "--bot needs a value"},
      {{"--bot", "sideways"}, "--bot takes normal or death, not 'sideways'"},
      {{"--bot", "death", "--script", "a"}, "--bot cannot be used with --script or --show"},
      {{"--bot", "normal", "--frames", "3"},
       "--bot runs until its ending; --frames cannot be used with it"},
  };
  for (const auto& c : cases) EXPECT_EQ(Parse(c.args).error, c.error) << c.args[0];
}

}  // namespace
