/*
 * Tests the number lists under the path finder: CPath::Path, CStack::Stack and the text line made
 * from a path. A list can be null (never filled, or cleared) or empty (allocated with length
 * zero), and the tests pin down where the two behave alike and where they differ. Positions start
 * at 1, and positions out of range are tolerated.
 */
#include <gtest/gtest.h>

#include <string>

#include "network/CPath.h"
#include "network/NetworkTestHelpers.h"
#include "support/StateFixture.h"

using NetworkTest::Items;
using NetworkTest::Numbers;

namespace {

CPath::Path Make(const Numbers& numbers) {
  CPath::Path p;
  for (std::int32_t n : numbers) p.Add(n);
  return p;
}

// Removing the only element leaves the list allocated, which gives an empty path that is not null.
CPath::Path Empty() {
  CPath::Path p = Make({5});
  p.Remove(1);
  return p;
}

TEST(PathLists, NullEmptyAndFilledPathsAnswerDifferently) {
  const CPath::Path null;
  const CPath::Path empty = Empty();
  const CPath::Path one = Make({82});
  const CPath::Path four = Make({82, 16, 1, 71});

  EXPECT_TRUE(null.IsNull().IsTrue());
  EXPECT_FALSE(empty.IsNull().IsTrue());
  EXPECT_EQ(empty.Length(), 0);
  for (const CPath::Path* p : {&null, &empty}) {
    // A missing end reads as 0 but a missing position reads as -1, so callers cannot test both the
    // same way.
    EXPECT_EQ(p->First(), 0);
    EXPECT_EQ(p->Last(), 0);
    EXPECT_EQ(p->Get(1), -1);
    EXPECT_FALSE(p->Find(0).IsTrue());
  }
  EXPECT_EQ(one.First(), 82);
  EXPECT_EQ(one.Last(), 82);
  EXPECT_EQ(four.First(), 82);
  EXPECT_EQ(four.Last(), 71);
  EXPECT_EQ(four.Get(3), 1);
  for (std::int32_t outside : {0, -1, 5}) EXPECT_EQ(four.Get(outside), -1) << outside;
  EXPECT_TRUE(four.Find(16).IsTrue());
  EXPECT_FALSE(four.Find(17).IsTrue());
}

TEST(PathLists, RemoveAndPurgeKeepTheOrder) {
  CPath::Path p = Make({82, 16, 121, 1, 91, 6, 92, 2, 117, 26, 109});
  // Both bounds belong to the purged range, as the list with 91 and 128 further down shows. Here
  // 121, 91, 92, 117 and 109 go and the rest keep their order.
  p.Purge(91, 128);
  EXPECT_EQ(Items(p.Items), (Numbers{82, 16, 1, 6, 2, 26}));
  // Remove takes a position, not a number: 16 in second place goes, while the element numbered 2
  // stays.
  p.Remove(2);
  EXPECT_EQ(Items(p.Items), (Numbers{82, 1, 6, 2, 26}));
  for (std::int32_t outside : {0, 6, -3}) p.Remove(outside);
  EXPECT_EQ(Items(p.Items), (Numbers{82, 1, 6, 2, 26}));

  CPath::Path junctions = Make({91, 92, 128, 91});
  junctions.Purge(91, 128);
  EXPECT_FALSE(junctions.IsNull().IsTrue());
  EXPECT_EQ(junctions.Length(), 0);

  CPath::Path null;
  null.Remove(1);
  null.Purge(0, 200);
  EXPECT_TRUE(null.IsNull().IsTrue());
}

TEST(PathLists, CopyAndEqual) {
  CPath::Path target = Make({1, 2, 3});
  // Copying from a null path leaves the target as it was, whereas copying from an empty one
  // empties it.
  target.Copy(CPath::Path{});
  EXPECT_EQ(Items(target.Items), (Numbers{1, 2, 3}));
  target.Copy(Empty());
  EXPECT_FALSE(target.IsNull().IsTrue());
  EXPECT_EQ(target.Length(), 0);

  CPath::Path source = Make({80, 60, 78});
  target.Copy(source);
  source.Add(5);  // the copy owns its numbers
  EXPECT_EQ(Items(target.Items), (Numbers{80, 60, 78}));

  EXPECT_TRUE(CPath::Path{}.Equal(CPath::Path{}).IsTrue());
  // Equal does not tell null from empty; IsNull does.
  EXPECT_TRUE(CPath::Path{}.Equal(Empty()).IsTrue());
  EXPECT_TRUE(Make({1, 2}).Equal(Make({1, 2})).IsTrue());
  EXPECT_FALSE(Make({1, 2}).Equal(Make({2, 1})).IsTrue());
  EXPECT_FALSE(Make({1, 2}).Equal(Make({1, 2, 3})).IsTrue());

  target.MakeNull();
  EXPECT_TRUE(target.IsNull().IsTrue());
}

// Popping never goes below zero and never frees the list; Clear is what makes the stack null
// again.
TEST(PathLists, StackPopsToEmptyNotNull) {
  CStack::Stack s;
  s.Pop();
  EXPECT_TRUE(s.IsNull().IsTrue());
  s.Push(71);
  s.Push(20);
  EXPECT_EQ(s.Last(), 20);
  EXPECT_TRUE(s.DoesHave(71).IsTrue());
  s.Pop();
  s.Pop();
  EXPECT_FALSE(s.IsNull().IsTrue());
  EXPECT_EQ(s.Length(), 0);
  s.Pop();
  EXPECT_EQ(s.Length(), 0);
  s.Push(3);
  s.Clear();
  EXPECT_TRUE(s.IsNull().IsTrue());
}

class PathDisplay : public TestSupport::StateTest {};

// The text must not exceed 512 characters, or the unsigned subtraction wraps round.
std::string Blanked(const std::string& text) { return text + std::string(512 - text.size(), ' '); }

TEST_F(PathDisplay, LineFormIsFixedWidth) {
  struct Case {
    CPath::Path path;
    std::string out;
  };
  // The first text has 27 characters and gets 485 blanks. An empty path still prints a line, with
  // 0 for both ends, while a null path prints nothing.
  const Case cases[] = {
      {Make({82, 16, 1, 71}), " " + Blanked("(82<=>71) : 82, 16, 1, 71, ") + "\n"},
      {Empty(), " " + Blanked("(0<=>0) : ") + "\n"},
      {CPath::Path{}, ""},
  };
  for (const Case& c : cases) {
    TestSupport::BeginCaptureStdout();
    c.path.DisplayWrite();
    c.path.Display();  // goes to the log, never to standard output
    EXPECT_EQ(TestSupport::EndCaptureStdout(), c.out);
  }
}

TEST(PathDisplayLine, LongPathIsCutAtTheWidth) {
  CPath::Path p;
  // The heading takes 14 characters and each element 5, so the full text would be 1014 long and is
  // cut in the middle of the list.
  for (int i = 0; i < 200; ++i) p.Add(100);
  std::string line;
  ASSERT_TRUE(CPath::DisplayLine(p, line));
  EXPECT_EQ(line.size(), 512u);
  EXPECT_EQ(line.substr(0, 16), "(100<=>100) : 10");
}

}  // namespace
