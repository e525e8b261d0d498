// Reading a save record's game id and play time from its JSON text, and the rule for replacing the cloud copy.
#include "OnlineServices/SaveRecordSummary.h"

#include <cmath>
#include <limits>

#include "engine/Resources/Json.h"

namespace Kelbo::OnlineServices {
namespace {

constexpr std::int64_t MaxTime = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t MinTime = std::numeric_limits<std::int64_t>::min();

// Reads the two fields as the text streams by, building nothing else: every cloud save checks its own text, and
// a whole value of the record would cost far more than the text itself. Where a key is repeated the last one
// counts, as it does when the record is read as a value.
class SummaryReader {
public:
    using Json = Engine::Json;

    SaveRecordSummary summary;
    bool isObject = false;

    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(Json::number_integer_t value) {
        if (At(Field::TotalPlayTime)) summary.TotalPlayTime = value;
        return true;
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        if (At(Field::TotalPlayTime))
            summary.TotalPlayTime =
                value > static_cast<std::uint64_t>(MaxTime) ? MaxTime : static_cast<std::int64_t>(value);
        return true;
    }
    bool number_float(Json::number_float_t value, const Json::string_t&) {
        if (!At(Field::TotalPlayTime)) return true;
        if (!std::isfinite(value))
            summary.TotalPlayTime = 0;
        else if (value >= 9.2e18)
            summary.TotalPlayTime = MaxTime;
        else if (value <= -9.2e18)
            summary.TotalPlayTime = MinTime;
        else
            summary.TotalPlayTime = static_cast<std::int64_t>(value);
        return true;
    }
    bool string(Json::string_t& value) {
        if (At(Field::Guid)) summary.Guid = value;
        return true;
    }
    bool binary(Json::binary_t&) { return true; }
    bool start_object(std::size_t) {
        if (_depth == 0) isObject = true;
        if (_depth == 1 && _infoKey) _inInfo = true;
        return Enter();
    }
    bool end_object() { return Leave(); }
    bool start_array(std::size_t) { return Enter(); }
    bool end_array() { return Leave(); }
    bool key(Json::string_t& name) {
        if (_depth == 1) {
            _infoKey = name == "SystemInfo";
            if (_infoKey) summary = SaveRecordSummary{};  // a repeated section replaces the one before
        } else if (_depth == 2 && _inInfo) {
            // A repeated or mistyped field leaves only what its last value says.
            _field = Field::Other;
            if (name == "Guid") {
                _field = Field::Guid;
                summary.Guid.clear();
            } else if (name == "TotalPlayTime") {
                _field = Field::TotalPlayTime;
                summary.TotalPlayTime = 0;
            }
        }
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) { return false; }

private:
    enum class Field { Other, Guid, TotalPlayTime };

    // A value directly in "SystemInfo" under that field's key.
    bool At(Field field) const { return _depth == 2 && _inInfo && _field == field; }
    bool Enter() { return ++_depth <= Engine::MaxJsonDepth; }  // deeper: not a record, as for every JSON read
    bool Leave() {
        --_depth;
        if (_depth == 1) {
            _inInfo = false;
            _infoKey = false;
        }
        return true;
    }

    int _depth = 0;
    bool _infoKey = false;
    bool _inInfo = false;
    Field _field = Field::Other;
};

}  // namespace

SaveRecordSummary SaveRecordSummary::Read(const std::string& text) {
    SummaryReader reader;
    if (!Engine::Json::sax_parse(text, &reader) || !reader.isObject) return {};
    reader.summary.IsRecord = true;
    return reader.summary;
}

bool SaveRecordSummary::MayReplace(const SaveRecordSummary& cloud) const {
    if (!cloud.IsRecord) return true;  // nothing there that a game could start from
    if (IsRecord && Guid == cloud.Guid) return true;
    // Another game: the start-up choice would keep the longer played one, so the cloud copy keeps it too.
    return cloud.TotalPlayTime <= TotalPlayTime;
}

}  // namespace Kelbo::OnlineServices
