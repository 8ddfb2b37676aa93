#pragma once

#include "Engine/Scene/SceneObject.h"
#include "Engine/Tween/Tween.h"
#include "Game/Namespaces.h"

namespace Engine
{
class Graphic;
class RigGraphic;
}

namespace Game::inline BattleLogic
{

/// The masks and banners that all battle modes share. They run on game time.
class BattleShows : public Object
{
public:
    /// `screen` is the main screen's root.
    explicit BattleShows(const SceneObject& screen);

    /// Blacks the stage out until PlayCommonMaskShow lifts the mask.
    void ShowCommonMask();

    /// Blacks the stage out for a moment, and fades it in again.
    void PlayCommonMaskShow(Action onFinish);

    /// The defeat tip over a blink of black. The tip outlasts `onFinish`: it stays its whole time over what follows.
    void PlayBattleFailShow(Action onFinish);
    void PlayWinTipShow();

    /// Whether a mask lies over the stage.
    bool IsMasked() const;

    /// Hides them all at once; no `onFinish` that is still due will run.
    void Stop();

private:
    void PlayLoseTipShow();
    Tween Fade(Graphic& mask, float alpha, double seconds);

    Ref<Graphic> m_commonMask;
    Ref<Graphic> m_loseMaskImg;
    Ref<SceneObject> m_loseTips;
    Ref<RigGraphic> m_winTipsSke;
    Tween m_commonTweener;
    Tween m_loseMaskTweener;
    Tween m_loseTweener;
};

}
