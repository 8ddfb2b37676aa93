#pragma once

#include "Engine/Core/Callback.h"
#include "Engine/Scene/SceneObject.h"
#include "Engine/Tasks/Waits.h"
#include "Game/Namespaces.h"

namespace Engine
{
class CanvasGroup;
}

namespace Game::inline BattleLogic
{

/// Two seconds of hero versus boss, before a boss wave.
class BossPreShow : public Object
{
public:
    /// `screen` is the main screen's root.
    explicit BossPreShow(const SceneObject& screen);

    /// Takes the two figures' templates. `onFinish` runs even when they cannot be shown.
    void Play(std::string hero, std::string boss, Action onFinish);

    /// Hides it at once, and drops its `onFinish`.
    void Stop();

private:
    Task<> PlayAsync(std::string hero, std::string boss, Action onFinish, Cancellation run);
    Task<> ShowFiguresAsync(std::string hero, std::string boss, Cancellation run);
    Task<Ref<SceneObject>> AddFigureAsync(std::string name, float x, Cancellation run);
    void SlamEmblem();
    void Fade(float alpha, double seconds);
    void RemoveFigures();

    Ref<SceneObject> m_panel;
    Ref<CanvasGroup> m_bossPreCanvsGroup;
    Ref<SceneObject> m_vsObj;
    Ref<SceneObject> m_bossPreRole;
    Ref<SceneObject> m_bossPreBoss;
    Cancellation m_run;
};

}
