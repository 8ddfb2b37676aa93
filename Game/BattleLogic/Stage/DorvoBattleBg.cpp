/*
 * Scrolls a background layer by a fraction that advances each fixed step, and changes its picture
 * through asset tasks. SetBg starts a load, OnLoaded puts the sprite up and moves the task id from
 * the loading slot to the shown one, and OnDestroyed withdraws both.
 */
#include "Game/BattleLogic/Stage/DorvoBattleBg.h"

#include "Engine/Core/Clock.h"

#include <cmath>

namespace Game::inline BattleLogic
{
namespace
{

// Clears the id before withdrawing it, so a repeated call does nothing. Without an asset manager
// the id is only cleared.
void Release(int& taskId)
{
    const int released = std::exchange(taskId, AssetManager::InvalidTaskId);
    if (released != AssetManager::InvalidTaskId && AssetManager::Instance())
        Assets().Withdraw(released);
}

}

DORVO_COMPONENT(DorvoBattleBg);

void DorvoBattleBg::Describe(Fields& fields)
{
    fields("index", m_index)("uvShader", m_uvShader)("speed", m_bgMoveSpeed)("slowSpeed", m_bgSlowMoveSpeed);
}

void DorvoBattleBg::OnDestroyed()
{
    Release(m_loadingTaskId);
    Release(m_shownTaskId);
}

bool DorvoBattleBg::SetBg(const std::string& bgRes)
{
    const std::string name = Format("{0}_{1}", bgRes, m_index);
    if (std::exchange(m_curBgName, name) == name)
        return false;
    Release(m_loadingTaskId);
    m_loadingTaskId = Assets().LoadAsset<Sprite>(name, {this, &DorvoBattleBg::OnLoaded});
    return true;
}

void DorvoBattleBg::OnLoaded(const std::string& /*name*/, const std::shared_ptr<Sprite>& texture)
{
    m_uvShader->SetTexture(texture);
    Release(m_shownTaskId);
    // Release has just emptied the shown slot, so the swap also leaves the loading slot empty.
    std::swap(m_shownTaskId, m_loadingTaskId);
}

void DorvoBattleBg::Start(double speed)
{
    m_curBgMoveSpeed = speed;
    m_isMove = true;
}

void DorvoBattleBg::BattleFixedUpdate()
{
    if (!m_isMove)
        return;

    // Wrapped, or after some days a frame's step would be lost in the shader's floats.
    m_bgDistance = std::fmod(m_bgDistance + m_curBgMoveSpeed * Clock::Get().DeltaTime(), 1);
    // From 0.98, a speed of 0.5 over a step of 0.1 seconds makes 1.03, which wraps to 0.03.
    m_uvShader->SetValue(static_cast<float>(m_bgDistance));
}

}
