// Named views: records of the view table.
#include "DbViewTableRecord.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using V = OdDbViewTableRecord;
// Ties the keys of a view record to its getters and setters; the center is a 2D point, and width
// and height are separate numbers, so each is loaded by itself.
const ClassRegistration kView{{
    "OdDbViewTableRecord",
    {
        bind<V>("centerPoint", &V::centerPoint, &V::setCenterPoint, Point2dCodec{}),
        real<V>("width", &V::width, &V::setWidth),
        real<V>("height", &V::height, &V::setHeight),
        boolean<V>("isPaperspaceView", &V::isPaperspaceView, &V::setIsPaperspaceView),
        text<V>("categoryName", &V::getCategoryName, &V::setCategoryName),
    },
}};

}  // namespace
}  // namespace vnhost::json
