/*
 * Opens a flying box, shows the panel for its kind, and pays out its content once an ad has been
 * earned. The kind and the gold are fixed on opening and kept until the payment. The ad's result
 * comes back through OnAdFinished, while cancelling or tapping the mask ends the box unpaid. Both
 * ways pass through EndBox, whose flag lets a box be answered only once.
 */
#include "Game/Views/Idle/FlyBoxView.h"

#include "Engine/Core/Clock.h"
#include "Framework/Runtime/Audio/AudioManager.h"
#include "Game/Ad/AdManager.h"
#include "Game/BattleLogic/Modes/DorvoLevelSystem.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/FlyBoxInfo.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Quests/QuestInfo.h"
#include "Game/Utility/BigNumbers.h"
#include "Game/Utility/FlyEffects.h"
#include "Game/Utility/ItemUtils.h"
#include "Game/Views/Common/MsgPopView.h"

namespace Game::inline Views
{
namespace
{

constexpr int AdPlacement = 18;

constexpr int GoldBox = 1;
constexpr int ResourceBox = 2;
constexpr int BuffBox = 3;

// The rows of the boxes follow 100: kind 1 reads row 101 and kind 3 reads row 103.
const FlyboxConfig& BoxRow(int kind)
{
    return *Tables().GetFlyBoxConfig(100 + kind);
}

/// Some minutes of the level's idle gold, without the hero's bonuses.
double BoxGold()
{
    const auto level = Tables().GetLevel(Player().LevelInfo->LevelId());
    // The row's Count multiplies the level's Obtain, so an Obtain of 200 and a Count of 30 give
    // 6000.
    return CommonUtils::ConfigStringToDouble(level->Obtain) * ToInt(ParseDouble(BoxRow(GoldBox).Count));
}

Reward BoxResource()
{
    // Count holds an id and an amount here: "2,50" is 50 of resource 2. Without the comma, the
    // second lookup throws.
    const auto fields = Split(BoxRow(ResourceBox).Count, ',');
    return {RewardType::Resource, ParseInt(fields.at(0)), ParseDouble(fields.at(1))};
}

}

DORVO_COMPONENT(FlyBoxView);

void FlyBoxView::RegisterHandlers(HandlerTable& handlers)
{
    DORVO_HANDLER(handlers, OnViewADBtnClicked);
    DORVO_HANDLER(handlers, OnViewCancelBtnClicked);
}

void FlyBoxView::OnViewOpenAnimationBegin()
{
    // Without this, a view opened again after an answered box would ignore the ad button.
    m_answered = false;
    m_id = Player().FlyBoxInfo->OpenFlyBox();
    m_gold = BoxGold();

    const Reward resource = BoxResource();
    // All three panels are bound, and each Shown belongs to the panel just before it, so the pairs
    // must stay together. Only the panel whose kind equals m_id is seen.
    RefreshView(Bind()
                    .Panel("OfflinePanel", Bind().Text("GoldTxt", CommonUtils::DoubleToString(m_gold)))
                    .Shown(m_id == GoldBox)
                    .Panel("DiamondPanel", Bind()
                                               .Image("IconImg", ItemUtils::GetResourceIcon(resource.Id))
                                               .Text("DiamondTxt", ToText(resource.Count)))
                    .Shown(m_id == ResourceBox)
                    .Panel("CDPanel", Bind().Text("CDTxt", BoxRow(BuffBox).Des))
                    .Shown(m_id == BuffBox));
}

void FlyBoxView::OnViewCancelBtnClicked()
{
    EndBox();
    Close();
}

void FlyBoxView::OnViewADBtnClicked()
{
    if (!m_answered)
        Ads().ShowRewardedAd({this, &FlyBoxView::OnAdFinished}, AdPlacement);
}

void FlyBoxView::OnAdFinished(bool earned)
{
    // An ad that earned nothing leaves the box open for another try. A result that arrives after
    // the player has cancelled pays nothing.
    if (!earned || m_answered)
        return;
    // Comes before the payment, so that the flag is already set if the result is reported again.
    EndBox();
    Pay();
    Player().QuestInfo->QuestAdd(QuestActiveId::ReceiveFlyingBox, 1);
    ShowToast(Word("FlyBoxSuccess"));
    Audio().PlaySound("etfx_get_item");
    Close();
}

void FlyBoxView::EndBox()
{
    m_answered = true;
    Player().FlyBoxInfo->LastFlyTime = static_cast<float>(Clock::Get().Time(TimeBase::Real));
    // The box can be opened without data; then there is no level system to tell.
    if (const auto data = DataAs<FlyBoxViewData>())
        data->DorvoLevelSystem->StopFlyBox();
}

void FlyBoxView::Pay()
{
    const Vec2 center = Child("MoveCenter").WorldPosition();
    if (m_id == GoldBox)
    {
        CommonUtils::TopFlyGold(center, false);
        // Pays the amount kept since opening instead of working it out again, so the player gets
        // the figure that was shown.
        Player().OnGetResource(ResourceType::Gold, m_gold, GainSource::FlyBox);
    }
    else if (m_id == ResourceBox)
    {
        const Reward resource = BoxResource();
        // Only gems have a flying effect on this branch; another resource is added without one.
        if (static_cast<ResourceType>(resource.Id) == ResourceType::Gem)
            CommonUtils::TopFlyDiamond(center, false);
        Player().OnGetResource(resource.Id, resource.Count, GainSource::FlyBox);
    }
    else if (m_id == BuffBox)
        Player().FlyBoxInfo->EffectProp(BoxRow(BuffBox).Count);
}

}
