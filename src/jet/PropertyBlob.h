#pragma once
// The design properties of a table (default values, Required,
// AllowZeroLength, Unicode compression) as the MR2 blob that the catalog
// keeps in MSysObjects.LvProp.

#include "JetBytes.h"
#include "TableSchema.h"

namespace jet {

// Empty when no column of the table has a property to keep.
Bytes BuildPropertyBlob(const TableDef& table);

}   // namespace jet
