// Spreadsheet service answer: one sheet of a table.
#pragma once

#include "Kelbo/SheetImport/Data/JsonPropertiesSheetTable.h"
#include "engine/Resources/Json.h"

namespace SheetImport::Data {

struct JsonSheetTable {
    JsonPropertiesSheetTable properties;
};

ENGINE_JSON_RECORD(JsonSheetTable, properties)

}  // namespace SheetImport::Data
