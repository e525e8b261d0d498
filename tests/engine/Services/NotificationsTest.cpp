// Local notifications: the desktop schedule file, delivery when the clock passes a time, and the recording fake.
#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "ServicesTestSupport.h"
#include "engine/Resources/Json.h"
#include "engine/Services/AtomicFile.h"
#include "engine/Services/DesktopNotifications.h"
#include "engine/Services/FakeNotifications.h"

namespace {

using namespace std::chrono_literals;
using Engine::DesktopNotifications;
using Engine::LocalNotification;
using Engine::NotificationChannel;

// Schedules notifications against a clock the tests move by hand and checks which ids are raised,
// and what remains in the JSON file. A channel has to be registered before anything is sent to it.
// On the desktop, time passing does nothing by itself: Poll compares the clock with the fire times
// and calls the handlers added through NotificationReceived. A new object on the same file stands
// for a restarted program. The fake ignores time and delivers only when told.
const NotificationChannel kGeneral{"generalNotifications", "General Channel", "Generic notifications", 4};

class DesktopNotificationsTest : public ServicesTest::ServicesFixture {
protected:
    std::filesystem::path File() const { return folder.Path() / "notifications.json"; }
    // The fire time counts from the clock's time at the call, not from the start of the test. The
    // notification uses the general channel, so sending it fails until that one is registered.
    LocalNotification At(std::chrono::minutes after, const std::string& title) const {
        return LocalNotification{title, title + " text", clock->NowUtc() + after, kGeneral.id};
    }
    Engine::Json FileJson() const {
        std::string text;
        // EXPECT_TRUE is used because ASSERT_TRUE cannot appear in a function that returns a
        // value.
        EXPECT_TRUE(Engine::AtomicFile::Read(File(), text));
        return Engine::ParseJson(text, File().string());
    }
};

TEST_F(DesktopNotificationsTest, TheScheduleOutlivesTheProgramAndFiresAsTheClockPassesEachTime) {
    int later = 0;
    int sooner = 0;
    {
        DesktopNotifications notifications(File());
        notifications.RegisterChannel(kGeneral);
        // The later one is sent first, so send order and time order differ. After the restart it
        // is still at index 0, which shows that the list keeps the order of sending.
        later = notifications.SendNotification(At(150min, "come back"));
        sooner = notifications.SendNotification(At(10min, "rooms are full"));
        EXPECT_NE(later, sooner);
    }
    EXPECT_EQ(FileJson()["notifications"].size(), 2u);

    DesktopNotifications restarted(File());
    ASSERT_EQ(restarted.Channels().size(), 1u);
    EXPECT_EQ(restarted.Channels()[0].name, "General Channel");
    EXPECT_EQ(restarted.Channels()[0].importance, 4);
    ASSERT_EQ(restarted.ScheduledNotifications().size(), 2u);
    EXPECT_EQ(restarted.ScheduledNotifications()[0].notification.fireTime, ServicesTest::SomeMorning() + 150min);
    EXPECT_EQ(restarted.ScheduledNotifications()[0].notification.text, "come back text");

    std::vector<int> received;
    restarted.NotificationReceived().Add([&](int id) { received.push_back(id); });
    restarted.Poll();
    // One second short of ten minutes nothing may fire. The next second reaches the fire time
    // exactly, and that already counts as due.
    clock->AdvanceSeconds(10 * 60 - 1);
    restarted.Poll();
    EXPECT_TRUE(received.empty());
    clock->AdvanceSeconds(1);
    restarted.Poll();
    EXPECT_EQ(received, std::vector<int>{sooner});
    EXPECT_EQ(FileJson()["notifications"].size(), 1u);  // a delivered one leaves the file
    // The clock now stands 190 minutes after the start, past the 150 of the second notification.
    // Polling twice shows that it is raised only once.
    clock->AdvanceSeconds(3 * 3600);
    restarted.Poll();
    restarted.Poll();
    EXPECT_EQ(received, (std::vector<int>{sooner, later}));
    EXPECT_TRUE(restarted.ScheduledNotifications().empty());

    // Ids are not handed out twice, even across runs.
    const int next = restarted.SendNotification(At(5min, "again"));
    EXPECT_NE(next, sooner);
    EXPECT_NE(next, later);
}

TEST_F(DesktopNotificationsTest, SeveralDueInOnePollArriveInTimeOrderAndHandlersMayReschedule) {
    DesktopNotifications notifications(File());
    notifications.RegisterChannel(kGeneral);
    const int second = notifications.SendNotification(At(20min, "b"));
    const int first = notifications.SendNotification(At(5min, "a"));
    std::vector<int> received;
    int resent = 0;
    // The handler cancels and sends while Poll is still delivering, so Poll must cope with the
    // schedule changing under it.
    notifications.NotificationReceived().Add([&](int id) {
        received.push_back(id);
        notifications.CancelNotification(id);  // what the game does with one that arrives while running
        // Sent on the first delivery only, with zero meaning not sent yet. Its time is 60 minutes
        // after the already advanced clock, so this Poll does not raise it and it alone remains
        // scheduled.
        if (!resent) resent = notifications.SendNotification(At(60min, "resent"));
    });
    clock->AdvanceSeconds(3600);
    notifications.Poll();
    EXPECT_EQ(received, (std::vector<int>{first, second}));
    ASSERT_EQ(notifications.ScheduledNotifications().size(), 1u);
    EXPECT_EQ(notifications.ScheduledNotifications()[0].id, resent);
}

TEST_F(DesktopNotificationsTest, CancelledNotificationsNeverFire) {
    DesktopNotifications notifications(File());
    notifications.RegisterChannel(kGeneral);
    const int a = notifications.SendNotification(At(1min, "a"));
    notifications.SendNotification(At(2min, "b"));
    notifications.CancelNotification(a);
    notifications.CancelNotification(12345);  // unknown: nothing happens
    EXPECT_EQ(notifications.ScheduledNotifications().size(), 1u);
    notifications.CancelAllNotifications();
    EXPECT_TRUE(FileJson()["notifications"].empty());
    int received = 0;
    notifications.NotificationReceived().Add([&](int) { ++received; });
    // Ten minutes is past both fire times, so silence can only come from the cancelling.
    clock->AdvanceSeconds(600);
    notifications.Poll();
    EXPECT_EQ(received, 0);
    EXPECT_EQ(notifications.Channels().size(), 1u);  // channels stay registered
}

TEST_F(DesktopNotificationsTest, NotificationsDueWhileTheProgramWasClosedAreNotRaisedLater) {
    {
        DesktopNotifications notifications(File());
        notifications.RegisterChannel(kGeneral);
        notifications.SendNotification(At(1min, "while away"));
        notifications.SendNotification(At(60min, "still ahead"));
    }
    // The first notification fell due at minute 1, while no object existed; the second is still 55
    // minutes away. The overdue one is dropped without reaching the handler and is gone from the
    // file too.
    clock->AdvanceSeconds(5 * 60);
    DesktopNotifications restarted(File());
    int received = 0;
    restarted.NotificationReceived().Add([&](int) { ++received; });
    restarted.Poll();
    EXPECT_EQ(received, 0);
    ASSERT_EQ(restarted.ScheduledNotifications().size(), 1u);
    EXPECT_EQ(restarted.ScheduledNotifications()[0].notification.title, "still ahead");
    EXPECT_EQ(FileJson()["notifications"].size(), 1u);
}

TEST_F(DesktopNotificationsTest, BadRequestsThrowAndLeaveTheScheduleAlone) {
    DesktopNotifications notifications(File());
    EXPECT_THROW(notifications.SendNotification(At(1min, "no channel yet")), std::invalid_argument);
    // An empty id, then an importance just above and just below the accepted range; the general
    // channel's 4 is still accepted.
    const NotificationChannel bad[] = {{"", "n", "d", 3}, {"x", "n", "d", 5}, {"x", "n", "d", -1}};
    for (const NotificationChannel& c : bad) EXPECT_THROW(notifications.RegisterChannel(c), std::invalid_argument);
    EXPECT_TRUE(notifications.Channels().empty());
    EXPECT_TRUE(notifications.ScheduledNotifications().empty());

    // Registering the same id again updates it.
    notifications.RegisterChannel(kGeneral);
    notifications.RegisterChannel({kGeneral.id, "Renamed", "d", 2});
    ASSERT_EQ(notifications.Channels().size(), 1u);
    EXPECT_EQ(notifications.Channels()[0].name, "Renamed");
}

TEST_F(DesktopNotificationsTest, BadTextsAndABadFileNeverStopTheSchedule) {
    std::string error;
    // Valid JSON up to the point where it breaks off, as if writing had stopped halfway.
    ASSERT_TRUE(Engine::AtomicFile::Write(File(), "{\"notifications\": [oops", error));
    DesktopNotifications notifications(File());  // starts empty
    EXPECT_TRUE(notifications.ScheduledNotifications().empty());
    notifications.RegisterChannel(kGeneral);
    // 0xc3 starts a two-byte UTF-8 character, but "(" cannot continue it. The title may be altered
    // in the file, so only the text is compared, while the entry itself must survive.
    notifications.SendNotification(LocalNotification{"bad \xc3(", "quote \" and\nline", clock->NowUtc() + 1min, kGeneral.id});
    const Engine::Json json = FileJson();
    ASSERT_EQ(json["notifications"].size(), 1u);
    EXPECT_EQ(json["notifications"][0]["text"], "quote \" and\nline");
    // Another object loads the file while the first is alive. The entry is still a minute ahead,
    // so it is not dropped as overdue.
    EXPECT_EQ(DesktopNotifications(File()).ScheduledNotifications().size(), 1u);
}

TEST(FakeNotificationsTest, KeepsTheCallsInOrderFailsOnRequestAndDeliversWhenTold) {
    Engine::FakeNotifications fake;
    fake.CancelAllNotifications();
    fake.RegisterChannel(kGeneral);
    // The default time does not matter here, because the fake delivers through Receive and not by
    // the clock.
    const int a = fake.SendNotification({"a", "t", Engine::Instant{}, kGeneral.id});
    fake.FailNextSends(1);
    EXPECT_THROW(fake.SendNotification({"b", "t", Engine::Instant{}, kGeneral.id}), std::runtime_error);
    const int c = fake.SendNotification({"c", "t", Engine::Instant{}, kGeneral.id});
    std::vector<int> received;
    fake.NotificationReceived().Add([&](int id) {
        received.push_back(id);
        fake.CancelNotification(id);
    });
    fake.Receive(a);
    EXPECT_EQ(received, std::vector<int>{a});
    // The failed send is logged but uses up no id, so the next one gets 2. Receive leaves no entry
    // of its own; the last one comes from the handler's cancel.
    EXPECT_EQ(fake.Calls(), (std::vector<std::string>{"CancelAll", "RegisterChannel generalNotifications", "Send 1",
                                                      "Send failed", "Send 2", "Cancel 1"}));
    ASSERT_EQ(fake.Scheduled().size(), 1u);
    EXPECT_EQ(fake.Scheduled().begin()->first, c);
    // Sent still holds the cancelled notification but not the failed one, while Scheduled holds
    // only what is waiting.
    EXPECT_EQ(fake.Sent().size(), 2u);
}

}  // namespace
