// Single-line text, attribute definitions and attributes. The justification is stored as it stands: loading
// sets the position and the alignment point as given and recomputes nothing. A multiline attribute definition
// holds its multiline text as a nested object with the multiline text's own keys.
#include "DbAttribute.h"
#include "DbAttributeDefinition.h"
#include "DbText.h"
#include "DbTextStyleTableRecord.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

// The two justification modes are the only keys here with a stated range: horizontalMode runs from
// kTextLeft to kTextFit and verticalMode from kTextBase to kTextTop. A textStyle reference is tied
// to the text style record class. The mirror keys pair a state getter with mirrorInX and
// mirrorInY, which take the wanted state, so false is written as well as true.
const ClassRegistration kText{{
    "OdDbText",
    {
        text<OdDbText>("textString", &OdDbText::textString, &OdDbText::setTextString),
        reference<OdDbText>("textStyle", &OdDbText::textStyle, &OdDbText::setTextStyle,
                            &OdDbTextStyleTableRecord::desc),
        real<OdDbText>("height", &OdDbText::height, &OdDbText::setHeight),
        real<OdDbText>("rotation", &OdDbText::rotation, &OdDbText::setRotation),
        real<OdDbText>("widthFactor", &OdDbText::widthFactor, &OdDbText::setWidthFactor),
        real<OdDbText>("oblique", &OdDbText::oblique, &OdDbText::setOblique),
        real<OdDbText>("thickness", &OdDbText::thickness, &OdDbText::setThickness),
        vector3d<OdDbText>("normal", &OdDbText::normal, &OdDbText::setNormal),
        point3d<OdDbText>("position", &OdDbText::position, &OdDbText::setPosition),
        point3d<OdDbText>("alignmentPoint", &OdDbText::alignmentPoint, &OdDbText::setAlignmentPoint),
        enumeration<OdDbText, OdDb::TextHorzMode>("horizontalMode", &OdDbText::horizontalMode,
                                                  &OdDbText::setHorizontalMode, OdDb::kTextLeft, OdDb::kTextFit),
        enumeration<OdDbText, OdDb::TextVertMode>("verticalMode", &OdDbText::verticalMode, &OdDbText::setVerticalMode,
                                                  OdDb::kTextBase, OdDb::kTextTop),
        boolean<OdDbText>("isMirroredInX", &OdDbText::isMirroredInX, &OdDbText::mirrorInX),
        boolean<OdDbText>("isMirroredInY", &OdDbText::isMirroredInY, &OdDbText::mirrorInY),
    },
}};

using Att = OdDbAttributeDefinition;

// The multiline text's keys, found once.
const std::vector<const ClassBinding*>& multilineKeys() {
  // A local static is filled on the first call, not while the program's global objects are being
  // built. The registrations are such globals, and their order across source files is not fixed,
  // so an earlier lookup could miss the OdDbMText one.
  static const std::vector<const ClassBinding*> keys = ownKeysOf("OdDbMText");
  return keys;
}

// A definition without a multiline text gives JSON null, which loadMultiline reads back as no text
// given, so the two sides match.
Json saveMultiline(const OdRxObject& o, SaveContext& ctx) {
  // The smart pointer holds the text while its keys are saved.
  OdDbMTextPtr text = static_cast<const Att&>(o).getMTextAttributeDefinition();
  return text.isNull() ? Json(nullptr) : saveKeys(*text, multilineKeys(), ctx);
}

// After the multiline state, which builds the text from the single-line settings: a text given replaces it, null
// leaves a multiline definition without one. load(text, key) loads a given text's keys, from the JSON value or
// the packed form alike.
template <class Load>
void setMultiline(Att& attdef, bool given, LoadContext& ctx, Load load) {
  // This check comes before any change to the definition. It relies on the flag having been loaded
  // already.
  if (given && !attdef.isMTextAttributeDefinition())
    ctx.fail("a single-line attribute definition holds no multiline text (isMTextAttributeDefinition is false)");
  // Null for a single-line definition gets this far and is accepted: with given false and the flag
  // false there is nothing to clear.
  if (!attdef.isMTextAttributeDefinition()) return;
  if (!given) {
    // The setter runs through applySetter like the others, so clearing the text can be reported
    // under the current key too.
    applySetter(ctx, [&] { attdef.setMTextAttributeDefinition(nullptr); });
    return;
  }
  // The keys are loaded into a new object, not into the definition's present text, so nothing of
  // the old text carries over where a key is left out.
  OdDbMTextPtr text = OdDbMText::createObject();
  // This must be a copy, because the context's key is changed below and has to be put back.
  const std::string key = ctx.key();
  // The whole text is read before either setter below touches the definition.
  load(*text, key);
  // The text's width is the definition's mtextAttributeWidth, checked as that key is.
  ctx.setKey(key + ".width");
  // The width is set while the key ends in ".width", so a refused width is reported there and not
  // against the whole nested text.
  applySetter(ctx, [&] { attdef.setMTextAttributeWidth(text->width()); });
  ctx.setKey(key);
  // The text is attached last, with its keys and the width already in place and the key restored,
  // so a failure here names the nested object itself.
  applySetter(ctx, [&] { attdef.setMTextAttributeDefinition(text.get()); });
}

