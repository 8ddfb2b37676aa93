/*
 * Takes an enemy from a hit to its disappearance. A hit lowers the health, shows number, tint and
 * health bar, and at zero starts the death animation. An event inside that animation hides the
 * body, pays the gold and reports to the battle, while the animation's end sets the dead state.
 * ForceDead goes straight to the dead state instead.
 */
#include "Game/BattleLogic/Actors/DorvoEnemyActor.h"
#include "Engine/Tween/SceneTweens.h"
#include "Engine/UI/Graphics/RawImage.h"
#include "Framework/Runtime/Audio/AudioManager.h"
#include "Game/BattleLogic/Effects/DorvoEffect.h"
#include "Game/BattleLogic/Hud/DorvoHpHUD.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/BattleLogic/Rigs.h"
#include "Game/BattleLogic/TemplateCache.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/GoldRate.h"

namespace Game::inline BattleLogic
{
namespace
{

/// Where an enemy's damage numbers show.
const OrderedMap<EnemyType, Vec2> m_DamagePosDic{{EnemyType::NormalEnemy, {0, 150}},
                                                 {EnemyType::Normal2Boss, {0, 230}},
                                                 {EnemyType::BossEnemy, {0, 230}},
                                                 {EnemyType::StructEnemy, {0, 250}}};

}

bool DorvoEnemyActor::OnHurt(double damage, bool isCritical, int /*skillId*/)
{
    // A bullet that lands during the death animation ends here, so OnDead does not start a second
    // time.
    if (IsDeadState() || IsHpLessZero())
        return true;
    Battle().BornDanmageTextBarAsync(Position() + m_DamagePosDic.At(Row().EnemyType), damage, isCritical).Forget();
    GetData().Hurt(damage);
    if (IsDestroyed()) // Whoever heard of the hit has cleared the field.
        return true;

    PlayColorFlicker(m_skeleton, HurtColor);
    PlayColorFlicker(m_rawImage, HurtColor);
    const double fraction = Ratio(GetData().CurHp, GetData().GetPropByType(EnmeyPropEnum::MaxHp));
    // With 30 of 120 health left the fraction is 0.25 and the bar shows, if the entry allows one;
    // at full health it stays hidden.
    m_hpSlider->SetShowHide(GetEnemyConfig().IsShowHPHUD && fraction < 1);
    m_hpSlider->SetValue(static_cast<float>(fraction));
    if (Battle().GetBattleType() == DorvoBattleType::GoldRush)
        PlayDownGoldAsync().Forget();

    if (IsHpLessZero())
        OnDead();
    else if (Row().EnemyType != EnemyType::StructEnemy)
    {
        Blink(m_eyeSke);
        Shake();
    }
    return IsHpLessZero();
}

void DorvoEnemyActor::Shake()
{
    // Hits during the 0.3 s of a running shake do not restart it, so it gets to finish at angle 0.
    if (m_shake.IsActive())
        return;
    m_shake = Tween::Sequence(*this)
                  .Append(TweenRotation(*m_entiy, -10, 0.1))
                  .Append(TweenRotation(*m_entiy, 6, 0.15))
                  .Append(TweenRotation(*m_entiy, 0, 0.05));
}

Task<> DorvoEnemyActor::PlayDownGoldAsync()
{
    Audio().PlaySound("etfx_explosion_coin");
    // The flag is raised before the await, so a second hit while the rig is still being spawned
    // turns back here instead of spawning another.
    if (!m_goldParent || std::exchange(m_isPlayingGold, true))
        co_return;
    if (!m_downGoldSke)
        m_downGoldSke = co_await TemplateCache::Get().SpawnAsync<RigGraphic>("GolgRushHurt", m_goldParent);
    PlayOnce(*m_downGoldSke, "loop", {this, [this] { m_isPlayingGold = false; }});
}

void DorvoEnemyActor::OnDead()
{
    const auto onEvent = [this](const std::string& name) {
        if (name == "xiaoshi")
            Disappear();
    };
    // Until the animation ends the state is not SAS_Dead; zero health is what keeps further hits
    // and the fixed update away.
    PlayOnce(*m_deadSke, "born", {this, [this] { m_state = DorvoActorState::SAS_Dead; }}, {this, onEvent});
}

void DorvoEnemyActor::Disappear()
{
    if (Row().EnemyType == EnemyType::BossEnemy)
        Audio().PlaySound("etfx_boss_Death");
    if (m_downGoldSke)
        m_downGoldSke->Node().SetActive(false);
    HideShadow();
    HideBody();
    ReturnEffects();

    // A row's gold of 10 at a multiplier of 1.5 makes 15, before GetAddRateGold. Without gold
    // there is no coin flight and no ENEMY_DEAD, but the battle is still told below.
    double gold = Row().Gold * GetData().GetLevelMul().MultiGold;
    if (gold > 0)
    {
        gold = CommonUtils::GetAddRateGold(gold, false);
        Battle().FlyGold(HurtTrans->WorldPosition());
        Events().Broadcast(GameDataEvents::ENEMY_DEAD, gold);
    }
    Battle().OnEnemyDead(gold);
}

void DorvoEnemyActor::ForceDead()
{
    m_state = DorvoActorState::SAS_Dead;
    GetData().CurHp = 0;
    HideBody();
}

void DorvoEnemyActor::HideBody()
{
    m_entiy->SetActive(false);
    m_hpSlider->SetShowHide(false);
}

void DorvoEnemyActor::Clear()
{
    ReturnEffects();
    DorvoActorBase::Clear();
}

void DorvoEnemyActor::ReturnEffects()
{
    if (!HurtTrans)
        return;
    // Inactive objects are searched too, so effects are found even after HideBody has run, as it
    // has in Disappear.
    for (const auto& effect : HurtTrans->GetComponentsInChildren<DorvoEffect>(Inactive::Include))
        Battle().RetrieveEffect(*effect);
}

}
