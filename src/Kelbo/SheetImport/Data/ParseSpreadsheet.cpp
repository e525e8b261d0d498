// Spreadsheet rows to JSON text: classes, nested classes and lists marked in the first cell of a row.
#include "Kelbo/SheetImport/Data/ParseSpreadsheet.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "engine/Resources/Json.h"

namespace SheetImport::Data {
namespace {

// Works byte by byte and keeps the length, which RemoveMarker relies on. The cast to unsigned char
// is needed because toupper is undefined for negative values other than EOF.
std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

bool Contains(const std::string& text, const char* part) { return text.find(part) != std::string::npos; }

// Removes every occurrence of marker, ignoring case, so "{CLASS_Room}" and "{Class_Room}" both name Room.
std::string RemoveMarker(const std::string& text, const std::string& marker) {
    // Positions found in the upper-cased copy are used to cut the original text, so the name keeps
    // its own case. The marker must not be empty, or the search would never move forward.
    const std::string upperText = Upper(text);
    const std::string upperMarker = Upper(marker);
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = upperText.find(upperMarker); at != std::string::npos; at = upperText.find(upperMarker, from)) {
        result.append(text, from, at - from);
        from = at + marker.size();
    }
    result.append(text, from, std::string::npos);
    return result;
}

std::string RemoveChars(std::string text, const char* chars) {
    // strchr also matches the terminating zero of chars, so zero bytes inside the text are removed
    // too.
    text.erase(std::remove_if(text.begin(), text.end(), [chars](char c) { return std::strchr(chars, c) != nullptr; }),
               text.end());
    return text;
}

// A JSON string literal; bytes that are not UTF-8 become U+FFFD instead of failing.
std::string Quote(const std::string& text) {
    return Engine::Json(text).dump(-1, ' ', false, Engine::Json::error_handler_t::replace);
}

// Spaces and underscores are dropped from names: "Max_Room Size" gives the key "MaxRoomSize".
std::string Key(const std::string& name) { return Quote(RemoveChars(name, " _")) + ":"; }

void WriteField(std::string& out, const std::string& name, const std::string& value) {
    out += Key(name);
    out += Quote(value);
    out += ",\n";
}

// Closes a bracket, first dropping the comma after the last member.
void Close(std::string& out, char bracket) {
    // Looks past trailing spaces and line breaks. A comma found there is a separator and not data,
    // since cell text always ends in a closing quote. An empty object has no comma and closes as
    // it stands.
    const std::size_t last = out.find_last_not_of(" \n");
    if (last != std::string::npos && out[last] == ',') out.erase(last, 1);
    out += bracket;
}

const std::string kEmpty;

}  // namespace

ParseSpreadsheet::TypeTitle ParseSpreadsheet::GetTypeTitle(const std::string& cell) {
    const std::string upper = Upper(cell);
    if (Contains(upper, "{CLASS_")) return TypeTitle::Class;
    if (Contains(upper, "CLASSIN_")) return TypeTitle::ClassIn;
    if (Contains(upper, "{END}")) return TypeTitle::End;
    if (Contains(upper, "{LIST_")) return TypeTitle::List;
    if (Contains(upper, _nullValue)) return TypeTitle::NullValue;
    return TypeTitle::Null;
}

std::optional<std::string> ParseSpreadsheet::Parse(const Rows* rows) {
    if (!rows) return std::nullopt;
    return Parse(*rows);
}

std::string ParseSpreadsheet::Parse(const Rows& rows) {
    // Works on a copy: rows that have been read are marked in place so that no scan reads them twice.
    return ParseSpreadsheet(rows).Run();
}

// Lists are written as they are met, while classes are gathered and written after the scan, since
// only then is it known how many share a name. Rows that ParseClass or ParseList has marked fall
// to the default case.
std::string ParseSpreadsheet::Run() {
    std::string out = "{\n";
    std::vector<Group> groups;
    for (std::size_t r = 0; r < _rows.size(); ++r) {
        if (_rows[r].empty()) continue;
        switch (GetTypeTitle(_rows[r][0])) {
            case TypeTitle::Class: {
                // The name must be taken before ParseClass, which overwrites this cell.
                const std::string name = RemoveMarker(RemoveMarker(_rows[r][0], "{Class_"), "}");
                AddToGroup(groups, name, ParseClass(r));
                break;
            }
            case TypeTitle::List:
                out += ParseList(r);
                out += ",\n";
                break;
            default:
                break;
        }
    }
    WriteGroups(out, groups);
    Close(out, '}');
    return out;
}

