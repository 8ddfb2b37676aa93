/*
 * Plays the shared masks and banners. A show switches its node on, lets a timed tween or animation
 * run, and switches the node off when that ends; the two mask shows then call `onFinish`. The
 * tweens are owned by this object, which lets Stop end them together.
 */
#include "Game/BattleLogic/Modes/BattleShows.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Tween/SceneTweens.h"
#include "Framework/Runtime/Extensions/RigExtensions.h"

namespace Game::inline BattleLogic
{
namespace
{

Color Black(float alpha)
{
    return {0, 0, 0, alpha};
}

void Show(Graphic& mask, float alpha)
{
    // Colour first, so that the mask never appears with the alpha of its last show.
    mask.SetColor(Black(alpha));
    mask.Node().SetActive(true);
}

}

BattleShows::BattleShows(const SceneObject& screen)
    : m_commonMask(screen.Require("_CommonMask").GetComponent<Graphic>()),
      m_loseMaskImg(screen.Require("_LoseMask").GetComponent<Graphic>()),
      m_loseTips(screen.Require("_LoseTipsGameObj")),
      m_winTipsSke(screen.Require("_WinTipsGameObj").GetComponent<RigGraphic>())
{}

void BattleShows::ShowCommonMask()
{
    // A fade still under way would go on lifting the mask that is about to be shown.
    m_commonTweener.Kill();
    Show(*m_commonMask, 1);
}

// Black for 0.3 seconds, then a fade of 0.5, so `onFinish` runs after 0.8.
void BattleShows::PlayCommonMaskShow(Action onFinish)
{
    ShowCommonMask();
    const auto finish = [this, onFinish = std::move(onFinish)] {
        // Off before `onFinish`, which may show the mask again; the other order would hide it at
        // once.
        m_commonMask->Node().SetActive(false);
        onFinish();
    };
    m_commonTweener = Fade(*m_commonMask, 0, 0.5).SetDelay(0.3).OnComplete({this, finish});
}

void BattleShows::PlayBattleFailShow(Action onFinish)
{
    PlayLoseTipShow();
    Show(*m_loseMaskImg, 0);
    const auto finish = [this, onFinish = std::move(onFinish)] {
        m_loseMaskImg->Node().SetActive(false);
        onFinish();
    };
    m_loseMaskTweener.Kill();
    // 0.2 + 0.3 + 0.3 makes 0.8 seconds, while the tip stays for 1.5.
    m_loseMaskTweener = Tween::Sequence(*this)
                            .Append(Fade(*m_loseMaskImg, 1, 0.2))
                            .AppendInterval(0.3)
                            .Append(Fade(*m_loseMaskImg, 0, 0.3))
                            .OnComplete({this, finish});
}

void BattleShows::PlayLoseTipShow()
{
    m_loseTips->SetActive(true);
    m_loseTips->GetComponentInChildren<ClipPlayer>()->Play();
    // Without this, a tip shown again after 1 second would be hidden by the first timer half a
    // second later.
    m_loseTweener.Kill();
    m_loseTweener = Tween::Timer(*this, 1.5).OnComplete({this, [this] { m_loseTips->SetActive(false); }});
}

void BattleShows::PlayWinTipShow()
{
    SceneObject& banner = m_winTipsSke->Node();
    banner.SetActive(true);
    banner.GetComponent<ClipPlayer>()->Play();
    // Drops the listener of an earlier play, so that only this one hides the banner.
    m_winTipsSke->ClearListeners();
    RigExtensions::PlayAnimation(*m_winTipsSke, "born", false, {&banner, [&banner] { banner.SetActive(false); }});
}

// Goes by the nodes, not by their alpha: the lose mask counts from its first, still transparent
// moment. The banners do not count.
bool BattleShows::IsMasked() const
{
    return m_commonMask->Node().IsActive() || m_loseMaskImg->Node().IsActive();
}

void BattleShows::Stop()
{
    // Killed tweens never reach the callbacks that hide their nodes, so the loop below does it.
    // The win banner runs on an animation, not on a tween, and is cleared by itself.
    Tweens::Get().KillAll(*this);
    m_winTipsSke->ClearAnimation();
    for (SceneObject* shown : {&m_commonMask->Node(), &m_loseMaskImg->Node(), &m_winTipsSke->Node(), m_loseTips.Get()})
        shown->SetActive(false);
}

Tween BattleShows::Fade(Graphic& mask, float alpha, double seconds)
{
    return Tween::To(*this, std::bind_front(&Graphic::GetColor, &mask), std::bind_front(&Graphic::SetColor, &mask),
                     Black(alpha), seconds);
}

}
