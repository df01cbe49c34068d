#pragma once
// The rows of the cells a table's editor has in edit: cell layout, borders, block and text content, the data
// type and its format. Each reads the cell of every selected range and shows the varies text where they differ;
// each write reaches every selected cell.
#include "module/VnPropertyPE.h"

// While cells of the table are in edit, empties the container and lists the rows of the selected cells' kinds;
// otherwise leaves it as it is.
void vnAddTableCellRows(OdDbObject* object, CVnPropertiesContainer* container);
