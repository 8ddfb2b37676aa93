#pragma once

#include "Framework/Runtime/GameModule.h"
#include "Game/DataReport/DataReportAdapter.h"
#include "Game/DataReport/DataReportEvents.h"

namespace Game::inline DataReport
{

/// Every marketing event passes through here. What is reported before start-up is dropped.
class DataReportManager : public SingletonGameModule<DataReportManager>
{
public:
    Task<> Startup() override;
    Task<> Shutdown() override { co_return; }

    /// Stamps the event with "report_time", which `eventData` must not hold.
    void ReportData(const std::string& eventName, ReportValues eventData = {});

    void ReportUserData(const ReportValues& userData);
    void ReportUserDataOnce(const ReportValues& userData);
    void ReportRoleCreated(const std::string& roleName);
    void ReportRoleInfo(const std::string& roleName, int roleLevel, int vipLevel, int leftCoins);

private:
    std::unique_ptr<IDataReportAdapter> m_adapter;
};

}
