/*
 * Checks the way from a message box request to its answer. MessageBoxText turns Windows-1252 text
 * into UTF-8 with \n breaks, MessageBoxFormOf uses the same rules to build a form with title,
 * text, buttons and default, and AnswerOfButton maps a button index on that form back to an
 * answer. The second test builds one form for each of two button sets and runs both through one
 * answer table.
 */
#include "platform/linux/message_box_form.h"

#include <gtest/gtest.h>

namespace vis {
namespace {

TEST(MessageBoxForm, TextsBecomeUtf8WithNewlines) {
  const struct {
    const char *Ansi, *Utf8;
  } cases[] = {
      {"Cannot read data from file.", "Cannot read data from file."},
      {"a\rb", "a\nb"},
      {"a\r\rb", "a\n\nb"},
      {"a\r\nb", "a\nb"}, // one break, not two
      {"a\r\n\r\nb", "a\n\nb"},
      {"a\nb", "a\nb"},
      {"end\r", "end\n"},
      {"caf\xe9 \x80", "caf\xc3\xa9 \xe2\x82\xac"}, // Windows-1252
  };
  for (const auto &c : cases)
    EXPECT_EQ(MessageBoxText(c.Ansi), c.Utf8) << c.Ansi;
}

TEST(MessageBoxForm, ButtonsDefaultsAndCloseAnswers) {
  const TMessageBoxForm ok =
      MessageBoxFormOf({"Out of\rresources", "Error", TMessageBoxButtons::mbOk, true});
  EXPECT_EQ(ok.Title, "Error");
  EXPECT_EQ(ok.Text, "Out of\nresources");
  EXPECT_TRUE(ok.ErrorIcon);
  ASSERT_EQ(ok.Buttons.size(), 1u);
  EXPECT_EQ(ok.Buttons[0].Label, "OK");
  EXPECT_EQ(ok.DefaultButton, 0);

  const TMessageBoxForm question =
      MessageBoxFormOf({"Proceed?", "Error", TMessageBoxButtons::mbYesNoDefaultNo, true});
  ASSERT_EQ(question.Buttons.size(), 2u);
  EXPECT_EQ(question.Buttons[0].Label, "Yes");
  EXPECT_EQ(question.Buttons[1].Label, "No");
  // Follows DefaultButton into the list, so the check holds for the answer No and not for a
  // position.
  EXPECT_EQ(question.Buttons[question.DefaultButton].Answer, TMessageBoxAnswer::maNo);

  // An index that names no button counts as closing the box. The one-button form then still
  // answers maOk, while 2 and -1 on the question both give maNo.
  const struct {
    const TMessageBoxForm &Form;
    int Index;
    TMessageBoxAnswer Answer;
  } answers[] = {
      {ok, 0, TMessageBoxAnswer::maOk},
      {ok, -4, TMessageBoxAnswer::maOk}, // closed
      {question, 0, TMessageBoxAnswer::maYes},
      {question, 1, TMessageBoxAnswer::maNo},
      {question, 2, TMessageBoxAnswer::maNo},
      {question, -1, TMessageBoxAnswer::maNo}, // closed or Escape
  };
  for (const auto &a : answers)
    EXPECT_EQ(AnswerOfButton(a.Form, a.Index), a.Answer) << a.Index;
}

} // namespace
} // namespace vis
