#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Game/Views/Main/MainBottomView.h"
#include "Tests/Driver/Session.h"

namespace Driver
{

/// A patient player's touches. Unlike a script's they do not fail: each answers whether it could be made, because a
/// pop-up or a tutorial may come in between at any time. After each the views have come to rest.
class Hands
{
public:
    explicit Hands(Session& session) : m_session(session) {}

    static bool Sees(std::string_view path);

    /// Scrolls to the control first, where that is needed.
    bool Tap(std::string_view path);

    /// The control `name` in the entry `index` of a list, whose cell need not be built yet.
    bool TapEntry(std::string_view list, int index, std::string_view name, double holdSeconds = 0);

    /// Clear the way, and do nothing more when it is open already. Pages count from 1.
    bool OpenTab(Game::MainTab tab);
    bool OpenHeroPage(int page);

    /// Follows the tutorial to its end and closes every pop-up. Throws when that takes over a minute.
    void ClearTheWay();

    void Wait(double seconds) { m_session.Wait(seconds); }

private:
    bool Touch(const Ref<SceneObject>& target, double holdSeconds = 0);
    bool Scroll(SceneObject& scroller, bool forward);
    bool ClosePopup();
    void Settle();

    Session& m_session;
};

}
