/*
 * Runs the console for a person at a terminal through libedit. The loop saves, reads a line and
 * runs it until the console or the input ends. While a line is edited, libedit calls back for the
 * prompt, for each key and for completion, and finds the editor object through its client data.
 * Keys are waited for together with the stop signals, so a signal ends the reading too.
 */
#include "server/terminal.h"

#include <histedit.h>
#include <unistd.h>

#include <algorithm>
#include <clocale>
#include <cwchar>

#include "server/look.h"
#include "server/typing.h"

#ifdef __SANITIZE_ADDRESS__
// libedit never frees its copy of the name of a function that is added to it.
extern "C" const char* __lsan_default_suppressions() { return "leak:wcsdup"; }
#endif

namespace loam {
namespace {

constexpr int HISTORY_LINES = 1000;
constexpr size_t MAX_LISTED_CANDIDATES = 60;

/// `names` are in order, and not empty.
std::string common_beginning(const Names& names) {
  // In sorted names the first and the last differ the earliest, so what those two share is shared
  // by all: "default:dirt" and "default:stone" give "default:".
  return {names.front().begin(), std::ranges::mismatch(names.front(), names.back()).in1};
}

/// The history lasts for this run; it is written nowhere.
class LineEditor {
 public:
  LineEditor(Console& console, StopSignals& signals) : console_(console), signals_(signals) {
    // Either library call can give null, and the settings below need both.
    if (!editor_ || !history_) throw std::bad_alloc();
    HistEvent event;
    history(history_.get(), &event, H_SETSIZE, HISTORY_LINES);
    // A line equal to the one just before it is not entered again.
    history(history_.get(), &event, H_SETUNIQUE, 1);

    EditLine* editor = editor_.get();
    // The callbacks below capture nothing and reach this object by the stored address, so it has
    // to stay where it is for as long as the editor lives.
    el_set(editor, EL_CLIENTDATA, this);
    el_set(editor, EL_EDITOR, "emacs");
    el_set(editor, EL_SIGNAL, 1);
    el_set(editor, EL_HIST, history, history_.get());
    el_set(
        editor, EL_PROMPT, +[](EditLine* asking) { return owner_of(asking).prompt_.data(); });
    el_set(
        editor, EL_GETCFN, +[](EditLine* asking, wchar_t* key) { return owner_of(asking).read_key(*key); });
    el_set(
        editor, EL_ADDFN, "complete", "Complete a verb or a name",
        +[](EditLine* asking, int) { return owner_of(asking).complete_word(); });
    // The function has to be added under its name before a key can be bound to it.
    el_set(editor, EL_BIND, "^I", "complete", nullptr);
  }

  /// Nothing at the end of input, and after a signal.
  std::optional<std::string> read_line() {
    const Player* player = console_.current_player();
    // Made anew for each line, as the current player may have changed. The prompt callback hands
    // out a pointer into this string, so it must stay unchanged while the line is being read.
    prompt_ = concat(player ? player->name() : "", "> ");
    int length = 0;
    const char* line = el_gets(editor_.get(), &length);
    // A line cut short by a signal is dropped, not run.
    if (!line || signals_.arrived()) return {};

    HistEvent event;
    // The entry can be shorter than the line, since whatever may hold a password is left out; the
    // caller still gets the whole line.
    if (const std::string entry = history_entry(console_.core, line); !entry.empty())
      history(history_.get(), &event, H_ENTER, entry.c_str());
    return line;
  }

 private:
  static LineEditor& owner_of(EditLine* editor) {
    void* owner = nullptr;
    el_get(editor, EL_CLIENTDATA, &owner);
    return *static_cast<LineEditor*>(owner);
  }

