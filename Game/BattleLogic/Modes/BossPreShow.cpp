/*
 * Stages the versus scene: the boss slides in, the emblem slams down, the hero appears, both step
 * apart and then leave. Play starts one coroutine per show, and m_run is its lifeline: Stop
 * cancels it, and the run must not get past its next wait. Loading a figure takes extra time on
 * top of the fixed holds.
 */
#include "Game/BattleLogic/Modes/BossPreShow.h"

#include "Engine/Core/Log.h"
#include "Engine/Tween/SceneTweens.h"
#include "Engine/UI/Graphics/CanvasGroup.h"
#include "Framework/Runtime/Audio/AudioManager.h"
#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"
#include "Game/BattleLogic/Actors/DorvoRoleActor.h"
#include "Game/BattleLogic/Hud/DorvoHpHUD.h"
#include "Game/BattleLogic/TemplateCache.h"

namespace Game::inline BattleLogic
{
namespace
{

constexpr float Ground = -60;
// Measured from the centre to each side: the two stand at -250 and 250.
constexpr float Apart = 250;
constexpr float OffStage = 700;

// Takes seconds and waits in milliseconds, so 0.3 becomes 300. The callers do not check `run`
// afterwards; they rely on a cancelled hold not letting them continue.
Wait Hold(double seconds, const Cancellation& run)
{
    return Delay(seconds * 1000).Unless(run);
}

}

BossPreShow::BossPreShow(const SceneObject& screen)
    : m_panel(screen.Require("_BossPrePanel")),
      m_bossPreCanvsGroup(m_panel->Require("BossPre").GetComponent<CanvasGroup>()),
      m_vsObj(m_panel->Require("BossPre/VS"))
{}

void BossPreShow::Play(std::string hero, std::string boss, Action onFinish)
{
    Stop();
    // A fresh token, since Stop has just cancelled the old one. The coroutine holds its own copy,
    // so a later Play cannot revive an earlier run.
    m_run = {};
    PlayAsync(std::move(hero), std::move(boss), std::move(onFinish), m_run).Forget();
}

void BossPreShow::Stop()
{
    m_run.Cancel();
    Tweens::Get().KillAll(*this);
    RemoveFigures();
    // The panel may already be gone along with its screen, and its children with it.
    if (!m_panel)
        return;
    m_panel->SetActive(false);
    m_vsObj->SetActive(false);
    m_bossPreCanvsGroup->Alpha = 0;
}

Task<> BossPreShow::PlayAsync(std::string hero, std::string boss, Action onFinish, Cancellation run)
{
    Audio().PlaySound("etfx_boss_appear");
    m_panel->SetActive(true);
    Fade(1, 0.3);
    co_await Hold(0.3, run);
    try
    {
        co_await ShowFiguresAsync(std::move(hero), std::move(boss), run);
    }
    catch (const std::exception& failure)
    {
        // A cancelled show ends silently. After any other failure the scene is cut short, but it
        // still fades out and calls `onFinish`.
        if (run.IsCancelled())
            co_return;
        Log::Exception(failure);
    }
    RemoveFigures();
    Fade(0, 0.2);
    co_await Hold(0.2, run);
    // Stop comes before `onFinish`, which may call Play again; afterwards it would tear down the
    // new show.
    Stop();
    onFinish();
}

Task<> BossPreShow::ShowFiguresAsync(std::string hero, std::string boss, Cancellation run)
{
    m_bossPreBoss = co_await AddFigureAsync(std::move(boss), Apart, run);
    m_bossPreBoss->GetComponent<DorvoEnemyActor>()->HideShadow();
    TweenLocalMoveX(*m_bossPreBoss, 0, 0.4);
    co_await Hold(0.4, run);

    SlamEmblem();
    m_bossPreRole = co_await AddFigureAsync(std::move(hero), 0, run);
    // The hero's figure is only for show and loses its actor component. The boss keeps its own,
    // which has just been used to hide the shadow.
    Destroy(m_bossPreRole->GetComponent<DorvoRoleActor>());
    TweenLocalMoveX(*m_bossPreRole, -Apart, 0.4);
    TweenLocalMoveX(*m_bossPreBoss, Apart, 0.4);
    // 0.4 seconds for stepping apart and 0.5 for standing there; the emblem's 0.6 fits in as well.
    co_await Hold(0.9, run);

    TweenLocalMoveX(*m_bossPreRole, -OffStage, 0.2);
    TweenLocalMoveX(*m_bossPreBoss, OffStage, 0.2);
    co_await Hold(0.2, run);
}

Task<Ref<SceneObject>> BossPreShow::AddFigureAsync(std::string name, float x, Cancellation run)
{
    const auto prefab = co_await TemplateCache::Get().LoadAsync(name);
    // Has to come before Instantiate: Stop has already removed the figures, and one made now would
    // be left behind.
    if (run.IsCancelled())
        throw Cancelled();
    SceneObject& figure = prefab->Instantiate(m_vsObj->Parent());
    figure.Name = name;
    // Puts the figure ahead of the emblem in their parent's order, and the hero, added later,
    // ahead of the boss.
    figure.SetAsFirstSibling();
    figure.SetLocalPosition({x, Ground});
    for (const auto& healthBar : figure.GetComponentsInChildren<DorvoHpHUD>())
        healthBar->Node().SetActive(false);
    co_return figure;
}

// Drops from double size to normal in 0.4 seconds, then bounces to 1.2 and back in 0.2.
void BossPreShow::SlamEmblem()
{
    m_vsObj->SetScale(2);
    m_vsObj->SetActive(true);
    Tween::Sequence(*this)
        .Append(TweenScale(*m_vsObj, Vec2(1), 0.4))
        .Append(TweenScale(*m_vsObj, Vec2(1.2F), 0.1))
        .Append(TweenScale(*m_vsObj, Vec2(1), 0.1));
}

// Owned by this object, so that Stop ends it before setting the alpha to 0; a live fade would
// overwrite that.
void BossPreShow::Fade(float alpha, double seconds)
{
    const Ref<CanvasGroup> group = m_bossPreCanvsGroup;
    Tween::To(*this, [group] { return group->Alpha; }, [group](float value) { group->Alpha = value; }, alpha, seconds);
}

// Also runs before any figure exists, and twice in a show that ends normally.
void BossPreShow::RemoveFigures()
{
    Destroy(m_bossPreRole);
    Destroy(m_bossPreBoss);
}

}
