/*
 * Runs the whole program against worlds in a temporary folder and checks its exit status, what it
 * prints and what it leaves on disk. Plain cases call the program's entry function in this
 * process. Those that need a signal, input in turns, a file size limit or another user fork or
 * start a child, and follow it through pipes, FIFOs and an output file. Many tests run the program
 * again on the same world, because what a later start finds is the proof of what an earlier one
 * saved. A run must have ended before its world is opened again, since the database refuses a
 * second user.
 */
#include "server/program.h"

#include <fcntl.h>
#include <gmock/gmock.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <tuple>

#include "engine/headless/storage/sqlite.h"
#include "engine/headless/storage/staged_files.h"
#include "engine/headless/storage/storage.h"
#include "engine/headless/world.h"
#include "tests/fixture/test_world.h"
#include "tests/fixture/unreadable_file.h"
#include "tests/server/child_process.h"
#include "tests/server/watchdog.h"

namespace loam {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// The tests change `arguments` in place, and the helpers below start the program with whatever it
// holds then. A change stays for the later runs of the same test, so a loop that varies the
// settings or the world has to set them again each time round.
class Program : public testing::Test {
 protected:
  // Gives the program's exit status. The streams are emptied first, so `out` and `errors` tell of
  // the last run alone. The lines go into the file "script", which is what runs only while
  // `arguments.script` still names it: after a test has pointed that elsewhere, `script` is
  // written but not played.
  int play(std::string_view script) {
    folder.write("script", script);
    out.str("");
    errors.str("");
    return run_program(arguments, out, errors);
  }

  /// Runs the lines in a process of its own, whose input stays open, and signals it so long after it has printed
  /// "ready".
  int play_until(int signal, const std::string& lines, useconds_t pause = 50'000) {
    // The lines are written before there is a child to read them, so they must fit into the pipe's
    // buffer, or the write would block for good.
    int input[2], printed[2];
    if (pipe(input) != 0 || pipe(printed) != 0 || write(input[1], lines.data(), lines.size()) < 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
      // The child has inherited both ends of the input pipe. As it and the parent keep the writing
      // end open, the program never reaches the end of its input and waits for more after the last
      // line.
      arguments.script = concat("/dev/fd/", input[0]);
      std::ofstream stream(concat("/dev/fd/", printed[1]));
      // `_exit` runs neither the destructors of the fixture nor the exit handlers of the test
      // program, which belong to the parent. It does not flush the stream either, so the parent
      // sees what was flushed during the run.
      _exit(run_program(arguments, stream, stream));
    }
    // With the parent's copy of the writing end closed, a child that dies before "ready" ends the
    // stream, and the loop below stops instead of waiting forever.
    close(printed[1]);
    std::ifstream stream(concat("/dev/fd/", printed[0]));
    for (std::string line; std::getline(stream, line) && line != "ready";) continue;
    // Gives the program time to get from printing "ready" into the state that the signal is to
    // meet.
    usleep(pause);
    kill(child, signal);
    // This is the raw status of `waitpid`, not an exit code: 0 means that the child exited by
    // itself with 0, while one killed by SIGKILL gives another value. It stays -1 if the wait
    // fails.
    int status = -1;
    waitpid(child, &status, 0);
    for (const int end : {input[0], input[1], printed[0]}) close(end);
    return status;
  }

  /// A save of `name` that was cut short after its commit and before the copy went into place, as by a kill.
  void cut_short_after_commit(const std::string& name, const std::string& text) {
    // Opens the world's database itself, so no run may be using the world. It is released on
    // return, and the next start finds the world as the interruption left it.
    headless::Storage storage(folder.path("world/world.sqlite"));
    headless::StagedFiles files(folder.path("world"), storage,
                                [&](LogLevel level, std::string_view text) { folder.world().host().log(level, text); });
    // The hook counts its own calls in `steps`: the first returns, and the second throws, which
    // abandons the commit there. A change in the number or order of the steps of a commit would
    // move the point of the cut.
    files.interruption = [steps = 0]() mutable {
      if (++steps == 2) throw std::runtime_error("killed");
    };
    files.write(name, text, FileAccess::usual);
    // Without the throw the save would have completed, and the caller would test an ordinary
    // start.
    EXPECT_ANY_THROW(files.commit());
  }

