// Dimensions: the base every kind derives from, with its style and overrides, and the kinds built so far.
#include "DbAlignedDimension.h"
#include "DbDimension.h"
#include "DbRotatedDimension.h"
#include "DimVarJson.h"

namespace vnhost::json {
namespace {

using D = OdDbDimension;

const ClassRegistration kDimension{{
    "OdDbDimension",
    withDimStyle<D>({
        boolean<D>("isConstraintDynamic", &D::isConstraintDynamic, &D::setConstraintDynamic),
        point3d<D>("textPosition", &D::textPosition, &D::setTextPosition),
        text<D>("dimensionText", &D::dimensionText, &D::setDimensionText),
        real<D>("textRotation", &D::textRotation, &D::setTextRotation),
        vector3d<D>("normal", &D::normal, &D::setNormal),
    }),
}};

using A = OdDbAlignedDimension;

const ClassRegistration kAlignedDimension{{
    "OdDbAlignedDimension",
    {
        point3d<A>("xLine1Point", &A::xLine1Point, &A::setXLine1Point),
        point3d<A>("xLine2Point", &A::xLine2Point, &A::setXLine2Point),
        point3d<A>("dimLinePoint", &A::dimLinePoint, &A::setDimLinePoint),
        real<A>("oblique", &A::oblique, &A::setOblique),
    },
}};

using R = OdDbRotatedDimension;

const ClassRegistration kRotatedDimension{{
    "OdDbRotatedDimension",
    {
        point3d<R>("xLine1Point", &R::xLine1Point, &R::setXLine1Point),
        point3d<R>("xLine2Point", &R::xLine2Point, &R::setXLine2Point),
        point3d<R>("dimLinePoint", &R::dimLinePoint, &R::setDimLinePoint),
        real<R>("oblique", &R::oblique, &R::setOblique),
        real<R>("rotation", &R::rotation, &R::setRotation),
    },
}};

}  // namespace
}  // namespace vnhost::json
