/*
 * Drives the mailbox and the notice board through days of a set calendar and checks which mails
 * have arrived, which are still listed and what is saved. A test puts its variant of row 90 into
 * the table, moves the clock by a reload or a midnight crossing, and then reads the box. Mail ids
 * run on from the saved text, so the expected ids depend on the steps before them.
 */
#include "Engine/Host/Device.h"
#include "Game/Auth/AuthManager.h"
#include "Game/Data/Mail/BulletinBoardInfo.h"
#include "Game/Data/Mail/MailBoxInfo.h"
#include "Tests/Game/Data/Economy/EconomyTest.h"

namespace Tests
{
namespace
{

/// The shipped mails all ask for progress, so a new player gets the test's row alone.
class Mail : public EconomyTest
{
protected:
    static MailBoxInfo& Box() { return *Player().MailBoxInfo; }

    void Schedule(const std::string& members)
    {
        WriteTable("mailbox", R"({"90":{"timeType":0,"receiveType":1,"receive":0,"last":2,"isonly":0,"uid":""}})");
        ChangeTable("mailbox", R"({"90":{)" + members + "}}");
    }

    /// The days up to `last` on which a mail comes, with a restart on each.
    std::vector<int> DaysWithNewMail(int last)
    {
        std::vector<int> days;
        for (int day = 4; day <= last; ++day)
        {
            // The reload happens at noon, but the question is put with that day's midnight, the
            // form in which SendMorning is saved.
            ReloadAt(January(day, 12));
            if (Box().IsTimeSendMail(90, January(day).ToFileTime()))
                days.push_back(day);
        }
        return days;
    }
};

TEST_F(Mail, ADailyMailComesOnceADayAndExpires)
{
    Schedule("");
    Box().ReadMail(0);
    Reload();
    Box().SendMail();
    EXPECT_FALSE(Box().HaveRed());
    EXPECT_EQ(SavedText("MailBoxInfo"), R"({"0":{"SaveId":0,"MailBoxId":90,"SendMorning":)" +
                                            ToText(January(4).ToFileTime()) +
                                            R"(,"DeleteMorning":0,"Got":true},"NextMailId":1,"SaveIdList":{"0":0}})");

    // With "last" at 2, mail 0 covers the 4th and 5th and is gone on the 6th, leaving 1 and 2. The
    // extra SendMail must not add a second mail for the 5th.
    RunOverMidnight(5);
    Box().SendMail();
    EXPECT_THAT(Box().SaveIdList(), ElementsAre(0, 1));
    RunOverMidnight(6);
    EXPECT_THAT(Box().SaveIdList(), ElementsAre(1, 2));
    // The days away are not made up for: the 20th brings one mail, and its id follows on from 2
    // although the list had emptied.
    ReloadAt(January(20, 12));
    EXPECT_THAT(Box().SaveIdList(), ElementsAre(3));

    Listen({GameDataEvents::MAIL_CHANGE});
    Box().ReadMail(2);
    EXPECT_THAT(TakeEvents(), IsEmpty());
    EXPECT_TRUE(Box().HaveRed());
}

TEST_F(Mail, AWeeklyMailComesOnItsWeekday)
{
    Schedule(R"("timeType":1,"time":"7")");
    // The 4th is a Monday, so weekday 7 is Sunday, the 10th and the 17th.
    EXPECT_THAT(DaysWithNewMail(17), ElementsAre(10, 17));
}

TEST_F(Mail, ADatedMailComesOnceAlsoAfterItHasExpired)
{
    Schedule(R"("timeType":2,"time":"2027,1,6","last":3)");
    EXPECT_THAT(DaysWithNewMail(12), ElementsAre(6));
    EXPECT_THAT(Box().MailInfos(), IsEmpty());
}

TEST_F(Mail, AnOnlyMailWaitsUntilTheLastIsTaken)
{
    Schedule(R"("isonly":1,"last":9)");
    EXPECT_THAT(DaysWithNewMail(6), ElementsAre(4));
    // Id 77 belongs to no mail and must not stop 0 from being taken. A taken mail stays listed
    // until it expires, hence 0 beside 1.
    Box().ReadListMail({0, 77});
    Box().SendMail();
    EXPECT_THAT(Box().SaveIdList(), ElementsAre(0, 1));
}

TEST_F(Mail, NothingComesBeforeItIsEarnedOrFromARowThatNeverSends)
{
    for (const char* members :
         {R"("receive":1)", R"("receiveType":2,"receive":0)", R"("receiveType":3)", R"("isonly":2)"})
    {
        Schedule(members);
        EXPECT_THAT(Box().MailInfos(), IsEmpty()) << members;
    }
}

TEST_F(Mail, APersonalMailGoesToTheDeviceThatItNames)
{
    Schedule(R"("timeType":3,"time":"2027,1,4","uid":"somebody else")");
    EXPECT_THAT(Box().MailInfos(), IsEmpty());

    std::string& uid = const_cast<MailBoxConfig&>(*Tables().GetMailBoxConfig(90)).Uid;
    Await(AuthManager::Instance()->Startup());
    ASSERT_NE(AuthManager::Instance()->GetUserId(), Device::Get().UniqueId());
    for (const auto& [id, mails] :
         {std::pair(AuthManager::Instance()->GetUserId(), 0), std::pair(Device::Get().UniqueId(), 1)})
    {
        // The row is edited in place, and the name stands second in a comma-separated list. The
        // user's id goes first because it must deliver nothing, while the device's id leaves a
        // mail behind.
        uid = "somebody," + id;
        Box().SendMail();
        Box().SendMail();
        EXPECT_THAT(Box().MailInfos(), SizeIs(mails)) << id;
    }
}

TEST_F(Mail, ABadRowOrABadIdCostsNoOtherMail)
{
    Schedule("");
    // Entry 5 has no record and is dropped without an error, while "x" is reported. NextMailId is
    // absent, yet the new mail gets 1 and not the 0 already in use.
    LoadWith("MailBoxInfo", R"({"0":{"MailBoxId":1,"SendMorning":5,"DeleteMorning":0,"Got":false},)"
                            R"("SaveIdList":{"5":5,"x":1,"0":0}})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("\"x\" of SaveIdList")));
    EXPECT_THAT(Box().SaveIdList(), ElementsAre(0, 1));

    ChangeTable("mailbox", R"({"1":{"timeType":2,"time":"soon","receive":0},"91":{"timeType":0,"receive":0}})");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cannot schedule mail 1")));
    EXPECT_TRUE(Box().ContainNotGotMail(91));
}

TEST_F(Mail, TheNoticeIsDueOnceADayWhileItRuns)
{
    ChangeTable("BulletinBoard", R"({"1":{"openTime":"2027,1,4,0,0,0","endTime":"2027,1,5,0,1,0"}})");
    BulletinBoardInfo& board = *Player().BulletinBoardInfo;
    EXPECT_TRUE(board.GetIsShow());
    board.ShowDay = Now().ToFileTime();
    // The 4th was already shown, and 00:01 on the 5th is the end time itself, which still counts
    // as running.
    for (const auto& [moment, due] :
         {std::pair{January(3), false}, {January(4, 23, 59), false}, {January(5, 0, 1), true}, {January(6), false}})
    {
        SetNow(moment);
        EXPECT_EQ(board.GetIsShow(), due) << moment.ToString();
    }
}

}
}
