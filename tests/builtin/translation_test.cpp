/*
 * Checks how item descriptions and plural texts are found in gettext (.po) and plain (.txt)
 * catalogs, which languages are tried and in what order, and how the parsers beneath react to bad
 * input. Tests on the fixture write their catalogs and settings first and only then call core(),
 * so that the lookup finds them. The plain tests at the end call the parser, the plural
 * expressions, the argument insertion and the case tables directly, without a scene.
 */
#include <cstdlib>

#include "builtin/tralex/plain_catalog.h"
#include "builtin/tralex/tralex.h"
#include "builtin/utf8lib/utf8data.h"
#include "tests/fixture/scene.h"

namespace loam {
namespace {

class Translation : public Scene {
 protected:
  Translation() {
    loads_game = false;
    game_path = path("game");
    set("language", "xx_YY.UTF-8");
  }

  // The file name carries both the language and, by its extension, the kind of catalog.
  void catalog(std::string_view file, std::string_view text) { write(concat("game/locales/locale/", file), text); }
  GettextPair pair() { return core().tralex().make_gettext_pair("locales"); }
};

/// Sets a variable of this process's environment while it lives, and then puts back what was there.
class EnvironmentVariable {
 public:
  // The pointer to the name is kept, not the text, so it must outlive this object. The old value
  // is copied before setenv, which may invalidate what getenv returned.
  EnvironmentVariable(const char* name, const char* value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value, 1);
  }
  EnvironmentVariable(const EnvironmentVariable&) = delete;
  EnvironmentVariable& operator=(const EnvironmentVariable&) = delete;
  // An empty optional means the variable was unset, which differs from its being set to an empty
  // text, so the two are restored differently.
  ~EnvironmentVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// The entry with the empty msgid is where a catalog keeps its headers. It is enough that it
// exists: a catalog without it is skipped.
constexpr std::string_view NO_HEADERS = "msgid \"\"\nmsgstr \"\"\n";

// An empty msgstr counts as no translation, so "Ignore" passes over xx_YY.po. The text of
// xx_YY.txt then wins over both catalogs of the broader xx.
TEST_F(Translation, DescriptionsComeFromTheFirstCatalogThatKnowsThem) {
  catalog("xx_YY.po", concat(NO_HEADERS, "msgid \"Ignore\"\nmsgstr \"\"\n"));
  // Strings on consecutive lines are joined: "A" and "ir" make the msgid "Air", and the two parts
  // of its msgstr make Lu"ft. The comment line ends in a carriage return to show that this does no
  // harm.
  catalog("xx.po",
          concat(NO_HEADERS,
                 "# note\r\nmsgid \"A\"\n\"ir\"\nmsgstr \"Lu\\\"\"\n\"ft\"\nmsgid \"Ignore\"\nmsgstr \"No\"\n"));
  // The file holds a backslash before the second equals sign, which makes that sign part of the
  // value instead of a separator.
  catalog("xx.txt", "Unknown Item = What\\=ever\nIgnore = Plain\n");
  catalog("xx_YY.txt", "Ignore = Local\n");
  const ItemTable& items = core().registered_items();
  EXPECT_EQ(items.find("air")->description, "Lu\"ft");
  EXPECT_EQ(items.find("ignore")->description, "Local");
  EXPECT_EQ(items.find("unknown")->description, "What=ever");
}

TEST_F(Translation, PluralFormsFollowTheHeader) {
  catalog("xx.po", R"po(msgid ""
msgstr "Plural-Forms: nplurals=3; plural=n%10==1 && n%100!=11 ? 0 : n%10>=2 && n%10<=4 && (n%100<10 || n%100>=20) ? 1 : 2;\n"
msgid "@1 cow"
msgid_plural "@1 cows"
msgstr[0] "@1 one"
msgstr[1] "@1 few"
msgstr[2] "@1 many"
msgid "pig"
msgstr "swine"
)po");
  const NgettextFunc ngettext = pair().ngettext_func;
  // The fraction is dropped, so 21.5 counts as 21 and takes form 0. 3 takes form 1. 12 ends in 2,
  // but 12 % 100 is neither below 10 nor at least 20, which leaves form 2.
  for (const auto& [n, text] : {std::pair{21.5, "N one"}, {3, "N few"}, {12, "N many"}})
    EXPECT_EQ(ngettext("@1 cow", "@1 cows", n, {"N"}), text);
  // Without an entry the arguments themselves serve, here the plural one for 2.
  EXPECT_EQ(ngettext("hen", "hens", 2), "hens");
  // A plural msgid can also be looked up alone, and gives form 0.
  EXPECT_EQ(pair().gettext_func("@1 cows"), "@1 one");
}

// Each catalog fails for its own reason, the first for want of the empty msgid and the second
// because a call is no plural expression. Both are passed over with a warning, and the description
// stays as registered.
TEST_F(Translation, ACatalogWithoutHeadersOrWithABadExpressionIsSkipped) {
  catalog("xx_YY.po", "msgid \"Air\"\nmsgstr \"A\"\n");
  catalog("xx.po", "msgid \"\"\nmsgstr \"Plural-Forms: plural=exit()\"\nmsgid \"Air\"\nmsgstr \"B\"\n");
  EXPECT_EQ(core().registered_items().find("air")->description, "Air");
  EXPECT_THAT(log, Contains("warning: [tralex] catalog has no headers"));
  EXPECT_THAT(log, Contains(StartsWith("warning: [tralex] failed to compile plural forms: ")));
}

TEST_F(Translation, LanguagesComeFromTheSettingThenTheEnvironmentAndEnglishLast) {
  const EnvironmentVariable language("LANGUAGE", "ab::cd_EF.UTF-8"), lang("LANG", "gh_IJ.UTF-8");
  // The setting and LANG are each followed by their shorter forms, without the encoding and then
  // without the territory. Entries of LANGUAGE are taken as they stand, even the empty one between
  // the two colons.
  EXPECT_THAT(core().tralex().get_detected_languages(),
              ElementsAre("xx_YY.UTF-8", "xx_YY", "xx", "ab", "", "cd_EF.UTF-8", "gh_IJ.UTF-8", "gh_IJ", "gh", "en"));
}

// With the setting empty, LANG decides. Each key keeps its value from the most particular catalog
// that has it, so B comes from gh although en has it too.
TEST_F(Translation, PlainCatalogsOfTheSystemLanguageMergeFromTheMostParticular) {
  const EnvironmentVariable lang("LANG", "gh_IJ.UTF-8");
  set("language", "");
  catalog("gh_IJ.txt", "A = local\n");
  catalog("gh.txt", "A = language\nB = language\n");
  catalog("en.txt", "A = english\nB = english\nC = english\n");
  const Fields* strings = core().tralex().get_strings("locales");
  ASSERT_TRUE(strings);
  EXPECT_EQ(*strings, (Fields{{"A", "local"}, {"B", "language"}, {"C", "english"}}));
}

// A comment line closes the entry above it, which is why the msgstr in the third case finds no
// msgid.
TEST(PoFiles, SyntaxErrorsNameTheirLine) {
  const std::pair<const char*, const char*> cases[] = {
      {"msgstr \"a\"", "missing msgid at line 1"},
      {"msgid \"a\"\n\nmsgid \"b\"", "unexpected msgid at line 2"},
      {"msgid \"a\"\n# note\nmsgstr \"b\"", "missing msgid at line 3"},
      {"msgid_plural \"a\"", "unexpected msgid_plural at line 1"},
      {"msgid \"a\"\nmsgstr[x] \"b\"", "malformed msgstr at line 2"},
      {"\"stray\"", "malformed line at line 1"},
      {"msgid \"", "malformed line at line 1"},
  };
  for (const auto& each : cases) EXPECT_EQ(error_of([&] { gettext::parse_po(each.first); }), each.second);
}

TEST(PluralExpressions, FailWithoutCrashingOrHanging) {
  // With n = 4 this is 2 + 12 - 0, as !4 is 0.
  EXPECT_EQ(PluralExpression("2 + 3 * n - !n")(4), 14);
  // The left side is already true for 0, so the division by zero on the right must not be
  // evaluated.
  EXPECT_EQ(PluralExpression("n == 0 || 1 / n")(0), 1);
  // These compile and fail only when evaluated. The last reaches 1.6e19 at its first product,
  // beyond a signed 64-bit integer, and 1.44e20 at its second, beyond an unsigned one.
  for (const char* text : {"1 / n", "1 % n", "4000000000 * 4000000000 * 9"})
    EXPECT_FALSE(PluralExpression(text)(0)) << text;
  // These must be refused by the constructor. Input nested or chained this deeply could exhaust
  // the stack of a recursive parser, and the last number fits no 64-bit integer.
  for (const std::string& text : {std::string(100'000, '('), std::string(100'000, '!'), join(Names(100'000, "n"), "+"),
                                  std::string("99999999999999999999")})
    EXPECT_NE(error_of([&] { PluralExpression{text}; }), "");
}

TEST(Arguments, AreInsertedByNumber) {
  // Parentheses let a digit follow an argument, so "@(1)0" gives "x0". A doubled @ writes one @
  // and inserts nothing, and a number without an argument, like @3, stays as it is.
  EXPECT_EQ(insert_arguments("@2 @(1)0 (@1) @@1 @@(2) @3 a@b", {"x", "y"}), "y x0 (x) @1 @(2) @3 a@b");
}

TEST(CaseTables, CoverTheCyrillicAlphabet) {
  // Ё lies apart from the run of the other letters in Unicode, so it needs its own check. Ü is not
  // covered and passes unchanged.
  EXPECT_EQ(utf8::lower("ЁЖИК Ü Z"), "ёжик Ü z");
  EXPECT_EQ(utf8::upper("ёая z"), "ЁАЯ Z");
  EXPECT_THAT(utf8_uc_lc, SizeIs(33));
}

}  // namespace
}  // namespace loam
