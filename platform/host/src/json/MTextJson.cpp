// Multiline text. height() and direction() follow from the keys below, so they are not keys of their own.
#include "DbMText.h"
#include "DbTextStyleTableRecord.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using M = OdDbMText;

// Ties every key of a multiline text's JSON object to a getter and a setter of the drawing class,
// so one table drives both saving and loading. The key strings are the file format, and renaming
// one changes which files can be read. Getter and setter names do not always pair up:
// backgroundFillOn is set through setBackgroundFill. Each enumeration key carries the lowest and
// highest value it takes, so attachment runs from kTopLeft to kBottomRight. The text style is a
// reference tied to the text style record class. Background and column settings are separate keys,
// each with its own setter.
const ClassRegistration kMText{{
    "OdDbMText",
    {
        text<M>("contents", &M::contents, &M::setContents),
        reference<M>("textStyle", &M::textStyle, &M::setTextStyle, &OdDbTextStyleTableRecord::desc),
        real<M>("textHeight", &M::textHeight, &M::setTextHeight),
        real<M>("width", &M::width, &M::setWidth),
        enumeration<M, M::AttachmentPoint>("attachment", &M::attachment, &M::setAttachment, M::kTopLeft,
                                           M::kBottomRight),
        point3d<M>("location", &M::location, &M::setLocation),
        real<M>("rotation", &M::rotation, &M::setRotation),
        vector3d<M>("normal", &M::normal, &M::setNormal),
        enumeration<M, M::FlowDirection>("flowDirection", &M::flowDirection, &M::setFlowDirection, M::kLtoR,
                                         M::kByStyle),
        real<M>("lineSpacingFactor", &M::lineSpacingFactor, &M::setLineSpacingFactor),
        enumeration<M, OdDb::LineSpacingStyle>("lineSpacingStyle", &M::lineSpacingStyle, &M::setLineSpacingStyle,
                                               OdDb::kAtLeast, OdDb::kExactly),
        boolean<M>("backgroundFillOn", &M::backgroundFillOn, &M::setBackgroundFill),
        color<M>("backgroundFillColor", &M::getBackgroundFillColor, &M::setBackgroundFillColor),
        boolean<M>("useBackgroundColorOn", &M::useBackgroundColorOn, &M::setUseBackgroundColor),
        real<M>("backgroundScaleFactor", &M::getBackgroundScaleFactor, &M::setBackgroundScaleFactor),
        enumeration<M, M::ColumnType>("columnType", &M::getColumnType, &M::setColumnType, M::kNoColumns,
                                      M::kDynamicColumns),
        real<M>("columnWidth", &M::getColumnWidth, &M::setColumnWidth),
        real<M>("columnGutterWidth", &M::getColumnGutterWidth, &M::setColumnGutterWidth),
        integer<M>("columnCount", &M::getColumnCount, &M::setColumnCount),
    },
}};

}  // namespace
}  // namespace vnhost::json