// For JSON null the lambda is not called, so loadKeys does not see a null value here.
void loadMultiline(OdRxObject& o, const Json& j, LoadContext& ctx) {
  setMultiline(static_cast<Att&>(o), !j.is_null(), ctx,
               [&](OdDbMText& text, const std::string& key) { loadKeys(text, j, multilineKeys(), ctx, key); });
}

// The packed twin of loadMultiline: both end in setMultiline, so the single-line check, the
// clearing and the width rule hold for either form.
bool loadPackedMultiline(OdRxObject& o, std::string_view packed, LoadContext& ctx) {
  PackedReader text;
  const bool given = !packedNull(packed);
  // A value that is neither null nor an object is turned down with false before the definition is
  // touched. The reader only tests the shape here; loadPackedKeys goes through the packed value
  // itself.
  if (given && !text.object(packed)) return false;
  setMultiline(static_cast<Att&>(o), given, ctx,
               [&](OdDbMText& t, const std::string& key) { loadPackedKeys(t, packed, multilineKeys(), ctx, key); });
  // True also covers null, which has been dealt with by clearing the text or by leaving a
  // single-line definition alone.
  return true;
}

// Keep isMTextAttributeDefinition ahead of mTextAttributeDefinition. With the flag true and a text
// given, the flag first converts the definition and the text then replaces the one built. The
// other way round, setMultiline would find a definition that is still single-line and refuse the
// text.
const ClassRegistration kAttributeDefinition{{
    "OdDbAttributeDefinition",
    {
        text<OdDbAttributeDefinition>("tag", &OdDbAttributeDefinition::tag, &OdDbAttributeDefinition::setTag),
        text<OdDbAttributeDefinition>("prompt", &OdDbAttributeDefinition::prompt, &OdDbAttributeDefinition::setPrompt),
        boolean<OdDbAttributeDefinition>("isInvisible", &OdDbAttributeDefinition::isInvisible,
                                         &OdDbAttributeDefinition::setInvisible),
        boolean<OdDbAttributeDefinition>("isConstant", &OdDbAttributeDefinition::isConstant,
                                         &OdDbAttributeDefinition::setConstant),
        boolean<OdDbAttributeDefinition>("isVerifiable", &OdDbAttributeDefinition::isVerifiable,
                                         &OdDbAttributeDefinition::setVerifiable),
        boolean<OdDbAttributeDefinition>("isPreset", &OdDbAttributeDefinition::isPreset,
                                         &OdDbAttributeDefinition::setPreset),
        boolean<OdDbAttributeDefinition>("lockPositionInBlock", &OdDbAttributeDefinition::lockPositionInBlock,
                                         &OdDbAttributeDefinition::setLockPositionInBlock),
        real<Att>("mtextAttributeWidth", &Att::mtextAttributeWidth, &Att::setMTextAttributeWidth),
        boolean<Att>("isMTextAttributeDefinition", &Att::isMTextAttributeDefinition,
                     &Att::convertIntoMTextAttributeDefinition),
        writtenNested<Att>(
            readPacked(FieldBinding{"mTextAttributeDefinition", Stage::kFields, saveMultiline, loadMultiline},
                       loadPackedMultiline),
            "OdDbMText", &Att::getMTextAttributeDefinition),
    },
}};

// An attribute shares the tag, the four mode flags and the position lock with its definition, but
// has no prompt key and no multiline keys in this table.
const ClassRegistration kAttribute{{
    "OdDbAttribute",
    {
        text<OdDbAttribute>("tag", &OdDbAttribute::tag, &OdDbAttribute::setTag),
        boolean<OdDbAttribute>("isInvisible", &OdDbAttribute::isInvisible, &OdDbAttribute::setInvisible),
        boolean<OdDbAttribute>("isConstant", &OdDbAttribute::isConstant, &OdDbAttribute::setConstant),
        boolean<OdDbAttribute>("isVerifiable", &OdDbAttribute::isVerifiable, &OdDbAttribute::setVerifiable),
        boolean<OdDbAttribute>("isPreset", &OdDbAttribute::isPreset, &OdDbAttribute::setPreset),
        boolean<OdDbAttribute>("lockPositionInBlock", &OdDbAttribute::lockPositionInBlock,
                               &OdDbAttribute::setLockPositionInBlock),
    },
}};

}  // namespace
}  // namespace vnhost::json
