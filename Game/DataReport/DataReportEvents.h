#pragma once

#include "Engine/Core/OrderedMap.h"
#include "Game/Namespaces.h"

namespace Game::inline DataReport
{

/// The events' tokens. An attribution account issues them; these belong to none.
struct DataReportEvents
{
    static constexpr const char* Register = "regist";
    static constexpr const char* EnterGame = "enterg";
    static constexpr const char* Purchase099 = "by0099";
    static constexpr const char* Purchase199 = "by0199";
    static constexpr const char* Purchase499 = "by0499";
    static constexpr const char* Purchase999 = "by0999";
    static constexpr const char* Purchase1499 = "by1499";
    static constexpr const char* Purchase1999 = "by1999";
    static constexpr const char* Purchase2999 = "by2999";
    static constexpr const char* Purchase4999 = "by4999";
    static constexpr const char* Purchase9999 = "by9999";
    static constexpr const char* RewardedStart = "adshow";
    static constexpr const char* RewardedClosed = "addone";
    static constexpr const char* HeartBeat = "hrtbet";
    static constexpr const char* Stage10 = "stg010";
    static constexpr const char* Stage64 = "stg064";
    static constexpr const char* Stage100 = "stg100";
    static constexpr const char* Watched10 = "ads010";
    static constexpr const char* Watched20 = "ads020";
    static constexpr const char* Watched40 = "ads040";

    /// By price in US cents, by main-line level, and by the count of ads watched on this device.
    static const OrderedMap<int, std::string> Purchases;
    static const OrderedMap<int, std::string> Stages;
    static const OrderedMap<int, std::string> Watcheds;
};

}
