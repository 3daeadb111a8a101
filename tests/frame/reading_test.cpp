/*
 * Checks how input is read before scoring: member lookup, answers, option names and the shape of a
 * whole sheet, then the conversions between UTF-16, UTF-8 and modified UTF-8. Faulty input must
 * give null, an empty result or a replacement character.
 */
#include <gtest/gtest.h>

#include <string>

#include "frame/json.h"
#include "frame/utf.h"

namespace {

TEST(Member, FoldsAsciiCaseAndTakesTheFirstMatch) {
  // Both spellings match the name asked for, so the earlier one supplies "a".
  frame::Tree item = frame::parse(R"({"CHECKITEMS":"a","checkItems":"b","scoreDirection":1})");
  EXPECT_STREQ(frame::text(item.get(), "checkItems"), "a");
  EXPECT_EQ(frame::text(item.get(), "scoreDirection"), nullptr);  // not a string
  EXPECT_EQ(frame::text(item.get(), "missing"), nullptr);
  frame::Tree nonAscii = frame::parse(R"({"\u00c4":"x"})");
  EXPECT_EQ(frame::text(nonAscii.get(), "\xc3\xa4"), nullptr);  // only ASCII letters fold
}

TEST(Answers, ReadFaultyElementsAsMatchingNothing) {
  frame::Tree list = frame::parse(R"([{"checkItems":"是","scoreDirection":"1"}, 3, {"checkItems":1}, null, {}])");
  frame::Answers answers(list.get());
  // Faulty elements still count, so the items after them keep their numbers.
  ASSERT_EQ(answers.size(), 5u);
  EXPECT_STREQ(answers.item(1).checkItems, "是");
  EXPECT_TRUE(answers.item(1).forward());
  // Items are numbered from 1: 0 lies before the first and 6 past the last of the five.
  for (std::size_t n : {2, 3, 4, 5, 6, 0}) {
    EXPECT_EQ(answers.item(n).checkItems, nullptr) << n;
    EXPECT_FALSE(answers.item(n).forward() || answers.item(n).reverse()) << n;
  }
}

TEST(OptionNames, AreReadFromTheThirdMemberOnlyWhenEveryReadPositionHoldsAName) {
  // The parsed tree is a temporary that dies with this statement, so only the yes or no leaves the
  // lambda.
  auto names = [](const char* tmpl) { return frame::firstOptionNames<2>(frame::parse(tmpl).get()).has_value(); };
  frame::Tree tmpl = frame::parse(R"({"a":1,"b":2,"whatever":[{"name":"x"},{"NAME":"y"}],"d":[]})");
  auto ok = frame::firstOptionNames<2>(tmpl.get());
  ASSERT_TRUE(ok);
  EXPECT_STREQ((*ok)[1], "y");
  EXPECT_FALSE(names(R"({"a":1,"b":2,"o":[{"name":"x"}]})"));                // too short
  EXPECT_FALSE(names(R"({"a":1,"b":2,"o":[{"name":"x"},{"name":3}]})"));     // no string
  EXPECT_FALSE(names(R"({"a":1,"b":2,"o":{"name":"x"}})"));                  // no array
  EXPECT_FALSE(names(R"({"a":1,"o":[{"name":"x"},{"name":"y"}]})"));         // no third member
}

TEST(ParseSheet, IgnoresTextAfterTheFirstValueAndRejectsWrongShapes) {
  // The answers must be an array and the template an object; the swapped and unfinished shapes
  // below fail.
  EXPECT_TRUE(frame::parseSheet("[] trailing", "{} ]]"));
  EXPECT_FALSE(frame::parseSheet("{}", "{}"));
  EXPECT_FALSE(frame::parseSheet("[]", "[]"));
  EXPECT_FALSE(frame::parseSheet("[", "{}"));
  EXPECT_FALSE(frame::parseSheet(nullptr, "{}"));
}

TEST(Utf16ToUtf8, KeepsPairsAndReplacesLoneSurrogates) {
  // 0xD83D and 0xDE00 form one pair, U+1F600, which takes four bytes. 0xD800 is followed by a
  // letter and 0xDC00 has no high half before it, so each becomes U+FFFD.
  const char16_t text[] = {u'a', 0x4E2D, 0xD83D, 0xDE00, 0xD800, u'b', 0xDC00};
  EXPECT_EQ(frame::utf16ToUtf8(text, 7), "a中\xF0\x9F\x98\x80\xEF\xBF\xBD" "b\xEF\xBF\xBD");
}

TEST(Utf16ToUtf8, EncodesEveryLengthAnywhereInTheText) {
  struct Case {
    std::u16string units;
    std::string utf8;
  };
  const Case cases[] = {
      {u"", ""},
      {u"\u00E9", "\xC3\xA9"},
      {std::u16string(1, u'\0') + u"x", std::string("\0x", 2)},
      {u"abc\u00E9\u4E2D\U0001F600xyz", "abc\xC3\xA9\xE4\xB8\xAD\xF0\x9F\x98\x80xyz"},
      {std::u16string(u"z") + char16_t(0xD83D), "z\xEF\xBF\xBD"},  // a high surrogate last
      {std::u16string(200, u'\u4E2D'), [] {
         std::string s;
         for (int i = 0; i < 200; ++i) s += "\xE4\xB8\xAD";
         return s;
       }()},
  };
  // The length is passed along because one case starts with a NUL unit, which must not end the
  // text.
  for (const Case& c : cases) EXPECT_EQ(frame::utf16ToUtf8(c.units.data(), c.units.size()), c.utf8);
}

TEST(ToModifiedUtf8, SplitsSupplementaryCharactersAndNul) {
  EXPECT_EQ(frame::toModifiedUtf8("中a"), "中a");
  // The character is split into its surrogates D83D and DE00, each written in three bytes.
  EXPECT_EQ(frame::toModifiedUtf8("\xF0\x9F\x98\x80"), "\xED\xA0\xBD\xED\xB8\x80");
  // The explicit length 3 keeps what follows the NUL. The expected literal is split because the
  // hex escape would otherwise swallow the b.
  EXPECT_EQ(frame::toModifiedUtf8(std::string("a\0b", 3)), "a\xC0\x80" "b");
  EXPECT_EQ(frame::toModifiedUtf8("\xFF\xC3"), "\xEF\xBF\xBD\xEF\xBF\xBD");
  // Long ASCII runs on either side of what must change.
  std::string ascii(40, 'k');
  EXPECT_EQ(frame::toModifiedUtf8(ascii + "中" + ascii), ascii + "中" + ascii);
  EXPECT_EQ(frame::toModifiedUtf8(ascii + std::string(1, '\0') + ascii), ascii + "\xC0\x80" + ascii);
  EXPECT_EQ(frame::toModifiedUtf8(ascii + "\xF0\x9F\x98\x80"), ascii + "\xED\xA0\xBD\xED\xB8\x80");
}

}  // namespace
