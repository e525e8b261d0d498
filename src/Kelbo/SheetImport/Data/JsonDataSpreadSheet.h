// Spreadsheet service answer: the rows of one sheet, each an array of cell texts.
#pragma once

#include <string>
#include <vector>

#include "engine/Resources/Json.h"

namespace SheetImport::Data {

struct JsonDataSpreadSheet {
    std::string sheet;
    std::vector<std::vector<std::string>> values;
};

ENGINE_JSON_RECORD(JsonDataSpreadSheet, sheet, values)

}  // namespace SheetImport::Data
