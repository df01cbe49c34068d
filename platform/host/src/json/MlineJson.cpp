// Multiline styles and multilines. A style is kept in the drawing's "ACAD_MLINESTYLE" dictionary under its name
// and goes in "records"; its line elements are value objects. A multiline refers to its style by handle.
#include "DbDatabase.h"
#include "DbDictionary.h"
#include "DbLinetypeTableRecord.h"
#include "DbMline.h"
#include "DbMlineStyle.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using S = OdDbMlineStyle;
using M = OdDbMline;

// Converts multiline styles and multilines to and from JSON. A loaded style is filed in the
// database's style dictionary under its own name, so the name must be set before placeStyle runs;
// that is why it is bound at Stage::kIdentity. Line elements pass through a plain struct with its
// own codec, and vertices through a list of points. Both setters empty the object first, so
// loading replaces what was there instead of adding to it.
OdDbObjectId placeStyle(OdDbObject* object, const OdDbHandle& handle, LoadContext& ctx) {
  return placeInDictionary(object, handle, ctx, ctx.db()->getMLStyleDictionaryId(), static_cast<S*>(object)->name(),
                           "multiline style");
}

struct Element {
  double offset = 0.0;
  OdCmColor color;
  OdDbObjectId linetype;
};

const ObjectCodec<Element> kElement{{
    member("offset", &Element::offset, DoubleCodec{}),
    member("color", &Element::color, ColorCodec{}),
    member("linetype", &Element::linetype, RefCodec{&OdDbLinetypeTableRecord::desc}),
}};

std::vector<Element> elements(const S& s) {
  // Sized beforehand because getElementAt fills the fields of an existing entry by reference.
  std::vector<Element> out(static_cast<size_t>(s.numElements()));
  for (int i = 0; i < s.numElements(); ++i) {
    Element& e = out[static_cast<size_t>(i)];
    s.getElementAt(i, e.offset, e.color, e.linetype);
  }
  return out;
}

// Removes from the end, so no remaining index shifts while the loop runs, then adds in list order.
// An empty list leaves the style without elements.
void setElements(S& s, const std::vector<Element>& list) {
  while (s.numElements() > 0) s.removeElementAt(s.numElements() - 1);
  for (const Element& e : list) s.addElement(e.offset, e.color, e.linetype);
}

const ClassRegistration kMlineStyle{{
    "OdDbMlineStyle",
    {
        text<S>("name", &S::name, &S::setName, Stage::kIdentity),
        boolean<S>("showMiters", &S::showMiters, &S::setShowMiters),
        boolean<S>("filled", &S::filled, &S::setFilled),
        color<S>("fillColor", &S::fillColor, &S::setFillColor),
        real<S>("startAngle", &S::startAngle, &S::setStartAngle),
        real<S>("endAngle", &S::endAngle, &S::setEndAngle),
        boolean<S>("startSquareCap", &S::startSquareCap, &S::setStartSquareCap),
        boolean<S>("endSquareCap", &S::endSquareCap, &S::setEndSquareCap),
        boolean<S>("startRoundCap", &S::startRoundCap, &S::setStartRoundCap),
        boolean<S>("endRoundCap", &S::endRoundCap, &S::setEndRoundCap),
        boolean<S>("startInnerArcs", &S::startInnerArcs, &S::setStartInnerArcs),
        boolean<S>("endInnerArcs", &S::endInnerArcs, &S::setEndInnerArcs),
        sequence<S>("elements", elements, setElements, kElement),
    },
    Section::kRecords,
    placeStyle,
}};

std::vector<OdGePoint3d> vertices(const M& m) {
  std::vector<OdGePoint3d> out;
  for (int i = 0; i < m.numVertices(); ++i) out.push_back(m.vertexAt(i));
  return out;
}

// The SDK hands back each removed point through last, which is not used further. Vertices go in
// again one by one in list order.
void setVertices(M& m, const std::vector<OdGePoint3d>& list) {
  OdGePoint3d last;
  while (m.numVertices() > 0) m.removeLastSeg(last);
  for (const OdGePoint3d& p : list) m.appendSeg(p);
}

// Justification takes the whole signed 8-bit range and not just the named enumerators, so a number
// without a name can still be loaded.
const ClassRegistration kMline{{
    "OdDbMline",
    {
        reference<M>("style", &M::style, &M::setStyle, &OdDbMlineStyle::desc),
        enumeration<M, Mline::MlineJustification>("justification", &M::justification, &M::setJustification, -128, 127),
        real<M>("scale", &M::scale, &M::setScale),
        vector3d<M>("normal", &M::normal, &M::setNormal),
        sequence<M>("vertices", vertices, setVertices, Point3dCodec{}),
    },
}};

}  // namespace
}  // namespace vnhost::json
