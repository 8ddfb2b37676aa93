/*
 * Runs the page of dungeon cards, where a run is started with a key or, without one, by watching
 * an ad. One set of methods serves every dungeon: names of widgets and handlers are built from the
 * Dungeon entry. The picked levels are kept in m_levels by key resource; InitView sets them,
 * PickLevel changes them, and RefreshCard and StartRun read them. A tap goes through OnChallenge
 * to StartRun, directly or by way of the ad and OnKeyEarned. A ticker refreshes the cards while
 * the page is open.
 */
#include "Game/Views/Dungeons/DungeonView.h"

#include "Framework/Runtime/TimeManager.h"
#include "Game/Ad/AdManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/GuideInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/GameDataEvents.h"
#include "Game/Utility/CommonUtils.h"
#include "Game/Utility/ItemUtils.h"
#include "Game/Utility/UnitTexts.h"
#include "Game/Utility/Unlocks.h"
#include "Game/Views/Common/MsgBoxView.h"
#include "Game/Views/Dungeons/DungeonExitView.h"
#include "Game/Views/Main/DorvoMainView.h"

namespace Game::inline Views
{
namespace
{

constexpr auto Ticker = "DungeonViewTicker";
constexpr auto NORMAL_BTN_IMG = "ui_btn_11";
constexpr auto VIDEO_BTN_IMG = "ui_btn_12";

/// In the order in which their packages are offered.
constexpr std::array Dungeons{&Dungeon::Boss, &Dungeon::Cave, &Dungeon::Gold, &Dungeon::Snow};

bool HasKey(const Dungeon& dungeon)
{
    return Player().GetRes(dungeon.Key) > 0;
}

int AdsLeft(const Dungeon& dungeon)
{
    return std::invoke(dungeon.AdsLeft, *Player().LevelInfo);
}

// A key still counts when the ads are gone: 1 key and 0 ads is playable, 0 keys and 0 ads is not.
bool IsUsedUp(const Dungeon& dungeon)
{
    return !HasKey(dungeon) && AdsLeft(dungeon) <= 0;
}

// The main view must be open, since the result is dereferenced directly.
DorvoMainView& MainView()
{
    return *Screens().GetOpenedView<DorvoMainView>();
}

void OpenExitView(const Dungeon& dungeon, void (DorvoMainView::*exit)())
{
    DorvoMainView& main = MainView();
    const auto line = [&](int number) { return Word(Format("{0}_Battle_Text{1}", dungeon.WordStem, number)); };
    // The dungeon's own exit runs first, and only then is the main line asked for. Nothing waits
    // for that return to finish.
    const auto leave = [&main, exit] {
        (main.*exit)();
        main.ReturnToMainLineAsync(true).Forget();
    };
    Screens().OpenView<DungeonExitView>(DungeonExitViewData(line(1), line(2), {&main, leave}));
}

}

DORVO_COMPONENT(DungeonView);

void DungeonView::RegisterHandlers(HandlerTable& handlers)
{
    for (const Dungeon* dungeon : Dungeons)
    {
        const auto add = [&](std::string_view pattern, void (DungeonView::*method)(const Dungeon&)) {
            // The handler keeps copies of the two pointers, as it is called long after this loop
            // has ended.
            handlers.Add(dungeon->Named(pattern), HandlerTable::Handler([=](Object& view, const Payload&) {
                             (static_cast<DungeonView&>(view).*method)(*dungeon);
                         }));
        };
        add("OnView{0}ChallengeBtnClicked", &DungeonView::OnChallenge);
        add("OnView{0}TipsBtnClicked", &DungeonView::OnTips);
        // PickLevel needs a Difficulty, so only dungeons that have one get the arrows.
        if (dungeon->Difficulty)
        {
            add("OnViewPre{0}BtnClicked", &DungeonView::OnPrevious);
            add("OnViewNext{0}BtnClicked", &DungeonView::OnNext);
        }
    }
}

void DungeonView::OnViewOpenAnimationBegin()
{
    using namespace GameDataEvents;
    // This event goes through InitView and so puts every picked level back to the highest reached.
    // The events below only redraw the cards and keep the player's pick.
    SubscribeView(DUNGEON_CHANGE, {this, &DungeonView::InitView});
    for (const std::string_view event : {DAY_SPAN, SIX_COLICK_SPAN, MAINLINE_CHANGED, LEVEL_BATTLE_PASS})
        SubscribeView(event, {this, &DungeonView::RefreshCards});
    InitView();
    StartRecoverTicker();

    // Done once per opening and not in RefreshCard, which the ticker runs again and again.
    for (const Dungeon* dungeon : Dungeons)
    {
        if (IsUsedUp(*dungeon))
            Player().ShopDataInfo->LimitPackage(-1, dungeon->KeyPackage);
    }
}

void DungeonView::OnViewOpenAnimationEnd()
{
    Events().Broadcast(GameDataEvents::VIEW_FINISHED_FOR_GUIDE, this);
}

void DungeonView::OnViewClosed()
{
    UIView::OnViewClosed();
    // The ticker calls into this view and starts itself anew when it ends, so it must stop with
    // the view.
    Timers().StopTimer(Ticker);
}

void DungeonView::InitView()
{
    for (const Dungeon* dungeon : Dungeons)
        m_levels.Set(dungeon->Key, dungeon->Difficulty ? dungeon->Difficulty->Reached() : 0);
    RefreshCards();

    // From row 4 on the grid is moved so that the row asked for comes into place: row 4 gives y =
    // 143, row 5 gives 0, row 6 gives -143. Lower rows leave it where it is.
    if (const int row = Player().GuideInfo->GetViewGridParam(GetName()); row >= 4)
    {
        SceneObject& cards = Child("ContentGrid");
        cards.SetAnchoredPosition({cards.AnchoredPosition().x, (5 - row) * 143});
    }
}

void DungeonView::StartRecoverTicker()
{
    RefreshTime();

    // In the last second before the refill there is no whole second to count, and the ticker would end at once.
    const int64_t seconds = std::max<int64_t>(1, ToLong(CommonUtils::GetSixEndTime()));
    const Action tick{this, [this] {
                          RefreshTime();
                          // Keys and ad counts that change elsewhere show up with the next tick.
                          RefreshCards();
                      }};
    // With 90 seconds left the countdown is 90000 long; with less than one second it is 1000. When
    // it ends, this method runs again and counts towards the next refill.
    Timers().AddCountdownTicker(Ticker, seconds * 1000, tick, {this, &DungeonView::StartRecoverTicker}, 1000, true);
}

void DungeonView::RefreshTime()
{
    RefreshView(
        Bind().Text("RemainTimeTxt", Word("RemainTime") + CommonUtils::ClockText(CommonUtils::GetSixEndTime())));
}

void DungeonView::RefreshCards()
{
    for (const Dungeon* dungeon : Dungeons)
        RefreshCard(*dungeon);
}

// Both the key panel and the video panel are bound, and exactly one is shown. With a key the
// button has its normal image; with 0 keys and 2 ads it has the video image and the panel says 2;
// with neither it is greyed as well.
void DungeonView::RefreshCard(const Dungeon& dungeon)
{
    const auto name = std::bind_front(&Dungeon::Named, &dungeon);
    const bool hasKey = HasKey(dungeon);
    const Binding keys = Bind()
                             .Image(name("{0}KeyImg"), ItemUtils::GetResourceIcon(static_cast<int>(dungeon.Key)))
                             .Text(name("{0}KeyTxt"), ToText(Player().GetRes(dungeon.Key)));
    Binding card = Bind()
                       .Text(name("{0}NameTxt"), dungeon.Title())
                       .Image(name("{0}ChallengeBtn"), hasKey ? NORMAL_BTN_IMG : VIDEO_BTN_IMG)
                       .Gray(IsUsedUp(dungeon))
                       .Panel(name("_{0}KeyPanel"), keys)
                       .Shown(hasKey)
                       .Panel(name("_{0}VideoPanel"), Bind().Text(name("{0}VideoTxt"), AdsLeft(dungeon)))
                       .Shown(!hasKey);
    if (const auto& levels = dungeon.Difficulty)
    {
        const int level = m_levels.At(dungeon.Key);
        // With 5 levels reached, level 3 shows both arrows, level 1 only the next one and level 5
        // only the previous one.
        card.Text(name("{0}RewardTxt"), CommonUtils::DoubleToString(levels->Reward(level)))
            .Text(name("{0}LevelTxt"), Word("Difficult") + ToText(level))
            .Show(name("Pre{0}Btn"), level > 1)
            .Show(name("Next{0}Btn"), level < levels->Reached());
    }
    else
        card.Text(name("{0}RewardTxt"), Word("MaxRecord") + Player().LevelInfo->SnowDamageRecord());

    std::string tip;
    // The call also fills in the tip, so it has to come before the binding that reads it.
    const bool isOpen = CommonUtils::GetLevelUnlockValue(dungeon.Gate, tip);
    RefreshView(Bind()
                    .Panel(name("_{0}Panel"), card)
                    .Panel(name("_{0}MaskPanel"), Bind().Text(name("_{0}UnlockTxt"), tip))
                    .Shown(!isOpen));
}

void DungeonView::PickLevel(const Dungeon& dungeon, int level)
{
    // With 5 levels reached, 6 becomes 5 and 0 becomes 1. At least one level must be reached,
    // since std::clamp needs its bounds in order.
    m_levels.Set(dungeon.Key, std::clamp(level, 1, dungeon.Difficulty.value().Reached()));
    RefreshCard(dungeon);
}

void DungeonView::OnTips(const Dungeon& dungeon)
{
    // The action does nothing but has to be there, since the box hides a button without one. The
    // empty caption gives the usual word.
    Screens().OpenView<MsgBoxView>(MsgBoxViewData(Word(Format("{0}_TEXT", dungeon.WordStem)), "", [] {}));
}

void DungeonView::OnChallenge(const Dungeon& dungeon)
{
    if (MainView().IsInDungeon() || IsUsedUp(dungeon))
        return;
    if (HasKey(dungeon))
    {
        StartRun(dungeon);
        return;
    }
    // The answer comes later. Holding the dungeon by reference works because the entries are
    // static and outlive the ad.
    const auto onFinished = [this, &dungeon](bool earned) {
        if (earned)
            OnKeyEarned(dungeon);
    };
    Ads().ShowRewardedAd({this, onFinished}, dungeon.AdPlacement);
}

void DungeonView::OnKeyEarned(const Dungeon& dungeon)
{
    // The count is read again, as it may have changed since the tap.
    if (AdsLeft(dungeon) <= 0)
        return;
    // The ad is taken off before the key is added, so the redrawn card shows both: 2 ads and 0
    // keys become 1 and 1.
    std::invoke(dungeon.SetAdsLeft, *Player().LevelInfo, AdsLeft(dungeon) - 1);
    Player().OnGetResource(dungeon.Key, 1, dungeon.GainCode);
    RefreshCard(dungeon);

    // Another run may have begun while the ad was on its way; the key then keeps.
    if (!MainView().IsInDungeon())
        StartRun(dungeon);
}

// The entry is recognised by its address, so callers must pass the static one and not a copy. The
// exit view opens before the battle starts, because it clears its flags on opening and then
// follows the battle's state.
void DungeonView::StartRun(const Dungeon& dungeon)
{
    DorvoMainView& main = MainView();
    const int level = m_levels.At(dungeon.Key);
    if (&dungeon == &Dungeon::Boss)
    {
        OpenExitView(dungeon, &DorvoMainView::ExitBossDungeonBattle);
        main.StartBossDungeonBattle(level);
    }
    else if (&dungeon == &Dungeon::Gold)
    {
        OpenExitView(dungeon, &DorvoMainView::ExitGoldDungeonBattle);
        main.StartGoldDungeonBattle(level);
    }
    else if (&dungeon == &Dungeon::Cave)
    {
        OpenExitView(dungeon, &DorvoMainView::ExitCaveDungeonBattle);
        main.StartCaveDungeonBattle(level);
    }
    else
    {
        OpenExitView(dungeon, &DorvoMainView::ExitSnowDungeonBattle);
        // This dungeon has no difficulty, so no level is passed.
        main.StartSnowDungeonBattle();
    }
}

}
