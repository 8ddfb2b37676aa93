/*
 * Fills the tables that turn a price, a level or an ad count into an event's token. Only exact
 * keys have an entry: 999 finds Purchase999, 1000 finds nothing.
 */
#include "Game/DataReport/DataReportEvents.h"

namespace Game::inline DataReport
{

const OrderedMap<int, std::string> DataReportEvents::Purchases{
    {99, Purchase099},    {199, Purchase199},   {499, Purchase499},   {999, Purchase999},   {1499, Purchase1499},
    {1999, Purchase1999}, {2999, Purchase2999}, {4999, Purchase4999}, {9999, Purchase9999},
};
const OrderedMap<int, std::string> DataReportEvents::Stages{{10, Stage10}, {64, Stage64}, {100, Stage100}};
const OrderedMap<int, std::string> DataReportEvents::Watcheds{{10, Watched10}, {20, Watched20}, {30, Watched40}};

}
