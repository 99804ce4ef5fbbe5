/*
 * Tries the conversions of numbers, dates, ciphers, encodings and locale names on ordinary values
 * and on input they must refuse. A parser yields no value, rather than a partial one, when the
 * text does not fit as a whole.
 */
#include <gtest/gtest.h>

#include "engine/core/CalendarText.h"
#include "engine/core/Cipher.h"
#include "engine/core/Encoding.h"
#include "engine/core/NumberText.h"
#include "engine/device/Host.h"

namespace {

TEST(NumberText, FillsPlaceholdersAndLeavesHostileOnes) {
  // Halves round away from zero on the decimal digits: 2.675f is stored slightly below 2.675, yet
  // gives 2.68. A negative value that rounds to zero loses its sign.
  EXPECT_EQ(Format("x{0:0.0} {1:00} {2:N0} {3:F2} {4:0.##}", 1.25f, 7, -1234567.5, 2.675f, -0.001),
            "x1.3 07 -1,234,568 2.68 0");
  // Doubled braces become single ones, and inserted text is not searched for placeholders again.
  EXPECT_EQ(Format("{0} {1} {2} {{{3}}}", 0.1f, true, 1e7f, "{0}"), "0.1 True 1E+07 {{0}}");
  // Only argument 0 exists, so the other placeholders stay as they were written.
  EXPECT_EQ(Format("{1} {-1} {x} {0:F999999} {", 3), "{1} {-1} {x} 3 {");
}

TEST(NumberText, ParsesOnlyWholeTextsThatFit) {
  EXPECT_EQ(ParseInt(" +12\r"), 12);
  EXPECT_EQ(ParseFloat("-1.5e1"), -15.0f);
  for (const char* text : {"", "12a", "1.0", "+-1", "2147483648"}) EXPECT_FALSE(ParseInt(text)) << text;
  for (const char* text : {"nan", "inf", "1e39", "1,5"}) EXPECT_FALSE(ParseFloat(text)) << text;
}

TEST(CalendarText, ReadsOnlyMomentsThatExist) {
  EXPECT_EQ(FormatTime(ParseTime("2028-02-29T17:04:30").value(), "dd/MM/yyyy HH:mm"), "29/02/2028 17:04");
  // 2027 is not a leap year, hour 24 is out of range, and a date without a time is not enough.
  for (const char* text :
       {"2027-02-29T17:04:30", "2027-01-01T24:00:00", "2027-01-01", "2027-01-01Txx:00:00"}) {
    EXPECT_FALSE(ParseTime(text)) << text;
  }
}

TEST(Cipher, GivesThePublishedAnswersAndRefusesDamage) {
  EXPECT_EQ(Encoding::ToHex(Cipher::Md5("abc")), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Encoding::ToBase64(Cipher::Sha256("abc")), "ungWv48Bz+pBQUDeXa4iI7ADYaOWF3qctBD/YfIAFa0=");
  EXPECT_EQ(Encoding::ToHex(Cipher::DeriveKey("password", "salt", 2, 20)),
            "ea6c014dc72d6f8ccd1ed92ace1d41f0d8de8957");
  const std::string key(32, '\0'), block(16, '\0');
  const std::string cipher = *Cipher::EncryptAes(block, key, block);
  // Only the first block is compared with the known answer; the round trip below covers the rest.
  EXPECT_EQ(Encoding::ToHex(cipher.substr(0, 16)), "dc95c078a2408989ad48a21492842087");
  EXPECT_EQ(*Cipher::DecryptAes(cipher, key, block), block);
  // Dropping one byte leaves a length that is no multiple of the 16-byte block.
  EXPECT_FALSE(Cipher::DecryptAes(cipher.substr(1), key, block));
  EXPECT_EQ(Encoding::FromBase64("YW\nI="), "ab");
  for (const char* text : {"YWI", "Y=I=", "====", "YW!="}) EXPECT_FALSE(Encoding::FromBase64(text)) << text;
}

TEST(Host, NamesLanguagesAndRefusesOtherLinks) {
  EXPECT_EQ(Host::LanguageOfLocale("ja_JP.UTF-8"), "Japanese");
  EXPECT_EQ(Host::LanguageOfLocale("zh_TW"), "ChineseTraditional");
  EXPECT_EQ(Host::LanguageOfLocale("C.UTF-8"), "English");
  EXPECT_FALSE(Host::OpenLink("file:///bin/sh"));
}

}  // namespace
