// Turns the rows of a design spreadsheet into JSON text for configuration data (an authoring tool).
//
// A row's kind is decided by its first cell, upper-cased: "{CLASS_Name}" opens an object whose header row holds
// the field names (from the second cell on) and whose next row holds the values; "{CLASSIN_Name}" nests an
// object in the class above it, up to "{END}"; "{LIST_Name}" opens an array of objects, one per following row,
// up to the next marker row. Several classes of one name are written as an array under "List" + name.
// Every value is written as a JSON string; keys and values are escaped, so any cell text gives valid JSON.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace SheetImport::Data {

class ParseSpreadsheet {
public:
    using Row = std::vector<std::string>;
    using Rows = std::vector<Row>;

    // The kind of a row, by its first cell.
    enum class TypeTitle {
        Null = 0,  // no marker
        Class = 1,
        ClassIn = 2,
        List = 3,
        End = 4,
        NullValue = 5,  // a row already read, or one marked to be passed over
    };

    // The JSON text of the rows, or nothing for a missing list. The caller's rows are left unchanged.
    static std::optional<std::string> Parse(const Rows* rows);
    static std::string Parse(const Rows& rows);

    static TypeTitle GetTypeTitle(const std::string& cell);

private:
    static constexpr const char* _nullValue = "{NULL}";

    explicit ParseSpreadsheet(Rows rows) : _rows(std::move(rows)) {}

    struct Group {
        std::string name;
        std::vector<std::string> objects;
    };

    std::string Run();
    std::string ParseClass(std::size_t row);
    std::string ParseList(std::size_t row);
    static void AddToGroup(std::vector<Group>& groups, const std::string& name, std::string object);
    static void WriteGroups(std::string& out, const std::vector<Group>& groups);

    Rows _rows;
};

}  // namespace SheetImport::Data
