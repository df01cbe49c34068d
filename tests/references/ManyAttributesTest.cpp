// A block reference with many attributes, their tags repeated in any letter case and in scripts whose case folds
// beyond ASCII: every row reads, tests and writes the attribute the tag and its occurrence name.
#include <QString>
#include <cstdint>
#include <string>
#include <vector>

#include "BlockReferenceFixture.h"
#include "DbLayerTableRecord.h"

namespace {
using namespace vnreftest;

bool sameNoCase(const std::wstring& a, const std::wstring& b) {
  return QString::fromStdWString(a).compare(QString::fromStdWString(b), Qt::CaseInsensitive) == 0;
}

struct Attribute {
  OdDbObjectId id;
  std::wstring tag;
};
// The attribute a row of this tag and occurrence stands for, found as a walk of every attribute finds it: the
// occurrence among those whose tag is the same letter case aside, the first when fewer are left.
OdDbObjectId expectedFor(const std::vector<Attribute>& shown, const std::wstring& tag, unsigned occurrence) {
  std::vector<OdDbObjectId> matches;
  for (const Attribute& a : shown)
    if (sameNoCase(a.tag, tag)) matches.push_back(a.id);
  if (matches.empty()) return OdDbObjectId();
  return occurrence < matches.size() ? matches[occurrence] : matches[0];
}

class ManyAttributes : public BlockReferenceTest {
 protected:
  void SetUp() override {
    BlockReferenceTest::SetUp();
    locked = addLayer(db.get(), L"Locked", true);
    id = addReference(addBlock());
    // Tags that repeat in another letter case, fold beyond ASCII (the Kelvin sign, the sharp s, final sigma, a
    // letter outside the basic plane) or differ only in length, among many unique ones.
    const std::vector<std::wstring> mixed = {
        L"A",      L"B",      L"a",          L"\u212A",     L"k",  L"K",   L"\u00DF", L"SS",   L"ss",  L"\u03A3",
        L"\u03C3", L"\u03C2", L"\U00010400", L"\U00010428", L"AB", L"ab ", L"",       L"TAG1", L"tag1"};
    for (int i = 0; i < 240; ++i) {
      const std::wstring tag = i % 3 == 0 ? mixed[(i / 3) % mixed.size()] : L"TAG" + std::to_wstring(i);
      const std::wstring text = L"value " + std::to_wstring(i);
      OdDbObjectId a = addAttribute(id, tag.c_str(), text.c_str(), OdGePoint3d(i, 0, 0));
      OdDbAttributePtr opened = open<OdDbAttribute>(a, OdDb::kForWrite);
      opened->setConstant(i % 5 == 0);
      opened->setInvisible(i % 11 == 0);
      // The layer last: an attribute on a locked layer no longer opens for write.
      if (i % 7 == 0) opened->setLayer(locked);
      all.push_back({a, tag});
    }
    // Erased attributes are passed over: they get no row and do not count.
    for (int i : {4, 6, 31}) open<OdDbAttribute>(all[i].id, OdDb::kForWrite)->erase();
    for (size_t i = 0; i < all.size(); ++i)
      if (i != 4 && i != 6 && i != 31) shown.push_back(all[i]);
  }
  // The attribute rows of the reference, in order.
  static std::vector<CVnPropertyDescription*> attributeRows(const Rows& rows) {
    std::vector<CVnPropertyDescription*> out;
    for (int i = 0; i < rows.count(); ++i)
      if (rows.at(i)->GetCategory().toUtf8() == tr("property_groups", "BlockAttributes")) out.push_back(rows.at(i));
    return out;
  }
  static std::wstring text(const OdDbObjectId& a) { return open<OdDbAttribute>(a)->textString().str(); }
  static bool onLocked(const OdDbObjectId& a) {
    OdDbLayerTableRecordPtr layer = open<OdDbLayerTableRecord>(open<OdDbAttribute>(a)->layerId());
    return !layer.isNull() && layer->isLocked();
  }
  // The occurrence a row stands for: rows count their tags letter case aside, as the upper case tells.
  std::vector<unsigned> occurrences() const {
    std::vector<unsigned> out;
    std::vector<QString> seen;
    for (const Attribute& a : shown) {
      const QString upper = QString::fromStdWString(a.tag).toUpper();
      unsigned n = 0;
      for (const QString& s : seen) n += s == upper;
      seen.push_back(upper);
      out.push_back(n);
    }
    return out;
  }
  OdDbObjectId locked, id;
  std::vector<Attribute> all, shown;
};

// The palette as the host shows it: the rows, then each getter and read-only test with the reference open for read.
TEST_F(ManyAttributes, EveryRowShowsItsAttribute) {
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  Rows rows = requestRows(o.get());
  const std::vector<CVnPropertyDescription*> found = attributeRows(rows);
  ASSERT_EQ(found.size(), shown.size());
  const std::vector<unsigned> occurrence = occurrences();
  for (size_t i = 0; i < found.size(); ++i) {
    CVnPropertyDescription* d = found[i];
    EXPECT_EQ(d->GetName().str(), shown[i].tag) << i;
    const OdDbObjectId expected = expectedFor(shown, shown[i].tag, occurrence[i]);
    const CVnVariant value = d->GetGetMethod()(o.get(), d, CVnVariant());
    ASSERT_EQ(value.GetType(), CVnVariant::kString) << i;
    EXPECT_EQ(value.GetString().str(), text(expected)) << i;
    EXPECT_EQ(d->GetIsReadOnlyMethod()(o.get(), d), onLocked(expected)) << i;
  }
}

// A set writes the one attribute its row stands for, a repeated tag's later occurrence included, and nothing else:
// neither another attribute nor the reference.
TEST_F(ManyAttributes, ASetWritesOneAttribute) {
  const std::vector<unsigned> occurrence = occurrences();
  for (size_t row : {size_t(0), size_t(2), size_t(7), size_t(100), size_t(200)}) {
    OdDbObjectPtr o = id.openObject(OdDb::kForWrite);
    Rows rows = requestRows(o.get());
    CVnPropertyDescription* d = attributeRows(rows).at(row);
    const OdDbObjectId target = expectedFor(shown, shown[row].tag, occurrence[row]);
    std::vector<std::wstring> before;
    std::vector<std::uint64_t> writes;
    for (const Attribute& a : shown) {
      before.push_back(text(a.id));
      writes.push_back(db->writeCount(a.id));
    }
    const std::uint64_t total = db->writeCount(), ownWrites = db->writeCount(id);
    const std::wstring written = L"written " + std::to_wstring(row);
    const bool refused = onLocked(target);
    EXPECT_EQ(set(o.get(), d, CVnVariant(CVnString(written))), refused ? kVnSetRefused : kVnSetOk) << row;
    std::uint64_t targetWrites = 0;
    for (size_t i = 0; i < shown.size(); ++i) {
      const bool changed = shown[i].id == target && !refused;
      EXPECT_EQ(text(shown[i].id), changed ? written : before[i]) << row << " " << i;
      if (changed)
        targetWrites = db->writeCount(shown[i].id) - writes[i];
      else
        EXPECT_EQ(db->writeCount(shown[i].id), writes[i]) << row << " " << i;
    }
    EXPECT_EQ(targetWrites > 0, !refused) << row;
    EXPECT_EQ(db->writeCount(id), ownWrites) << row;
    EXPECT_EQ(db->writeCount() - total, targetWrites) << row;
  }
}

// A row made for one reference reads the attribute of its tag and occurrence in another, and nothing where the tag
// is absent; the first reference still reads its own.
TEST_F(ManyAttributes, ARowReadsAnotherReference) {
  OdDbObjectId other = addReference(addBlock());
  std::vector<Attribute> others;
  for (const wchar_t* tag : {L"tag2", L"\u212A", L"a", L"A", L"\u03C3", L"\U00010428"})
    others.push_back({addAttribute(other, tag, (L"other " + std::wstring(tag)).c_str()), tag});
  OdDbObjectPtr o = id.openObject(OdDb::kForRead);
  OdDbObjectPtr p = other.openObject(OdDb::kForRead);
  Rows rows = requestRows(o.get());
  const std::vector<CVnPropertyDescription*> found = attributeRows(rows);
  const std::vector<unsigned> occurrence = occurrences();
  ASSERT_EQ(found.size(), shown.size());
  for (size_t i = 0; i < found.size(); ++i) {
    CVnPropertyDescription* d = found[i];
    const OdDbObjectId expected = expectedFor(others, shown[i].tag, occurrence[i]);
    const CVnVariant value = d->GetGetMethod()(p.get(), d, CVnVariant());
    if (expected.isNull())
      EXPECT_EQ(value.GetType(), CVnVariant::kUnspecified) << i;
    else
      EXPECT_EQ(value.GetString().str(), text(expected)) << i;
    EXPECT_EQ(d->GetGetMethod()(o.get(), d, CVnVariant()).GetString().str(),
              text(expectedFor(shown, shown[i].tag, occurrence[i])))
        << i;
  }
}

}  // namespace
