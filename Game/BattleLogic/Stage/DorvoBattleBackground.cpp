/*
 * Drives the layers of scenery behind a battle as one: changing their scene, scrolling and
 * shaking. The layers do the actual moving, while this class decides when they are stepped.
 * StartMove chooses the pace and opens the gate that BattleFixedUpdate checks, and StopMove closes
 * it. The shake plays on the stage's own object, so stopping it also restores the position saved
 * at creation.
 */
#include "Game/BattleLogic/Stage/DorvoBattleBackground.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Game/BattleLogic/Stage/DorvoBattleBg.h"

namespace Game::inline BattleLogic
{

DORVO_COMPONENT(DorvoBattleBackground);

void DorvoBattleBackground::Describe(Fields& fields)
{
    // The moving flag, the present scene and the original position are left out, as they are set
    // at run time. bgMoveSpeed is handed out by GetBgMoveDistance, so it is a distance and not a
    // speed.
    fields("layers", m_bgList)("moveRig", m_moveRig);
    fields("battleRoot", m_battleRoot)("enemyRoot", m_enemyRoot)("poolRoot", m_poolRoot);
    fields("screenEffectParent", m_screenEffectParent)("damageHUDParent", m_damageHUDParent);
    fields("rolePos", m_rolePos)("partnerPos", m_partnerPos);
    fields("enemyPos", m_enemyPos)("bossPos", m_bossPos)("enemyGroupOffset", m_enemyGroupOffset);
    fields("bgMoveSpeed", m_bgMoveSpeed)("bgMoveDur", m_bgMoveDur);
    fields("roleMoveDistance", m_roleMoveDistance)("roleMoveDur", m_roleMoveDur);
    fields("goldTarget", m_goldTargetTrans)("goldPool", m_goldPool)("goldParentPool", m_goldParentPool);
    fields("gemFrom", m_gemMainLineFromTrans)("gemTarget", m_gemMainLineTargetTrans)("gemPool", m_gemMainLinePool);
    fields("keyFrom", m_keyMainLineFromTrans)("keyTarget", m_keyMainLineTargetTrans)("keyPool", m_keyMainLinePool);
}

bool DorvoBattleBackground::SetBg(const std::string& bgRes)
{
    // The exchange stores the new name and compares the old one in a single step, so repeating a
    // scene leaves the layers untouched.
    if (std::exchange(m_curBgName, bgRes) == bgRes)
        return false;
    for (const auto& layer : m_bgList)
        layer->SetBg(bgRes);
    return true;
}

void DorvoBattleBackground::StartMove(double speed)
{
    // Only the sign of the speed counts: 0.1 and 5 both give the slow advance, which also switches
    // the moving rig off.
    const bool slow = speed > 0;
    m_moveRig->SetActive(!slow);
    for (const auto& layer : m_bgList)
        slow ? layer->StartSlowMove() : layer->StartMove();
    m_isMove = true;
}

void DorvoBattleBackground::ResetBgRect()
{
    for (const auto& layer : m_bgList)
        layer->ResetBgRect();
}

void DorvoBattleBackground::BattleFixedUpdate()
{
    // StopMove clears only this flag, so the layers halt because they are no longer stepped.
    if (!m_isMove)
        return;
    for (const auto& layer : m_bgList)
        layer->BattleFixedUpdate();
}

void DorvoBattleBackground::StartShake()
{
    Node().GetComponent<ClipPlayer>()->Play();
}

void DorvoBattleBackground::StopShake()
{
    // A stage without a clip player has nothing to stop, so this does nothing there, and its
    // position is left alone too.
    if (auto* shake = Node().FindComponent<ClipPlayer>())
    {
        shake->Stop();
        // A clip stopped halfway can leave the stage off its place.
        Node().SetAnchoredPosition(m_originPos);
    }
}

}
