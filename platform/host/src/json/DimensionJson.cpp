#include "DbDimension.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

const ClassRegistration kDimension{{
    "OdDbDimension",
    {
        boolean<OdDbDimension>("isConstraintDynamic", &OdDbDimension::isConstraintDynamic,
                               &OdDbDimension::setConstraintDynamic),
    },
}};

}  // namespace
}  // namespace vnhost::json
