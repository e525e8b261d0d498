// Reminders: scheduling at start, on pause and on a language change, in the player's language.
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "Kelbo/Notifications/Notification.h"
#include "engine/Services/FakeNotifications.h"
#include "engine/Services/Services.h"
#include "engine/System/WallClock.h"
#include "kelbo/Localization/LocalizationTestScene.h"

namespace {

using Engine::FakeNotifications;
using Engine::WallClock;
using Kelbo::Notifications::DateTimeNotificationData;
using Kelbo::Notifications::Notification;
using Kelbo::Notifications::NotificationData;
using Strings = std::vector<std::string>;

// Runs the reminder component against a fake clock, a fake notification service and real language
// files. Creating the component schedules its reminders; a pause or a language change then clears
// them and sends them again with new times or texts. The fixture installs the clock and the
// service first, and each test adds settings and localization, if it wants them, before the
// component. Results are read from the service: its call list, every send so far, and what is
// still scheduled.
constexpr int English = 10;
constexpr int Russian = 30;

Engine::Instant At(int day, int hour, int minute) { return WallClock::FromUtcCivil({2024, 5, day, hour, minute, 0, 0}); }

class NotificationTest : public ::testing::Test {
protected:
    // The clock and the service must be in place before a Notification exists, since it sends as
    // soon as it is added. The clock starts at 10:00 on 1 May 2024, so a delay of 2 hours 30
    // minutes fires at 12:30.
    NotificationTest() {
        clock->Set(At(1, 10, 0));
        WallClock::SetCurrent(clock);
        Engine::Services::SetNotifications(service);
        files.Language("English", {{"come.back", "Come back"}, {"money.waits", "Your money waits"}});
        files.Language("Russian", {{"come.back", "Возвращайтесь"}, {"money.waits", "Деньги ждут"}});
    }
    // This body runs before the members are destroyed, so the scene's objects are torn down after
    // the clock and the services have been reset.
    ~NotificationTest() override {
        WallClock::SetCurrent(nullptr);
        Engine::Services::Reset();
    }

    Notification* AddNotification(std::vector<NotificationData> reminders) {
        return scene.runtime.CreateObject("notifications")->AddComponent<Notification>(std::move(reminders));
    }
    // Each delay reads days, hours, minutes. The second reminder names a text that is in neither
    // language file, which brings out the fallback to the key.
    static std::vector<NotificationData> TwoReminders() {
        return {{"come.back", "money.waits", {0, 2, 30}}, {"come.back", "no.such.text", {1, 0, 0}}};
    }
    // Every send in order as "title | text | fire time | channel".
    Strings Sent() const {
        Strings sent;
        // Sent() keeps every successful send, also those cancelled since, while Scheduled() holds
        // only what is still pending. Comparing the two shows whether reminders were replaced or
        // piled up.
        for (const auto& [id, n] : service->Sent())
            sent.push_back(n.title + " | " + n.text + " | " + WallClock::ToUtcCivil(n.fireTime).ToString() + " | " +
                           n.channelId);
        return sent;
    }

