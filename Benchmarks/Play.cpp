#include "Benchmarks/Painter.h"
#include "Engine/Scene/Scene.h"
#include "Framework/Runtime/UI/UIManager.h"
#include "Game/Configs/GameConfigManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Shops/ShopDataInfo.h"
#include "Game/Utility/Boxes.h"
#include "Game/Utility/RewardTexts.h"
#include "Game/Views/Common/MsgBoxView.h"
#include "Game/Views/Dungeons/DungeonExitView.h"
#include "Game/Views/Dungeons/SnowDungeonRewardView.h"
#include "Game/Views/Menu/ProtocolView.h"
#include "Game/Views/Passes/PermitBuyView.h"
#include "Game/Views/Rewards/AssetTipsView.h"
#include "Game/Views/Rewards/BoxRewardView.h"
#include "Game/Views/Rewards/MoreRewardView.h"
#include "Game/Views/Rewards/NewItemView.h"
#include "Game/Views/Rewards/ResourcesRewardView.h"
#include "Game/Views/Rewards/RewardViewData.h"
#include "Game/Views/Rewards/RoleGetView.h"
#include "Game/Views/Role/RoleView.h"
#include "Game/Views/Shop/FightFaceShopView.h"
#include "Game/Views/Shop/ShopRewardView.h"
#include "Tests/Driver/Counts.h"
#include "Tests/Driver/Script.h"

#include <benchmark/benchmark.h>
#include <ctime>

