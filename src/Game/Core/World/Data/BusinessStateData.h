// Save record of the business: rooms, departure points, visitor kinds, vending machines and rubbish bins.
#pragma once

#include "Game/Core/World/Departure/Data/DeptPointStateCollectionData.h"
#include "Game/Core/World/Fillable/Data/FillableStateCollectionData.h"
#include "Game/Core/World/Rooms/Data/RoomStateCollectionData.h"
#include "Game/Core/World/Visitors/Data/VisitorStateCollectionData.h"
#include "engine/Resources/Json.h"

namespace Game::Core::World::Data {

struct BusinessStateData {
    Rooms::Data::RoomStateCollectionData Rooms;
    Departure::Data::DeptPointStateCollectionData DeptPoints;
    Visitors::Data::VisitorStateCollectionData Visitors;
    Fillable::Data::FillableStateCollectionData VendingMachines;
    Fillable::Data::FillableStateCollectionData RubbishBins;
};

ENGINE_JSON_RECORD(BusinessStateData, Rooms, DeptPoints, Visitors, VendingMachines, RubbishBins)

}  // namespace Game::Core::World::Data
