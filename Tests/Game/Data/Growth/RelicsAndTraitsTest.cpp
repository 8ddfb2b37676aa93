/*
 * Checks relics, which are unlocked in a fixed order and raised with coins, and traits, which are
 * rolled into slots by weight. Each test sets the wallet to an exact sum or the weights to a known
 * spread, acts, and then looks at coins, events and additions together. An action that cannot be
 * carried out has to leave all three as they were.
 */
#include "Game/Data/Relics/RelicInfo.h"
#include "Game/Data/Traits/TraitInfo.h"
#include "Tests/Game/Data/Growth/GrowthTest.h"

namespace Tests
{

class RelicTest : public GrowthTest
{
protected:
    RelicInfo& Relics = *Player().RelicInfo;
};

TEST_F(RelicTest, RelicsUnlockInOrderAndTheFirstOfEachTypeIsWorn)
{
    // Pays for exactly one unlock, so the second call must change nothing.
    SetRes(ResourceType::TreasureCoin, Tables().GetRelicCost(0)->Cost);
    Relics.UnLockRelic(false);
    Relics.UnLockRelic(false);
    EXPECT_THAT(TakeEvents(), ElementsAre("AssetsInfo", "PropChange", "RelicInfo", "RelicInfo", "RelicWearChanged"));
    EXPECT_EQ(Player().GetRes(ResourceType::TreasureCoin), 0);
    EXPECT_EQ(Relics.GetNextRelic(), 201);
    EXPECT_TRUE(Relics.RelicCantUp());
    EXPECT_ANY_THROW(Relics.WearRelic(201));

    // Passing true unlocks without coins. Twelve calls are enough to reach the end of the order,
    // after which the next relic and its cost are both -1.
    for (int unlock = 0; unlock < 12; ++unlock)
        Relics.UnLockRelic(true);
    Relics.WearRelic(202);
    // 101 and 301 were put on by themselves as the first of their type; 202 took the place of 201.
    EXPECT_THAT(Relics.GetWearRelic(), ElementsAre(101, 202, 301));
    EXPECT_EQ(Relics.GetNextRelic(), -1);
    EXPECT_EQ(Relics.GetNextRelicUnLockCost(), -1);
}

TEST_F(RelicTest, ALevelRaisesTheStatsAlwaysAndTheEffectOnlyWhileWorn)
{
    Load(Relics, R"({"101":{"Level":99},"102":{"Level":5},"WearRelic1":101})");
    // Row 10099 prices the step from level 99 to 100. The second call finds the relic at its top
    // level and costs nothing.
    SetRes(ResourceType::TreasureCoin, Tables().GetRelicLevel(10099)->Cost);
    ASSERT_TRUE(Relics.CanUpRelic(101));
    Relics.UpRelic(101, false);
    Relics.UpRelic(101, false);

    const RelicConfig& row = *Tables().GetRelic(101);
    EXPECT_EQ(Player().GetRes(ResourceType::TreasureCoin), 0);
    EXPECT_EQ(Relics.GetUpRelicCost(101), -1);
    // The owned bonus counts all 100 levels, but the effect counts the 99 steps above the first.
    // Relic 102 has levels too, yet its effect is 0 because it is not worn.
    EXPECT_EQ(Relics.GetAllAddition().At(PropType::AtkMarkup), row.Owned + 100 * row.OwnedUp);
    EXPECT_EQ(Relics.GetRelicSkillUp(101), 99 * row.EffectUp);
    EXPECT_EQ(Relics.GetRelicSkillUp(102), 0);

    SetGate(32, false);
    Relics.UpdateAddition();
    EXPECT_THAT(Relics.GetAllAddition(), IsEmpty());
}

class TraitTest : public GrowthTest
{
protected:
    // Needs eight weights, one for each quality from 1 up; at() throws if the list is shorter.
    static void SetWeights(const std::vector<double>& weights)
    {
        for (int quality = 1; quality <= 8; ++quality)
            Edit(Tables().GetTraitLevel(quality)).Rate = weights.at(quality - 1);
    }