  /// 1 for a key; 0 at the end of input, and after a signal.
  int read_key(wchar_t& key) {
    constexpr auto INVALID = static_cast<size_t>(-1), INCOMPLETE = static_cast<size_t>(-2);
    std::mbstate_t state{};
    for (char byte = 0; signals_.wait_for_input(STDIN_FILENO) && read(STDIN_FILENO, &byte, 1) == 1;) {
      // The state carries a character's bytes from one pass to the next. In UTF-8, the first byte
      // of "é" is incomplete and the second completes the key. An invalid byte is dropped and
      // decoding begins afresh.
      const size_t result = std::mbrtowc(&key, &byte, 1, &state);
      if (result == INVALID)
        state = {};
      else if (result != INCOMPLETE)
        return 1;
    }
    return 0;
  }

  unsigned char complete_word() {
    const LineInfo* line = el_line(editor_.get());
    // Only the text up to the cursor is completed; what follows it stays as it is.
    const auto [typed, candidates] = complete(console_.core, {line->buffer, line->cursor});
    if (candidates.empty()) return CC_ERROR;

    const std::string common = common_beginning(candidates);
    // The shared beginning may replace the word only if it is longer and still contains it. For
    // "sto" with "default:stone" and "default:stone_block" it is "default:stone" and goes in; if
    // all they share is "default:", the typed letters would be lost, so the candidates are listed
    // instead.
    const bool extends = common.size() > typed && contains(common, {line->cursor - typed, typed});
    if (candidates.size() > 1 && !extends) return list(candidates);
    el_deletestr(editor_.get(), static_cast<int>(typed));
    el_insertstr(editor_.get(), common.c_str());
    // A blank after a sole candidate lets the next word follow at once; names with a colon get
    // none.
    if (candidates.size() == 1 && !contains(common, ":")) el_insertstr(editor_.get(), " ");
    return CC_REFRESH;
  }

  unsigned char list(Names candidates) {
    if (candidates.size() > MAX_LISTED_CANDIDATES) {
      // The first name past the limit gives its place to the count: of 75 candidates, 60 are
      // listed, followed by "and 15 more".
      candidates[MAX_LISTED_CANDIDATES] = concat("and ", candidates.size() - MAX_LISTED_CANDIDATES, " more");
      candidates.resize(MAX_LISTED_CANDIDATES + 1);
    }
    // The empty line moves the output off the line being edited, which libedit draws again after
    // the list.
    console_.output.line();
    console_.output.note(join(candidates, "  "));
    console_.output.flush();
    return CC_REDISPLAY;
  }

  Console& console_;
  StopSignals& signals_;
  std::string prompt_;
  // Declared before the editor, which uses it, so that it is freed after the editor.
  std::unique_ptr<History, void (*)(History*)> history_{history_init(), history_end};
  std::unique_ptr<EditLine, void (*)(EditLine*)> editor_{el_init("loam", stdin, stdout, stderr), el_end};
};

void greet(Console& console) {
  Output& output = console.output;
  output.note("Welcome to Loam. This is the world in ", console.core.server.get_worldpath(), '.');
  if (const Player* player = console.current_player()) {
    draw_surroundings(console.core, *player, output);
    output.note("Try `find group:tree`, `dig ~,~-1,~`, `wait 2` and `inv`. Time passes only in `wait`.");
  } else {
    output.note("Nobody is online: begin with `join NAME`.");
  }
  output.note("`help` lists the verbs, Tab completes, `quit` saves and exits.");
  output.flush();
}

}  // namespace

bool has_terminal() { return isatty(STDIN_FILENO) && isatty(STDOUT_FILENO); }

void play_on_terminal(Console& console, StopSignals& signals) {
  if (console.has_ended()) return;
  // Decoding the typed bytes depends on this, so it comes before the editor. Only the character
  // type is set, which leaves the format of numbers alone.
  std::setlocale(LC_CTYPE, "");
  LineEditor editor(console, signals);
  greet(console);
  while (!console.has_ended()) {
    // A person may leave the prompt waiting for long, so nothing is left unsaved before it.
    console.save_changes();
    const auto line = editor.read_line();
    // The empty line leaves the unfinished prompt, so that what prints next begins on a line of
    // its own.
    if (!line) return console.output.line();
    console.run(*line);
  }
}

}  // namespace loam