  /// Plays in a process of its own, whose input comes in turns: after each turn but the last, `between` runs once the
  /// program has played it, before the next goes in. Gives the exit status, and the output in `printed`.
  int converse(const Names& turns, const std::function<void(size_t turn)>& between) {
    // `arguments.script` keeps naming the FIFO afterwards, so a test that goes on to call `play`
    // would have to set it back.
    const std::string input_path = folder.path("input"), output_path = folder.path("output");
    // A FIFO left by an earlier call in the same test would make `mkfifo` fail.
    std::filesystem::remove(input_path);
    if (mkfifo(input_path.c_str(), S_IRUSR | S_IWUSR) != 0) return -1;
    arguments.script = input_path;
    const pid_t child = fork();
    if (child == 0) {
      std::ofstream stream(output_path);
      _exit(run_program(arguments, stream, stream));
    }
    // This open blocks until the program opens its script for reading. By then the child has
    // already emptied the output file, so the marks of an earlier conversation cannot be mistaken
    // for those of this one.
    const int input = open(input_path.c_str(), O_WRONLY);
    for (size_t turn = 0; turn < turns.size(); ++turn) {
      const bool is_last = turn + 1 == turns.size();
      // The program echoes the mark after the lines of its turn, so the mark in the output shows
      // that they have been played. Turns count from 0 in `between` but from 1 in the marks: "turn
      // 1" appears before `between(0)` runs. The last turn has no mark, as the end of the input
      // follows it.
      const std::string mark = concat("turn ", turn + 1), lines = turns[turn] + (is_last ? "" : "echo " + mark + "\n");
      if (write(input, lines.data(), lines.size()) < 0 || is_last) break;
      // Waits up to 3000 times 10 ms, about 30 seconds. A child that ends early is noticed at once
      // and gives -1, as a turn that was never played would make the rest of the test meaningless.
      for (int waited = 0; folder.read("output").value_or("").find(mark + "\n") == std::string::npos; ++waited) {
        if (waited == 3000 || waitpid(child, nullptr, WNOHANG) == child) return -1;
        usleep(10'000);
      }
      between(turn);
    }
    // The end of the input lets a program that was not told to quit come to its end, so this must
    // come before the wait.
    close(input);
    int status = -1;
    waitpid(child, &status, 0);
    printed = folder.read("output").value_or("");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  // Must stay above `arguments`, whose initializer asks it for paths: members are initialized in
  // the order of their declaration.
  TestWorld folder;
  std::string printed;
  Arguments arguments{.world = folder.path("world"),
                      .settings = {"mg_name=singlenode", "active_block_range=1", "mobs_spawn=false"},
                      .script = folder.path("script")};
  std::ostringstream out, errors;
};

TEST_F(Program, KeepsTheWorldAndItsSettingsButNoOverrideOrPassword) {
  arguments.multiplayer = true;
  arguments.settings.push_back("name=root");
  // The wrong line is the fourth because the empty line and the comment count too. It makes the
  // exit status 1 but does not stop the script: the setting and the stone after it are found
  // below.
  EXPECT_EQ(play("join root secret\n\n# a comment\nnonsense\r\n/set -n motto dig deep\nfill 1,1,1 default:stone"), 1);
  EXPECT_THAT(errors.str(), StartsWith("error: line 4: "));
  // The name came in as an override for one run, so it must not reach the file, whereas the motto
  // was set by a command and must.
  EXPECT_THAT(*folder.read("world/loam.conf"),
              AllOf(HasSubstr("\nenable_damage = true\n"), HasSubstr("\nmotto = dig deep\n"), Not(HasSubstr("root"))));
  EXPECT_THAT(*folder.read("world/loam.log"), AllOf(HasSubstr("root joins"), Not(HasSubstr("secret"))));

  // A refused join is an answer, not an error of the script, so the status is 0. The stone comes
  // from the first run, and `/shutdown` ends this one before its last line.
  EXPECT_EQ(play("join root wrong\njoin root secret\nnode 1,1,1\n/shutdown\necho too late"), 0);
  EXPECT_THAT(out.str(), AllOf(HasSubstr("refused: wrong password"), HasSubstr("1,1,1 default:stone"),
                               Not(HasSubstr("too late"))));
}

TEST_F(Program, ASpawnPointThatCannotBeUsedIsNamedOnceWithItsSourceAndGivesWayToTheFilesOrTheMaps) {
  // `file` is the value in loam.conf and `run` the one given with `--set`. `pos` is where the
  // player then stands, and its first character also tells which answer `/spawn` gives.
  struct Case {
    const char *file, *run, *warning, *pos;
  };
  const auto settings = arguments.settings;
  int world = 0;
  for (const auto& [file, run, warning, pos] : {
           Case{"", "40000,0,0", R"(--set static_spawnpoint: "40000,0,0" lies outside the map, so it counts as unset)",
                "0,0,0"},
           {"", "(0,-1e308,0)",
            R"x(--set static_spawnpoint: "(0,-1e308,0)" lies outside the map, so it counts as unset)x", "0,0,0"},
           {"junk", "", R"(: line 1: static_spawnpoint: "junk" is no position, so it counts as unset)", "0,0,0"},
           {"1,2,3", "junk", R"(--set static_spawnpoint: "junk" is no position, so 1,2,3 is used, from line 1 of )",
            "1,2,3"},
       }) {
    // A new world for each case, so that neither a position nor a settings file is carried over
    // from the case before.
    arguments.world = folder.path(concat("world", ++world));
    folder.write(concat("world", world, "/loam.conf"), concat("static_spawnpoint = ", file, "\n"));
    arguments.settings = settings;
    arguments.settings.push_back(concat("static_spawnpoint=", run));
    EXPECT_EQ(play("me\nsay /spawn"), 0);
    const Names lines = split(out.str(), "\n");
    // Counts every line that mentions the setting, not just warnings, so a second report in other
    // words would fail as well.
    EXPECT_EQ(std::ranges::count_if(lines, [](const std::string& line) { return contains(line, "static_spawnpoint"); }),
              1)
        << out.str();
    EXPECT_THAT(lines, Contains(AllOf(StartsWith("log warning: "), HasSubstr(warning)))) << run;
    EXPECT_THAT(lines, Contains(concat("prop pos: ", pos))) << run;
    EXPECT_THAT(lines, Contains(HasSubstr(*pos == '0' ? "The spawn point is not set!" : "Teleporting to spawn...")));
  }
}

TEST_F(Program, AWorldThatCannotStartGivesOneErrorAndIsLeftAlone) {
  // Both streams are joined and must hold exactly one line, which also proves that the script's
  // "started" was not printed.
  const auto expect_error = [&](const std::string& naming) {
    EXPECT_EQ(play("echo started"), 1);
    EXPECT_THAT(split(out.str() + errors.str(), "\n"), ElementsAre(AllOf(StartsWith("error: "), HasSubstr(naming))));
  };
  folder.write("world/loam.conf", "a = 1\nno setting\n");
  expect_error("loam.conf: line 2");
  folder.write("world/loam.conf", "");
  {
    // Holds the database open as another program would, until the end of this block.
    const headless::Storage other(folder.path("world/world.sqlite"));
    expect_error("world.sqlite");
  }
  folder.write("world/world.sqlite", "no database");
  expect_error("world.sqlite");
  EXPECT_EQ(folder.read("world/world.sqlite"), "no database");

  // "script" is a regular file, written by `play`, so no folder can be made inside it.
  arguments.world = folder.path("script/world");
  expect_error("script/world");
  // The unusable world stays in place from here on, and so do the wrong settings in the last case.
  // Each start still names one error, so these cases also fix the order: a missing script is told
  // before wrong settings, and wrong settings before an unusable world.
  arguments.settings = {"lonely"};
  expect_error("lonely");
  arguments.settings = {"=x"};
  expect_error(R"(--set "=x")");
  arguments.script = folder.path("missing");
  expect_error("missing");
}

TEST_F(Program, APlayerWhoseSavedRecordIsDamagedIsTurnedAwayAndTheRecordKeptWhileTheOthersPlay) {
  arguments.multiplayer = true;
  arguments.settings.push_back("name=admin");
  ASSERT_EQ(play("join admin\njoin bob\nsave\n"), 0);
  // Stays open during the runs below, which must still be able to start and save. It may therefore
  // leave no transaction open between its statements.
  headless::SqlConnection database(folder.path("world/world.sqlite"));
  headless::SqlStatement read_bob(database, "SELECT data FROM players WHERE key = ?");
  headless::SqlStatement write_bob(database, "UPDATE players SET data = ? WHERE key = ?");
  const auto bob = [&] {
    std::string bytes;
    read_bob.query([&] { bytes = read_bob.bytes(); }, std::string_view("bob"));
    return bytes;
  };
  // `sound` is a copy of the record taken before any damage, so each alteration starts from the
  // whole record and the damages do not add up. If the record no longer contains `part`, `find`
  // gives `npos` and `replace` throws, so the test cannot go on with an unaltered record.
  const auto altered = [sound = bob()](std::string_view part, std::string_view replacement) {
    std::string bytes = sound;
    return bytes.replace(bytes.find(part), part.size(), replacement);
  };

  // The length is given because the text starts with a zero byte, at which a string made from the
  // bare literal would end. The 11 bytes are the zero, the 0xff and the nine of "no record".
  const std::pair<std::string, std::string_view> DAMAGES[] = {
      {std::string("\0\xffno record", 11), "it cannot be read as a record"},
      {altered("hp = 20", "hp = \"full\""), "it has no health"},
      {altered("\"default:torch 8\"", "8"), "its inventory list \"main\" is damaged"},
  };
  // Bob is refused, yet the status is 0 and carol's play is saved. That save must not write bob's
  // record anew, so its bytes are compared after the run.
  for (const auto& [bytes, damage] : DAMAGES) {
    write_bob.run(std::string_view(bytes), std::string_view("bob"));
    EXPECT_EQ(play("join bob\njoin carol\nfill 1,1,1 default:stone\nsave\nnode 1,1,1"), 0) << damage;
    EXPECT_THAT(out.str(), AllOf(StartsWith(concat("refused: The saved player bob is damaged, and is kept as it is: ",
                                                   damage, "\n  carol is at ")),
                                 HasSubstr("saved\nnode 1,1,1 default:stone")));
    // Compared inside `EXPECT_TRUE`, so that a failure does not print the raw bytes of both
    // records.
    EXPECT_TRUE(bob() == bytes) << damage;
  }
}

TEST_F(Program, OfTwoStartsAtOnceOnANewWorldOneGoesOnAndTheOtherIsRefused) {
  // `name` is both the FIFO that the program reads as its script and the stem of its output file.
  // `program` is optional so that every round can put a new process in its place.
  struct Start {
    std::string name;
    int input = -1;
    std::optional<ChildProcess> program;
  };
  Start starts[] = {{"first"}, {"second"}};
  for (const Start& start : starts) ASSERT_EQ(mkfifo(folder.path(start.name).c_str(), S_IRUSR | S_IWUSR), 0);
  const auto output = [&](const Start& start) { return folder.read(start.name + ".out").value_or(""); };
  // True once the program has either played its first line or given an error, so the loop below
  // does not wait for a "started" that a refused program never prints.
  const auto has_begun = [&](const Start& start) {
    return contains(output(start), "started\n") || contains(output(start), "error: ");
  };
  // Waits for the process, so its input must have been closed before. Whatever is neither a clean
  // start nor the expected refusal becomes a text of its own, which then shows up as an extra key
  // in `outcomes`.
  const auto outcome = [&](Start& start) {
    const int status = start.program->wait();
    if (status == 0 && contains(output(start), "started\n")) return std::string("started");
    if (status == 1 && contains(output(start), "in use by another process")) return std::string("refused");
    return concat("exit ", status, ": ", output(start));
  };

  std::map<std::string, int> outcomes;
  Progress progress;
  for (int round = number_from_environment("LOAM_DOUBLE_STARTS", 20); round > 0; --round) {
    progress.tell(concat("Program: ", round, " double starts to go"));
    std::filesystem::remove_all(folder.path("world"));
    // The one that starts keeps the world until its input ends, so the other cannot start after it.
    for (Start& start : starts) {
      // Opening a FIFO for reading and writing does not wait for a reader, so the line can be put
      // in before the program exists. Without `O_CLOEXEC` the two programs would inherit the
      // descriptors, and closing them here would not end the input.
      start.input = open(folder.path(start.name).c_str(), O_RDWR | O_CLOEXEC);
      ASSERT_EQ(write(start.input, "echo started\n", 13), 13);
    }
    for (Start& start : starts)
      start.program.emplace(
          Names{"--world", folder.path("world"), "--set", "mg_name=singlenode", folder.path(start.name)},
          folder.path(start.name + ".out"));
    // Both inputs stay open until both programs have shown their outcome. The limit is 6000 times
    // 10 ms, about a minute.
    for (int waited = 0; !has_begun(starts[0]) || !has_begun(starts[1]); ++waited) {
      ASSERT_LT(waited, 6000) << output(starts[0]) << output(starts[1]);
      usleep(10'000);
    }
    for (const Start& start : starts) close(start.input);
    // Sorted, because either of the two may win: "started, refused" and "refused, started" are
    // then counted under one key.
    Names pair = {outcome(starts[0]), outcome(starts[1])};
    std::ranges::sort(pair);
    ++outcomes[join(pair, " and ")];
  }
  // One key alone means that every round ended alike. How often it was counted does not matter, as
  // the number of rounds can be set from the environment.
  EXPECT_THAT(outcomes, ElementsAre(testing::Pair("refused and started", testing::_)));
}

TEST_F(Program, AnUnknownOptionOrAWrongSeedGivesOneErrorThatNamesIt) {
  folder.write("script", "echo started");
  // Each wrong option stands before a valid world and script, so the single line of output also
  // shows that nothing was played.
  for (const auto& [option, naming] : {std::pair{"--wrold", "--wrold"}, {"--seed=1x", "--seed"}}) {
    ChildProcess program({option, "--world", folder.path("world"), folder.path("script")}, folder.path("output"));
    EXPECT_EQ(program.wait(), 1) << option;
    EXPECT_THAT(split(folder.read("output").value_or(""), "\n"),
                ElementsAre(AllOf(StartsWith("error: "), HasSubstr(naming))));
  }
}

TEST_F(Program, GivesItsVersionWithoutStartingAWorld) {
  ChildProcess program({"--version", "--world", folder.path("world")}, folder.path("output"));
  EXPECT_EQ(program.wait(), 0);
  // At least two numbers are needed: "loam 1.2" and "loam 1.2.3" match, "loam 1" does not.
  EXPECT_THAT(split(folder.read("output").value_or(""), "\n"),
              ElementsAre(testing::MatchesRegex(R"(loam [0-9]+(\.[0-9]+)+)")));
  EXPECT_FALSE(std::filesystem::exists(folder.path("world")));
}

TEST_F(Program, NamesEachSettingThatCannotBeReadOnceAndStillPlays) {
  arguments.settings.insert(arguments.settings.end(), {"creative_mode=maybe", "nosuch_setting=secret"});
  folder.write("world/loam.conf", "# the world\ntime_speed = junk\n");
  EXPECT_EQ(play("wait 1\necho played"), 0);
  Names warnings = split(out.str(), "\n");
  std::erase_if(warnings, [](const std::string& line) { return !line.starts_with("log "); });
  // The overrides are reported before the file. For a name that is no setting the value is
  // withheld from the warning, as it may be something private.
  EXPECT_THAT(warnings,
              ElementsAre(R"(log warning: --set creative_mode: "maybe" is neither true nor false, so false is used)",
                          AllOf(StartsWith("log warning: --set nosuch_setting: no setting"), Not(HasSubstr("secret"))),
                          AllOf(StartsWith("log warning: "), HasSubstr("loam.conf: line 2: time_speed: \"junk\""))));
  EXPECT_THAT(out.str(), HasSubstr("played"));
  EXPECT_EQ(folder.read("world/loam.conf"), "# the world\ntime_speed = junk\n");
}

TEST_F(Program, AnEmptyOrUnreadableValueGivesWayAsWarnedAndTheOneInUseIsSaidBesideWhatSetAnswers) {
  arguments.multiplayer = true;
  // The empty `mg_name` and the unreadable `enable_damage` both yield to the file's lines. The
  // empty one does so silently, while the other is warned of.
  arguments.settings = {"mg_name=", "active_block_range=1", "mobs_spawn=false", "name=admin", "enable_damage=maybe"};
  folder.write(
      "world/loam.conf",
      "enable_damage = true\nmg_name = singlenode\ndefault_privs =\nmobs_animal:cow = junk\nitem_entity_ttl =\n"
      "language =\n");
  // `/set` with a name answers the value as it was given, and a line "in use" follows where the
  // program works with another: -5 is answered as -5, with 0 in use. Bob has no privileges, and
  // his question at the end must not bring out such a line.
  EXPECT_EQ(play("join admin\njoin bob\nas admin\n/privs bob\n/set enable_damage\n/set mg_name\n/set item_entity_ttl\n"
                 "/set language\n/set time_speed\n"
                 "/set time_speed -5\n/set time_speed\nas bob\n/set time_speed"),
            0);
  Names lines = split(out.str(), "\n");
  // Keeps the warnings, the "in use" lines whoever caused them, and the answers to admin. Bob's
  // own chat is dropped, so an "in use" line given to him would show up as one too many at the
  // end.
  std::erase_if(lines, [](const std::string& line) {
    const bool is_answer = line.starts_with("chat admin: ") && line.find("issued command") == line.npos;
    return !line.starts_with("log ") && !line.starts_with("  in use: ") && !is_answer;
  });
  const std::string conf = folder.path("world/loam.conf");
  EXPECT_THAT(
      lines,
      ElementsAre(concat("log warning: --set enable_damage: \"maybe\" is neither true nor false, so true is used, "
                         "from line 1 of ",
                         conf),
                  concat("log warning: ", conf,
                         ": line 3: default_privs: the value is empty, so it names no privileges; leave it out "
                         "for the default"),
                  concat("log warning: ", conf,
                         ": line 4: mobs_animal:cow: \"junk\" is not CHANCE,COUNT, so the rule keeps its own chance "
                         "and count"),
                  "chat admin: Privileges of bob: ", "chat admin: enable_damage = maybe",
                  "  in use: enable_damage = true", "chat admin: mg_name = ", "  in use: mg_name = singlenode",
                  "chat admin: item_entity_ttl = ", "  in use: item_entity_ttl = 600",
                  "chat admin: language = ", "chat admin: time_speed = 72",
                  R"(log warning: time_speed: "-5" is below 0, so 0 is used)", "chat admin: time_speed = -5",
                  "  in use: time_speed = 0", "chat admin: time_speed = -5", "  in use: time_speed = 0"));
}

TEST_F(Program, ASignalSavesWhileWaitingForInputOrForTime) {
  // The first run is signalled while it waits for more input, the second in the middle of a long
  // `wait`. Each must save and exit with 0, and the two stones found afterwards prove both saves.
  EXPECT_EQ(play_until(SIGINT, "fill 1,1,1 default:stone\necho ready\n"), 0);
  EXPECT_EQ(play_until(SIGTERM, "fill 2,1,1 default:stone\necho ready\nwait 10000000\n"), 0);
  play("find default:stone");
  EXPECT_THAT(out.str(), HasSubstr("found 2 "));
}

TEST_F(Program, SavesAsSoonAsTheInputPauses) {
  // SIGKILL leaves the program no chance to save on its way out, so the stone can only come from a
  // save made during the one-second pause. The status is not checked, as the kill determines it.
  play_until(SIGKILL, "fill 1,1,1 default:stone\necho ready\n", 1'000'000);
  play("find default:stone");
  EXPECT_THAT(out.str(), HasSubstr("found 1 "));
}

TEST_F(Program, AFailedSaveSaysSoAndLeavesTheLastGoodOne) {
  ASSERT_EQ(play("fill 1,1,1 default:stone"), 0);
  // A limit on the size of files, as a shell's `ulimit -f` sets, which the log and the database are already past. It
  // holds for the program's output as well, which stays below it.
  constexpr rlim_t LIMIT = 4096;
  // Makes the log longer than the limit, so that the child's first attempt to add to it is
  // refused.
  std::ofstream(folder.path("world/loam.log"), std::ios::app) << std::string(LIMIT, '#') << '\n';
  folder.write("script", "fill 1,1,1 air\nsave\necho still running\n");
  // The limit applies to this child alone. The test's own process stays free of it, so the later
  // `play` can open and write the same world.
  ChildProcess program({"--world", arguments.world, "--set", "mg_name=singlenode", folder.path("script")},
                       folder.path("output"), LIMIT);
  ASSERT_EQ(program.wait_while_printing(std::chrono::seconds(30)), 1);
  const Names lines = split(folder.read("output").value_or(""), "\n");
  // The log refuses line after line, but the program is to say so a single time.
  const auto log_refusals = std::ranges::count_if(lines, [&](const std::string& line) {
    return line.starts_with(concat("error: ", folder.path("world/loam.log"), " cannot be written: File too large"));
  });
  EXPECT_EQ(log_refusals, 1) << join(lines, "\n");
  EXPECT_THAT(lines, AllOf(Contains(StartsWith("log error: The world could not be saved")), Contains("still running")));

  // The failed run had replaced the stone by air, so finding the stone shows that none of that run
  // reached the world.
  EXPECT_EQ(play("find default:stone"), 0);
  EXPECT_THAT(out.str(), HasSubstr("found 1 "));
}

TEST_F(Program, AFileOfTheWorldThatIsNotARegularFileRefusesTheStartAtOnceNamingIt) {
  ASSERT_EQ(play("fill 1,1,1 default:stone"), 0);
  // Opening a FIFO for reading waits until someone opens it for writing, which nobody does here. A
  // start that failed to check the kind of file would hang, and the watchdog turns that into a
  // failure.
  const Watchdog watchdog(60, "a start waits on a FIFO among the world's files");
  for (const std::string name : {"loam.conf", "auth.txt", "railcart.txt", "beds_spawns", "beds_player_spawns", "homes",
                                 "armor.conf", "loam.log"}) {
    const std::string path = folder.path("world/" + name);
    // Not every one of these files exists after a plain run. One that does is set aside and put
    // back afterwards, so that each start meets a single wrong file and the error can only name
    // that one.
    const bool is_there = std::filesystem::exists(path);
    if (is_there) std::filesystem::rename(path, path + ".kept");
    ASSERT_EQ(mkfifo(path.c_str(), S_IRUSR | S_IWUSR), 0) << name;

    EXPECT_EQ(play("echo started"), 1) << name;
    EXPECT_THAT(split(out.str() + errors.str(), "\n"),
                ElementsAre(AllOf(StartsWith("error: " + path), HasSubstr("it is a FIFO, not a regular file"))));
    std::filesystem::remove(path);
    if (is_there) std::filesystem::rename(path + ".kept", path);
  }
}

TEST_F(Program, AFifoPutAmongTheWorldsFilesDuringARunFailsTheSaveAndThePlayGoesOn) {
  ASSERT_EQ(mkfifo(folder.path("input").c_str(), S_IRUSR | S_IWUSR), 0);
  const int input = open(folder.path("input").c_str(), O_RDWR | O_CLOEXEC);
  ChildProcess program({"--world", arguments.world, "--set", "mg_name=singlenode", "--set", "name=admin",
                        "--multiplayer", folder.path("input")},
                       folder.path("output"));
  const auto say = [&](std::string_view lines) { ASSERT_EQ(write(input, lines.data(), lines.size()), lines.size()); };
  say("join admin\nfill 1,1,1 default:stone\nsave\necho ready\n");
  // "ready" comes after the `save` in the script, so the first stone is in the database before the
  // settings file is swapped.
  for (int waited = 0; !contains(folder.read("output").value_or(""), "ready\n"); ++waited) {
    ASSERT_LT(waited, 6000) << folder.read("output").value_or("");
    usleep(10'000);
  }
  const std::string settings = folder.path("world/loam.conf");
  std::filesystem::remove(settings);
  ASSERT_EQ(mkfifo(settings.c_str(), S_IRUSR | S_IWUSR), 0);
  say("/set -n motto dig deep\nfill 2,1,1 default:stone\nsave\necho still running\n");
  close(input);

  ASSERT_EQ(program.wait_while_printing(std::chrono::seconds(30)), 1);
  EXPECT_THAT(folder.read("output").value_or(""),
              AllOf(HasSubstr(concat("log error: The world could not be saved: ", settings,
                                     " cannot be read, and is not overwritten: it is a FIFO, not a regular file")),
                    HasSubstr("still running")));
  std::filesystem::remove(settings);
  // The second stone was placed after the swap. Finding one stone shows that the failed save kept
  // back the map too, and not just the settings, and that the save at exit did the same.
  EXPECT_EQ(play("find default:stone"), 0);
  EXPECT_THAT(out.str(), HasSubstr("found 1 "));
}

TEST_F(Program, AStartAfterASaveCutShortKeepsAFileChangedByHandAndNamesWhatItRemoves) {
  arguments.multiplayer = true;
  arguments.settings.push_back("name=admin");
  const std::string auth = folder.path("world/auth.txt");
  // These names look like those of the program's own unfinished copies but belong to no file of
  // the world, so a start must leave them where they are.
  const std::string users[] = {"world/notes.txt.1.-.saving", "world/diary.2024.-.saving"};
  const auto append = [&] { std::ofstream(auth, std::ios::app) << "dave::interact:\n"; };
  const auto remove = [&] { std::filesystem::remove(auth); };
  // What happens to the accounts between the cut and the next start: nothing, a line added, or the
  // file removed. `naming` tells the cases apart, and is empty where the save may be finished.
  const std::pair<std::function<void()>, std::string_view> EDITS[] = {{[] {}, ""}, {append, "added"}, {remove, "gone"}};
  for (const auto& [edit, naming] : EDITS) {
    std::filesystem::remove_all(folder.path("world"));
    ASSERT_EQ(play("join admin\njoin bob\nsave\njoin carol\n"), 0);
    for (const std::string& user : users) folder.write(user, "the user's");
    // Erin is only in the copy that had yet to go into place, so her presence later tells whether
    // the start finished that save.
    cut_short_after_commit("auth.txt", *folder.read("world/auth.txt") + "erin::interact:\n");
    edit();

    EXPECT_EQ(play("echo started"), 0) << naming;
    EXPECT_THAT(out.str(), HasSubstr("started"));
    const std::string accounts = folder.read("world/auth.txt").value_or("");
    const std::string warning = "auth.txt has changed since the save that was cut short, and is kept as it is";
    if (naming.empty()) {
      EXPECT_THAT(accounts, HasSubstr("erin::interact:"));
      EXPECT_THAT(out.str(), Not(HasSubstr(warning)));
    } else {
      EXPECT_THAT(accounts, Not(HasSubstr("erin"))) << naming;
      // Dave must be there exactly when his line was added. With the file removed, `accounts` is
      // empty, so this also checks that the start did not bring the accounts back.
      EXPECT_EQ(accounts.find("dave::interact:") != accounts.npos, naming == "added") << naming;
      EXPECT_THAT(out.str(), HasSubstr("log warning: " + warning)) << naming;
      EXPECT_THAT(*folder.read("world/loam.log"), HasSubstr("warning: " + warning)) << naming;
    }
    for (const auto& entry : std::filesystem::directory_iterator(folder.path("world")))
      EXPECT_FALSE(entry.path().filename().string().starts_with("auth.txt.")) << entry.path();
    for (const std::string& user : users) EXPECT_EQ(folder.read(user), "the user's") << user;
  }
}

TEST_F(Program, AnAccountsFileThatCannotBeReadIsNeitherReplacedNorSaidToBeSaved) {
  arguments.multiplayer = true;
  arguments.settings.push_back("name=admin");
  ASSERT_EQ(play("join admin\njoin bob\n"), 0);
  arguments.script = folder.path("input");
  ASSERT_EQ(mkfifo(arguments.script->c_str(), S_IRUSR | S_IWUSR), 0);
  // The program has to run as a user whom file permissions bind, since root could read the closed
  // file anyway. That user first needs the folder to be able to write to it.
  give_to_other_user(folder.path(""));

  const std::string output = folder.path("output");
  // Despite its name this holds the child's wait status, or -1 when the child ended early or never
  // got ready. -1 does not count as an exit for `WIFEXITED`, so the check below fails in that case
  // too.
  const int status_pipe = [&] {
    const pid_t child = fork();
    if (child == 0) {
      std::ofstream stream(output);
      // 125 tells a failed change of user apart from the 1 that is expected of the program.
      _exit(become_other_user() ? run_program(arguments, stream, stream) : 125);
    }
    const int input = open(arguments.script->c_str(), O_WRONLY);
    const auto say = [&](std::string_view lines) { return write(input, lines.data(), lines.size()); };
    say("join admin\necho ready\n");
    for (int waited = 0; folder.read("output").value_or("").find("ready") == std::string::npos; ++waited) {
      if (waited == 3000 || waitpid(child, nullptr, WNOHANG) == child) return -1;
      usleep(10'000);
    }
    // The owner puts accounts of their own in place, closed to the program.
    folder.write("world/theirs", "owner::interact:\n");
    // The program is idle at this point, waiting for input. The file is both swapped and closed
    // before the next commands go in, so they meet it in its final state.
    std::filesystem::rename(folder.path("world/theirs"), folder.path("world/auth.txt"));
    close_to_other_user(folder.path("world/auth.txt"));
    say("/grant bob fly\nsave\n/auth_save\nquit\n");
    close(input);
    int status = -1;
    waitpid(child, &status, 0);
    return status;
  }();

  EXPECT_TRUE(WIFEXITED(status_pipe) && WEXITSTATUS(status_pipe) == 1) << "the accounts were not saved at exit";
  const std::string printed = folder.read("output").value_or("");
  EXPECT_THAT(printed, AllOf(HasSubstr("chat admin: Failed to write the auth.txt file."),
                             HasSubstr("auth.txt cannot be read, and is not overwritten"),
                             Not(HasSubstr("successfully saved"))));
  EXPECT_EQ(folder.read("world/auth.txt"), "owner::interact:\n");
}

TEST_F(Program, AFailedReloadOrCommitOfTheAccountsEndsWithOneAndNoSaveWithoutThemSaysSaved) {
  namespace fs = std::filesystem;
  arguments.multiplayer = true;
  arguments.settings.push_back("name=admin");
  ASSERT_EQ(play("join admin\njoin bob\n"), 0);
  const std::string accounts = *folder.read("world/auth.txt"), auth = folder.path("world/auth.txt");
  // A directory under the file's name cannot be read as a file by any user, so unlike a change of
  // permissions this also works when the tests run as root.
  const auto close_accounts = [&] {
    fs::remove(auth);
    fs::create_directory(auth);
  };
  const auto open_accounts = [&] {
    fs::remove(auth);
    folder.write("world/auth.txt", accounts);
  };

  // Each fails while the file cannot be read, and is done once it can: the run still ends with 1.
  for (const std::string_view command : {"/auth_reload", "/auth_save"}) {
    // The file is closed after the join and opened again after the command has failed. The same
    // command then succeeds in the last turn, yet the earlier failure has to remain in the exit
    // status.
    const int status = converse({"join admin\n", concat(command, "\n"), concat(command, "\nquit\n")},
                                [&](size_t turn) { turn == 0 ? close_accounts() : open_accounts(); });
    EXPECT_EQ(status, 1) << command;
    EXPECT_THAT(printed, Not(HasSubstr("could not be saved"))) << command;
  }

  // The reload fails in the second turn, and the file is readable again from then on. The two
  // saves in the third must still leave the accounts out, since the program has not taken in what
  // the file holds. The reload in the fourth ends that.
  const int status = converse(
      {"join admin\n", "/auth_reload\n", "/grant bob fly\nsave\nsave\n", "/auth_reload\nsave\n"}, [&](size_t turn) {
        if (turn == 0) close_accounts();
        if (turn == 1) open_accounts();
        if (turn == 2) {
          EXPECT_EQ(folder.read("world/auth.txt"), accounts);
        }
      });
  EXPECT_EQ(status, 1);
  const Names lines = split(printed, "\n");
  // The checks below go by position: the grant's answer, one line for each of the two saves, then
  // the mark "turn 3" that `converse` adds. Any further line printed in between would shift them.
  const auto after_grant = std::ranges::find(lines, "chat admin: Privileges of bob: fly interact shout");
  ASSERT_NE(after_grant, lines.end());
  EXPECT_THAT(*(after_grant + 1), AllOf(StartsWith("log error: The world could not be saved: auth.txt is left out"),
                                        HasSubstr("/auth_reload takes its accounts"), HasSubstr("/auth_save writes")));
  // Said in full once: every save says so again, one each few seconds of play.
  EXPECT_EQ(*(after_grant + 2),
            "log error: The world could not be saved: auth.txt is still left out, for the reason said above");
  EXPECT_EQ(*(after_grant + 3), "turn 3");
  EXPECT_THAT(Names(after_grant + 4, lines.end()), Contains("  saved"));
}

TEST_F(Program, AFileOfTheRulesThatCannotBeReadStopsTheStartAndIsLeftAsItIs) {
  namespace fs = std::filesystem;
  ASSERT_EQ(play("echo started"), 0);
  // The refusal must be the only line printed and must also be in the world's log. The loop then
  // looks for copies named after the file, which a refused start may not leave behind.
  const auto expect_refusal = [&](int status, const std::string& printed, const std::string& file,
                                  const std::string& reason) {
    EXPECT_EQ(status, 1) << file;
    EXPECT_THAT(split(printed, "\n"), ElementsAre(AllOf(StartsWith("error: "), HasSubstr(file), HasSubstr(reason))));
    EXPECT_THAT(split(folder.read("world/loam.log").value_or(""), "\n"),
                Contains(AllOf(HasSubstr(" error: "), HasSubstr(file), HasSubstr(reason))))
        << file;
    for (const auto& entry : fs::directory_iterator(folder.path("world")))
      EXPECT_FALSE(entry.path().string().starts_with(file + '.')) << entry.path();
  };
  for (const auto& [name, is_link] : {std::pair{"auth.txt", false},
                                      {"railcart.txt", false},
                                      {"beds_spawns", false},
                                      {"beds_spawns", true},
                                      {"beds_player_spawns", false},
                                      {"homes", true},
                                      {"armor.conf", false},
                                      {"loam.conf", false}}) {
    const std::string file = folder.path(concat("world/", name));
    fs::remove(file);
    // The link's target is its own name, looked up in its own folder, so it leads to itself and
    // cannot be resolved. This gives an error other than that of a missing file, which a start
    // would accept.
    if (is_link)
      fs::create_symlink(name, file);
    else
      fs::create_directory(file);
    const int status = play("echo started");
    expect_refusal(status, out.str() + errors.str(), file,
                   is_link ? "Too many levels of symbolic links" : "Is a directory");
    EXPECT_TRUE(is_link ? fs::is_symlink(file) : fs::is_directory(file)) << file;
    fs::remove(file);
  }

  // As when another user has put it there.
  const std::string carts = folder.path("world/railcart.txt");
  folder.write("world/railcart.txt", "return {}");
  give_to_other_user(folder.path(""));
  close_to_other_user(carts);
  const std::string output = folder.path("output");
  const int status = run_as_other_user([&] {
    std::ofstream stream(output);
    return run_program(arguments, stream, stream);
  });
  expect_refusal(status, folder.read("output").value_or(""), carts, "Permission denied");
}

TEST_F(Program, ALinkAFIFOOrAReadOnlyFileAtTheWorldsDatabaseOrLogStopsTheStartAndIsLeftAsItIs) {
  namespace fs = std::filesystem;
  ASSERT_EQ(play("echo started"), 0);
  // Nothing exists at this path. A program that followed a link to it would create it there, which
  // is what the check in the loop looks for.
  const std::string outside = folder.path("outside");
  enum class Kind { link, fifo };
  for (const auto& [name, kind, reason] :
       {std::tuple{"world.sqlite", Kind::link, "is a symbolic link, which is never followed"},
        {"world.sqlite", Kind::fifo, "is a FIFO, not a regular file"},
        {"world.sqlite-journal", Kind::link, "is a symbolic link, which is never followed"},
        {"world.sqlite-journal", Kind::fifo, "is a FIFO, not a regular file"},
        {"loam.log", Kind::link, "cannot be written: it is a symbolic link, which is never followed"}}) {
    const std::string file = folder.path(concat("world/", name));
    const std::string kept = folder.path("kept");
    // The journal is absent after a clean end, so there may be nothing to set aside, and nothing
    // to put back later.
    if (fs::exists(file)) fs::rename(file, kept);
    if (kind == Kind::link)
      fs::create_symlink(outside, file);
    else
      ASSERT_EQ(mkfifo(file.c_str(), S_IRUSR | S_IWUSR), 0);
    EXPECT_EQ(play("echo started"), 1) << name;
    EXPECT_THAT(split(out.str() + errors.str(), "\n"), ElementsAre(HasSubstr(concat('/', name, ' ', reason))));
    // `symlink_status` looks at the link itself. `status` would follow it to a target that does
    // not exist.
    EXPECT_EQ(fs::symlink_status(file).type(), kind == Kind::link ? fs::file_type::symlink : fs::file_type::fifo);
    EXPECT_FALSE(fs::exists(outside)) << name;
    fs::remove(file);
    if (fs::exists(kept)) fs::rename(kept, file);
  }

  // As when another user has put it there, or the file is closed to its owner too.
  const std::string world = folder.path("world/world.sqlite");
  const std::string before = *folder.read("world/world.sqlite");
  give_to_other_user(folder.path(""));
  // Without write permission even for its owner, the file is closed to the program whether or not
  // the tests run as root. Under root it is also handed back to root, so that the other user does
  // not own it.
  chmod(world.c_str(), S_IRUSR | S_IRGRP | S_IROTH);
  if (geteuid() == 0) lchown(world.c_str(), 0, 0);
  const std::string output = folder.path("output");
  const int status = run_as_other_user([&] {
    std::ofstream stream(output);
    return run_program(arguments, stream, stream);
  });
  EXPECT_EQ(status, 1);
  EXPECT_THAT(split(folder.read("output").value_or(""), "\n"),
              ElementsAre(AllOf(HasSubstr(world), HasSubstr("opens only for reading: writing is refused (Permission "
                                                            "denied), and a run that could not save is not started"))));
  EXPECT_TRUE(folder.read("world/world.sqlite") == before);
}

TEST_F(Program, NewAccountsAreClosedToOthersAndAnOwnersChoiceStays) {
  namespace fs = std::filesystem;
  arguments.multiplayer = true;
  ASSERT_EQ(play("join ann\nsave\njoin bob"), 0);
  const std::string auth = folder.path("world/auth.txt");
  EXPECT_EQ(fs::status(auth).permissions(), fs::perms::owner_read | fs::perms::owner_write);
  // Widens the mode from 0600 to 0640, as an owner might to let a group read the accounts.
  fs::permissions(auth, fs::perms::group_read, fs::perm_options::add);
  // Dee joins after the `save`, so her entry proves that the file was written again, and the mode
  // checked below is that of the rewritten file.
  ASSERT_EQ(play("join cid\nsave\njoin dee\nsay /auth_save"), 0);
  EXPECT_THAT(*folder.read("world/auth.txt"), HasSubstr("dee:"));
  EXPECT_EQ(fs::status(auth).permissions(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

}  // namespace
}  // namespace loam
