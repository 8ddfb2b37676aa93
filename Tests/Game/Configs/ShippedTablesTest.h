/*
 * Starts the shipped tables in the fixture's constructor and gives derived tests helpers for
 * checking them row by row. ForEach walks a table and hands each row to the caller's check, which
 * can pass reward lists or reward texts on to ExpectRewards; that parses a text first and sends
 * every reward through ExpectGrantable. The helpers report through EXPECT macros, which do not
 * stop the test, so one run can list several bad rows.
 */
#pragma once

#include "Game/Configs/RowTexts.h"
#include "Game/Utility/CommonUtils.h"
#include "Tests/Game/Configs/TablesTest.h"

namespace Tests
{

/// Checks what the game demands of the rows that it ships. A row that names a missing one fails by using it.
class ShippedTablesTest : public TablesTest
{
protected:
    ShippedTablesTest() { StartTables(); }

    /// Runs `check` on every row, with the row named in what it reports.
    template <class Record>
    static void ForEach(const Game::Rows<Record>& rows,
                        const std::type_identity_t<std::function<void(const Record&)>>& check)
    {
        // An empty table would pass the loop without a single check, so emptiness is a failure in
        // itself.
        EXPECT_FALSE(rows.empty()) << Engine::ShortName(typeid(Record));
        for (const auto& [id, row] : rows)
        {
            SCOPED_TRACE(Engine::Format("{0} {1}", Engine::ShortName(typeid(Record)), id));
            // An exception is recorded under the trace of its row, and the walk goes on with the
            // next one.
            EXPECT_NO_THROW(check(row));
        }
    }

    // Demands every id from first to last without a gap, in the order of Keys(): 1 and 3 ask for
    // exactly 1, 2, 3.
    template <class Record>
    static void ExpectIds(const Game::Rows<Record>& rows, int first, int last)
    {
        std::vector<int> ids;
        for (int id = first; id <= last; ++id)
            ids.push_back(id);
        EXPECT_EQ(rows.Keys(), ids) << Engine::ShortName(typeid(Record));
    }

    /// The pairs of a text "a,b;a,b".
    static std::vector<std::pair<int, int>> Pairs(std::string_view text)
    {
        std::vector<std::pair<int, int>> pairs;
        for (const std::string& entry : Engine::Split(text, ';'))
        {
            // "1,2;3,4" gives {1, 2} and {3, 4}. An entry with fewer than two numbers throws from
            // at(), and numbers after the second are ignored.
            const std::vector<int> numbers = Game::IntList(entry);
            pairs.emplace_back(numbers.at(0), numbers.at(1));
        }
        return pairs;
    }

    static void ExpectGrantable(int assetId, double count)
    {
        EXPECT_NE(Game::Tables().GetAsset(assetId)->Type, static_cast<int>(Game::RewardType::Relic));
        EXPECT_GT(count, 0);
    }

    static void ExpectRewards(const std::vector<Game::Reward>& rewards)
    {
        for (const Game::Reward& reward : rewards)
        {
            EXPECT_EQ(Game::Tables().GetAsset(reward.Id)->Type, static_cast<int>(reward.Type)) << reward.Id;
            ExpectGrantable(reward.Id, reward.Count);
            // The count includes the reward itself, so 1 means that no other entry has its id.
            EXPECT_EQ(std::ranges::count(rewards, reward.Id, &Game::Reward::Id), 1) << reward.Id;
        }
    }

    static void ExpectRewards(std::string_view text) { ExpectRewards(Game::CommonUtils::GetRewardByString(text)); }
};

}
