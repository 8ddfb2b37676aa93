#pragma once

#include "Server/LocalServer.h"

#include <array>
#include <gtest/gtest.h>
#include <ostream>
#include <string>

namespace Server
{

/// What a request that meets the fault does, as a test's name says it.
inline std::string FaultText(Fault fault)
{
    switch (fault)
    {
    case Fault::Refused: return "IsRefused";
    case Fault::ServerError: return "MeetsAServerError";
    case Fault::Garbage: return "IsAnsweredWithGarbage";
    case Fault::AnswerLost: return "LosesItsAnswer";
    case Fault::TooLarge: return "IsTooLarge";
    default: return "Succeeds";
    }
}

/// For the test's output, in place of the enum's bytes.
inline void PrintTo(Fault fault, std::ostream* out)
{
    *out << FaultText(fault);
}

}

namespace Tests
{

/// Every way in which one request can go wrong, for tests that try each in turn.
inline constexpr std::array EveryFault{Server::Fault::Refused, Server::Fault::ServerError, Server::Fault::Garbage,
                                       Server::Fault::AnswerLost};

/// Names a test of `INSTANTIATE_TEST_SUITE_P(..., testing::ValuesIn(EveryFault), FaultName)` after its fault.
inline std::string FaultName(const testing::TestParamInfo<Server::Fault>& info)
{
    return Server::FaultText(info.param);
}

}