std::string ParseSpreadsheet::ParseClass(std::size_t row) {
    std::string out = "{\n";
    // The conditional makes a copy of the row, or an empty row at the end of the sheet, and the
    // reference keeps it alive.
    const Row& values = row + 1 < _rows.size() ? _rows[row + 1] : Row{};
    const Row& header = _rows[row];
    // Header cells "", "Id", "Size" over values "", "r1" give Id "r1" and Size "".
    for (std::size_t c = 1; c < header.size(); ++c) WriteField(out, header[c], c < values.size() ? values[c] : kEmpty);
    _rows[row][0] = _nullValue;

    std::vector<Group> groups;
    // Starts at the value row itself, so a marker in its first cell still counts.
    for (std::size_t r = row + 1; r < _rows.size(); ++r) {
        if (_rows[r].empty()) continue;
        const TypeTitle type = GetTypeTitle(_rows[r][0]);
        if (type == TypeTitle::ClassIn) {
            const std::string name = RemoveMarker(RemoveMarker(_rows[r][0], "{ClassIn_"), "}");
            AddToGroup(groups, name, ParseClass(r));
        } else if (type == TypeTitle::List) {
            out += ParseList(r);
            out += ",\n";
        } else if (type == TypeTitle::End) {
            // Marking the end row lets nesting work: for Class A, ClassIn B, End, End, the first
            // End closes B. When A's scan reaches that row it is already marked and passed over,
            // so the second End closes A.
            _rows[r][0] = _nullValue;
            break;
        } else if (type == TypeTitle::Class) {
            // Left unmarked, so that each nested level stops here as well and Run can read it.
            break;  // the next class belongs to the caller
        }
    }
    WriteGroups(out, groups);
    Close(out, '}');
    return out;
}

std::string ParseSpreadsheet::ParseList(std::size_t row) {
    // "{List_Items}" gives the key "ListItems", the same form WriteGroups uses for repeated
    // classes.
    std::string out = Key(RemoveChars(_rows[row][0], "{}_")) + "[\n";
    _rows[row][0] = _nullValue;
    std::vector<std::string> names;
    // The first empty header cell ends the field names, so columns to the right of a gap are not
    // read.
    for (std::size_t c = 1; c < _rows[row].size() && !_rows[row][c].empty(); ++c) names.push_back(_rows[row][c]);

    for (std::size_t r = row + 1; r < _rows.size(); ++r) {
        const Row& cells = _rows[r];
        if (cells.empty()) continue;
        const TypeTitle type = GetTypeTitle(cells[0]);
        if (type == TypeTitle::Class || type == TypeTitle::ClassIn || type == TypeTitle::List || type == TypeTitle::End)
            break;  // the marker row is left for the caller
        // Data rows need no marking: their first cell holds no opening or closing marker, so the
        // outer scans pass over them.
        out += "{\n";
        // Name j belongs to column j + 1, because the first column is kept for markers.
        for (std::size_t j = 0; j < names.size(); ++j) WriteField(out, names[j], j + 1 < cells.size() ? cells[j + 1] : kEmpty);
        Close(out, '}');
        out += ",\n";
    }
    Close(out, ']');
    return out;
}

void ParseSpreadsheet::AddToGroup(std::vector<Group>& groups, const std::string& name, std::string object) {
    // Names are compared as written in the keys, without spaces and underscores.
    const std::string key = RemoveChars(name, " _");
    // A linear search over a vector keeps the groups in the order their names first appear.
    auto found = std::find_if(groups.begin(), groups.end(), [&](const Group& g) { return g.name == key; });
    if (found == groups.end()) {
        groups.push_back(Group{key, {}});
        // push_back may move the elements, so the iterator is taken afresh.
        found = groups.end() - 1;
    }
    found->objects.push_back(std::move(object));
}

void ParseSpreadsheet::WriteGroups(std::string& out, const std::vector<Group>& groups) {
    for (const Group& group : groups) {
        // The count decides both key and shape: one Room is written as "Room" with an object, two
        // as "ListRoom" with an array. Adding a second class of that name therefore changes what
        // readers of the JSON must look for.
        if (group.objects.size() == 1) {
            out += Key(group.name);
            out += group.objects.front();
        } else {
            out += Key("List" + group.name) + "[\n";
            for (const std::string& object : group.objects) {
                out += object;
                out += ",\n";
            }
            Close(out, ']');
        }
        // The caller's Close drops the comma left after the last group.
        out += ",\n";
    }
}

}  // namespace SheetImport::Data
