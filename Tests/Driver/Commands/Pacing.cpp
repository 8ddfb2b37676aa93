#include "Engine/Core/Clock.h"
#include "Game/BattleLogic/Actors/DorvoRoleActor.h"
#include "Game/BattleLogic/Manager/DorvoBattleManager.h"
#include "Game/Data/GameDataManager.h"
#include "Game/Data/Progress/LevelInfo.h"
#include "Game/Data/Quests/MainLineInfo.h"
#include "Game/Utility/UnitTexts.h"
#include "Game/Utility/Unlocks.h"
#include "Tests/Driver/Autoplay/Autoplay.h"
#include "Tests/Driver/Gates.h"
#include "Tests/Driver/Script.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <iostream>
#include <map>
#include <set>

namespace Driver
{
namespace
{

using namespace Game;
using CommonUtils::ClockText;

constexpr double Minute = 60;
constexpr double Hour = 60 * Minute;

constexpr double FirstBossBy = 3 * Minute;
constexpr double CoreGatesBy = 45 * Minute;
constexpr double AllGatesBy = 8 * Hour;
constexpr double LongestWall = 25 * Minute;
/// A stay that the end names, with its land.
constexpr double WorthNaming = 15 * Minute;

/// Skills, partners, gear and the boss rush.
constexpr std::array CoreGates{1, 10, 15, 25};

/// Kind 0 is shut for good, trait slots open by their own count of re-rolls, and a quest that waits to be claimed only
/// starts a tutorial.
std::vector<int> GatesThatCanOpen()
{
    std::vector<int> ids;
    for (const LevelUnlockConfig& gate : Gates())
    {
        const auto kind = static_cast<UnlockType>(gate.UnlockType);
        if (gate.UnlockType > 0 && kind != UnlockType::TraitCount && kind != UnlockType::MainLineCanGet)
            ids.push_back(gate.Id);
    }
    return ids;
}

/// The seconds that the player spent at each level, or at each quest.
using Stays = std::map<int, double>;

std::pair<int, double> Longest(const Stays& stays)
{
    return *std::ranges::max_element(stays, {}, &Stays::value_type::second);
}

/// Prints a new player's milestones as they come, and notes the targets that are missed.
class Pace
{
public:
    void Watch()
    {
        const double now = Clock::Get().Time(TimeBase::Real) - m_start;
        const bool isNewHour = std::floor(now / Hour) > std::floor(m_now / Hour);
        m_levels[m_level] += now - m_now;
        m_quests[m_quest] += now - m_now;
        m_now = now;
        // Sampled between habits: a death counts once while the hero lies dead, and one that ends between two samples
        // is missed.
        const Ref<DorvoRoleActor>& hero = Battle().GetRoleActor();
        const bool isDead = hero && hero->IsHpLessZero();
        if (isDead && !m_wasDead)
            ++m_deaths[m_level];
        m_wasDead = isDead;

        const bool awaitedFirstBoss = m_level == 1;
        m_level = Player().LevelInfo->RecordLevelId() + 1;
        m_quest = Player().MainLineInfo->GetMainLineUnLockIndex() - MainLineInfo::BaseId;
        if (awaitedFirstBoss && m_level > 1)
            Print("the first boss fell");
        if (awaitedFirstBoss && m_now > FirstBossBy)
            m_missed.insert("the first boss");
        WatchGates();
        if (isNewHour)
            Print("playing");
    }

    /// Throws when a target was missed.
    void Conclude()
    {
        const auto [level, wall] = Longest(m_levels);
        const auto [quest, wait] = Longest(m_quests);
        for (const auto& [held, stay] : m_levels)
        {
            if (stay >= WorthNaming && Tables().GetLevel(held))
                Print(Format("held {0} at level {1} ({2} {3}), where the hero fell about {4} times", ClockText(stay),
                             held, Tables().GetLevel(held)->Scene, Tables().GetLevel(held)->Level, m_deaths[held]));
        }
        Print(Format("the end; the longest wall was {0} at level {1}, the longest quest {2} at quest {3}",
                     ClockText(wall), level, ClockText(wait), quest));
        if (wall > LongestWall)
            m_missed.insert("the longest wall");
        if (!Tables().GetLevel(m_level + 1))
            m_missed.insert("the last level is not ahead");
        if (!m_missed.empty())
            throw Error("missed: " + Join(m_missed, ", "));
    }

private:
    void WatchGates()
    {
        std::vector<std::string> opened;
        std::erase_if(m_shutGates, [&](int gate) {
            if (m_now > (std::ranges::count(CoreGates, gate) > 0 ? CoreGatesBy : AllGatesBy))
                m_missed.insert(Format("gate {0}", gate));
            const bool isOpen = CommonUtils::GetLevelUnlockValue(gate);
            if (isOpen)
                opened.push_back(std::to_string(gate));
            return isOpen;
        });
        if (!opened.empty())
            Print("opened gate " + Join(opened, ", "));
    }

    void Print(std::string_view news) const
    {
        std::cout << Format("{0} level {1}, quest {2}: {3}\n", ClockText(m_now), m_level, m_quest, news) << std::flush;
    }

    double m_start = Clock::Get().Time(TimeBase::Real);
    double m_now = 0;
    int m_level = 1;
    int m_quest = 1;
    Stays m_levels;
    Stays m_quests;
    std::map<int, int> m_deaths;
    bool m_wasDead = false;
    std::vector<int> m_shutGates = GatesThatCanOpen();
    std::set<std::string> m_missed;
};

void MeasurePace(Session& session, const Arguments& arguments)
{
    Pace pace;
    Autoplay(session, ParseDouble(arguments[0]) * Hour, [&] { pace.Watch(); });
    pace.Watch();
    pace.Conclude();
}

const bool Added = AddCommands({
    {"pacing HOURS", "autoplay a new save, print its milestones, and fail when the pace misses a target", MeasurePace},
});

}
}
