/*
 * Forwards the game's reports to one adapter, which Startup creates and which is null until then.
 * User and role reports go on as they are, while an event is first stamped with the time and
 * flattened to texts.
 */
#include "Game/DataReport/DataReportManager.h"

#include "Engine/Core/Clock.h"

namespace Game::inline DataReport
{

Task<> DataReportManager::Startup()
{
    m_adapter = std::make_unique<AttributionDataReportAdapter>();
    co_return;
}

void DataReportManager::ReportData(const std::string& eventName, ReportValues eventData)
{
    // Checked before the stamp, which would otherwise overwrite the caller's value; it throws even
    // while there is no adapter.
    if (eventData.Contains("report_time"))
        throw Error(Format("the event {0} already has a report_time", eventName));
    eventData.Set("report_time", ToLong(Now().ToUnixSeconds()));

    ReportTexts texts;
    // A string goes on bare, since as JSON it would carry its quotes into the text, as in a
    // currency. The number 499 becomes the text 499, which the adapter can parse again.
    for (const auto& [key, value] : eventData)
        texts.Set(key, value.GetKind() == JsonData::Kind::String ? value.AsString() : value.ToJson());
    if (m_adapter)
        m_adapter->ReportData(eventName, texts);
}

void DataReportManager::ReportUserData(const ReportValues& userData)
{
    if (m_adapter)
        m_adapter->ReportUserData(userData);
}

void DataReportManager::ReportUserDataOnce(const ReportValues& userData)
{
    if (m_adapter)
        m_adapter->ReportUserDataOnce(userData);
}

void DataReportManager::ReportRoleCreated(const std::string& roleName)
{
    if (m_adapter)
        m_adapter->ReportRoleCreated(roleName);
}

void DataReportManager::ReportRoleInfo(const std::string& roleName, int roleLevel, int vipLevel, int leftCoins)
{
    if (m_adapter)
        m_adapter->ReportRoleInfo(roleName, roleLevel, vipLevel, leftCoins);
}

}