namespace Benchmarks
{
namespace
{

using namespace Driver;
using namespace Game;
using Game::Player;

constexpr int FramesPerMinute = 60 * 60;

Options NewPlayer()
{
    return {.Now = DateTime::Local(2027, 1, 4, 10)};
}

/// The main line with five partners, and six skills that cast themselves.
void StartFullFight(Session& session)
{
    RunLine(session, "unlock");
    for (int site = 0; const int partner : {3101, 3102, 3103, 3104, 3105})
    {
        Player().PartnerInfo->AddPartner(partner, 1, Game::GainSource::None);
        Player().PartnerInfo->Equip(site++, partner);
    }
    for (int site = 0; const int skill : {2101, 2103, 2104, 2105, 2108, 2109})
    {
        Player().SkillInfo->AddSkill(skill, 1, Game::GainSource::None);
        Player().SkillInfo->EquipSkill(site++, skill);
    }
    for (const char* line : {"train 1 60", "train 2 200", "train 3 200", "dismiss", "tap DorvoMainView/AutoSkillBtn"})
        RunLine(session, line);

    // By then the party has met enemies that put up a fight.
    session.Wait(600);
    RunLine(session, "dismiss");
}

double CpuSeconds(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// The second hour of a free player, with the taps, the saves and the back end's work for them: the time is that of
/// every thread of the process, and `backEndShare` is the part of it that was not the game's own thread.
void MidGame(benchmark::State& state)
{
    Session session(NewPlayer());
    RunLine(session, "autoplay 3600");
    const double gameStart = CpuSeconds(CLOCK_THREAD_CPUTIME_ID);
    const double processStart = CpuSeconds(CLOCK_PROCESS_CPUTIME_ID);
    for ([[maybe_unused]] auto _ : state)
        RunLine(session, "autoplay 3600");
    const double game = CpuSeconds(CLOCK_THREAD_CPUTIME_ID) - gameStart;
    state.counters["timesRealTime"] = benchmark::Counter(3600, benchmark::Counter::kIsRate);
    state.counters["backEndShare"] = 1 - game / (CpuSeconds(CLOCK_PROCESS_CPUTIME_ID) - processStart);
    state.counters["residentMiB"] = static_cast<double>(ResidentKiB()) / 1024;
    state.counters["level"] = Player().LevelInfo->LevelId();
}

/// One step of an hour's fighting, without drawing.
void FightStep(benchmark::State& state)
{
    Session session(NewPlayer());
    StartFullFight(session);
    for ([[maybe_unused]] auto _ : state)
        session.Step();
}

void DrawnFrame(benchmark::State& state)
{
    Session session(NewPlayer());
    StartFullFight(session);
    Painter& painter = Painter::Get();
    for ([[maybe_unused]] auto _ : state)
        session.Step();
    const std::vector<double> frames = painter.TakeFrames();
    state.counters["p99Ms"] = frames[frames.size() * 99 / 100];
    state.counters["worstMs"] = frames.back();
}

/// The pop-ups that take an argument, each opened with one that the game would give it.
std::vector<std::pair<std::string, std::function<void()>>> PopupsWithArguments()
{
    const std::vector<Reward> rewards = CommonUtils::GetRewardByString("1,1,25000;1,2,300;1,4,2;5,2101,1");
    const Ref<SceneObject> target = Scene::Get().Find("DorvoMainView");
    return {
        {"MsgBoxView", [] { Screens().OpenView<MsgBoxView>(MsgBoxViewData(Word("TraitChangeSure"), "", [] {})); }},
        {"AssetTipsView", [=] { Screens().OpenView<AssetTipsView>(AssetTipsViewData(201, target)); }},
        {"NewItemView", [] { Screens().OpenView<NewItemView>(NewItemData(2101)); }},
        {"RoleGetView", [] { Screens().OpenView<RoleGetView>(RoleGetViewData(41102)); }},
        {"MoreRewardView", [=] { Screens().OpenView<MoreRewardView>(MoreRewardViewData(rewards)); }},
        {"BoxRewardView",
         [] {
             Screens().OpenView<BoxRewardView>(
                 BoxRewardViewData(201, CommonUtils::OpenBox(201, GainSource::None), {}, GainSource::None));
         }},
        {"ResourcesRewardView",
         [] {
             Screens().OpenView<ResourcesRewardView>(
                 ResourcesRewardViewData({{ResourceType::Gold, 25000}, {ResourceType::Gem, 300}}));
         }},
        {"ShopRewardView", [=] { Screens().OpenView<ShopRewardView>(RewardViewData(rewards)); }},
        {"FightFaceShopView",
         [] { Screens().OpenView<FightFaceShopView>(FightFaceShopViewData(ShopDataInfo::AdFree)); }},
        {"RoleView", [] { Screens().OpenView<RoleView>(RoleViewData(0)); }},
        {"ProtocolView", [] { Screens().OpenView<ProtocolView>(ProtocolViewData(0)); }},
        {"DungeonExitView",
         [] { Screens().OpenView<DungeonExitView>(DungeonExitViewData(Word("PassDungeonReward"), "", [] {})); }},
        {"SnowDungeonRewardView",
         [=] { Screens().OpenView<SnowDungeonRewardView>(SnowDungeonRewardViewData(2.5e6, 1, rewards)); }},
        {"PermitBuyView", [] { Screens().OpenView<PermitBuyView>(PermitBuyViewData({})); }},
    };
}

/// The longest frame while each screen opens for the first time.
void FirstOpening(benchmark::State& state)
{
    Session session(NewPlayer());
    RunLine(session, "unlock");
    Painter& painter = Painter::Get();

    std::vector<std::pair<std::string, std::function<void()>>> screens;
    for (const std::string name :
         {"SkillView",       "GearView",      "PartnerView",        "DungeonView",        "GameplayView",
          "ShopView",        "TalentView",    "TraitView",          "RoleChangeView",     "BlessView",
          "BookView",        "MineView",      "InstituteView",      "DailyTaskView",      "MailView",
          "SetView",         "PermitView",    "ActivityCenterView", "SevenChallengeView", "SevenLoginView",
          "FirstChargeView", "TurntableView", "SettingView",        "GiftCodeView"})
        screens.emplace_back(name, [&session, name] { RunLine(session, "open " + name); });
    std::ranges::move(PopupsWithArguments(), std::back_inserter(screens));

    std::pair<double, std::string> worst;
    for ([[maybe_unused]] auto _ : state)
    {
        for (const auto& [name, open] : screens)
        {
            open();
            session.Wait(1);
            const Ref<UIView> view = Screens().GetOpenedViewByName(name);
            if (!view || session.ErrorCount() > 0)
                throw Error(name + " did not open as it should");
            Screens().CloseView(view);
            session.Wait(1);
            worst = std::max(worst, {painter.TakeFrames().back(), name});
        }
    }
    state.counters["worstMs"] = worst.first;
    state.counters["screens"] = static_cast<double>(screens.size());
    state.SetLabel(worst.second);
}

BENCHMARK(MidGame)->Iterations(1)->Unit(benchmark::kSecond)->MeasureProcessCPUTime();
BENCHMARK(FightStep)->Iterations(60 * FramesPerMinute)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawnFrame)->Iterations(5 * FramesPerMinute)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstOpening)->Iterations(1)->Unit(benchmark::kMillisecond);

}
}
