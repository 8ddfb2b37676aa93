/*
 * Keeps the main line's panels and bars in step with the present wave. The panels follow from the
 * wave index and the loop mode alone, so both must be set before a refresh. The boss's bar is also
 * the time limit itself: when its tween completes, the battle is lost.
 */
#include "Game/BattleLogic/Modes/DorvoLevelSystem.h"
#include "Engine/Tween/SceneTweens.h"
#include "Engine/UI/Controls/Slider.h"
#include "Game/Utility/CommonUtils.h"
#include "Game/Views/Main/DorvoMainView.h"

#include <array>

namespace Game::inline BattleLogic
{

void DorvoLevelSystem::ShowHideLevelBattleItem(bool show)
{
    for (const char* item :
         {"RightLayout", "RightLayout2", "LeftLayout", "LeftLayout2", "_LevelInfoPanel", "_FlyBoxPanel"})
        m_view->Child(item).SetActive(show);
    m_view->ShowMainLineBtn(show);
}

void DorvoLevelSystem::RefreshLevelUI()
{
    const SceneObject& info = m_view->Child("_LevelInfoPanel");
    // The three conditions exclude one another, so exactly one panel shows: the boss's on wave 5,
    // otherwise the loop's or the level's.
    info.Require("_LevelPanel").SetActive(!IsBossWave() && !IsLooping());
    info.Require("_LoopPanel").SetActive(!IsBossWave() && IsLooping());
    info.Require("_BossPanel").SetActive(IsBossWave());
}

void DorvoLevelSystem::RefreshLevelInfoUI()
{
    const LevelConfig& level = *m_curLevelConfig;
    const std::string caption = CommonUtils::GetLevelDifficultyShow(level.Difficulty) + " " + level.Level;
    m_view->RefreshView(Bind().Panel("_LevelInfoPanel", Bind().Text("_DifficultyTxt", caption)));
    RefreshLevelUI();
}

void DorvoLevelSystem::ShowProgress(double seconds)
{
    // Where the layout has a mark for each wave.
    static constexpr std::array<float, WaveCount> Marks{0.12F, 0.35F, 0.61F, 0.84F, 1};

    const float mark = Marks.at(m_curWarIndex - 1);
    // An older tween left running would go on moving the slider away from the new mark.
    m_progressTweener.Kill();
    if (seconds > 0)
        m_progressTweener = TweenProperty(*m_levelProgress, &Slider::Value, &Slider::SetValue, mark, seconds);
    else
        m_levelProgress->SetValue(mark);
}

void DorvoLevelSystem::EnemyStepTimeDown()
{
    m_bossTweener.Kill();
    if (!IsBossWave())
        return;

    // The bar's last tenth lies under the clock.
    m_bossTimeProgress->SetValue(1);
    // Linear easing makes the bar a true clock: with a limit of 30 seconds it falls from 1 to 0.1
    // by 0.03 a second. Pausing this tween therefore pauses the limit too.
    m_bossTweener =
        TweenProperty(*m_bossTimeProgress, &Slider::Value, &Slider::SetValue, 0.1F, ConstDouble("LIMITTIME_BOSSRUSH"))
            .SetEase(Ease::Linear)
            .OnComplete({this, [this] { OnBattleFail(BattleFailType::TimeOut); }});
}

}
