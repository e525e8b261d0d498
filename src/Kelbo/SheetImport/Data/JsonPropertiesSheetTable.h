// Spreadsheet service answer: the properties of one sheet.
#pragma once

#include <string>

#include "engine/Resources/Json.h"

namespace SheetImport::Data {

struct JsonPropertiesSheetTable {
    std::string title;
};

ENGINE_JSON_RECORD(JsonPropertiesSheetTable, title)

}  // namespace SheetImport::Data
