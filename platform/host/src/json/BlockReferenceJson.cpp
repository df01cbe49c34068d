// Block references: the block they place, where, how scaled and turned.
#include "DbBlockReference.h"
#include "JsonBinding.h"

namespace vnhost::json {
namespace {

using R = OdDbBlockReference;

const ClassRegistration kBlockReference{{
    "OdDbBlockReference",
    {
        reference<R>("blockTableRecord", &R::blockTableRecord, &R::setBlockTableRecord, &OdDbBlockTableRecord::desc),
        point3d<R>("position", &R::position, &R::setPosition),
        bind<R>("scaleFactors", &R::scaleFactors, &R::setScaleFactors, Scale3dCodec{}),
        real<R>("rotation", &R::rotation, &R::setRotation),
        vector3d<R>("normal", &R::normal, &R::setNormal),
    },
}};

}  // namespace
}  // namespace vnhost::json
