// New contents keep the fields whose values still occur in them.
#include "DbField.h"
#include "TextFixture.h"

namespace {
using namespace vntest;

// Builds a text whose "TEXT" field has child fields, writes new "Contents" through the property,
// and checks what is left of the field. textWithFields sets up the placeholders and children,
// contents does the write, and field, shown and childValues look the text up by id again to read
// the stored result. childValues needs a surviving field, so Cases checks for a missing one first.
class Fields : public ModuleTest {
 protected:
  // A text showing `shown`, with a "TEXT" field whose children show the given values.
  OdDbObjectId textWithFields(const wchar_t* shown, const std::vector<const wchar_t*>& values) {
    auto t = OdDbText::createObject();
    t->setTextString(shown);
    OdDbObjectId id = addEntity(db.get(), t.get());
    auto field = OdDbField::createObject();
    t->setField(L"TEXT", field.get());
    OdArray<OdDbFieldPtr> children;
    // The code starts as the shown text, and a value found in it gives way to a numbered
    // placeholder at its first occurrence: "X and X" with two X values becomes "%<\_FldIdx 0>% and
    // %<\_FldIdx 1>%".
    std::wstring code = shown;
    unsigned k = 0;
    for (const wchar_t* v : values) {
      auto child = OdDbField::createObject();
      child->setFieldCode(L"%<\\AcVar Value>%");
      child->setEvaluatedText(v);
      children.append(child);
      auto at = code.find(v);
      if (at != std::wstring::npos) code.replace(at, wcslen(v), L"%<\\_FldIdx " + std::to_wstring(k++) + L">%");
    }
    field->setFieldCode(OdString(code), OdDbField::kTextField, &children);
    return id;
  }
  void contents(const OdDbObjectId& id, const wchar_t* s) {
    // ASSERT needs a void function, and on failure it leaves just this helper, so the caller's
    // checks still run.
    ASSERT_EQ(write(id, "Contents", CVnVariant(CVnString(s))), 5100);
  }
  OdDbFieldPtr field(const OdDbObjectId& id) {
    return OdDbField::cast(OdDbText::cast(id.objectUnopened())->getField(L"TEXT").objectUnopened());
  }
  OdString shown(const OdDbObjectId& id) { return OdDbText::cast(id.objectUnopened())->textString(); }
  std::vector<std::wstring> childValues(const OdDbObjectId& id) {
    std::vector<std::wstring> out;
    for (const auto& c : field(id)->childIds())
      out.push_back(OdDbField::cast(c.objectUnopened())->getFieldCode(OdDbField::kEvaluatedText).str());
    return out;
  }
};

TEST_F(Fields, Cases) {
  // Expected codes number the kept children from 0. In "children in order", 12 matches the start
  // of the typed 123 first and leaves a bare 3, so the child 123 finds nothing and is dropped.
  struct Case {
    const char* name;
    const wchar_t* shown;
    std::vector<const wchar_t*> values;
    const wchar_t* typed;
    const wchar_t* code;  // null: the field is gone
    std::vector<std::wstring> kept;
  } const cases[] = {
      {"value kept with text around it",
       L"Date 2026-12-26",
       {L"2026-12-26"},
       L"Due 2026-12-26 at noon",
       L"Due %<\\_FldIdx 0>% at noon",
       {L"2026-12-26"}},
      {"value deleted", L"Date 2026-12-26", {L"2026-12-26"}, L"Date unknown", nullptr, {}},
      {"no children", L"Plain", {}, L"Other", nullptr, {}},
      {"same value twice", L"X and X", {L"X", L"X"}, L"X, X", L"%<\\_FldIdx 0>%, %<\\_FldIdx 1>%", {L"X", L"X"}},
      {"same value once", L"X and X", {L"X", L"X"}, L"only X", L"only %<\\_FldIdx 0>%", {L"X"}},
      {"children in order", L"12 123", {L"12", L"123"}, L"123", L"%<\\_FldIdx 0>%3", {L"12"}},
      {"case-sensitive", L"ABC", {L"ABC"}, L"abc", nullptr, {}},
      {"empty value at the start", L"hello", {L""}, L"hi", L"%<\\_FldIdx 0>%hi", {L""}},
      // A later value never matches inside a placeholder already inserted.
      {"value inside a placeholder", L"a 0", {L"a", L"0"}, L"a b", L"%<\\_FldIdx 0>% b", {L"a"}},
      // Typed text the field code would read as a placeholder drops the field: the text stays as typed.
      {"field syntax typed", L"v", {L"v"}, L"%<\\_FldIdx 7>% v", nullptr, {}},
      {"placeholder of a surviving child typed", L"X", {L"X"}, L"a %<\\_FldIdx 0>% X", nullptr, {}},
      {"placeholder tail typed before a value", L"X", {L"X"}, L"<\\_FldIdx 0>%X", nullptr, {}},
  };
  for (const auto& c : cases) {
    // A new text per case, so no field carries over to the next.
    OdDbObjectId id = textWithFields(c.shown, c.values);
    contents(id, c.typed);
    if (!c.code) {
      EXPECT_TRUE(OdDbText::cast(id.objectUnopened())->getField(L"TEXT").isNull()) << c.name;
    } else {
      ASSERT_FALSE(field(id).isNull()) << c.name;
      EXPECT_EQ(field(id)->getFieldCode(OdDbField::kFieldCode), OdString(c.code)) << c.name;
      EXPECT_EQ(childValues(id), c.kept) << c.name;
    }
    // Checked in both branches: whether the field survives or not, the visible text must equal the
    // typed string.
    EXPECT_EQ(shown(id), OdString(c.typed)) << c.name << ": the text shows what was typed";
  }
}

TEST_F(Fields, WithoutAFieldTheTextIsWritten) {
  auto t = OdDbText::createObject();
  t->setTextString(L"old");
  OdDbObjectId id = addEntity(db.get(), t.get());
  // Lets go of the creating pointer before the write, as returning from textWithFields does in the
  // other test.
  t.release();
  contents(id, L"new");
  EXPECT_EQ(shown(id), OdString(L"new"));
}

}  // namespace