    TraitInfo& Traits = *Player().TraitInfo;
};

TEST_F(TraitTest, ARollFillsTheSlotsThatItOpensAndSparesTheLockedOnes)
{
    Edit(Tables().GetLevelUnlock(20)).UnlockValue = 2;
    SetRes(ResourceType::TraitCoin, 1000);
    EXPECT_EQ(Traits.GetTraitUnLockIndex(), 1);
    EXPECT_EQ(Traits.GetWillUnLockCount(2), 2);

    // With a single weight above zero the roll is certain: quality 7 here, letter S, and quality 1
    // further down, letter F.
    SetWeights({0, 0, 0, 0, 0, 0, 1, 0});
    Traits.RandomTrait(false);
    EXPECT_THAT(TakeEvents(), ElementsAre("AssetsInfo", "TraitInfo", "TraitChanged", "PropChange"));
    EXPECT_EQ(Traits.GetTraitIdByIndex(2), 0);
    // The second roll opens slot 2 and fills it at once. Free rolls count towards opening a slot
    // as well.
    Traits.RandomTrait(true);
    EXPECT_TRUE(Traits.SetPlayerLock(1));
    EXPECT_TRUE(Traits.HaveAdvancedAndUnPlayerLock());

    SetWeights({1, 0, 0, 0, 0, 0, 0, 0});
    Traits.RandomTrait(false);
    // Slot 1 was locked and kept its S, while slot 2 was rolled again. The only S left is locked,
    // so there is nothing more to warn about.
    EXPECT_EQ(Traits.GetTraitLetterByIndex(1) + Traits.GetTraitLetterByIndex(2), "SF");
    EXPECT_FALSE(Traits.HaveAdvancedAndUnPlayerLock());
    EXPECT_EQ(Player().GetRes(ResourceType::TraitCoin),
              1000 - Tables().GetTraitCost(1)->Cost - Tables().GetTraitCost(2)->Cost);
    // Both slots may have drawn the same stat, so the total can be larger than the share of slot
    // 1.
    EXPECT_GE(Traits.GetAllAddition().At(Traits.GetTraitPropTypeByIndex(1)), Traits.GetTraitPropAddByIndex(1));

    Traits.SetPlayerLock(2);
    EXPECT_EQ(Traits.GetTraitRandomCost(), 0);
    EXPECT_FALSE(Traits.CanChange());
}

TEST_F(TraitTest, AnEmptySlotCannotBeLockedButCanAlwaysBeUnlocked)
{
    EXPECT_FALSE(Traits.SetPlayerLock(3));
    EXPECT_THAT(TakeEvents(), IsEmpty());

    Load(Traits, R"({"3":{"TraitId":0,"TraitKindId":0,"PlayerLock":true}})");
    // The call switches the lock and returns its new state, so false here means unlocked, and the
    // count of locks has to follow.
    EXPECT_FALSE(Traits.SetPlayerLock(3));
    EXPECT_FALSE(Traits.GetTraitPlayerLockByIndex(3));
    EXPECT_EQ(Traits.Serialize()["LockCount"], JsonData(0));
}

TEST_F(TraitTest, QualitiesFollowTheirWeights)
{
    // The running sums are 6, 9, 9.5 and 10. Of ten whole draws six fall to quality 1, three to
    // quality 3 and the last to quality 7, hence 1200, 600 and 200 of 2000.
    SetWeights({6, 0, 3, 0, 0, 0, 0.5, 0.5}); // Draws are whole numbers, so the last half is never reached.
    std::array<int, 8> drawn{};
    for (int roll = 0; roll < 2000; ++roll)
    {
        Traits.RandomTrait(true);
        ++drawn.at(Traits.GetTraitQualityByIndex(1) - 1);
    }
    // A margin of 70 is more than three standard deviations for each of these counts, so chance
    // alone rarely fails the test.
    const auto about = [](int count) { return testing::AllOf(testing::Gt(count - 70), testing::Lt(count + 70)); };
    EXPECT_THAT(drawn, ElementsAre(about(1200), 0, about(600), 0, 0, 0, about(200), 0));
}

TEST_F(TraitTest, ARollThatTheTablesCannotMakeCostsAndChangesNothing)
{
    const JsonData before = Traits.Serialize();
    SetWeights({0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_THROW(Traits.RandomTrait(false), Error);
    EXPECT_EQ(Traits.Serialize(), before);
    EXPECT_THAT(TakeEvents(), IsEmpty());
}

}
