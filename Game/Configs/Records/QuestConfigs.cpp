/*
 * Reads quests, the seven-day events, mails, notices and gift codes, and instantiates a table for
 * each. Rows are keyed by the number in their name. Rewards are mostly an asset with a count,
 * while a gift code keeps a single text.
 */
#include "Game/Configs/Records/QuestConfigs.h"

#include "Game/Configs/Table.Rows.h"

namespace Game::inline Configs
{

void QuestConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("upload", Upload)("type", Type)("title", Title, Translated)("receiveDep", ReceiveDep);
    row("updateCycle", UpdateCycle)("activeId", ActiveId)("updateType", UpdateType)("max", Max)("ad", Ad);
    row("asset", Asset)("count", Count);
}

void SevenChallengeConfig::Read(RowFields& row)
{
    row.Key(Id);
    // The number links to a row of the quest table; whether that row exists is not checked here.
    row("day", Day)("quest", Queset);
}

void SevenRewardConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("num", Num)("asset", AssetType)("count", Count);
}

void SevenLoginConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("asset", Asset)("count", Count);
}

void MailBoxConfig::Read(RowFields& row)
{
    row.Key(Id);
    // Time stays a text because TimeType decides its form: "1" is Monday for a weekly mail, while
    // a fixed date has three parts.
    row("timeType", TimeType)("time", Time)("receiveType", ReceiveType)("receive", Receive)("last", Last);
    row("times", Times)("title", Title, Translated)("ad", Ad)("asset", Asset)("count", Count)("isonly", Isonly);
    row("uid", Uid);
}

void BulletinBoardConfig::Read(RowFields& row)
{
    row.Key(Id);
    row("openTime", OpenTime, DateText)("endTime", EndTime, DateText)("displayContent", DisplayContent, Translated);
}

void GiftCodeConfig::Read(RowFields& row)
{
    row.Key(Id);
    // The column "key" is the code that a player enters, not the table's key, which is Id.
    row("key", Key)("goods", Goods);
}

template class Table<QuestConfig>;
template class Table<SevenChallengeConfig>;
template class Table<SevenRewardConfig>;
template class Table<SevenLoginConfig>;
template class Table<MailBoxConfig>;
template class Table<BulletinBoardConfig>;
template class Table<GiftCodeConfig>;

}
