/*
 * Checks how long the paid cards last and which fund rewards can be claimed, on a clock and levels
 * that the tests set. Both are followed through save and reload, so the tests compare the stored
 * text as well as the answers of the running game. For the funds, ClaimAll tries a grid of slots
 * and positions, and what it returns shows both what was offered and what was held back.
 */
#include "Game/Data/Items/PartnerInfo.h"
#include "Game/Data/Mine/MineInfo.h"
#include "Game/Data/Offers/CardInfo.h"
#include "Game/Data/Offers/FundsInfo.h"
#include "Tests/Game/Data/Economy/EconomyTest.h"

namespace Tests
{
namespace
{

using Cards = EconomyTest;

TEST_F(Cards, TheMonthCardPaysDailyAndRunsOutAtMidnight)
{
    const ChargevipConfig row = *Tables().GetChargevipConfig(CardType::MonthCard);
    // Bought in the last minute of the 4th, the card still counts that day as its first, and the
    // saved BeginTime is midnight of the 4th.
    SetNow(January(4, 23, 59));
    Player().CardInfo->Deliver(CardType::MonthCard);
    EXPECT_EQ(Gems(), row.Reward.Count);
    EXPECT_TRUE(Player().CardInfo->GetMonthCardRedPoint());
    // A reward time of today marks the day's reward as taken, so the red point is gone after the
    // reload.
    Player().CardInfo->MonthCard.RewardTime = January(4).ToFileTime();
    Player().CardInfo->Save();
    EXPECT_EQ(SavedText("CardInfo"), Replace(R"({"MonthCard":{"Id":2001,"IsHave":true,"BeginTime":T0,"RewardTime":T0},)"
                                             R"("LifeCard":{"Id":2002,"IsHave":false,"BeginTime":0,"RewardTime":0}})",
                                             "T0", ToText(January(4).ToFileTime())));
    Reload();
    EXPECT_FALSE(Player().CardInfo->GetMonthCardRedPoint());

    // A load after missed days catches up at any hour: the card's last minute is still paid for.
    ReloadAt(January(4 + row.Days - 1, 23, 59).AddSeconds(30));
    EXPECT_TRUE(Player().CardInfo->GetMonthCardRedPoint());
    EXPECT_EQ(Player().CardInfo->GetBattleTimeScale(), 1.5);
    // The card covers Days days, the 4th included: 30 days would run from day 4 to day 33. This
    // midnight begins day 4 + Days, when the reward and the faster battles both end.
    RunOverMidnight(4 + row.Days);
    EXPECT_FALSE(Player().CardInfo->GetMonthCardRedPoint());
    EXPECT_EQ(Player().CardInfo->GetBattleTimeScale(), 1);
}

TEST_F(Cards, ASecondMonthCardExtendsTheFirstAndTheLifeCardOutlastsBoth)
{
    const int days = Tables().GetChargevipConfig(CardType::MonthCard)->Days;
    Listen({GameDataEvents::BUY_CARD});
    // The second month card adds its days to the first: with 30 each, the card is there through
    // day 63 and gone on day 64. The life card bought in between does not disturb this.
    for (const CardType type : {CardType::MonthCard, CardType::LifeCard, CardType::MonthCard})
        Player().CardInfo->Deliver(type);
    EXPECT_THAT(TakeEvents(), SizeIs(3));
    ReloadAt(January(4 + 2 * days - 1, 23));
    EXPECT_TRUE(Player().CardInfo->MonthCard.IsHave);
    ReloadAt(January(4 + 2 * days));
    EXPECT_FALSE(Player().CardInfo->MonthCard.IsHave);
    EXPECT_TRUE(Player().CardInfo->GetLifeCardRedPoint());
}

class Funds : public EconomyTest
{
protected:
    void SetUp() override
    {
        Reload();
        WriteTable("levelUnlock", R"({"63":{"unlockType":-1}})");
        // Slots 1 and 2 open at neighbouring levels, 10 and 11. Only slot 2 has a third reward, so
        // 24 can turn up among the claims but 14 cannot.
        ChangeTable("fundsRewards", R"({"101":{"level":10,"reward3":""},"102":{"level":11,"reward3":"1,3,30"}})");
    }

