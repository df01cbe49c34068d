#pragma once
// The row groups of a block reference that come from the drawing, and what the class's sources share.
#include "references/VnBlockReferencePE.h"

// Whether the reference is a revision cloud: it carries "PE_CLOUD" xdata.
bool vnIsCloud(const OdDbObject* object);
// "Custom": one row per shown property of a dynamic block.
void vnAddDynBlockRows(OdDbObject* object, VnDataRows& rows);
// "BlockAttributes": one row per attribute that opens.
void vnAddAttributeRows(OdDbObject* object, VnDataRows& rows);
// The custom-property lines of a dynamic block reference's listing.
void vnPrintDynBlockProperties(OdDbBlockReference* reference, VnPrintOut& out);
