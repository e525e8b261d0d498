// Saved records whose ids the content does not have (its file removed for a while) are written back as they were
// read, so the progress comes back with the file.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/SaveFlow/SaveFlowTestSupport.h"

namespace SaveFlowTests {
namespace {

constexpr float Frame = 0.25f;
constexpr int Gone = 9001;  // an id no content file has

// Renders the matches as text, so comparing with a one-element vector checks three things at once:
// the record is there, it is there once, and its text is unchanged. A lost record gives an empty
// vector, a duplicated one gives two elements.
template <class Record>
std::vector<std::string> TextsWithId(const std::vector<Record>& records, int id) {
    std::vector<std::string> texts;
    for (const Record& record : records)
        if (record.Id == id) texts.push_back(Text(record));
    return texts;
}

TEST(UnknownRecords, AreWrittenBackUnchanged) {
    DataFolder folder;
    Platform platform;
    GameInfoStateData saved;
    {
        Session fresh(platform);
        ASSERT_TRUE(fresh.RunUntilLoaded(10.0, Frame));
        // saved is a value of its own, so it outlives the session, which ends with this block
        // before the edited state is written to the file.
        saved = fresh.gameInfo->GetStateData();
    }
    saved.IsNew = false;
    saved.SystemInfo.IsNew = false;
    // The second session must report this Guid, which proves that it loaded the edited file and
    // did not start from a fresh state.
    saved.SystemInfo.Guid = GuidA;
    saved.SystemInfo.TotalPlayTime = 4000;
    auto& business = saved.World.Business;
    ASSERT_FALSE(business.Rooms.Content.empty());
    ASSERT_FALSE(business.Visitors.Content.empty());
    ASSERT_FALSE(business.DeptPoints.Content.empty());
    ASSERT_FALSE(saved.Purchases.Managers.Managers.empty());
    // A copy, not a reference: the first room stays as it is, and the new one has plausible values
    // in the fields that are not set here.
    auto room = business.Rooms.Content.front();
    room.Id = Gone;
    room.Improvement.Level = 7;
    business.Rooms.Content.push_back(room);
    auto visitor = business.Visitors.Content.front();
    visitor.Id = Gone;
    visitor.TrustLevel = 2;
    business.Visitors.Content.push_back(visitor);
    auto point = business.DeptPoints.Content.front();
    point.Id = Gone;
    point.IsOpen = true;
    business.DeptPoints.Content.push_back(point);
    // A route the content no longer has, on a point it still has.
    auto& known = business.DeptPoints.Content.front();
    ASSERT_FALSE(known.Routes.Content.empty());
    auto route = known.Routes.Content.front();
    route.Id = Gone;
    route.IsOpen = true;
    route.VisitorCount = 3;
    // known is a reference taken after the last push_back to DeptPoints, which may move the
    // elements. Taken earlier it could dangle; as a copy it would leave saved without the route.
    known.Routes.Content.push_back(route);
    const int knownPoint = known.Id;
    // Counted after the push, so the added route is included: a point that had 2 routes must come
    // back with 3.
    const std::size_t knownRoutes = known.Routes.Content.size();
    saved.Purchases.Managers.Managers.push_back({Gone, true});
    folder.Write(MainFile, saved);

    {
        Session run(platform);
        ASSERT_TRUE(run.RunUntilLoaded(10.0, Frame));
        ASSERT_EQ(run.Guid(), GuidA);
        run.Play(20.0, Frame);
        run.runtime.Quit();
    }
    const auto written = folder.Read(MainFile);
    ASSERT_EQ(written.Status, Kelbo::Saving::LoadStatus::Loaded);
    const auto& after = written.Data.World.Business;
    EXPECT_EQ(TextsWithId(after.Rooms.Content, Gone), std::vector<std::string>{Text(room)});
    EXPECT_EQ(TextsWithId(after.Visitors.Content, Gone), std::vector<std::string>{Text(visitor)});
    EXPECT_EQ(TextsWithId(after.DeptPoints.Content, Gone), std::vector<std::string>{Text(point)});
    // Found by id, because the order in which points are written is not part of what is checked.
    auto kept = std::find_if(after.DeptPoints.Content.begin(), after.DeptPoints.Content.end(),
                             [&](const auto& p) { return p.Id == knownPoint; });
    ASSERT_NE(kept, after.DeptPoints.Content.end());
    EXPECT_EQ(TextsWithId(kept->Routes.Content, Gone), std::vector<std::string>{Text(route)});
    // Together with the line before, this also catches a known route that was dropped or doubled.
    EXPECT_EQ(kept->Routes.Content.size(), knownRoutes);
    EXPECT_EQ(TextsWithId(written.Data.Purchases.Managers.Managers, Gone),
              std::vector<std::string>{Text(Game::Purchasing::Data::ManagerOfferStateData{Gone, true})});
    // The known records are there once each, as before.
    EXPECT_EQ(after.Rooms.Content.size(), business.Rooms.Content.size());
    // The sizes in saved already include the added record, so a known record lost or written twice
    // shows here even though only the added one is compared as text.
    EXPECT_EQ(after.Visitors.Content.size(), business.Visitors.Content.size());
    EXPECT_EQ(after.DeptPoints.Content.size(), business.DeptPoints.Content.size());
    EXPECT_EQ(written.Data.Purchases.Managers.Managers.size(), saved.Purchases.Managers.Managers.size());
}

}  // namespace
}  // namespace SaveFlowTests
