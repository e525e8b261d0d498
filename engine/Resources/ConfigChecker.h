// The one checker of configuration assets: every failure names the file, the record and the field, and says what is
// wrong, as "<file>: room 101: OpenTime must not be negative" or "<file>: room 101 in field OpenTime: ... too large";
// a field inside a list names the item's Id: "<file>: field Offers[1].Count (item Id 2): ... too large".
#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/Resources/Resources.h"

namespace Engine {

class ConfigChecker {
public:
    // `record` names what is checked ("room 101", "offer 2"); empty when the file is one record of its own.
    explicit ConfigChecker(std::string file, std::string record = "");
    // "<kind> <id>", e.g. Record(file, "room", 101).
    static ConfigChecker Record(std::string file, const std::string& kind, long long id);

    // A part of this record: Within("route 2") fails as "<file>: departure point 1: route 2: ...".
    ConfigChecker Within(const std::string& part) const;

    [[noreturn]] void Fail(const std::string& what) const;
    void Require(bool ok, const std::string& what) const {
        if (!ok) Fail(what);
    }

    // The checks every loader makes, worded alike; a double must also be a finite number.
    template <class N>
    void NotNegative(N value, const std::string& field) const {
        Require(IsNumber(value) && value >= N{0}, field + " must not be negative");
    }
    template <class N>
    void AboveZero(N value, const std::string& field) const {
        Require(IsNumber(value) && value > N{0}, field + " must be above 0");
    }
    template <class N>
    void AtLeast(N value, N minimum, const std::string& field) const {
        Require(IsNumber(value) && value >= minimum, field + " must be at least " + Text(minimum));
    }

    const std::string& File() const { return file_; }
    const std::string& RecordName() const { return record_; }

    // A folder the game cannot run without is missing or holds nothing usable: "<resource root>/<folder>: <what>".
    [[noreturn]] static void FailFolder(const std::string& folder, const std::string& what);
    // The file of a whole-file asset by resource path, for messages.
    static std::string AssetFile(const std::string& path);

    // One asset of a folder as T. An asset that is not an object, a field of the wrong kind and a number that does
    // not fit its field fail naming the file, the record (`kind` and the asset's Id) and the field.
    template <class T>
    static T Read(const ResourceAsset& asset, const std::string& kind) {
        if (!asset.json.is_object()) ConfigChecker(asset.file).Fail("a " + kind + " asset must be a JSON object");
        return Convert<T>(asset.json, ConfigChecker(asset.file, kind + " " + IdOf(asset.json)));
    }

    // A whole-file asset by resource path as T; a missing asset fails as "<file>: <missing>".
    template <class T>
    static T ReadFile(const std::string& path, const std::string& missing) {
        const ConfigChecker check(AssetFile(path));
        std::optional<Json> json = Resources::LoadJson(path);
        if (!json) check.Fail(missing);
        return Convert<T>(*json, check);
    }

    // A value read as T, failures named as by this checker.
    template <class T>
    static T Convert(const Json& json, const ConfigChecker& check) {
        try {
            return json.template get<T>();
        } catch (const JsonFieldError& e) {
            check.FailField(json, e.Field(), e.Reason());
        } catch (const std::exception& e) {
            check.Fail(e.what());
        }
    }

private:
    // `json` is the value the field path starts from; a field inside a list item with an Id names that Id too.
    [[noreturn]] void FailField(const Json& json, const std::string& field, const std::string& reason) const;
    static std::string IdOf(const Json& json);
    static std::string ItemIdOnPath(const Json& json, const std::string& field);

    template <class N>
    static bool IsNumber(N value) {
        if constexpr (std::is_floating_point_v<N>) return std::isfinite(value);
        return true;
    }
    template <class N>
    static std::string Text(N value) {
        if constexpr (std::is_floating_point_v<N>) {
            std::string text = std::to_string(value);
            text.erase(text.find_last_not_of('0') + 1);
            if (!text.empty() && text.back() == '.') text.pop_back();
            return text;
        } else {
            return std::to_string(value);
        }
    }

    std::string file_;
    std::string record_;
};

}  // namespace Engine
