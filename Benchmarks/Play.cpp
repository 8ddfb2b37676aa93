#include "Benchmarks/Painter.h"
#include "Framework/Runtime/UI/UIManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Items/SkillInfo.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Tests/Driver/Counts.h"
#include "Tests/Driver/Script.h"

#include <benchmark/benchmark.h>

namespace Benchmarks
{
namespace
{

using namespace Driver;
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

/// The second hour of a free player, with the taps, the saves and the back end's work for them.
void MidGame(benchmark::State& state)
{
    Session session(NewPlayer());
    RunLine(session, "autoplay 3600");
    for ([[maybe_unused]] auto _ : state)
        RunLine(session, "autoplay 3600");
    state.counters["timesRealTime"] = benchmark::Counter(3600, benchmark::Counter::kIsRate);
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

/// The longest frame while each screen that needs no argument opens for the first time.
void FirstOpening(benchmark::State& state)
{
    Session session(NewPlayer());
    RunLine(session, "unlock");
    Painter& painter = Painter::Get();

    std::pair<double, std::string> worst;
    for ([[maybe_unused]] auto _ : state)
    {
        for (const std::string name :
             {"SkillView",       "GearView",      "PartnerView",        "DungeonView",        "GameplayView",
              "ShopView",        "TalentView",    "TraitView",          "RoleChangeView",     "BlessView",
              "BookView",        "MineView",      "InstituteView",      "DailyTaskView",      "MailView",
              "SetView",         "PermitView",    "ActivityCenterView", "SevenChallengeView", "SevenLoginView",
              "FirstChargeView", "TurntableView", "SettingView",        "GiftCodeView"})
        {
            RunLine(session, "open " + name);
            session.Wait(1);
            Screens().CloseView(Screens().GetOpenedViewByName(name));
            session.Wait(1);
            worst = std::max(worst, {painter.TakeFrames().back(), name});
        }
    }
    state.counters["worstMs"] = worst.first;
    state.SetLabel(worst.second);
}

BENCHMARK(MidGame)->Iterations(1)->Unit(benchmark::kSecond)->MeasureProcessCPUTime();
BENCHMARK(FightStep)->Iterations(60 * FramesPerMinute)->Unit(benchmark::kMicrosecond);
BENCHMARK(DrawnFrame)->Iterations(5 * FramesPerMinute)->Unit(benchmark::kMillisecond);
BENCHMARK(FirstOpening)->Iterations(1)->Unit(benchmark::kMillisecond);

}
}
