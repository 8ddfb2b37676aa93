#pragma once

#include "Framework/Runtime/GameModule.h"
#include "Game/Auth/AuthAdapter.h"

namespace Game::inline Auth
{

/// Connects the game to its back end. Its start-up does not end before a login has succeeded.
class AuthManager : public SingletonGameModule<AuthManager>
{
public:
    Task<> Startup() override;
    Task<> Shutdown() override { co_return; }

    /// Empty until the login.
    const std::string& GetUserId() const { return m_userId; }

    /// One attempt.
    Task<bool> Auth();

private:
    Task<> AuthAsync();
    static std::string LoadServerUrl(const std::string& defaultServerUrl);
    static void OnUnauthorized();

    std::unique_ptr<IAuthAdapter> m_adapter;
    std::string m_userId;
};

}
