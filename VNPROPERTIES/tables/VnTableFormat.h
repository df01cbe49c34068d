#pragma once
// The data-format strings of table cell contents: where a content's string lives, the codes in it ("%lu", "%au",
// "%pr", "%tc", the "%ps[prefix,suffix]" part and the kept "%tf[...]" part) and the value lists that the cell rows
// show for them. Every list is built anew on each call.
#include <QStringList>
#include <vector>

#include "OdString.h"
#include "VnString.h"
#include "VnTableUtils.h"

class OdDbTable;
template <class T>
class OdSmartPtr;

// The format string of one content: a value's data format, a field's (or its first child's) format, the table
// style's format for the row's type when the cell has no contents, else empty.
OdString GetCellFormatString(OdSmartPtr<OdDbTable> table, int row, int column, int content);
// Writes the format string of one content, in the place GetCellFormatString reads it from; the table is open for
// write.
void SetCellFormatString(OdSmartPtr<OdDbTable> table, int row, int column, int content, const CVnString& format);

// The integer written right after the first occurrence of the token ("%lu", "%pr", ...), or the default when the
// token is absent or no integer follows it.
int extractFormatValue(const OdString& format, const OdString& token, int defaultValue);
// The position of a format text in the type's format list, -1 when no text equals it; white space around the text
// and its kept part are ignored.
int getFormatIndexFromList(CVnTableUtils::CellDataType type, const CVnString& text);
// Empties the list and fills it with the format texts of the type.
void getFormatList(CVnTableUtils::CellDataType type, std::vector<CVnString>& list);
// Appends the precision texts of the type and of the format at that position of its format list.
void getPrecisionList(CVnTableUtils::CellDataType type, int formatPosition, QStringList& list);

// The precision code of the sample at that position of getPrecisionList's list: -1 for "(Current precision)".
int vnPrecisionCode(CVnTableUtils::CellDataType type, int formatPosition, int position);

// The format-list position that the string shows: by "%au" for angles, "%lu" for decimal numbers and points,
// "%tc" for notes, the date pattern for dates (0 when none matches); -1 for the types without a format list. A
// units value with no choice answers a position outside the list.
int vnFormatPosition(CVnTableUtils::CellDataType type, const CVnString& format);
// The code written for choosing that position of the type's format list ("%lu1", "%au5", "%tc2"); empty for the
// positions that remove the code and for the types whose choice is not a code.
CVnString vnFormatCode(CVnTableUtils::CellDataType type, int position);
// The string with every occurrence of the code found first under the token (the token and one character) replaced
// by the given code, or removed when it is empty; unchanged without the token.
CVnString vnReplaceFormatCode(const CVnString& format, const wchar_t* token, const CVnString& code);

// The kept "%tf[...]" part of a string, up to and including its "]", to the end of the string without one; empty
// when there is none.
CVnString vnFormatKeptPart(const CVnString& format);

// The currency symbol that a "%ps[prefix,suffix]" part holds: the prefix with an empty suffix, the suffix with an
// empty prefix.
struct VnFormatSymbol {
  enum Kind {
    kNoPart,        // no "%ps[" at all
    kIncomplete,    // "%ps[" without a "," and a "]" after it
    kUnrecognised,  // prefix and suffix both empty or both set, or the "]" before the ","
    kSymbol,
  };
  Kind kind = kNoPart;
  CVnString symbol;
  int start = -1;  // where the symbol stands in the string
};
VnFormatSymbol vnFormatSymbol(const CVnString& format);
// The string with its symbol replaced in place by the given one; a string without a "%ps[" part becomes the default
// currency format with that symbol, followed by the string's kept part; one without a recognisable symbol stays.
CVnString vnFormatWithSymbol(const CVnString& format, const CVnString& symbol);
