/*
 * Turns an event into an attribution call, with revenue only when both an amount and a currency
 * are given.
 */
#include "Game/DataReport/DataReportAdapter.h"

#include "Engine/Host/Attribution.h"

namespace Game::inline DataReport
{

void AttributionDataReportAdapter::ReportData(const std::string& eventName, const ReportTexts& data)
{
    AttributionEvent event{eventName};
    if (data.Contains("revenue") && data.Contains("currency"))
    {
        // The amount arrives as a text in cents: "499" becomes 4.99.
        event.Revenue = static_cast<float>(ParseInt(data.At("revenue"))) * 0.01F;
        event.Currency = data.At("currency");
    }
    Attribution::Get().Track(event);
}

}
