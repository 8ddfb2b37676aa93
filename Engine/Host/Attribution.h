#pragma once

#include "Engine/Core/Service.h"

#include <optional>
#include <string>

namespace Engine
{

struct AttributionEvent
{
    std::string Token;
    std::optional<double> Revenue;
    std::string Currency;
};

/// The host's attribution service. Events go nowhere until the launcher sets a tracker.
class Attribution : public Service<Attribution>
{
public:
    std::function<void(const AttributionEvent&)> Track = [](const AttributionEvent&) {};
};

}
