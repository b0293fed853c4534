#include "records/meta/families.h"

namespace Records::Meta {
namespace {

constexpr ClassRow Classes[] = {
    {"ScheduleManagement::TimeOfDay"},
    {"ScheduleManagement::Date"},
    {"ScheduleManagement::RepeatDuringDay"},
    {"ScheduleManagement::DailyCalendar"},
    {"ScheduleManagement::WeeklyCalendar"},
    {"ScheduleManagement::MonthlyDate"},
    {"ScheduleManagement::MonthlyDayOfWeek"},
    {"ScheduleManagement::MonthlyPeriodicDatePeriodic"},
    {"ScheduleManagement::MonthlyPeriodicDateMask"},
    {"ScheduleManagement::MonthlyPeriodicDayOfWeek"},
    {"ScheduleManagement::MonthlyMaskDatePeriodic"},
    {"ScheduleManagement::LogonAlarm"},
    {"ScheduleManagement::LogoffAlarm"},
    {"ScheduleManagement::TimeDistributionParameters"},
    {"ScheduleManagement::TimeAlarm"},
    {"ScheduleManagement::StartupAlarm"},
    {"ScheduleManagement::ShutdownAlarm"},
    {"ScheduleManagement::RebootAlarm"},
    {"ScheduleManagement::PowerOffAlarm"},
    {"ScheduleManagement::SpaceChangeAlarm"},
    {"ScheduleManagement::TimeSinceTaskFinishedAlarm"},
    {"ScheduleManagement::TimeSinceLastPolicyBackupAlarm"},
    {"ScheduleManagement::OnceAlarm"},
    {"ScheduleManagement::DeviceChangedAlarm"},
    {"ScheduleManagement::ApplicationInstallAlarm"},
    {"ScheduleManagement::EventLogMessageAlarm"},
    {"ScheduleManagement::CustomAlarm"},
    {"ScheduleManagement::OnceADayCondition"},
    {"ScheduleManagement::AllUsersIdleCondition"},
    {"ScheduleManagement::DestinationAvailableCondition"},
    {"ScheduleManagement::TimeIntervalCondition"},
    {"ScheduleManagement::AllLoggedOffCondition"},
    {"ScheduleManagement::TimeSinceLastPolicyBackupCondition"},
    {"ScheduleManagement::OnceInLifeCondition"},
    {"ScheduleManagement::PowerCablePluggedInCondition"},
    {"ScheduleManagement::NotOnMeteredConnectionCondition"},
    {"ScheduleManagement::NotOnBannedWiFiCondition"},
    {"ScheduleManagement::OnAllowedWiFiCondition"},
    {"ScheduleManagement::BatteryLevelEnoughCondition"},
    {"ScheduleManagement::DevicePresentCondition"},
    {"ScheduleManagement::OnlineCondition"},
    {"ScheduleManagement::IPRangesMatchedCondition"},
    {"ScheduleManagement::Schedule"},
    {"ScheduleManagement::Capabilities"},
};

}  // namespace

constexpr Family ScheduleFamily = {"Schedule", Classes};

}  // namespace Records::Meta
