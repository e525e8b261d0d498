// Field names are the lowerCamel forms of the scene fields; fields bind in the order written here.
#include "Game/Scenes/DeptPointsComponents.h"

#include <string>
#include <vector>

#include "Game/Scenes/LoadChecks.h"
#include "Game/UI/Windows/DeptPoints/DeptPointDisplay.h"
#include "Game/UI/Windows/DeptPoints/DeptPointTabItemGroup.h"
#include "Game/UI/Windows/DeptPoints/DeptPointsMetricts.h"
#include "Game/UI/Windows/DeptPoints/DeptPointsWindow.h"
#include "Game/UI/Windows/DeptPoints/RoutesDisplay.h"

namespace Game::Scenes {

// Adds each departure points component to the registry under the type name that scene files use. A
// Field ties a scene field to a setter, or to a lambda that reads the value itself, and a Check
// returns either a fault naming the field or nullopt to accept the component.
void RegisterDeptPointsScreens(Engine::ComponentRegistry& r) {
    using namespace Game::UI::Windows::DeptPoints;
    using LoadChecks::First;
    using LoadChecks::Missing;
    using LoadChecks::NoneMissing;

    // Binding follows this order, so SetIsOn runs when the button is already set but the id is not
    // yet.
    r.Register<DeptPointTabItem>("DeptPointTabItem")
        .Field("button", &DeptPointTabItem::SetButton)
        .Field("isOn", [](DeptPointTabItem& t, const Engine::FieldReader& f) { t.SetIsOn(f.Read<bool>()); })
        .Field("id", &DeptPointTabItem::SetId)
        .Field("nameDisplay", &DeptPointTabItem::SetNameDisplay)
        .Check([](const DeptPointTabItem& t) -> LoadChecks::Fault {
            // Zero and negative ids are refused here; 1 is the lowest id that passes.
            if (t.Id() < 1) return Engine::ComponentFault{"id", "must be the id of a departure point (1 or more)"};
            return std::nullopt;
        });
    r.Register<DeptPointTabItemGroup>("DeptPointTabItemGroup")
        .Field("switchableTabs", &DeptPointTabItemGroup::SetSwitchableTabs)
        .Field("items", &DeptPointTabItemGroup::SetItems)
        .Check([](const DeptPointTabItemGroup& g) -> LoadChecks::Fault {
            // The group's item references are unwrapped into plain pointers once, and both the
            // null test and the id comparison below work on that list.
            std::vector<DeptPointTabItem*> items;
            for (const auto& item : g.Items()) items.push_back(item.Get());
            // This has to come before the loops, which dereference every item without testing it
            // again.
            if (auto fault = NoneMissing("items", items, "tab")) return fault;
            // Each tab is compared with the ones before it, so the later of two equal ids gets the
            // blame. With ids 1, 2, 1 the loops stop at i = 2, j = 0 and report that items[2]
            // repeats the id 1.
            for (std::size_t i = 0; i < items.size(); ++i)
                for (std::size_t j = 0; j < i; ++j)
                    if (items[i]->Id() == items[j]->Id())
                        return Engine::ComponentFault{"items[" + std::to_string(i) + "]",
                                                      "repeats the id " + std::to_string(items[i]->Id())};
            return std::nullopt;
        });

    // The two row types carry bindings alone; whether RoutesDisplay was given its closed card and
    // its row template is tested in that type's own check below.
    r.Register<RouteItem>("RouteItem")
        .Field("icon", &RouteItem::SetIcon)
        .Field("nameDisplay", &RouteItem::SetNameDisplay)
        .Field("departureDisplay", &RouteItem::SetDepartureDisplay)
        .Field("profitDisplay", &RouteItem::SetProfitDisplay)
        .Field("ticketPriceDisplay", &RouteItem::SetTicketPriceDisplay)
        .Field("capacityDisplay", &RouteItem::SetCapacityDisplay);
    r.Register<RouteClosedItem>("RouteClosedItem")
        .Field("nameDisplay", &RouteClosedItem::SetNameDisplay)
        .Field("departureDisplay", &RouteClosedItem::SetDepartureDisplay)
        .Field("requiredPrestigeDisplay", &RouteClosedItem::SetRequiredPrestigeDisplay)
        .Field("openButton", &RouteClosedItem::SetOpenButton);
    r.Register<RoutesDisplay>("RoutesDisplay")
        .Field("routeClosedItem", &RoutesDisplay::SetRouteClosedItem)
        .Field("routeItemTemplate", &RoutesDisplay::SetRouteItemTemplate)
        .Field("parentItems", &RoutesDisplay::SetParentItems)
        .Check([](const RoutesDisplay& d) -> LoadChecks::Fault {
            // The template is held in a reference with an IsEmpty test, while Missing is handed a
            // pointer. The address of the display stands in as a non-null marker for a template
            // that is present; it does not point to the template.
            const void* rowTemplate = d.RouteItemTemplate().IsEmpty() ? nullptr : &d;
            // All three Missing calls are evaluated before First receives their results, so none
            // of them may rely on an earlier one having passed.
            return First(Missing("routeClosedItem", d.ClosedItem(), "the card of the next route"),
                         Missing("routeItemTemplate", rowTemplate, "the template of a route row"),
                         Missing("parentItems", d.ParentItems(), "the object the rows go under"));
        });

    r.Register<ClosedDeptPointDisplay>("ClosedDeptPointDisplay")
        .Field("icon", &ClosedDeptPointDisplay::SetIcon)
        .Field("description", &ClosedDeptPointDisplay::SetDescription)
        .Field("prestigeRequiredPanel", &ClosedDeptPointDisplay::SetPrestigeRequiredPanel)
        .Field("openButton", &ClosedDeptPointDisplay::SetOpenButton);
    r.Register<DeptPointDisplay>("DeptPointDisplay")
        .Field("closedDeptPointDisplay", &DeptPointDisplay::SetClosedDeptPointDisplay)
        .Field("routesDisplay", &DeptPointDisplay::SetRoutesDisplay)
        .Field("openSwitch", &DeptPointDisplay::SetOpenSwitch);
    r.Register<DeptPointsMetricts>("DeptPointsMetricts")
        .Field("flowDisplay", &DeptPointsMetricts::SetFlowDisplay)
        .Field("profitDisplay", &DeptPointsMetricts::SetProfitDisplay);
    r.Register<DeptPointsWindow>("DeptPointsWindow")
        .Field("closeButtons",
               [](DeptPointsWindow& w, const Engine::FieldReader& f) {
                   // The element type is spelled out here, so the field must hold a list of button
                   // references even for a single button.
                   w.SetCloseButtons(f.Read<std::vector<Engine::Button*>>());
               })
        .Field("deptPointTabItemGroup", &DeptPointsWindow::SetDeptPointTabItemGroup)
        .Field("deptPointsMetricts", &DeptPointsWindow::SetDeptPointsMetricts)
        .Field("deptPointDisplay", &DeptPointsWindow::SetDeptPointDisplay);
}

}  // namespace Game::Scenes
