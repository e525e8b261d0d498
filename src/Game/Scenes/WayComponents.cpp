// Scene registration of the way graph. A way without points, a group without members and a group where one way
// with points of its own is needed (the next way of a cached way, the ways of a cached junction) are refused when
// the scene loads, instead of failing when the first visitor gets there.
#include <optional>
#include <string>

#include "Game/Scenes/GameComponents.h"
#include "Game/Ways/AdvancedWay.h"
#include "Game/Ways/AdvancedWayGroup.h"
#include "Game/Ways/CachedAdvancedWay.h"
#include "Game/Ways/CachedRandomWaySelector.h"
#include "Game/Ways/CachedStandartWay.h"
#include "Game/Ways/RandomWayGroup.h"
#include "Game/Ways/RandomWaySelector.h"
#include "Game/Ways/SinglePointWay.h"
#include "Game/Ways/StandartWay.h"
#include "Game/Ways/WayGroup.h"
#include "engine/Core/Transform.h"

namespace Game::Scenes {

using namespace Game::Ways;
using Engine::ComponentFault;

namespace {

// Shared by the advanced ways and SinglePointWay. Both members are optional at this level:
// {"nextWay": ...} alone fills NextWay and leaves NextWayPoint at its default. A type that cannot
// do without a member demands it in its own Check, as SinglePointWay does for nextWay.
NextWayData ReadNextWayData(const Engine::FieldReader& f) {
    if (!f.Value().is_object()) f.Fail("expected {\"nextWay\": ..., \"nextWayPoint\": ...}");
    NextWayData data;
    // Unknown keys are reported at the member itself. Otherwise a misspelling such as "nextway"
    // would go unnoticed and leave NextWay unset.
    for (const auto& [key, value] : f.Value().items())
        if (key != "nextWay" && key != "nextWayPoint") f.Member(key).Fail("unknown member of nextWayData");
    if (f.Value().contains("nextWay")) data.NextWay = f.Member("nextWay").Read<Way*>();
    if (f.Value().contains("nextWayPoint")) data.NextWayPoint = f.Member("nextWayPoint").Read<Engine::Transform*>();
    return data;
}

// Reports the first fault found. An empty list is blamed on the field as a whole, a null entry on
// its index: of three points with the second null, the fault stands at "points[1]".
std::optional<ComponentFault> CheckPoints(const StandartWay& way) {
    if (way.Points().empty()) return ComponentFault{"points", "a way needs at least one point"};
    for (std::size_t i = 0; i < way.Points().size(); ++i)
        if (!way.Points()[i])
            return ComponentFault{"points[" + std::to_string(i) + "]", "a point of a way cannot be null"};
    return std::nullopt;
}

// The same two tests as CheckPoints, for lists of ways. The field name is passed in because it
// goes into the fault's path: with field "ways" and a null first entry, the fault is at "ways[0]"
// and reads "a way cannot be null".
template <class List>
std::optional<ComponentFault> CheckMembers(const List& ways, const std::string& field, const char* what) {
    if (ways.empty()) return ComponentFault{field, std::string("needs at least one ") + what};
    for (std::size_t i = 0; i < ways.size(); ++i)
        if (!ways[i])
            return ComponentFault{field + "[" + std::to_string(i) + "]", std::string("a ") + what + " cannot be null"};
    return std::nullopt;
}

// Where a visitor is sent along one path, or a point of the way is asked for, a group will not do.
std::optional<ComponentFault> CheckSingleWay(const Way* way, const std::string& field) {
    // The cast matches WayGroup and whatever derives from it. On a null way it yields null, so an
    // unset way passes here; whether the way is required is for other checks to say.
    if (dynamic_cast<const WayGroup*>(way))
        return ComponentFault{field, "a way group cannot stand here: a single way with points of its own is needed"};
    return std::nullopt;
}

// T must offer SetPoints and be usable as a StandartWay, since CheckPoints takes one. The type is
// returned so that callers can chain further fields and checks onto it.
template <class T>
Engine::ComponentType<T> RegisterStandard(Engine::ComponentRegistry& r, const std::string& name) {
    auto type = r.Register<T>(name);
    type.Field("points", &T::SetPoints).Check([](const T& way) { return CheckPoints(way); });
    return type;
}

// Adds to the points field and its check from RegisterStandard. The nextWayData field needs a
// lambda because its value is an object of two members that ReadNextWayData has to assemble first.
template <class T>
Engine::ComponentType<T> RegisterAdvanced(Engine::ComponentRegistry& r, const std::string& name) {
    return RegisterStandard<T>(r, name)
        .Field("wayType", &T::SetWayType)
        .Field("nextWayData", [](T& way, const Engine::FieldReader& f) { way.SetNextWayData(ReadNextWayData(f)); });
}

}  // namespace

void RegisterWayComponents(Engine::ComponentRegistry& r) {
    // The null way type is spelled "NULL" in scene data, unlike the "Null" of the visitors' gender
    // type.
    r.RegisterEnum<WayType>({{"NULL", WayType::Null},
                             {"Full", WayType::Full},
                             {"Part", WayType::Part},
                             {"Begin", WayType::Begin},
                             {"End", WayType::End}});

    RegisterStandard<StandartWay>(r, "StandartWay");
    RegisterStandard<CachedStandartWay>(r, "CachedStandartWay");
    RegisterAdvanced<AdvancedWay>(r, "AdvancedWay");
    // Only the cached form gets this check; a plain AdvancedWay may have a group as its next way.
    // A cached way without a next way passes, as CheckSingleWay lets null through.
    RegisterAdvanced<CachedAdvancedWay>(r, "CachedAdvancedWay").Check([](const CachedAdvancedWay& way) {
        return CheckSingleWay(way.GetNextWayData().NextWay, "nextWayData.nextWay");
    });

    r.Register<WayGroup>("WayGroup").Field("ways", &WayGroup::SetWays).Check([](const WayGroup& group) {
        return CheckMembers(group.Ways(), "ways", "way");
    });

    r.Register<AdvancedWayGroup>("AdvancedWayGroup")
        .Field("spawnWays", &AdvancedWayGroup::SetSpawnWays)
        .Field("endWays", &AdvancedWayGroup::SetEndWays)
        .Check([](const AdvancedWayGroup& group) -> std::optional<ComponentFault> {
            // Spawn ways must exist, end ways may be left out. That is why the end ways have a
            // loop of their own instead of CheckMembers, which refuses an empty list: no end ways
            // pass, while a single null one is reported at "endWays[0]".
            if (auto fault = CheckMembers(group.SpawnWays(), "spawnWays", "spawn way")) return fault;
            for (std::size_t i = 0; i < group.EndWays().size(); ++i)
                if (!group.EndWays()[i])
                    return ComponentFault{"endWays[" + std::to_string(i) + "]", "an end way cannot be null"};
            return std::nullopt;
        });

    r.Register<RandomWayGroup>("RandomWayGroup")
        .Field("ways", &RandomWayGroup::SetWays)
        .Check([](const RandomWayGroup& group) { return CheckMembers(group.Ways(), "ways", "way"); });

    // Used for both selectors below. The in-way is tested first, so a junction lacking both its
    // in-way and its out-ways is reported for "inWay".
    auto checkSelector = [](const RandomWaySelector& selector) -> std::optional<ComponentFault> {
        if (!selector.InWay()) return ComponentFault{"inWay", "a junction needs the way it is the end of"};
        return CheckMembers(selector.OutWays(), "outWays", "out-way");
    };
    r.Register<RandomWaySelector>("RandomWaySelector")
        .Field("inWay", &RandomWaySelector::SetInWay)
        .Field("outWays", &RandomWaySelector::SetOutWays)
        .Check(checkSelector);
    r.Register<CachedRandomWaySelector>("CachedRandomWaySelector")
        .Field("inWay", &CachedRandomWaySelector::SetInWay)
        .Field("outWays", &CachedRandomWaySelector::SetOutWays)
        .Check(checkSelector)
        .Check([](const CachedRandomWaySelector& selector) -> std::optional<ComponentFault> {
            // Null entries pass CheckSingleWay, so this check relies on checkSelector above to
            // refuse them. It only adds that neither the in-way nor an out-way may be a group.
            if (auto fault = CheckSingleWay(selector.InWay(), "inWay")) return fault;
            for (std::size_t i = 0; i < selector.OutWays().size(); ++i)
                if (auto fault = CheckSingleWay(selector.OutWays()[i], "outWays[" + std::to_string(i) + "]"))
                    return fault;
            return std::nullopt;
        });

    r.Register<SinglePointWay>("SinglePointWay")
        .Field("nextWayData",
               [](SinglePointWay& way, const Engine::FieldReader& f) { way.SetNextWayData(ReadNextWayData(f)); })
        .Check([](const SinglePointWay& way) -> std::optional<ComponentFault> {
            // This type has no points field, so the next way is all it has to send visitors along.
            // A missing nextWayPoint is accepted.
            if (!way.GetNextWayData().NextWay)
                return ComponentFault{"nextWayData.nextWay", "a start point needs the way its visitors go on along"};
            return std::nullopt;
        });
}

}  // namespace Game::Scenes
