/*
 * Separates reporting from the service that receives it: the manager owns one adapter through the
 * interface and forwards its reports to it. An event's data arrives as texts that the manager has
 * already flattened, while user data keeps its JSON values.
 */
#pragma once

#include "Engine/Core/JsonData.h"
#include "Game/Namespaces.h"

namespace Game::inline DataReport
{

using ReportValues = JsonData::Object;
using ReportTexts = OrderedMap<std::string, std::string>;

class IDataReportAdapter
{
public:
    // The manager holds the adapter by a pointer to this base, so deleting it needs a virtual
    // destructor.
    virtual ~IDataReportAdapter() = default;

    virtual void ReportData(const std::string& eventName, const ReportTexts& data) = 0;
    virtual void ReportUserData(const ReportValues& userData) = 0;
    virtual void ReportUserDataOnce(const ReportValues& userData) = 0;
    virtual void ReportRoleCreated(const std::string& roleName) = 0;
    virtual void ReportRoleInfo(const std::string& roleName, int roleLevel, int vipLevel, int leftCoins) = 0;
};

/// The attribution service takes an event's token and its revenue, and nothing about the player.
class AttributionDataReportAdapter : public IDataReportAdapter
{
public:
    void ReportData(const std::string& eventName, const ReportTexts& data) override;
    void ReportUserData(const ReportValues&) override {}
    void ReportUserDataOnce(const ReportValues&) override {}
    void ReportRoleCreated(const std::string&) override {}
    void ReportRoleInfo(const std::string&, int, int, int) override {}
};

}