    // Looked up afresh at each call, so that no reference is carried over a Reload.
    static FundsInfo& Store() { return *Player().FundsInfo; }

    /// Claims all that the level fund offers, and answers it as slot * 10 + position.
    static std::vector<int> ClaimAll()
    {
        std::vector<int> claimed;
        // The ranges take in places with nothing to give, such as slot 0 and position 0, which
        // IsCanGet must refuse.
        for (int slot = 0; slot <= 30; ++slot)
        {
            for (int pos = 0; pos <= 5; ++pos)
            {
                if (!Store().IsCanGet(FundType::Level, slot, pos))
                    continue;
                Store().FundsGetRewards(FundType::Level, slot, pos);
                // Positions stay below 10, so each number stands for one place: 24 is slot 2,
                // position 4.
                claimed.push_back(slot * 10 + pos);
            }
        }
        return claimed;
    }
};

TEST_F(Funds, EachRewardIsOfferedOnceAndThePaidOnesOnlyWhenBought)
{
    ReachLevel(10);
    EXPECT_TRUE(Store().HaveRed());
    EXPECT_THAT(ClaimAll(), ElementsAre(12));
    EXPECT_FALSE(Store().HaveRed());

    ReachLevel(11);
    int slot = 0;
    EXPECT_TRUE(Store().FundsHaveRed(FundType::Level, slot));
    // Slot 1 has given its free reward and the others are not bought, so the slot written back is
    // 2, newly opened at level 11.
    EXPECT_EQ(slot, 2);
    Store().Deliver(FundType::Level);
    Reload();
    // The purchase opens 13 in slot 1, whose free 12 is not offered again, and 23 and 24 in slot 2
    // beside its free 22.
    EXPECT_THAT(ClaimAll(), ElementsAre(13, 22, 23, 24));
    ReloadAt(January(40));
    EXPECT_THAT(ClaimAll(), IsEmpty());
    // An entry is slot, row id and three claim flags. Slot 1 ends in 0 because its third reward is
    // empty, so it was never claimed.
    EXPECT_THAT(SavedText("FundsInfo"), AllOf(StartsWith(R"({"LevelGotRecord":"1,101,1,1,0;2,102,1,1,1;3,103,0,0,0;)"),
                                              HasSubstr(R"(,0","PartnerGotRecord":"1,201,0,0,0;)"),
                                              EndsWith(R"(,0","LevelBuy":true,"PartnerBuy":false,"MineBuy":false})")));
}

TEST_F(Funds, AClaimWhoseEntryIsMissingIsRecordedAllTheSame)
{
    ReachLevel(11);
    // The first entry has an unreadable id and the third is too short, which makes two errors. The
    // second is sound and says that 22 is taken, so only 12 is left to claim.
    LoadWithMember("FundsInfo", "LevelGotRecord", "1,x,0,0,0;2,102,1,0,0;3,103;");
    EXPECT_THAT(TakeErrors(), SizeIs(2));
    EXPECT_THAT(ClaimAll(), ElementsAre(12));
    // The claim finds no entry for slot 1 and appends a new one, hence the order 2, 1.
    EXPECT_EQ(Saved("FundsInfo")["LevelGotRecord"].AsString(), "2,102,1,0,0;1,101,1,0,0");
    Reload();
    EXPECT_THAT(ClaimAll(), IsEmpty());
}

TEST_F(Funds, TheOthersFollowTheMinesDepthAndThePartnersLevels)
{
    // Exactly the depth that the first row asks for is enough, while slot 2 stays closed.
    Player().MineInfo->Meter = Store().GetFundsConfigs(FundType::Mine).at(0)->Level;
    EXPECT_TRUE(Store().IsCanGet(FundType::Mine, 1, FundsInfo::Free));
    EXPECT_FALSE(Store().IsCanGet(FundType::Mine, 2, FundsInfo::Free));

    // Progress is compared with its value before the change, so the test does not depend on the
    // partners' starting levels. Four levels on one partner must raise it by four.
    const int before = FundsInfo::GetProgress(FundType::Partner);
    const auto& partner = Player().PartnerInfo->PartnerInfos().begin()->second;
    const_cast<PartnerData&>(partner).Level += 4;
    EXPECT_EQ(FundsInfo::GetProgress(FundType::Partner), before + 4);
}

}
}