    std::shared_ptr<Engine::FakeWallClock> clock = std::make_shared<Engine::FakeWallClock>();
    std::shared_ptr<FakeNotifications> service = std::make_shared<FakeNotifications>();
    LocalizationTest::TempResources files;
    LocalizationTest::LogCapture log;
    LocalizationTest::Scene scene;
    // Declared last because it needs the scene's runtime when it is made, and again when it puts
    // the previous language back.
    LocalizationTest::DeviceLanguage device{"English"};  // the device of the scene's runtime
};

TEST_F(NotificationTest, AtStartEveryReminderIsScheduledAfterTheChannelInThePlayersLanguage) {
    scene.AddSettings(LocalizationTest::Scene::Chosen(Russian));
    scene.AddLocalization();
    AddNotification(TwoReminders());
    // The order matters: old reminders are cleared first so none is doubled, and the channel is
    // registered before the sends that name it.
    EXPECT_EQ(service->Calls(), (Strings{"CancelAll", "RegisterChannel generalNotifications", "Send 1", "Send 2"}));
    ASSERT_EQ(service->Channels().size(), 1u);
    const Engine::NotificationChannel& channel = service->Channels()[0];
    EXPECT_EQ(channel.id, "generalNotifications");
    EXPECT_EQ(channel.name, "General Channel");
    EXPECT_EQ(channel.description, "Generic notifications");
    EXPECT_EQ(channel.importance, 4);
    // A text without a key shows the key itself.
    EXPECT_EQ(Sent(), (Strings{"Возвращайтесь | Деньги ждут | 2024-05-01 12:30:00 | generalNotifications",
                               "Возвращайтесь | no.such.text | 2024-05-02 10:00:00 | generalNotifications"}));
}

TEST_F(NotificationTest, GoingToTheBackgroundMovesTheRemindersAndComingBackLeavesThem) {
    scene.AddSettings(LocalizationTest::Scene::Chosen(English));
    scene.AddLocalization();
    AddNotification({{"come.back", "money.waits", {0, 2, 30}}});
    // The pause at 11:15 plus 2:30 gives 13:45. Had the return at 11:40 scheduled again, the time
    // would be 14:10 and there would be a third send.
    clock->Set(At(1, 11, 15));
    scene.runtime.SetPaused(true);
    clock->Set(At(1, 11, 40));
    scene.runtime.SetPaused(false);
    ASSERT_EQ(service->Scheduled().size(), 1u);
    EXPECT_EQ(WallClock::ToUtcCivil(service->Scheduled().begin()->second.fireTime).ToString(), "2024-05-01 13:45:00");
    EXPECT_EQ(service->Sent().size(), 2u);
}

TEST_F(NotificationTest, ALanguageChangeSendsEveryReminderAgainInTheNewLanguage) {
    scene.AddSettings(LocalizationTest::Scene::Chosen(English));
    scene.AddLocalization();
    AddNotification(TwoReminders());
    // Two sends at the start and two after the switch make four, but only the last two stay
    // scheduled. The first entry of the send list keeps its English text.
    scene.localization->SetLanguage(Russian);
    ASSERT_EQ(service->Scheduled().size(), 2u);
    EXPECT_EQ(service->Scheduled().begin()->second.title, "Возвращайтесь");
    EXPECT_EQ(Sent().size(), 4u);
    EXPECT_EQ(Sent()[0], "Come back | Your money waits | 2024-05-01 12:30:00 | generalNotifications");
}

TEST_F(NotificationTest, AReminderThatCannotBeSentIsSkippedAndTheOthersStillGo) {
    scene.AddSettings(LocalizationTest::Scene::Chosen(English));
    scene.AddLocalization();
    // The first send fails and uses up no id, so the second reminder gets id 1. The log line about
    // the failure carries the title key.
    service->FailNextSends(1);
    auto* notification = AddNotification(TwoReminders());
    EXPECT_EQ(service->Calls(), (Strings{"CancelAll", "RegisterChannel generalNotifications", "Send failed", "Send 1"}));
    EXPECT_TRUE(log.Contains("come.back"));
    service->FailNextSends(1);
    // ScheduleAll returns only the ids that were really sent. The first reminder fails again, and
    // the other gets 2, because the ids count on after a cancel.
    EXPECT_EQ(notification->ScheduleAll(), (std::vector<int>{2}));
}

TEST_F(NotificationTest, AReminderArrivingWhileTheGameRunsIsRemovedOnlyWhileEnabled) {
    scene.AddSettings(LocalizationTest::Scene::Chosen(English));
    scene.AddLocalization();
    auto* notification = AddNotification(TwoReminders());
    // The component answers the arrival of its own reminder with a cancel, so the player is not
    // shown it during play.
    service->Receive(1);
    EXPECT_EQ(service->Calls().back(), "Cancel 1");
    EXPECT_EQ(service->Scheduled().count(1), 0u);
    // A disabled component no longer hears arrivals, so reminder 2 stays scheduled.
    notification->SetEnabled(false);
    service->Receive(2);
    EXPECT_EQ(service->Scheduled().count(2), 1u);
}

TEST_F(NotificationTest, WithoutALocalizationTheKeysAreSent) {
    AddNotification({{"come.back", "money.waits", {0, 0, 5}}});
    EXPECT_EQ(Sent(), (Strings{"come.back | money.waits | 2024-05-01 10:05:00 | generalNotifications"}));
}

TEST_F(NotificationTest, DestroyedItNoLongerFollowsTheLanguage) {
    scene.AddSettings(LocalizationTest::Scene::Chosen(English));
    scene.AddLocalization();
    auto* notification = AddNotification(TwoReminders());
    Engine::Destroy(&notification->gameObject());
    // The step completes the destruction; after it the component must be off the language event.
    // The count of two sends below shows that the switch scheduled nothing.
    scene.runtime.Step(0.1f);
    EXPECT_FALSE(scene.localization->LanguageChanged().HasReceiver(notification));
    scene.localization->SetLanguage(Russian);
    EXPECT_EQ(service->Sent().size(), 2u);
}

TEST(DateTimeNotificationDataTest, TheDelayAddsDaysHoursAndMinutes) {
    EXPECT_EQ(DateTimeNotificationData({0, 2, 30}).GetTimeSpan(), std::chrono::minutes(150));
    EXPECT_EQ(DateTimeNotificationData({3, 0, 0}).GetTimeSpan(), std::chrono::hours(72));
    // Far beyond what 32 bits of minutes would hold in ticks.
    EXPECT_EQ(DateTimeNotificationData({5000, 1, 1}).GetTimeSpan(), std::chrono::minutes(5000LL * 1440 + 61));
}

// The largest int as a number of days is about 200 times what the tick range can hold. The sum has
// to stop at the end that matches its sign, because a wrapped result could turn a far reminder
// into one in the past.
TEST(DateTimeNotificationDataTest, ADelayBeyondTheTickRangeIsHeldAtItsEnd) {
    const int most = std::numeric_limits<int>::max();
    const int least = std::numeric_limits<int>::min();
    EXPECT_EQ(DateTimeNotificationData({most, most, most}).GetTimeSpan(), Engine::Ticks::max());
    EXPECT_EQ(DateTimeNotificationData({least, 0, 0}).GetTimeSpan(), Engine::Ticks::min());
    // The largest delay in range is still exact: 10,675,199 days are just under the limit.
    EXPECT_EQ(DateTimeNotificationData({10'675'199, 0, 0}).GetTimeSpan(), std::chrono::hours(10'675'199LL * 24));
}

// The delay is already held at the largest tick count, and adding the clock's time to it must stop
// there as well. The second reminder, one hour after 10:00, shows that the first does not disturb
// the rest.
TEST_F(NotificationTest, AReminderFarBeyondTheLastDateFiresAtTheLastDateAndTheOthersStillGo) {
    scene.AddLocalization();
    const int most = std::numeric_limits<int>::max();
    AddNotification({{"come.back", "money.waits", {most, 0, 0}}, {"come.back", "money.waits", {0, 1, 0}}});
    ASSERT_EQ(service->Sent().size(), 2u);
    EXPECT_EQ(service->Sent()[0].second.fireTime, Engine::Instant{Engine::Ticks::max()});
    EXPECT_EQ(service->Sent()[1].second.fireTime, At(1, 11, 0));
}

}  // namespace
