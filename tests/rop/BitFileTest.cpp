// Tooth-wear constants of the bit class from "Bit_Database.TXT": the
// fixture's file and its one-line form, the defaults of other classes,
// free format, and files that cannot be read.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "drillstring/DrillStringFixture.h"
#include "rop/RopMain.h"
#include "support/ReferenceRig.h"

namespace {

using DrillStringTest::Reports;
using BitFileTest = TestSupport::WorkDirTest;

struct Constants {
  double h1, h2, h3, wdMax;
};
constexpr Constants Defaults{1.5, 1.0, 0.02, 10.0};
constexpr Constants Class13{1.80, 5.0, 1.0, 8.5};

void WriteFile(const std::string& text) {
  std::FILE* f = std::fopen("Bit_Database.TXT", "wb");
  ASSERT_NE(f, nullptr);
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
}

Constants Read(int code) {
  auto& bit = data.Configuration.StringConfiguration.BitDefenition;
  bit.BitCodeHundreds = code / 100;
  bit.BitCodeTens = code / 10 % 10;
  bit.BitCodeOnes = code % 10;
  Bit_Specification();
  const auto& rop = data.State.ROP;
  return {rop.ToothWearH1, rop.ToothWearH2, rop.ToothWearH3, rop.MaxWeightPerDiameter};
}

void ExpectConstants(const Constants& got, const Constants& expected) {
  EXPECT_EQ(got.h1, expected.h1);
  EXPECT_EQ(got.h2, expected.h2);
  EXPECT_EQ(got.h3, expected.h3);
  EXPECT_EQ(got.wdMax, expected.wdMax);
}

TEST_F(BitFileTest, ClassesFromTheFile) {
  ASSERT_TRUE(ReferenceRig::WriteBitDatabase());
  DrillStringTest::CaptureReports();
  ExpectConstants(Read(137), Class13);  // class 13, the third record
  EXPECT_EQ(data.State.ROP.BitCode, 137);
  EXPECT_EQ(data.State.ROP.BitClassRead, 13);
  ExpectConstants(Read(127), {1.84, 6.0, 1.0, 8.0});  // class 12, the second record
  EXPECT_EQ(data.State.ROP.BitClassRead, 12);
  ExpectConstants(Read(415), {1.40, 1.5, 0.5, 11.0});
  EXPECT_TRUE(Reports().empty());
}

// Code 517 is class 51: not a file class, so the file is not needed.
TEST_F(BitFileTest, OtherClassesTakeTheDefaults) {
  DrillStringTest::CaptureReports();
  ExpectConstants(Read(517), Defaults);
  ExpectConstants(Read(0), Defaults);
  EXPECT_TRUE(Reports().empty());
}

TEST_F(BitFileTest, FreeFormat) {
  struct Case {
    const char* name;
    const char* text;
    Constants expected;
    int classRead;
  };
  const Case cases[] = {
      {"one line", "Class H1 H2 H3 WdMax\n13 1.80 5.0 1.0 8.5\n", Class13, 13},
      {"no final newline", "Class H1 H2 H3 WdMax\n13 1.80 5.0 1.0 8.5", Class13, 13},
      {"record over two lines", "Class\n13 1.80\n  5.0 1.0 8.5\n", Class13, 13},
      {"commas and a sixth value", "Class\n13,1.80,5.0,1.0,8.5,99\n14 1 1 1 1\n", Class13, 13},
      {"rest of the line ignored", "Class\n11 1 1 1 1 13 9 9 9 9\n13 1.80 5.0 1.0 8.5\n", Class13, 13},
      {"first of a duplicate wins", "Class\n13 1.80 5.0 1.0 8.5\n13 2.0 2.0 2.0 2.0\n", Class13, 13},
      {"bad value after the record", "Class\n13 1.80 5.0 1.0 8.5\n14 x 1 1 1\n", Class13, 13},
      {"tabs and exponents", "Class\n13\t1.8E0\t5.0D0\t1.0\t+8.5\n", Class13, 13},
      {"class absent from thirteen records: the thirteenth",
       "Class\n11 1 1 1 1\n12 1 1 1 1\n14 1 1 1 1\n21 1 1 1 1\n22 1 1 1 1\n23 1 1 1 1\n24 1 1 1 1\n"
       "31 1 1 1 1\n32 1 1 1 1\n33 1 1 1 1\n34 1 1 1 1\n41 1 1 1 1\n15 1.6 2.5 0.7 9.5\n13 1.80 5.0 1.0 8.5\n",
       {1.6, 2.5, 0.7, 9.5},
       15},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::ResetAll();
    DrillStringTest::CaptureReports();
    WriteFile(c.text);
    ExpectConstants(Read(137), c.expected);
    EXPECT_EQ(data.State.ROP.BitClassRead, c.classRead);
    EXPECT_TRUE(Reports().empty());
  }
}

// No half-read constants: a file that cannot give the record gives the
// defaults, reported once until the file reads again.
TEST_F(BitFileTest, UnreadableFilesGiveTheDefaults) {
  struct Case {
    const char* name;
    const char* text;  // null: no file
  };
  const Case cases[] = {
      {"missing file", nullptr},
      {"header only", "Class H1 H2 H3 WdMax\n"},
      {"short file", "Class\n11 1.90 7.0 1.0 7.0\n12 1.84 6.0 1.0 8.0\n"},
      {"record cut short", "Class\n11 1.90 7.0 1.0 7.0\n13 1.80 5.0\n"},
      {"bad number before the record", "Class\n11 1.90 7.0 1.0 7.0\n12 1.8x 6.0 1.0 8.0\n13 1.80 5.0 1.0 8.5\n"},
      {"bad number in the record", "Class\n13 1.80 5.0 1.0 8.5x\n"},
      {"class not a whole number", "Class\n13.0 1.80 5.0 1.0 8.5\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestSupport::ResetAll();
    std::filesystem::remove("Bit_Database.TXT");
    if (c.text != nullptr) WriteFile(c.text);
    DrillStringTest::CaptureReports();
    ExpectConstants(Read(137), Defaults);
    ExpectConstants(Read(137), Defaults);
    Read(137);
    EXPECT_EQ(Reports().size(), 1u);
  }

  // The file reads again; lost again, it is reported again.
  ASSERT_TRUE(ReferenceRig::WriteBitDatabase());
  ExpectConstants(Read(137), Class13);
  std::filesystem::remove("Bit_Database.TXT");
  ExpectConstants(Read(137), Defaults);
  EXPECT_EQ(Reports().size(), 2u);
}

TEST_F(BitFileTest, ChangedFileCountsAtTheNextStep) {
  WriteFile("Class\n13 1.80 5.0 1.0 8.5\n");
  ExpectConstants(Read(137), Class13);
  // A change of size is seen even when the time stamp does not move.
  WriteFile("Class\n13 1.70 4.0 0.9 9.25\n");
  ExpectConstants(Read(137), {1.70, 4.0, 0.9, 9.25});
  // Untouched, it is not read again: a file written behind the copy's back
  // with the same size and time stamp would not count, a new one does.
  ExpectConstants(Read(137), {1.70, 4.0, 0.9, 9.25});
}

}  // namespace
