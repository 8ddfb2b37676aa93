#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Host/Device.h"
#include "Game/Namespaces.h"

#include <optional>

namespace Game::inline Auth
{

class IAuthAdapter
{
public:
    /// None when no token could be had.
    using TokenCallback = Callback<std::optional<std::string>>;

    virtual ~IAuthAdapter() = default;

    virtual void Initialize() = 0;
    virtual std::string GetAdapterType() const = 0;
    virtual void Login(TokenCallback callback) = 0;
};

/// Logs in with the device's id, without asking the player anything.
class AndroidAuthAdapter : public IAuthAdapter
{
public:
    void Initialize() override {}
    std::string GetAdapterType() const override { return "kesto"; }
    void Login(TokenCallback callback) override { callback(Device::Get().UniqueId()); }
};

}
