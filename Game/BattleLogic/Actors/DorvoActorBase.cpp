/*
 * Holds what fighters share: the on-screen test, the template's fields, and the tint and wince
 * that answer a hit.
 */
#include "Game/BattleLogic/Actors/DorvoActorBase.h"

#include "Engine/Scene/Fields.h"
#include "Game/BattleLogic/Rigs.h"

#include <algorithm>

namespace Game::inline BattleLogic
{

bool DorvoActorBase::IsVisible() const
{
    // Moves the origin from the centre, so the screen spans 0 to 1; x may reach 1.05.
    const Vec2 viewport = Node().ScreenPosition() / ScreenSize + 0.5F;
    return viewport.x > 0 && viewport.x < 1.05F && viewport.y > 0 && viewport.y < 1;
}

void DorvoActorBase::Describe(Fields& fields)
{
    fields("hurtTrans", HurtTrans)("bulletBornOffset", BulletBornOffset);
}

void DorvoActorBase::PlayColorFlicker(const Ref<Graphic>& graphic, Color color)
{
    if (!graphic)
        return;
    graphic->SetColor(color);
    if (std::ranges::find(m_tinted, graphic) == m_tinted.end())
        m_tinted.push_back(graphic);

    const auto restore = [this] {
        for (const auto& tinted : std::exchange(m_tinted, {}))
            tinted->SetColor({});
    };
    // One timer serves all tinted graphics. When two are tinted in a row, the second call kills
    // the first's timer, and the list restores both.
    m_tint.Kill();
    m_tint = Tween::Timer(*this, 0.3).OnComplete({this, restore});
}

void DorvoActorBase::Blink(const Ref<RigGraphic>& eyes)
{
    if (eyes)
        PlayOnce(*eyes, "born", {eyes.Get(), &RigGraphic::ClearAnimation});
}

}
