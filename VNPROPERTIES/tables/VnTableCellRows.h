#pragma once
// The rows of the cells a table's editor has in edit: cell layout, borders, block and text content, the data
// type and its format. Each reads the cell of every selected range and shows the varies text where they differ;
// each write reaches every selected cell.
#include "module/VnPropertyPE.h"

// Whether the object is a table the host's table editor has cells of in edit.
bool vnEditsCells(const OdDbObject* object);
