/*
 * Plays the animations that lead to a dig and shows what it yielded. PlayTool puts the tool's
 * effect on the first visible cell, and its end starts PlayBreaks, which shatters the visible
 * cells and lets a debris event call FinishDig. Where there is nothing to animate, both go to
 * FinishDig directly, so m_dig never waits for an event that cannot come. ShowRewards places the
 * reward panels over their cells, and HideRewards takes them away.
 */
#include "Game/Views/Mine/MineView.h"
#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Tween/SceneTweens.h"
#include "Framework/Runtime/Audio/AudioManager.h"
#include "Framework/Runtime/Extensions/RigExtensions.h"
#include "Framework/Runtime/UI/Lists/UIScrollRect.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Utility/ItemUtils.h"

#include <algorithm>

namespace Game::inline Views
{
namespace
{

constexpr float DrillStartBelow = 276;
constexpr float DrillEndHeight = -644;
constexpr double DrillSeconds = 1;

constexpr float RewardRise = 50;
constexpr double RewardSeconds = 0.5;

}

// The effect is shown, plays "born" once and hides itself before onFinished runs. The onEvent
// action runs only for the animation event called eventName.
void MineView::PlayEffect(SceneObject& effect, Action onFinished, std::string eventName, Action onEvent)
{
    const auto hear = [eventName = std::move(eventName), onEvent = std::move(onEvent)](const std::string& name) {
        if (name == eventName)
            onEvent();
    };
    const auto finish = [&effect, onFinished = std::move(onFinished)] {
        effect.SetActive(false);
        onFinished();
    };
    RigGraphic& rig = *effect.GetComponent<RigGraphic>();
    effect.SetActive(true);
    // The rigs are reused, so the listeners of an earlier play have to go before new ones are
    // added.
    rig.ClearListeners();
    RigExtensions::PlayAnimationEx(rig, "born", false, {this, hear}, {this, finish});
}

void MineView::StopEffects()
{
    for (const Ref<RigGraphic>& rig : Child("EffectsPanel").GetComponentsInChildren<RigGraphic>(Inactive::Include))
    {
        // Without its listeners a stopped rig can no longer call back into the closed screen.
        rig->ClearListeners();
        rig->Node().SetActive(false);
        Tweens::Get().KillAll(rig->Node());
    }
    Child<ClipPlayer>("Shaft").Stop();
}

void MineView::Shake(std::string_view clip) const
{
    Child<ClipPlayer>("Shaft").Play(clip);
}

void MineView::PlayTool()
{
    // The first cell of the dig may be scrolled out of sight, so the effect goes to the first one
    // that is on the page.
    const auto first = std::ranges::find_if(m_dig->Cells, [this](int index) { return m_scroll->IndexInPage(index); });
    if (first == m_dig->Cells.end())
        return FinishDig();

    SceneObject& tool = Child(Format("EffectsPanel/{0}GameObj", MineTool::Of(m_dig->Tool).Name));
    Tweens::Get().KillAll(tool);
    tool.SetScreenPosition(m_scroll->CellOf(*first)->ScreenRect().Center());
    if (m_dig->Tool == Type::Drill)
    {
        // The drill starts 276 below the cell's centre and moves to a fixed local height,
        // whichever cell was hit.
        tool.SetLocalPosition(tool.LocalPosition() - Vec2(0, DrillStartBelow));
        TweenLocalMoveY(tool, DrillEndHeight, DrillSeconds).SetEase(Ease::Linear);
        Shake("clip_mine_rumble");
    }
    PlayEffect(tool, {this, &MineView::PlayBreaks});
}

void MineView::PlayBreaks()
{
    // The dig may have been finished while the tool was still playing, for instance by closing the
    // screen.
    if (!m_dig)
        return;
    const bool isBlast = m_dig->Tool != Type::Pix;
    Shake(isBlast ? "clip_mine_quake" : "clip_mine_thud");

    int number = 0;
    bool isBreaking = false;
    for (const int index : m_dig->Cells)
    {
        const Ref<SceneObject> cell = m_scroll->CellOf(index);
        // A cell out of sight gets no effect but is still excavated, since FinishDig works from
        // the whole list in m_dig.
        if (!cell)
            continue;
        // The number rises only for visible cells: if the second of three is out of sight, the
        // other two use panels 1 and 2.
        SceneObject& panel = Child(Format("EffectsPanel/Break{0}Panel", ++number));
        panel.SetScreenPosition(cell->ScreenRect().Center());
        if (isBlast)
            PlayEffect(panel.Require(Format("Bomb{0}GameObj", number)));

        const BrickType type = Player().MineInfo->Bricks.At(index).Type;
        if (type == BrickType::Stone || type == BrickType::None)
            continue;
        const char* debris = type == BrickType::BrokenStone ? "Stone{0}GameObj" : "Clod{0}GameObj";
        // Each piece of debris carries the same callback; the first event ends the dig and the
        // rest find m_dig empty.
        PlayEffect(panel.Require(Format(debris, number)), {}, "zhakai", {this, &MineView::FinishDig});
        isBreaking = true;
    }
    // Stone and empty cells make no debris, so without this call the view would stay busy.
    if (!isBreaking)
        FinishDig();
}

void MineView::ShowRewards()
{
    Audio().PlaySound("etfx_get_item");
    // Clears the panels of the previous dig. It also resets m_isReward, so it has to come before
    // the flag is set.
    HideRewards();
    m_isReward = true;
    m_rewardTicks = 0;

    int number = 0;
    // Emptying the store's list here keeps a later event from showing the same rewards again.
    for (const auto& [index, reward] : std::exchange(Player().MineInfo->Rewards, {}))
    {
        const Ref<SceneObject> cell = m_scroll->CellOf(index);
        if (!cell)
            continue;
        const std::string name = Format("Reward{0}", ++number);
        const Binding label = Bind()
                                  .Image(name + "IconImg", ItemUtils::GetResourceIcon(reward.Id))
                                  .Text(name + "CountTxt", Format("x {0}", reward.Count));
        RefreshView(Bind().Panel(name + "Panel", label).Shown(true));

        SceneObject& panel = Child(name + "Panel");
        // A tween left from the last showing would pull the panel away from its new place.
        Tweens::Get().KillAll(panel);
        panel.SetScreenPosition(cell->ScreenRect().Center());
        TweenLocalMoveY(panel, panel.LocalPosition().y + RewardRise, RewardSeconds);
        if (static_cast<ResourceType>(reward.Id) == ResourceType::MineCube)
            Child<ClipPlayer>("Cubes").Play();
    }
}

void MineView::HideRewards()
{
    m_isReward = false;
    for (SceneObject* panel : Child("Rewards").Children())
        panel->SetActive(false);
}

}
