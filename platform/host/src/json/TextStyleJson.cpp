// Text styles, records of their table. The system font's five parts are one key each.
#include "DbTextStyleTableRecord.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using R = OdDbTextStyleTableRecord;

// The five values that the record's font call fills and its setFont call takes together. They are
// gathered here so that a member pointer can pick out one of them.
struct Font {
  OdString typeface;
  bool bold = false, italic = false;
  int charset = 0, pitchAndFamily = 0;
};

Font fontOf(const R& r) {
  Font f;
  // The call fills all five members through its arguments.
  r.font(f.typeface, f.bold, f.italic, f.charset, f.pitchAndFamily);
  return f;
}

// One part of the font: the others stay as they are.
template <class V, class Codec>
FieldBinding fontPart(const char* key, V Font::*part, Codec codec) {
  // Both lambdas capture the member pointer by value, so they stay valid after fontPart returns.
  return bind<R>(
      key, [part](const R& r) { return fontOf(r).*part; },
      [part](R& r, const V& v) {
        // Since setFont takes all five parts, the current ones are read first. Loading only bold
        // as true on a font with charset 2 writes bold true and charset 2 again; starting from an
        // empty Font would reset the charset to 0.
        Font f = fontOf(r);
        f.*part = v;
        r.setFont(f.typeface, f.bold, f.italic, f.charset, f.pitchAndFamily);
      },
      codec);
}

// Each font key does its own read and write, so a later one keeps what an earlier one has set.
const ClassRegistration kTextStyle{{
    "OdDbTextStyleTableRecord",
    {
        text<R>("fileName", &R::fileName, &R::setFileName),
        text<R>("bigFontFileName", &R::bigFontFileName, &R::setBigFontFileName),
        real<R>("textSize", &R::textSize, &R::setTextSize),
        real<R>("priorSize", &R::priorSize, &R::setPriorSize),
        real<R>("obliquingAngle", &R::obliquingAngle, &R::setObliquingAngle),
        real<R>("xScale", &R::xScale, &R::setXScale),
        boolean<R>("isVertical", &R::isVertical, &R::setIsVertical),
        boolean<R>("isBackwards", &R::isBackwards, &R::setIsBackwards),
        boolean<R>("isUpsideDown", &R::isUpsideDown, &R::setIsUpsideDown),
        boolean<R>("isShapeFile", &R::isShapeFile, &R::setIsShapeFile),
        fontPart("typeface", &Font::typeface, StringCodec{}),
        fontPart("bold", &Font::bold, BoolCodec{}),
        fontPart("italic", &Font::italic, BoolCodec{}),
        fontPart("charset", &Font::charset, IntCodec{}),
        fontPart("pitchAndFamily", &Font::pitchAndFamily, IntCodec{}),
    },
}};

}  // namespace
}  // namespace vnhost::json
