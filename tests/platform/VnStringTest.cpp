// The kernel's string: copies share one immutable text, a change makes a text of its own, counts hold across
// threads, and a string the module made outlives the module.
#include <functional>
#include <thread>
#include <vector>

#include "DbLine.h"
#include "VnString.h"
#include "VnTestSupport.h"

namespace {

TEST(VnString, CopiesShareTheText) {
  const CVnString a(L"Linetype scale");
  CVnString b = a;
  CVnString c;
  c = b;
  // Compares addresses, not characters: equal text at another address would mean that the copy had
  // duplicated it.
  EXPECT_EQ(b.c_str(), a.c_str());
  EXPECT_EQ(c.c_str(), a.c_str());
  CVnString moved = std::move(b);
  // The move hands on the same text, and the string moved from stays usable as an empty one.
  EXPECT_EQ(moved.c_str(), a.c_str());
  EXPECT_TRUE(b.isEmpty()) << "a moved-from string reads as empty";
}

TEST(VnString, EveryFormOfTheSameTextIsEqual) {
  // The same word through each constructor: wide literal, std::wstring, OdString and QString.
  const CVnString forms[] = {CVnString(L"Höhe"), CVnString(std::wstring(L"Höhe")), CVnString(OdString(L"Höhe")),
                             CVnString(QString::fromUtf8("Höhe"))};
  for (const CVnString& s : forms) {
    EXPECT_EQ(s, forms[0]);
    EXPECT_FALSE(s < forms[0]);
    // Counts wide characters, not bytes: the word has 4, while its UTF-8 form takes 5 bytes
    // because the ö needs two.
    EXPECT_EQ(s.length(), 4);
    EXPECT_EQ(s.toUtf8(), "Höhe");
  }
  // Includes a null pointer, which is accepted as empty text, and the sum of two empty strings.
  const CVnString empties[] = {CVnString(),
                               CVnString(L""),
                               CVnString(static_cast<const wchar_t*>(nullptr)),
                               CVnString(std::wstring()),
                               CVnString(QString()),
                               CVnString() + CVnString()};
  for (const CVnString& s : empties) {
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(s.length(), 0);
    // c_str() gives a terminated empty text and not null, so callers may pass it on unchecked.
    EXPECT_STREQ(s.c_str(), L"");
  }
  EXPECT_EQ(CVnString(), CVnString(L""));
  EXPECT_LT(CVnString(L"Color"), CVnString(L"Layer"));
  // Comparison is case-sensitive.
  EXPECT_NE(CVnString(L"Color"), CVnString(L"color"));
}

TEST(VnString, AChangeLeavesTheCopiesAsTheyWere) {
  struct Case {
    const char* name;
    std::function<void(CVnString&)> change;
    const wchar_t* after;
  };
  const Case cases[] = {
      {"append", [](CVnString& s) { s += CVnString(L" X"); }, L"Start X"},
      {"append nothing", [](CVnString& s) { s += CVnString(); }, L"Start"},
      {"upper case", [](CVnString& s) { s.makeUpper(); }, L"START"},
      {"assign", [](CVnString& s) { s = CVnString(L"End"); }, L"End"},
      {"assign itself",
       [](CVnString& s) {
         // The second name makes this an assignment of the string to itself, which must not drop
         // the text before taking it.
         const CVnString& same = s;
         s = same;
       },
       L"Start"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const CVnString original(L"Start");
    CVnString copy = original;
    c.change(copy);
    EXPECT_EQ(copy, CVnString(c.after));
    // The copy shared its text with original until the change, so this fails if an operation
    // writes into the shared text.
    EXPECT_EQ(original.str(), L"Start");
  }
  // Appending must also work when there is no text yet to extend.
  CVnString empty;
  empty += CVnString(L"Z");
  EXPECT_EQ(empty, CVnString(L"Z"));
}

TEST(VnString, CopiesMadeAndDroppedInManyThreadsKeepTheText) {
  const CVnString shared(L"shared by every thread");
  std::vector<std::thread> threads;
  for (int t = 0; t < 8; ++t)
    threads.emplace_back([&shared] {
      // Each pass takes and drops several holds on the one text, 8 times 20000 passes in all, so a
      // count that is not atomic has many chances to go wrong. In a = b both sides already share
      // the text.
      for (int i = 0; i < 20000; ++i) {
        CVnString a = shared;
        CVnString b(a);
        a = b;
        if (a != shared) std::abort();
      }
    });
  // The threads use shared by reference, so all of them must end before it is read for the last
  // time and destroyed.
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(shared.str(), L"shared by every thread");
}

TEST(VnString, ARowNameOutlivesTheModule) {
  vntest::loadedModule();
  OdDbDatabasePtr db = vntest::newDrawing();
  OdDbLinePtr line = OdDbLine::createObject();
  vntest::addEntity(db.get(), line.get());
  std::vector<CVnString> names;
  std::vector<std::wstring> expected;
  {
    // The rows live in a block of their own and are gone before the module is unloaded; only the
    // name strings leave it.
    vntest::Rows rows = vntest::requestRows(line.get());
    ASSERT_GT(rows.count(), 0);
    for (int i = 0; i < rows.count(); ++i) names.push_back(rows.at(i)->GetName());
    // Plain std::wstring copies, which share nothing with the names and so can serve as the
    // reference after unloading.
    for (const CVnString& n : names) expected.push_back(n.str());
  }
  vntest::unloadModule();
  // Copying, clearing and reading all happen after the unload, so taking and dropping a hold must
  // not need the module either.
  std::vector<CVnString> copies = names;
  names.clear();
  for (size_t i = 0; i < copies.size(); ++i) EXPECT_EQ(copies[i].str(), expected[i]);
  // Drops the last holds the test has on the texts while the module is gone.
  copies.clear();
}

}  // namespace
