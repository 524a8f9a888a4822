// LOAM_ACTIONS and LOAM_SEED set how many lines the random player types, and which.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/headless/storage/sqlite.h"
#include "server/verbs/verbs.h"
#include "server/world_folder.h"
#include "tests/fixture/test_world.h"
#include "tests/server/child_process.h"
#include "tests/server/random_player.h"
#include "tests/server/watchdog.h"

namespace loam {
namespace {

using testing::HasSubstr;

/// A line that takes longer hangs. So does a program that prints nothing for as long, since most lines print.
constexpr unsigned SECONDS_FOR_A_LINE = 120;

/// Every row of every table of a world, in the order of its keys. The file's bytes would also tell how often it was
/// saved, which goes by the wall clock.
std::string world_content(const std::string& path) {
  headless::SqlConnection connection(path);
  Names tables;
  headless::SqlStatement listing(connection, "SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name");
  listing.query([&] { tables.push_back(listing.bytes()); });
  std::string content;
  for (const std::string& table : tables) {
    Names columns;
    headless::SqlStatement about(connection, concat("SELECT name FROM pragma_table_info('", table, "')"));
    about.query([&] { columns.push_back(concat("quote(", about.bytes(), ")")); });
    headless::SqlStatement rows(connection,
                                concat("SELECT ", join(columns, " || ',' || "), " FROM ", table, " ORDER BY 1"));
    content += concat('\n', table, '\n');
    rows.query([&] { content += rows.bytes() + '\n'; });
  }
  return content;
}

class RandomPlay : public testing::Test {
 protected:
  /// One run of the program, of at most so many lines. They are written to "script" first, which a crash leaves behind.
  void play(int lines) {
    std::ofstream script(folder.path("script"));
    script << "# --seed " << seed << (multiplayer ? " --multiplayer" : "") << " --set " << join(settings, " --set ");
    WorldFolder files(folder.path("world"), settings);
    GameServer server({.world_path = folder.path("world"),
                       .game_path = default_game_path(),
                       .singleplayer = !multiplayer,
                       .seed = seed,
                       .files = &files.files()},
                      files.settings(), files.storage(), output);
    Console console(server, output, {.save_settings = [&] { files.save_settings(); }});
    console.start();
    for (; lines > 0 && !console.has_ended(); --lines, ++played) {
      const std::string line = player.next_line(console);
      script << '\n' << line << std::flush;
      {
        const Watchdog watchdog(SECONDS_FOR_A_LINE, concat("after ", played, " lines, ", SECONDS_FOR_A_LINE,
                                                           " s went by without an answer to ", line.substr(0, 200),
                                                           "\nThe script is in ", folder.path("script")));
        console.run(line);
      }
      read_answer(line);
      progress.tell(concat("RandomPlay: ", played, " lines played"));
    }
    console.finish();
    read_answer("the end");
  }

  void read_answer(const std::string& line) {
    const std::string answer = printed.str();
    printed.str("");
    EXPECT_FALSE(answer.starts_with("log error") || contains(answer, "\nlog error"))
        << "after " << played << " lines, at " << line.substr(0, 200) << ":\n"
        << answer;
    player.read(answer);
  }

  const std::uint64_t seed = number_from_environment("LOAM_SEED", 1);
  TestWorld folder;
  bool multiplayer = true;
  Names settings = {concat("name=", RandomPlayer::ADMIN), "active_block_range=1"};
  RandomPlayer player{seed};
  int played = 0;
  Progress progress;
  std::ostringstream printed;
  Output output{printed, printed};
};

TEST_F(RandomPlay, NothingThatPlayersTypeStopsTheServer) {
  const int actions = number_from_environment("LOAM_ACTIONS", 3000);
  const Names usual = settings;
  Random random(seed);
  while (played < actions && !HasFailure()) {
    if (random.one_in(4)) std::filesystem::remove_all(folder.path("world"));
    multiplayer = !random.one_in(6);
    settings = usual;
    for (const char* setting : {"creative_mode=true", "mg_name=v6", "enable_rollback_recording=true"})
      if (random.one_in(4)) settings.emplace_back(setting);
    play(std::min(random.between(500, 4000), actions - played));
  }
}

TEST_F(RandomPlay, TheSameSeedAndScriptGiveTheSameOutputAndWorld) {
  // The times that these tell, or that the rollback record keeps in the world, go by the wall clock or the processor's;
  // and "auth.txt" holds what the last save of the world wrote, which came when the wall clock said.
  const auto tells_time = [](const std::string& line) {
    return std::ranges::any_of(
        Names{"/last-login", "/emergeblocks", "/rollback", "/profiler", "rollback_recording", "/auth_reload"},
        [&](const std::string& command) { return contains(line, command); });
  };
  Names scripts;
  for (const int actions = number_from_environment("LOAM_ACTIONS", 2000); played < actions;) {
    play(actions - played);
    Names lines = split(*folder.read("script"), "\n");
    std::erase_if(lines, tells_time);
    scripts.push_back(join(lines, "\n"));
  }

  const auto replay = [&] {
    std::filesystem::remove_all(folder.path("world"));
    std::string seen;
    for (size_t part = 0; part < scripts.size() && !HasFailure(); ++part) {
      progress.tell(concat("RandomPlay: replaying part ", part + 1, " of ", scripts.size()));
      folder.write("script", scripts[part]);
      ChildProcess program({"--world", folder.path("world"), "--seed", concat(seed), "--multiplayer", "--verbose",
                            "--set", settings[0], "--set", settings[1], folder.path("script")},
                           folder.path("output"));
      const bool hung = !program.wait_while_printing(std::chrono::seconds(SECONDS_FOR_A_LINE));
      const std::string output = *folder.read("output");
      EXPECT_FALSE(hung) << "part " << part + 1 << " of " << scripts.size() << " of the script printed nothing for "
                         << SECONDS_FOR_A_LINE << " s, and its output ends:\n"
                         << output.substr(output.size() - std::min<size_t>(output.size(), 2000));
      seen += output;
    }
    return std::pair(split(seen, "\n"), world_content(folder.path("world/world.sqlite")));
  };
  const auto [first, first_world] = replay();
  if (HasFailure()) return;
  const auto [second, second_world] = replay();
  if (HasFailure()) return;
  ASSERT_THAT(first, testing::Contains(HasSubstr(" digs ")));
  for (size_t line = 0; line < std::min(first.size(), second.size()); ++line) ASSERT_EQ(first[line], second[line]);
  EXPECT_EQ(first.size(), second.size());
  EXPECT_TRUE(first_world == second_world);
  EXPECT_THAT(first_world, HasSubstr("\nnodes\n"));
}

}  // namespace
}  // namespace loam
