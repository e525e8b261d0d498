// Spreadsheet service answer: the sheets of a table.
#pragma once

#include <vector>

#include "Kelbo/SheetImport/Data/JsonSheetTable.h"
#include "engine/Resources/Json.h"

namespace SheetImport::Data {

struct JsonDataTable {
    std::vector<JsonSheetTable> sheets;
};

ENGINE_JSON_RECORD(JsonDataTable, sheets)

}  // namespace SheetImport::Data
